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
  # windows are not managed, so no window manager is needed. Xvfb takes a
  # free display number itself and writes it, with a line end, once it
  # accepts connections: no number is guessed, and no server started by
  # someone else meanwhile can answer in its place.
  local display_file="$wine_session_dir/display"
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
       3>"$display_file" >"$wine_session_dir/xvfb.log" 2>&1 &
  wine_session_xvfb=$!
  # Up at once unloaded; a machine loaded on every core may take seconds.
  local waited=0
  until [ "$(wc -l <"$display_file")" -ge 1 ]; do
    if ! kill -0 "$wine_session_xvfb" 2>/dev/null; then
      echo "wine-session.sh: Xvfb ended at its start:" >&2
      cat "$wine_session_dir/xvfb.log" >&2
      return 1
    fi
    [ "$waited" -lt 1200 ] || { echo "wine-session.sh: Xvfb gave no display in 120 s" >&2; return 1; }
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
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
