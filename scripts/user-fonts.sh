#!/usr/bin/env bash
# Gives the user's readers the font that the year tables' columns need:
# the documents name "Lucida Console", which Linux lacks, and LibreOffice
# would otherwise take a proportional font in its place (ragged columns,
# three pages instead of two). The alias for FreeMono that the Debian
# package installs for everyone goes into the user's own fontconfig folder;
# no root needed, nothing outside the home changed. Where the package is
# installed, there is nothing to do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
alias="$here/../packaging/linux/fontconfig/30-varerazezidedev-lucida-console.conf"
name="$(basename "$alias")"
[ -e "/etc/fonts/conf.d/$name" ] && exit 0
folder="${XDG_CONFIG_HOME:-$HOME/.config}/fontconfig/conf.d"
cmp -s "$alias" "$folder/$name" && exit 0
mkdir -p "$folder"
cp "$alias" "$folder/$name"
echo "Fonts: the documents' \"Lucida Console\" prints as FreeMono ($folder/$name)"
