# Sourced by scripts/test-windows.sh for the unit tests under wine (the window
# tests make their own: tests/e2e/winesession.py): a fresh wine prefix and a virtual
# display of their own, removed again when the script ends.
#   source scripts/wine-session.sh; start_wine_session [LOCALE]
# LOCALE (for example ru_RU) gives wine that country's ANSI code page (1251
# for ru_RU) through a locale compiled into the session's own folder;
# without it the ANSI code page is Windows-1252, whatever the caller's
# locale.

start_wine_session() {
  local locale=${1:-}
  wine_session_dir="$(mktemp -d /tmp/varerazezidedev-wine.XXXXXX)"
  export WINEPREFIX="$wine_session_dir/prefix"
  export WINEDEBUG=-all
  # No .NET and no Gecko: wineboot would offer to download them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # The user's folders of the prefix (Documents and the others) are links
  # into the home folder: a home of the session's own keeps what the
  # program saves there out of the real one.
  export HOME="$wine_session_dir/home"
  mkdir -p "$HOME/Documents"
  unset LC_ALL XDG_DOCUMENTS_DIR XDG_CONFIG_HOME
  if [ -n "$locale" ]; then
    mkdir -p "$wine_session_dir/locales"
    localedef -i "$locale" -f UTF-8 "$wine_session_dir/locales/$locale.UTF-8" >/dev/null 2>&1 || true
    export LOCPATH="$wine_session_dir/locales"
    export LANG="$locale.UTF-8"
  else
    export LANG=C.UTF-8
  fi

  # The display: wine draws its own captions and close boxes when its
  # windows are not managed, so no window manager is needed.
  local display_number=$(( 90 + RANDOM % 400 ))
  while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
  Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >"$wine_session_dir/xvfb.log" 2>&1 &
  wine_session_xvfb=$!
  export DISPLAY=":$display_number"
  # Up at once unloaded; a machine loaded on every core may take seconds.
  local waited=0
  until xdpyinfo >/dev/null 2>&1; do
    [ "$waited" -lt 1200 ] || { echo "wine-session.sh: Xvfb on $DISPLAY did not answer in 120 s" >&2; return 1; }
    sleep 0.1
    waited=$((waited + 1))
  done
  trap stop_wine_session EXIT

  wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  # This wine does not find the fonts of Debian's fonts-wine by itself.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma.ttf \
     /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
  wineserver -w
}

# The folder that the Windows programs under wine know as Documents.
wine_documents_folder() {
  readlink -f "$WINEPREFIX/drive_c/users/$(id -un)/Documents"
}

stop_wine_session() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${wine_session_xvfb:-}" ] && kill "$wine_session_xvfb" 2>/dev/null || true
  [ -n "${wine_session_dir:-}" ] && rm -rf "$wine_session_dir"
}
