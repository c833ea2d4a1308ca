"""A wine session of its own for the Windows program: a fresh prefix with a
home of its own (the prefix's Documents folder links into it), on an
XSession without a window manager (wine draws its own captions and close
boxes when its windows are not managed). As scripts/wine-session.sh does
for the unit tests under wine.

With a locale (for example ru_RU) wine gets that country's ANSI code page
(1251 for ru_RU) through a locale compiled into the session's own folder;
without it the ANSI code page is Windows-1252, whatever the caller's locale.
"""

import os
import shutil
import subprocess

from xsession import DEFAULT_TIMEOUT, StartedSession, XSession

WINE_FONTS = ("marlett.ttf", "tahoma.ttf", "tahomabd.ttf")


class WineSession(StartedSession):
    def __init__(self, work_folder, locale=None):
        self.work_folder = work_folder
        self.locale = locale
        self.folder = os.path.join(work_folder, "wine")
        self.home = os.path.join(self.folder, "home")
        self.prefix = os.path.join(self.folder, "prefix")
        self.x = None

    def _start(self):
        os.makedirs(os.path.join(self.home, "Documents"))
        # Kept only once it is up: a display that failed to start has ended itself.
        self.x = XSession(self.work_folder, window_manager=False, home=self.home).__enter__()
        env = self.x.env
        for name in ("LC_ALL", "XDG_DOCUMENTS_DIR", "XDG_CONFIG_HOME"):
            env.pop(name, None)
        env.update({"WINEPREFIX": self.prefix, "WINEDEBUG": "-all",
                    # No .NET and no Gecko: wineboot would offer to download them.
                    "WINEDLLOVERRIDES": "mscoree,mshtml=", "LANG": "C.UTF-8"})
        if self.locale:
            locales = os.path.join(self.folder, "locales")
            os.makedirs(locales)
            subprocess.run(["localedef", "-i", self.locale, "-f", "UTF-8",
                            os.path.join(locales, f"{self.locale}.UTF-8")],
                           capture_output=True, timeout=DEFAULT_TIMEOUT)
            env.update({"LOCPATH": locales, "LANG": f"{self.locale}.UTF-8"})
        self.x.run(["wineboot", "-i"], timeout=600)
        self.x.run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                    "/t", "REG_SZ", "/d", "N", "/f"], timeout=600)
        # This wine does not find the fonts of Debian's fonts-wine by itself.
        fonts = os.path.join(self.prefix, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        for font in WINE_FONTS:
            shutil.copy(os.path.join("/usr/share/wine/fonts", font), fonts)
        self.x.run(["wineserver", "-w"], timeout=600)

    def user_folder(self):
        """The user's profile folder, C:\\users\\USER, as a path of this system."""
        user = self.x.run(["id", "-un"]).stdout.strip()
        return os.path.join(self.prefix, "drive_c", "users", user)

    def documents_folder(self):
        """The folder that the Windows programs under wine know as Documents."""
        return os.path.realpath(os.path.join(self.user_folder(), "Documents"))

    def wait_for_all_programs(self):
        """Waits until every Windows program of the session has ended, one
        that another started in its place too."""
        self.x.run(["wineserver", "-w"], timeout=600)

    def start(self, program, cwd):
        return self.x.start_program(["wine", program], cwd=cwd)

    def run(self, args, **kwargs):
        """Runs a Windows program to its end under this session."""
        return self.x.run(["wine", *args], **kwargs)

    def close(self):
        if self.x and self.x.env:
            subprocess.run(["wineserver", "-k"], env=self.x.env, capture_output=True, timeout=60)
        if self.x:
            self.x.close()
