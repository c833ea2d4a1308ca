#!/usr/bin/env bash
# The Debian package as a user meets it: built, checked by lintian,
# installed with apt-get, used, and removed again without a trace.
#
#   tests/packaging/installed-package.sh [build folder with the tests]
#
# Installed: the window program under a virtual display and the companion,
# each with a fresh home, save their documents where the user finds them,
# byte for byte what the portable build writes; LibreOffice prints both
# styles on their pages with the machine's own fonts (no test mapping);
# the installed menu entry and metadata pass their validators.
# Removed: nothing of the package is left.
#
# It installs into the system, so it needs root; as anyone else it says so
# and does nothing. The package is removed however the test ends.
set -euo pipefail
cd "$(dirname "$0")/../.."
repository="$(pwd)"
build="$(cd "${1:-build}" && pwd)"

if [ "$(id -u)" -ne 0 ]; then
  echo "Skipped the installed package's test: it installs the package with apt-get and needs root."
  echo "Run it as root on a machine of its own: sudo tests/packaging/installed-package.sh"
  exit 0
fi

started=$SECONDS
# The test's homes and folders lie in a folder of its own under the system's
# temporary folder, never inside the checkout: the user nobody must reach
# its home, and a checkout may lie in a folder that only root may enter.
work="$(mktemp -d /tmp/varerazezidedev-package.XXXXXX)"
chmod 755 "$work"
export DEBIAN_FRONTEND=noninteractive
# Another apt-get at work on the machine is waited for, not a failure.
apt=(apt-get -o DPkg::Lock::Timeout=600)
# However the test ends: the package removed; the work folder removed
# after a pass, kept with its logs after a failure.
finish() {
  local status=$?
  if dpkg-query -W -f='${Status}' varerazezidedev 2>/dev/null | grep -q 'installed'; then
    "${apt[@]}" purge -y -qq varerazezidedev >"$work/remove.log" 2>&1 || cat "$work/remove.log"
  fi
  if [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "Logs of the failed test in $work" >&2; fi
}
trap finish EXIT
# Killed at a time limit, it still removes the package.
trap 'exit 143' INT TERM
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
step() { echo "== $* (at $((SECONDS - started)) s)"; }

step "Building the package"
package="$(scripts/build-deb.sh | tail -n 1)"
# apt-get reads a local package as its own user (_apt), who may not
# enter the checkout either.
cp "$repository/$package" "$work/"
package="$work/$(basename "$package")"
echo "$package"

step "lintian"
# Clean down to the pedantic and informational tags; what the package keeps
# on purpose is overridden in packaging/debian/lintian-overrides with its reason.
lintian --pedantic -I --fail-on error,warning,info,pedantic --tag-display-limit 0 "$package" \
  >"$work/lintian.txt" 2>&1 || fail "lintian reports tags"
grep -v 'running with root privileges' "$work/lintian.txt" || true

if dpkg-query -W -f='${Status}' varerazezidedev 2>/dev/null | grep -q 'install ok installed'; then
  echo "varerazezidedev was installed already; the test replaces it and removes it at its end."
fi


# The PDF needs no word processor: the package names one only as a
# suggestion, so that apt's defaults pull none in.
recommends="$(dpkg-deb -f "$package" Recommends)"
[ -z "$recommends" ] || fail "the package recommends $recommends"
dpkg-deb -f "$package" Suggests | grep -q 'libreoffice-writer' \
  || fail "the package does not suggest a word processor for the RTF"

step "Installing with apt-get"
# As the README says, with apt's defaults (recommended packages too).
"${apt[@]}" install -y -qq "$package" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "apt-get install"; exit 1; }
dpkg -L varerazezidedev >"$work/files.txt"

# A user of their own: a fresh home with nothing configured, no variables
# of the developer's session, no test mapping of fonts.
fresh_home() {
  local home
  home="$(mktemp -d "$work/home-XXXXXX")"
  echo "$home"
}
as_user() {
  local home="$1"
  shift
  env -u FONTCONFIG_FILE -u FONTCONFIG_PATH -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
      HOME="$home" LANG=C.UTF-8 "$@"
}

step "Installed files"
for path in /usr/bin/varerazezidedev /usr/bin/varerazezidedev-tabelle \
            /usr/share/varerazezidedev/DatenA/Info.txt \
            /usr/share/varerazezidedev/DatenA/Zeitzonenkarte.jpg \
            /usr/share/applications/varerazezidedev.desktop \
            /usr/share/metainfo/de.varerazezidedev.varerazezidedev.metainfo.xml \
            /usr/share/icons/hicolor/16x16/apps/varerazezidedev.png \
            /usr/share/icons/hicolor/256x256/apps/varerazezidedev.png \
            /usr/share/icons/hicolor/scalable/apps/varerazezidedev.svg \
            /usr/share/fontconfig/conf.avail/30-varerazezidedev-lucida-console.conf \
            /usr/share/doc/varerazezidedev/copyright; do
  [ -e "$path" ] || fail "$path is not installed"
done
[ "$(readlink -f /etc/fonts/conf.d/30-varerazezidedev-lucida-console.conf)" = \
  /usr/share/fontconfig/conf.avail/30-varerazezidedev-lucida-console.conf ] \
  || fail "/etc/fonts/conf.d does not link to the alias"
grep -q '^Exec=varerazezidedev$' /usr/share/applications/varerazezidedev.desktop \
  && command -v varerazezidedev >/dev/null || fail "the menu entry's command is not on the PATH"
desktop-file-validate /usr/share/applications/varerazezidedev.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic /usr/share/metainfo/de.varerazezidedev.varerazezidedev.metainfo.xml \
  >"$work/appstream.txt" 2>&1 && ! grep -q "successful: " "$work/appstream.txt" \
  || { cat "$work/appstream.txt"; fail "appstreamcli validate"; }

step "Fonts of a user's reader"
home="$(fresh_home)"
match="$(as_user "$home" fc-match 'Lucida Console:bold')"
echo "Lucida Console: $match"
case "$match" in *'"FreeMono"'*) ;; *) fail "Lucida Console gives $match, want FreeMono" ;; esac
as_user "$home" READER_SYSTEM_FONTS=1 READER_OUTPUT_DIR="$work/reader" \
  "$build/tests/documents_reader_test" >"$work/reader.log" 2>&1 \
  || { cat "$work/reader.log"; fail "LibreOffice with the machine's own fonts"; }
grep -E '^\[  (PASSED|FAILED) ' "$work/reader.log" || true

step "The installed companion"
home="$(fresh_home)"
mkdir -p "$work/companion-cwd" "$work/companion-reference"
entries=(--ortsname "köln" --breitengrad 50.5615 --laengengrad 6.5723 --jahr 2027)
printed="$(cd "$work/companion-cwd" && as_user "$home" varerazezidedev-tabelle "${entries[@]}")" \
  || fail "the installed companion"
echo "$printed"
saved="$(echo "$printed" | tail -n 1)"
[ "$saved" = "$work/companion-cwd/KÖLN.RTF" ] || fail "the companion saved $saved, want the current folder"
"$build/bin/varerazezidedev-tabelle" "${entries[@]}" --ordner "$work/companion-reference" >/dev/null
cmp "$saved" "$work/companion-reference/KÖLN.RTF" \
  || fail "the installed companion's document differs from the portable one's"
# A user who may not write the current folder (/): the documents folder.
home="$(fresh_home)"
mkdir -p "$home/.config"
echo 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"' >"$home/.config/user-dirs.dirs"
chown -R nobody "$home"
printed="$(cd / && runuser -u nobody -- env -u XDG_CONFIG_HOME HOME="$home" LANG=C.UTF-8 \
           varerazezidedev-tabelle "${entries[@]}")" || fail "the installed companion as nobody"
saved="$(echo "$printed" | tail -n 1)"
[ "$saved" = "$home/Dokumente/KÖLN.RTF" ] \
  || fail "as a user who may not write /, the companion saved $saved, want ~/Dokumente"
cmp "$saved" "$work/companion-reference/KÖLN.RTF" || fail "the document saved as nobody differs"

step "The installed window program"
PYTHONDONTWRITEBYTECODE=1 pytest-3 -p no:cacheprovider -q -rs \
  tests/e2e/test_main_window.py::test_installed --installed --program /usr/bin/varerazezidedev \
  --companion "$build/bin/varerazezidedev-tabelle" --work "$work/window" \
  || fail "the installed window program"

step "Removing with apt-get"
"${apt[@]}" purge -y -qq varerazezidedev >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get purge"; }
left=0
while read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  # Folders that other packages or the system share stay.
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    if dpkg -S "$path" >/dev/null 2>&1 || [ -n "$(ls -A "$path")" ]; then continue; fi
  fi
  echo "left after removal: $path"
  left=$((left + 1))
done <"$work/files.txt"
[ "$left" -eq 0 ] || fail "$left paths of the package are left after its removal"
if command -v varerazezidedev >/dev/null; then fail "varerazezidedev is still on the PATH"; fi
match="$(as_user "$(fresh_home)" fc-match 'Lucida Console:bold')"
case "$match" in *'"FreeMono"'*) fail "the alias still works after removal" ;; esac

echo "The installed package's test took $((SECONDS - started)) s."
if [ "$failures" -ne 0 ]; then
  echo "$failures checks of the installed package failed; logs in $work" >&2
  exit 1
fi
echo "The installed package passed every check."
