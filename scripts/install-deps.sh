#!/usr/bin/env bash
# Installs the Debian packages of the named lists that are missing:
#   scripts/install-deps.sh run        # packages-run.txt: build and run the program
#   scripts/install-deps.sh run test   # and packages-test.txt: every test
#   scripts/install-deps.sh run deb    # and packages-deb.txt: build the Debian package
# As root it uses apt-get directly, otherwise through sudo; without either
# it names the packages and the command and fails.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -gt 0 ] || set -- run
missing=()
for list in "$@"; do
  while read -r package; do
    case "$package" in ''|'#'*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done < "$here/packages-$list.txt"
done
[ ${#missing[@]} -eq 0 ] && exit 0
command="apt-get install --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "Installing them needs root, and sudo is not installed. As root, run:" >&2
  echo "  apt-get update && $command" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
