"""A virtual X display for driving the real program windows from the tests.

`XSession` starts Xvfb on a display of its own, with openbox as the window
manager for the GTK program (it draws the close boxes and gives the focus)
or without one for wine (which draws its own), and the German keyboard
layout (xdotool types umlauts and clicks reliably only with the layout that
has them). It starts programs, finds their windows, clicks, types, reads
edit fields back through the clipboard, and takes screenshots with
ImageMagick's `import`.

Every wait follows an event (a window mapped, a field's text, a process
ended) with a deadline generous enough for a machine loaded on every core;
every process it started is ended when the session ends, however it ends
(the children also die with the harness itself).
"""

import ctypes
import os
import re
import select
import signal
import subprocess
import tempfile
import time

# Size of the virtual screen: room for the 1020x707 map window and more.
SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024

# How long a wait for an event may take, in seconds: unloaded, a window is
# up and a field read back in well under a second; a machine loaded on every
# core may take many times as long, and only a fault takes two minutes.
DEFAULT_TIMEOUT = 120.0

# What the clipboard holds before a field is copied: a copy that has not
# happened yet cannot be mistaken for the field's text.
CLIPBOARD_MARKER = "(not yet copied)"


class SessionError(Exception):
    """Something the test waited for did not happen in time."""


def _die_with_parent():
    """Run in each child before exec: the kernel ends it when the harness dies."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        pr_set_pdeathsig = 1
        libc.prctl(pr_set_pdeathsig, signal.SIGKILL)
    except OSError:
        pass
    os.setpgrp()


def wait_until(condition, timeout=DEFAULT_TIMEOUT, interval=0.1, what="condition"):
    """Calls condition() until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise SessionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Geometry:
    """Absolute position and size of a window's client area on the screen."""

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


class StartedSession:
    """A context manager around _start() and close(): what a failed start had
    already started is ended too."""

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False


class XSession(StartedSession):
    """Xvfb, openbox and the keyboard layout; use it as a context manager."""

    def __init__(self, work_folder, keyboard_layout="de", window_manager=True, home=None,
                 screen=(SCREEN_WIDTH, SCREEN_HEIGHT), xft_dpi=None):
        self.work_folder = work_folder
        self.keyboard_layout = keyboard_layout
        self.window_manager = window_manager
        # The screen's size, and the desktop's scale as desktops tell it to
        # X11 programs (the resource Xft.dpi; unset: 96).
        self.screen = tuple(screen)
        self.xft_dpi = xft_dpi
        self.env = None
        self._processes = []
        self._home = home

    # -- start and end ---------------------------------------------------

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, preexec_fn=_die_with_parent, **kwargs)
        self._processes.append(process)
        return process

    def _start(self):
        os.makedirs(self.work_folder, exist_ok=True)
        # A home of our own: no user configuration of openbox or ALSA reaches
        # the session, and nothing of it is left in the real home.
        if self._home is None:
            self._home = tempfile.mkdtemp(prefix="xsession-home-", dir=self.work_folder)
        read_end, write_end = os.pipe()
        xvfb_log = open(os.path.join(self.work_folder, "xvfb.log"), "wb")
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdout=xvfb_log, stderr=subprocess.STDOUT)
        os.close(write_end)
        display = self._read_display_number(read_end)
        os.close(read_end)

        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DBUS_", "XDG_", "WAYLAND_"))}
        self.env.update({"DISPLAY": f":{display}", "HOME": self._home,
                         "XDG_CONFIG_HOME": os.path.join(self._home, ".config"),
                         "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        self.env.pop("XAUTHORITY", None)

        wait_until(lambda: self.run(["xdpyinfo"], check=False).returncode == 0,
                   what="the display to answer")
        if self.xft_dpi is not None:
            # Before the window manager and the program connect, as a
            # desktop sets it at login.
            self.run(["xrdb", "-nocpp", "-merge"], input_text=f"Xft.dpi: {self.xft_dpi}\n")
        if self.window_manager:
            wm_log = open(os.path.join(self.work_folder, "openbox.log"), "wb")
            self._spawn(["openbox", "--sm-disable"], env=self.env, stdout=wm_log,
                        stderr=subprocess.STDOUT)
            wait_until(self._window_manager_running, what="openbox to manage the screen")
        self.run(["setxkbmap", self.keyboard_layout])
        wait_until(lambda: f"+{self.keyboard_layout}" in self.run(
            ["setxkbmap", "-print"]).stdout, what="the keyboard layout")

    @staticmethod
    def _read_display_number(read_end, timeout=DEFAULT_TIMEOUT):
        text = b""
        deadline = time.monotonic() + timeout
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise SessionError("Xvfb did not report its display")
            chunk = os.read(read_end, 64)
            if not chunk:
                raise SessionError("Xvfb ended before reporting its display")
            text += chunk
        return int(text.strip())

    def _window_manager_running(self):
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return result.returncode == 0 and "window id" in result.stdout

    def close(self):
        """Ends every process of the session, the program first, Xvfb last."""
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self._processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait(timeout=5)
        self._processes = []

    # -- tools -----------------------------------------------------------

    def run(self, args, check=True, timeout=DEFAULT_TIMEOUT, input_text=None, cwd=None):
        """Runs an X tool on the session's display and returns its result."""
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, cwd=cwd,
                                errors="replace",
                                timeout=timeout, input=input_text, preexec_fn=_die_with_parent)
        if check and result.returncode != 0:
            raise SessionError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result

    def start_program(self, args, cwd=None):
        """Starts the program under test (a path or a command); returns its process."""
        log = open(os.path.join(self.work_folder, "program.log"), "ab")
        args = [args] if isinstance(args, str) else list(args)
        return self._spawn(args, cwd=cwd or self.work_folder, env=self.env, stdout=log,
                           stderr=subprocess.STDOUT)

    def program_output(self):
        """The last lines that the programs started here printed."""
        log = os.path.join(self.work_folder, "program.log")
        return open(log, errors="replace").read()[-4000:] if os.path.exists(log) else ""

    # -- windows ---------------------------------------------------------

    def find_windows(self, title):
        """Ids of the visible windows whose title is exactly `title`."""
        result = self.run(["xdotool", "search", "--onlyvisible", "--name",
                           "^" + re.escape(title) + "$"], check=False)
        return [int(line) for line in result.stdout.split()]

    def wait_for_window(self, title, timeout=DEFAULT_TIMEOUT, other_than=(), process=None):
        """Waits until a window of this title is mapped and, under the window
        manager, has the focus (without one, keys go where the pointer is).
        Given the program's process, fails at once when that has ended."""
        def mapped():
            if process is not None and process.poll() is not None:
                raise SessionError(f"the program ended with status {process.returncode} "
                                   f"before its window {title!r} showed")
            ids = [w for w in self.find_windows(title) if w not in other_than]
            return ids[0] if ids and self.is_viewable(ids[0]) else None
        window = wait_until(mapped, timeout, what=f"window {title!r}")
        if not self.window_manager:
            return window

        def focused():
            if self.focused_window() == window:
                return True
            self.run(["xdotool", "windowactivate", str(window)], check=False)
            return False
        wait_until(focused, timeout, interval=0.2, what=f"focus on window {title!r}")
        return window

    def wait_for_window_gone(self, window, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: not self.is_viewable(window), timeout, what=f"window {window} to go")

    def is_viewable(self, window):
        result = self.run(["xwininfo", "-id", str(window)], check=False)
        return result.returncode == 0 and "Map State: IsViewable" in result.stdout

    def focused_window(self):
        """The top-level window that has the keyboard's focus (GTK gives it
        to an input-only child of its window)."""
        result = self.run(["xdotool", "getwindowfocus"], check=False)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else None

    def geometry(self, window):
        """The client area on the screen, as xwininfo reports it."""
        text = self.run(["xwininfo", "-id", str(window)]).stdout
        values = {}
        for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                             ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                             ("width", r"Width:\s+(\d+)"), ("height", r"Height:\s+(\d+)")):
            values[key] = int(re.search(pattern, text).group(1))
        return Geometry(**values)

    def frame_extents(self, window):
        """Left, right, top and bottom border that the window manager adds."""
        text = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
        numbers = re.findall(r"\d+", text.split("=")[-1])
        if len(numbers) != 4:
            raise SessionError(f"no frame extents for window {window}: {text.strip()}")
        return tuple(int(n) for n in numbers)

    def move_window(self, window, x, y):
        self.run(["xdotool", "windowmove", str(window), str(x), str(y)])

    def resize_window(self, window, width, height):
        self.run(["xdotool", "windowsize", str(window), str(width), str(height)])

    # -- input -----------------------------------------------------------

    def click(self, window, x, y):
        """A left click at (x, y) of the window."""
        self.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y),
                  "click", "1"])

    def point_at(self, window, x, y):
        """Moves the pointer to (x, y) of the window and waits until it is there."""
        self.run(["xdotool", "mousemove", "--sync", "--window", str(window), str(x), str(y)])

    def click_close_box(self, window):
        """Clicks the close box that openbox draws at the right of the title bar."""
        left, right, top, _ = self.frame_extents(window)
        area = self.geometry(window)
        # openbox's theme puts the close button last in the title bar; its
        # centre lies half a title height from the frame's right edge.
        x = area.x + area.width + right - top // 2 - 1
        y = area.y - top // 2
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def type_text(self, text):
        """Types text into the focused control, key by key."""
        self.run(["xdotool", "type", "--delay", "40", "--", text])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "40", *keys])

    # -- observing -------------------------------------------------------

    def clipboard(self):
        """The clipboard's text, or None when no program offers one."""
        result = self.run(["xclip", "-o", "-selection", "clipboard"], check=False)
        return result.stdout if result.returncode == 0 else None

    def set_clipboard(self, text):
        """Puts text into the clipboard (xclip serves it until another copy)."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], env=self.env, input=text,
                       text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=DEFAULT_TIMEOUT, check=True, preexec_fn=_die_with_parent)

    def field_text(self, window, x, y, expected=None, timeout=DEFAULT_TIMEOUT):
        """The text of the edit field at (x, y), read by select-all and copy.

        With `expected`, copies again until the field shows that text or the
        time is up (keys typed before may still be on their way); returns
        what the field showed last. Clicks and keys that the program drops
        (while a run works) copy nothing, and are made again.
        """
        seen = [None]

        def read():
            self.set_clipboard(CLIPBOARD_MARKER)
            self.click(window, x, y)
            self.key("ctrl+a", "ctrl+c")
            copied = self.clipboard()
            if copied == CLIPBOARD_MARKER:
                return False
            seen[0] = copied
            return seen[0] is not None and (expected is None or seen[0] == expected)
        try:
            wait_until(read, timeout, interval=0.3, what=f"field text {expected!r}")
        except SessionError:
            pass
        return seen[0]

    def screenshot(self, path, window=None):
        """Saves the screen (or one window) as a PNG with ImageMagick's
        `import`; returns its pixels."""
        self.run(["import", "-silent", "-window", str(window) if window else "root", path])
        return Image(self.run_bytes(["convert", path, "-depth", "8", "ppm:-"]))

    def run_bytes(self, args):
        """Runs a tool on the session's display and returns what it printed, as bytes."""
        return subprocess.run(args, env=self.env, capture_output=True, timeout=DEFAULT_TIMEOUT,
                              check=True, preexec_fn=_die_with_parent).stdout


class Image:
    """The pixels of a screenshot as (r, g, b), from ImageMagick's binary PPM."""

    def __init__(self, ppm):
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not header:
            raise SessionError(f"unexpected PPM header {ppm[:20]!r}")
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self._data = ppm[header.end():]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self._data[offset:offset + 3])

    def region(self, left, top, width, height):
        """The rows of pixels of a rectangle."""
        return [[self.pixel(x, y) for x in range(left, left + width)]
                for y in range(top, top + height)]
