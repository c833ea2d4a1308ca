"""A wine session of its own for the Windows program: a fresh prefix with a
home of its own (the prefix's Documents folder links into it), on an
XSession without a window manager (wine draws its own captions and close
boxes when its windows are not managed). As scripts/wine-session.sh does
for the unit tests under wine.

The scenarios share one prepared prefix (wineboot, the unmanaged windows,
the fonts), made once under a lock by the first scenario that needs it in
the folder `templates`; each copies it into its own prefix, the 630 MB of
system DLLs as hard links (wine only reads them) and the rest, the registry
and the user's folders that the programs write, as copies. A scenario that
has passed removes its copy with the rest of its folder but the screenshots
and logs (conftest.py), so that the scenarios of a whole run leave the one
prepared prefix behind and not one each.

With a locale (for example ru_RU) wine gets that country's ANSI code page
(1251 for ru_RU) through a locale compiled into the session's own folder;
without it the ANSI code page is Windows-1252, whatever the caller's locale.
"""

import fcntl
import os
import shutil
import subprocess

from xsession import DEFAULT_TIMEOUT, StartedSession, XSession

WINE_FONTS = ("marlett.ttf", "tahoma.ttf", "tahomabd.ttf")
# The system DLLs, shared between the copies of a prepared prefix.
SHARED_FOLDER = os.path.join("drive_c", "windows", "system32")


def _template_environment(env, prefix, home):
    # Under the plain locale: wine takes the ANSI code page from the locale
    # of every start, so a session of another locale uses the same prefix.
    template = dict(env, WINEPREFIX=prefix, HOME=home, LANG="C.UTF-8")
    template.pop("LOCPATH", None)
    return template


def prepare_prefix(env, prefix, run):
    """Makes the prefix `prefix` as every session wants it: wineboot, the
    windows unmanaged, the fonts; `run` runs a command in `env`."""
    run(["wineboot", "-i"], env)
    run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
         "/t", "REG_SZ", "/d", "N", "/f"], env)
    # This wine does not find the fonts of Debian's fonts-wine by itself.
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(fonts, exist_ok=True)
    for font in WINE_FONTS:
        shutil.copy(os.path.join("/usr/share/wine/fonts", font), fonts)
    run(["wineserver", "-w"], env)


def copy_prefix(template, template_home, prefix, home):
    """Copies the prepared prefix `template` to `prefix`: the system DLLs as
    hard links, everything else as copies, the links of the user's folders
    (Documents, Desktop, ...) pointed from the template's home into `home`."""
    shared = os.path.join(template, SHARED_FOLDER)

    def link_or_copy(source, target):
        if os.path.commonpath([source, shared]) == shared:
            os.link(source, target)
        else:
            shutil.copy2(source, target)

    shutil.copytree(template, prefix, symlinks=True, copy_function=link_or_copy,
                    ignore=lambda folder, names: ["wineserver"] if folder == template else [])
    users = os.path.join(prefix, "drive_c", "users")
    for folder, names, files in os.walk(users):
        for name in names + files:
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                continue
            target = os.readlink(path)
            if os.path.commonpath([target, template_home]) == template_home:
                os.remove(path)
                os.symlink(os.path.join(home, os.path.relpath(target, template_home)), path)


class WineSession(StartedSession):
    def __init__(self, work_folder, locale=None, templates=None):
        self.work_folder = work_folder
        self.locale = locale
        # Where the prepared prefixes are shared; None: a prefix made afresh.
        self.templates = templates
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
        if self.templates is None:
            prepare_prefix(env, self.prefix, self._run)
            return
        template, template_home = self._template()
        copy_prefix(template, template_home, self.prefix, self.home)

    def _run(self, args, env):
        # Bytes: under another locale wine answers in that code page.
        result = subprocess.run(args, env=env, capture_output=True, timeout=600)
        if result.returncode != 0:
            raise RuntimeError(f"{args[0]} ended with {result.returncode}: "
                               f"{result.stderr.decode(errors='replace')}")

    def _template(self):
        """The prepared prefix and its home, made now where no scenario has
        made it yet."""
        folder = os.path.join(self.templates, "prepared")
        template, home = os.path.join(folder, "prefix"), os.path.join(folder, "home")
        ready = os.path.join(folder, "ready")
        os.makedirs(self.templates, exist_ok=True)
        with open(os.path.join(self.templates, "lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not os.path.exists(ready):
                # What a scenario ended while making left is made again.
                shutil.rmtree(folder, ignore_errors=True)
                os.makedirs(os.path.join(home, "Documents"))
                prepare_prefix(_template_environment(self.x.env, template, home), template, self._run)
                open(ready, "w").close()
        return template, home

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
