#!/usr/bin/env python3
"""The real program window under a virtual display, one scenario per run.

    main_window_test.py --program build/bin/varerazezidedev --work build/e2e/NAME NAME
    main_window_test.py --installed --program /usr/bin/varerazezidedev ... installed

Each scenario copies the program with its data folder into a program folder
of its own under the work folder (so documents land there), starts it from
another working directory, drives it with mouse and keyboard, and checks
what can be seen from outside: windows with their geometry, field texts
read back through the clipboard, files, pixels of screenshots and the exit
status. The screenshots stay in the work folder for a person to look at.
With --installed the program is started where it was installed, and the
session's fresh home is the user's.
"""

import argparse
import os
import re
import shutil
import signal
import sys
import time
import traceback
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import SessionError, XSession, wait_until  # noqa: E402

MAIN_TITLE = " Varerazezidedev"

# Centres of the main window's controls in its client area.
PLACE_FIELD = (190, 20)
YEAR_FIELD = (92, 45)
LATITUDE_FIELD = (160, 130)
LONGITUDE_FIELD = (160, 155)
RESTART_BUTTON = (60, 257)
CALCULATE_BUTTON = (165, 257)
END_BUTTON = (270, 257)
HELP_BUTTON = (60, 287)
MAP_BUTTON = (217, 287)
TIME_ZONE_FIELD = (160, 180)
SUMMER_TIME_BOX = (285, 45)
DECIMAL_OPTION = (102, 107)
SOUTH_OPTION = (272, 130)
WEST_OPTION = (272, 155)
LARGE_PRINT_OPTION = (22, 232)
# A point near the right end of the progress bar (5, 390, 315, 20): filled
# once a document has been saved (position 365 of 1 to 370).
PROGRESS_BAR_END = (305, 400)

# How long the program may take to end after its close box or "Ende".
EXIT_TIMEOUT = 30.0
# Longer than a whole run takes (about 4 s: 7 ms for each of 329 days, the
# tones and the last steps of the bar), in seconds.
LONGER_THAN_A_RUN = 8.0


class ScenarioFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise ScenarioFailure(message)


class Scenario:
    """One start of the program in a fresh virtual display."""

    def __init__(self, session, program, work, installed=False):
        self.session = session
        self.work = work
        self.program = program
        if installed:
            self.program_folder = os.path.dirname(program)
        else:
            self.program_folder = os.path.join(work, "program")
            shutil.rmtree(self.program_folder, ignore_errors=True)
            os.makedirs(self.program_folder)
            shutil.copy2(program, self.program_folder)
            data = os.path.join(os.path.dirname(program), "DatenA")
            shutil.copytree(data, os.path.join(self.program_folder, "DatenA"))
            self.program = os.path.join(self.program_folder, os.path.basename(program))
        self.process = None
        self.window = None
        self.shots = 0

    def start(self):
        elsewhere = os.path.join(self.work, "elsewhere")
        os.makedirs(elsewhere, exist_ok=True)
        started = time.monotonic()
        self.process = self.session.start_program(self.program, cwd=elsewhere)
        self.window = self.session.wait_for_window(MAIN_TITLE)
        print(f"main window up after {time.monotonic() - started:.2f} s")
        return self.window

    def screenshot(self, name):
        self.shots += 1
        path = os.path.join(self.work, f"{self.shots:02d}-{name}.png")
        return self.session.screenshot(path)

    # -- the main window -------------------------------------------------

    def click(self, point):
        self.session.click(self.window, *point)

    def field_text(self, point, expected):
        return self.session.field_text(self.window, *point, expected=expected)

    def replace_field(self, point, text):
        """Selects the field's whole text and types over it."""
        self.click(point)
        self.session.key("ctrl+a")
        self.session.type_text(text)

    def expect_field(self, point, expected, what):
        seen = self.field_text(point, expected)
        check(seen == expected, f"{what}: want {expected!r}, got {seen!r}")

    def expect_field_empty(self, point, what):
        # An empty field copies nothing, so a marker typed at its end must
        # come back alone.
        self.click(point)
        self.session.key("End")
        self.session.type_text("Q")
        self.expect_field(point, "Q", what + " (empty, then Q typed)")

    def expect_main_window_at_top_left(self):
        left, _, top, _ = self.session.frame_extents(self.window)
        area = self.session.geometry(self.window)
        check((area.width, area.height) == (325, 420), f"main window client area {area}")
        check((area.x - left, area.y - top) == (0, 0),
              f"main window frame at ({area.x - left}, {area.y - top}), want (0, 0)")

    def wait_for_rebuilt_form(self, old_window):
        """The form is rebuilt as a new window; returns it."""
        self.session.wait_for_window_gone(old_window)
        self.window = self.session.wait_for_window(MAIN_TITLE, other_than=(old_window,))
        return self.window

    def wait_for_message_box(self, title):
        return self.session.wait_for_window(title)

    def pixels(self, point, size=12):
        """The square of pixels around a point of the main window's client area."""
        image = self.session.screenshot(os.path.join(self.work, "pixels.png"))
        x0, y0 = (a + b - size // 2 for a, b in zip(window_origin(self), point))
        return [image.rows[y][x0:x0 + size] for y in range(y0, y0 + size)]

    def close_by_close_box(self, window=None):
        self.session.click_close_box(window or self.window)

    def expect_exit_status_zero(self):
        try:
            status = self.process.wait(timeout=EXIT_TIMEOUT)
        except Exception:
            raise ScenarioFailure(f"program still running {EXIT_TIMEOUT:.0f} s after its end")
        check(status == 0, f"exit status {status}, want 0")
        check(not self.session.find_windows(MAIN_TITLE), "main window still shown after the end")


# -- scenarios ---------------------------------------------------------------

def scenario_typing(s):
    """The program's icon on the window, upper case with umlauts, a year
    field that refuses letters, Escape that does nothing, "Neustart", and
    the close box."""
    s.start()
    s.expect_main_window_at_top_left()
    s.screenshot("start")
    icons = s.session.run(["xprop", "-id", str(s.window), "_NET_WM_ICON"]).stdout
    sizes = set(re.findall(r"Icon \((\d+) x \1\)", icons))
    check({"16", "32", "48"} <= sizes, f"window icon sizes {sorted(sizes)}, want 16, 32 and 48")

    s.click(PLACE_FIELD)
    s.session.type_text("münchen-süd straße")
    s.expect_field(PLACE_FIELD, "MÜNCHEN-SÜD STRAßE", "place name")

    # Tab passes the labels by and selects the year field's text.
    s.session.key("Tab")
    s.session.type_text("19x8-q0 ")
    s.expect_field(YEAR_FIELD, "1980",
                   "year after Tab from the place name and typing letters, a sign and a blank")
    s.screenshot("typed")

    s.session.key("Escape")
    time.sleep(0.5)
    check(s.session.is_viewable(s.window), "Escape closed the main window")

    old = s.window
    s.session.move_window(old, 300, 200)
    s.click(RESTART_BUTTON)
    s.wait_for_rebuilt_form(old)
    s.expect_main_window_at_top_left()
    s.expect_field_empty(PLACE_FIELD, "place name after Neustart")
    year = time.strftime("%Y")
    s.expect_field(YEAR_FIELD, year, "year after Neustart")
    s.screenshot("restarted")

    s.close_by_close_box()
    s.expect_exit_status_zero()


def scenario_calculate(s):
    """"Berechnen" with valid entries writes the document into the program's
    folder and fills the progress bar; "Ende" ends the program."""
    s.start()
    s.click(PLACE_FIELD)
    s.session.type_text("südort")
    s.expect_field(PLACE_FIELD, "SÜDORT", "place name")
    s.click(LATITUDE_FIELD)
    s.session.type_text("48.0830")
    s.click(LONGITUDE_FIELD)
    s.session.type_text("11.3445")
    s.expect_field(LONGITUDE_FIELD, "11.3445", "longitude")

    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "SÜDORT.RTF")
    wait_for_document(s, document)
    with open(document, "rb") as f:
        check(f.read(5) == b"{\\rtf", "the document does not start as RTF")
    check(not os.listdir(os.path.join(s.work, "elsewhere")),
          "the program wrote into its working directory")
    s.screenshot("calculated")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def scenario_choices(s):
    """Both notations and hemispheres, summer time off and large print: each
    document is byte for byte the one that the command-line companion writes
    for the same entries, so every day row holds the core's times."""
    s.start()
    runs = [
        # 10er, south and west, no summer time, large print.
        dict(place="buenos aires", year="2024", latitude="34.6037", longitude="58.3816", zone="-3",
             decimal=True, south=True, west=True, summer=False, large=True,
             cli=["--system", "10", "--sued", "--west", "--ohne-sommerzeit", "--grosse-schrift"]),
        # 60er, north and east, summer time, small print.
        dict(place="überlingen", year="2008", latitude="47.4602", longitude="9.0952", zone="1",
             decimal=False, south=False, west=False, summer=True, large=False, cli=[]),
    ]
    for number, run in enumerate(runs):
        if number:
            s.click(RESTART_BUTTON)
            s.wait_for_rebuilt_form(s.window)
        s.replace_field(PLACE_FIELD, run["place"])
        s.replace_field(YEAR_FIELD, run["year"])
        s.replace_field(LATITUDE_FIELD, run["latitude"])
        s.replace_field(LONGITUDE_FIELD, run["longitude"])
        s.replace_field(TIME_ZONE_FIELD, run["zone"])
        s.expect_field(TIME_ZONE_FIELD, run["zone"], "time zone")
        for wanted, point in (("decimal", DECIMAL_OPTION), ("south", SOUTH_OPTION),
                              ("west", WEST_OPTION), ("large", LARGE_PRINT_OPTION)):
            if run[wanted]:
                s.click(point)
        if not run["summer"]:
            s.click(SUMMER_TIME_BOX)
        s.screenshot(f"entries-{number + 1}")

        name = run["place"].upper() + ".RTF"
        document = os.path.join(s.program_folder, name)
        s.click(CALCULATE_BUTTON)
        # "Neustart" clicked while the run still works would do nothing.
        wait_for_document(s, document)
        s.screenshot(f"calculated-{number + 1}")

        reference = os.path.join(s.work, f"reference-{number + 1}")
        os.makedirs(reference, exist_ok=True)
        s.session.run([s.companion, "--ortsname", run["place"], "--jahr", run["year"],
                       "--breitengrad", run["latitude"], "--laengengrad", run["longitude"],
                       "--zeitzone", run["zone"], "--ordner", reference] + run["cli"])
        with open(document, "rb") as got, open(os.path.join(reference, name), "rb") as want:
            check(got.read() == want.read(),
                  f"{name} differs from the companion's document for the same entries")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def scenario_notice(s):
    """An installed program saves into the user's documents folder; its save
    notice, too long for the hint line with that folder, is shortened in the
    middle and ends inside the line with the file's name. The screenshot
    shows it."""
    # The layout of an installation: PREFIX/bin and PREFIX/share/varerazezidedev/DatenA.
    prefix = os.path.join(s.work, "prefix")
    os.makedirs(os.path.join(prefix, "share", "varerazezidedev"))
    shutil.move(s.program_folder, os.path.join(prefix, "bin"))
    shutil.move(os.path.join(prefix, "bin", "DatenA"), os.path.join(prefix, "share", "varerazezidedev"))
    s.program_folder = os.path.join(prefix, "bin")
    s.program = os.path.join(s.program_folder, os.path.basename(s.program))
    config = s.session.env["XDG_CONFIG_HOME"]
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "user-dirs.dirs"), "w") as f:
        f.write('XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n')

    s.start()
    enter_place(s, "wolmirstedt westwall-wuhlweg", "52.1500", "11.3700")
    s.click(CALCULATE_BUTTON)
    # The first 25 characters of the place name.
    wait_for_document(s, os.path.join(s.session.env["HOME"], "Dokumente",
                                      "WOLMIRSTEDT WESTWALL-WUHL.RTF"))
    image = s.screenshot("long-notice")
    # HintLine3 is the label (15, 360, 290, 20). Shortened to the width that
    # the label's font needs, the notice fills the line nearly to its end.
    left, top = window_origin(s)
    written = [x for x in range(15, 15 + 290) for y in range(360, 375)
               if max(image.pixel(left + x, top + y)) < 100]
    check(written and max(written) >= 15 + 290 - 12,
          f"the save notice ends at {max(written, default=0)}, well before the line's end at 305")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def scenario_busy(s):
    """While a run works the form takes nothing: the second click of a
    double click on "Berechnen" starts no second run, keys typed into the
    place name land nowhere and "Neustart" wipes nothing, then or after."""
    s.start()
    enter_place(s, "block", "48.0830", "11.3445")
    document = os.path.join(s.program_folder, "BLOCK.RTF")

    s.click(CALCULATE_BUTTON)
    time.sleep(0.5)
    s.click(CALCULATE_BUTTON)
    s.click(PLACE_FIELD)
    s.session.key("Left", "Left")
    s.session.type_text("hh")
    s.click(RESTART_BUTTON)
    check(not os.path.exists(document),
          "the run was over before the clicks and keys meant for its time")

    wait_for_document(s, document)
    saved = os.stat(document)
    s.screenshot("after-the-run")
    time.sleep(LONGER_THAN_A_RUN)
    again = os.stat(document)
    check((again.st_ino, again.st_mtime_ns) == (saved.st_ino, saved.st_mtime_ns),
          f"the document was written again {again.st_mtime - saved.st_mtime:.1f} s later")
    check(s.session.find_windows(MAIN_TITLE) == [s.window], "the form was rebuilt (Neustart acted)")
    s.expect_field(PLACE_FIELD, "BLOCK", "place name after keys typed during the run")
    s.screenshot("later")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def window_origin(s):
    area = s.session.geometry(s.window)
    return (area.x, area.y)


def scenario_refused(s):
    """A latitude with a comma is refused with a message box; after OK the
    form is built anew with the typed texts. Then a place name with letters
    that Windows-1252 lacks."""
    s.start()
    s.click(PLACE_FIELD)
    s.session.type_text("ort")
    s.click(LATITUDE_FIELD)
    s.session.type_text("48,5")
    s.click(LONGITUDE_FIELD)
    s.session.type_text("9.1")
    s.expect_field(LONGITUDE_FIELD, "9.1", "longitude")
    old = s.window

    s.click(CALCULATE_BUTTON)
    box = s.wait_for_message_box("Achtung bei Breite Koordinaten !")
    area = s.session.geometry(box)
    check(area.width >= 200 and area.height >= 60, f"message box too small: {area}")
    s.screenshot("refused")
    # Modal: the main window's buttons do nothing while the box is shown.
    s.click(END_BUTTON)
    time.sleep(0.5)
    check(s.session.is_viewable(box) and s.process.poll() is None,
          "a click in the main window got past the message box")
    s.session.wait_for_window("Achtung bei Breite Koordinaten !")
    s.session.key("Return")
    s.session.wait_for_window_gone(box)

    s.wait_for_rebuilt_form(old)
    s.expect_main_window_at_top_left()
    s.expect_field(PLACE_FIELD, "ORT", "place name in the rebuilt form")
    s.expect_field(LATITUDE_FIELD, "48,5", "latitude in the rebuilt form")
    check(not [n for n in os.listdir(s.program_folder) if n.upper().endswith(".RTF")],
          "a refused run saved a document")
    s.screenshot("rebuilt")

    # Letters that Windows-1252 lacks are refused, not changed into others:
    # "ł" and "ź" are kept as typed (no capitals for them) and come back as
    # replacement characters where they were lost.
    s.replace_field(PLACE_FIELD, "łódź")
    s.expect_field(PLACE_FIELD, "łÓDź", "place name outside Windows-1252")
    s.replace_field(LATITUDE_FIELD, "51.46")
    s.replace_field(LONGITUDE_FIELD, "19.27")
    old = s.window
    s.click(CALCULATE_BUTTON)
    box = s.wait_for_message_box("Achtung, Zeichen nicht darstellbar !")
    s.screenshot("character-refused")
    s.session.key("Return")
    s.session.wait_for_window_gone(box)
    s.wait_for_rebuilt_form(old)
    s.expect_field(PLACE_FIELD, "\ufffdÓD\ufffd", "place name in the form rebuilt after the refusal")
    check(not [n for n in os.listdir(s.program_folder) if n.upper().endswith(".RTF")],
          "a place name with a lost character saved a document")
    s.screenshot("character-rebuilt")

    s.close_by_close_box()
    s.expect_exit_status_zero()


def title_text_width(session, title):
    """The width in pixels of a window title in openbox's font for the title
    of the active window (from its configuration) at the display's
    resolution, measured by ImageMagick in the font file fontconfig picks."""
    font = next(f for f in ElementTree.parse("/etc/xdg/openbox/rc.xml").getroot().iterfind(".//{*}font")
                if f.get("place") == "ActiveWindow")
    pattern = f"{font.findtext('{*}name')}:{font.findtext('{*}weight')}"
    font_file = session.run(["fc-match", pattern, "--format=%{file}"]).stdout
    dpi = re.search(r"resolution:\s+\d+x(\d+)", session.run(["xdpyinfo"]).stdout).group(1)
    width = session.run(["convert", "-density", dpi, "-font", font_file,
                         "-pointsize", font.findtext("{*}size"), "label:" + title,
                         "-format", "%w", "info:"]).stdout
    return int(width)


def scenario_title(s):
    """The box of a check with a long title is wide enough for the whole
    title, which alone tells whether Länge or Breite is meant."""
    s.start()
    enter_place(s, "ort", "52.3160", "13.2400")
    old = s.window

    s.click(CALCULATE_BUTTON)
    title = "Darstellung Stellen nach dem Punkt bei Koordinate Breite falsch !"
    box = s.wait_for_message_box(title)
    left, right, top, _ = s.session.frame_extents(box)
    frame_width = s.session.geometry(box).width + left + right
    # Beside the title the bar holds the window's icon and three buttons,
    # each about as wide as the bar is high.
    needed = title_text_width(s.session, title) + 4 * top
    s.screenshot("long-title")
    check(frame_width >= needed,
          f"the box is {frame_width} pixels wide, its title bar needs {needed}")

    s.session.key("Return")
    s.session.wait_for_window_gone(box)
    s.wait_for_rebuilt_form(old)
    s.close_by_close_box()
    s.expect_exit_status_zero()


def scenario_help(s):
    """"Hilfe" opens "Info" (542x495, resizable, frame at (129, 3)); its
    close box returns to the form."""
    s.start()
    s.click(HELP_BUTTON)
    help_window = s.session.wait_for_window("Info")
    left, _, top, _ = s.session.frame_extents(help_window)
    area = s.session.geometry(help_window)
    check((area.width, area.height) == (542, 495), f"help window client area {area}")
    check((area.x - left, area.y - top) == (129, 3),
          f"help window frame at ({area.x - left}, {area.y - top}), want (129, 3)")
    s.screenshot("help")

    s.session.resize_window(help_window, 600, 560)
    wait_until(lambda: s.session.geometry(help_window).width == 600, timeout=10,
               what="the help window to grow")

    # Behind the help window the form takes nothing: no keys, no choices,
    # no "Berechnen", neither now nor after the help window has gone.
    options = [s.pixels(point) for point in (DECIMAL_OPTION, LARGE_PRINT_OPTION)]
    s.click(PLACE_FIELD)
    s.session.wait_for_window(MAIN_TITLE)  # the form in front, with the keyboard's focus
    s.click(PLACE_FIELD)
    s.session.type_text("zz")
    for point in (DECIMAL_OPTION, LARGE_PRINT_OPTION, CALCULATE_BUTTON):
        s.click(point)
    time.sleep(0.5)
    s.screenshot("behind-help")
    check(s.session.is_viewable(help_window), "the help window went away")

    s.close_by_close_box(help_window)
    s.session.wait_for_window_gone(help_window)
    check(s.session.is_viewable(s.window) and s.process.poll() is None,
          "closing the help window ended the program")
    s.session.wait_for_window(MAIN_TITLE)
    s.expect_field_empty(PLACE_FIELD, "place name typed behind the help window")
    check([s.pixels(point) for point in (DECIMAL_OPTION, LARGE_PRINT_OPTION)] == options,
          "an option chosen behind the help window is selected")
    s.replace_field(PLACE_FIELD, "danach")
    s.expect_field(PLACE_FIELD, "DANACH", "place name after the help window")
    check(not [n for n in os.listdir(s.program_folder) if n.upper().endswith(".RTF")],
          "Berechnen clicked behind the help window saved a document")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def scenario_map(s, dpi=96, scrolls=False):
    """"Zeitzonenkarte" opens a window of fixed size (1020x707 at 96 DPI)
    centred with its frame on the work area; on a screen too small for it
    (1024x600, or 1280x1024 at 192 DPI) it fills the work area from its
    corner with scroll bars, its title bar and close box on the screen. Its
    close box returns to the form."""
    s.start()
    s.click(tuple(scaled(v, dpi) for v in MAP_BUTTON))
    map_window = s.session.wait_for_window("Zeitzonenkarte")
    check(expect_map_in_work_area(s, map_window, (scaled(1020, dpi), scaled(707, dpi))) == scrolls,
          f"the map {'does not scroll' if scrolls else 'scrolls'} at {dpi} DPI")
    s.screenshot(f"map-{dpi}")

    shown = s.session.geometry(map_window)
    s.session.resize_window(map_window, 800, 500)
    time.sleep(1.0)
    area = s.session.geometry(map_window)
    check((area.width, area.height) == (shown.width, shown.height),
          f"the map window was resized from {shown} to {area}")

    s.close_by_close_box(map_window)
    s.session.wait_for_window_gone(map_window)
    check(s.session.is_viewable(s.window) and s.process.poll() is None,
          "closing the map window ended the program")
    s.session.wait_for_window(MAIN_TITLE)
    s.close_by_close_box()
    s.expect_exit_status_zero()


def enter_place(s, place, latitude, longitude):
    s.replace_field(PLACE_FIELD, place)
    s.replace_field(LATITUDE_FIELD, latitude)
    s.replace_field(LONGITUDE_FIELD, longitude)
    s.expect_field(LONGITUDE_FIELD, longitude, "longitude")


def wait_for_document(s, path):
    """The document is complete and the run has ended: the bar is full and
    the save notice shown (the screenshot shows it). A click made before the
    run has returned would be dropped with everything done during the run."""
    folder = os.path.dirname(path)
    wait_until(lambda: os.path.exists(path), timeout=90, what=f"the document {path}")
    wait_until(lambda: not any(n.endswith(".tmp") for n in os.listdir(folder)),
               timeout=30, what="the document to be complete")

    def bar_filled():
        red, green, blue = s.session.screenshot(os.path.join(s.work, "bar.png")).pixel(
            *(a + b for a, b in zip(window_origin(s), PROGRESS_BAR_END)))
        return blue > red + 60 and blue > green + 30
    wait_until(bar_filled, timeout=60, interval=0.5, what="a filled progress bar")
    # After its last step the bar pauses 30 ms before the run returns.
    time.sleep(0.5)


def expect_companions_document(s, path, arguments):
    """The document at `path` is byte for byte the portable companion's for the same entries."""
    reference = os.path.join(s.work, "reference")
    shutil.rmtree(reference, ignore_errors=True)
    os.makedirs(reference)
    s.session.run([s.companion, *arguments, "--ordner", reference])
    with open(path, "rb") as got, open(os.path.join(reference, os.path.basename(path)), "rb") as want:
        check(got.read() == want.read(),
              f"{path} differs from the portable companion's document for the same entries")


def count_pixels(image, left, top, right, bottom, wanted):
    return sum(1 for y in range(top, bottom) for x in range(left, right)
               if wanted(*image.pixel(x, y)))


def scenario_installed(s):
    """The installed program, started from the menu's command in a fresh
    home: it saves into the documents folder that user-dirs names (made
    when missing), into the home folder where none is named, never beside
    itself; its help and map come from the shared data folder."""
    home = s.session.env["HOME"]
    config = s.session.env["XDG_CONFIG_HOME"]
    os.makedirs(config, exist_ok=True)
    user_dirs = os.path.join(config, "user-dirs.dirs")
    with open(user_dirs, "w") as f:
        f.write('# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR="$HOME/Dokumente"\n')
    place, latitude, longitude = "lüneburg", "53.1457", "10.2451"
    name = place.upper() + ".RTF"
    entries = ["--ortsname", place, "--breitengrad", latitude, "--laengengrad", longitude]

    s.start()
    enter_place(s, place, latitude, longitude)
    s.click(CALCULATE_BUTTON)
    document = os.path.join(home, "Dokumente", name)
    wait_for_document(s, document)
    s.screenshot("saved-in-documents")
    expect_companions_document(s, document, entries)

    s.click(HELP_BUTTON)
    help_window = s.session.wait_for_window("Info")
    shot = s.session.screenshot(os.path.join(s.work, "help.png"), help_window)
    text = count_pixels(shot, 25, 15, 515, 475, lambda r, g, b: r + g + b < 240)
    check(text > 1000, f"the help list shows no text ({text} dark pixels): no help file read")
    s.close_by_close_box(help_window)
    s.session.wait_for_window_gone(help_window)

    s.click(MAP_BUTTON)
    map_window = s.session.wait_for_window("Zeitzonenkarte")
    shot = s.session.screenshot(os.path.join(s.work, "map.png"), map_window)
    background = shot.pixel(3, 3)  # the window's own colour, outside the picture
    drawn = count_pixels(shot, 10, 10, 1010, 697, lambda *p: p != background)
    check(drawn > 500000, f"the map window shows no map ({drawn} pixels drawn of 687000)")
    s.close_by_close_box(map_window)
    s.session.wait_for_window_gone(map_window)
    s.session.wait_for_window(MAIN_TITLE)
    s.click(END_BUTTON)
    s.expect_exit_status_zero()

    # No documents folder named: the home folder; large print this time.
    os.remove(user_dirs)
    s.start()
    enter_place(s, place, latitude, longitude)
    s.click(LARGE_PRINT_OPTION)
    s.click(CALCULATE_BUTTON)
    document = os.path.join(home, name)
    wait_for_document(s, document)
    s.screenshot("saved-in-home")
    expect_companions_document(s, document, entries + ["--grosse-schrift"])
    s.click(END_BUTTON)
    s.expect_exit_status_zero()

    check(not os.path.exists(os.path.join(s.program_folder, name)),
          f"the installed program saved beside itself in {s.program_folder}")
    check(not os.listdir(os.path.join(s.work, "elsewhere")),
          "the program wrote into its working directory")


# -- the desktop's scale and small screens ----------------------------------
# Each of these scenarios has a display of its own size and scale.

DISPLAYS = {
    "scale96": dict(screen=(1280, 1024), xft_dpi=96),
    "scale144": dict(screen=(1920, 1200), xft_dpi=144),
    "scale192": dict(screen=(2560, 1600), xft_dpi=192),
    "map_small": dict(screen=(1024, 600)),
    "map_small192": dict(screen=(1280, 1024), xft_dpi=192),
}


def scaled(length, dpi):
    """A length of the 96-DPI layout at `dpi`, rounded as the program rounds."""
    return (length * dpi + 48) // 96


def work_area(session):
    """The screen less panels, as the window manager tells it."""
    text = session.run(["xprop", "-root", "_NET_WORKAREA"]).stdout
    return tuple(int(n) for n in re.findall(r"\d+", text.split("=")[-1])[:4])


def expect_map_in_work_area(s, map_window, content):
    """The map window's frame lies wholly in the work area: centred with the
    client area the content needs where it fits, else filling the work area
    from its corner with a client area that scrolls. Returns whether it
    scrolls."""
    x, y, width, height = work_area(s.session)

    def problem():
        left, right, top, bottom = s.session.frame_extents(map_window)
        area = s.session.geometry(map_window)
        frame = (area.x - left, area.y - top, area.width + left + right, area.height + top + bottom)
        if not (frame[0] >= x and frame[1] >= y and frame[0] + frame[2] <= x + width
                and frame[1] + frame[3] <= y + height):
            return f"map window frame {frame} outside the work area {(x, y, width, height)}"
        if content[0] + left + right <= width and content[1] + top + bottom <= height:
            if (area.width, area.height) != content:
                return f"map window client area {area}, want {content}"
            want = (x + (width - frame[2]) // 2, y + (height - frame[3]) // 2)
            if abs(frame[0] - want[0]) > 1 or abs(frame[1] - want[1]) > 1:
                return f"map window frame at {frame[:2]}, want {want} (centred on the work area)"
            return ""
        if frame[:2] != (x, y):
            return f"map window frame at {frame[:2]}, want the work area's corner"
        if not (area.width < content[0] + 17 and area.height < content[1]):
            return f"map window client area {area} for a map of {content}"
        return ""
    # The program places the window once the window manager has framed it.
    try:
        wait_until(lambda: problem() == "", timeout=5, what="the map window's place")
    except SessionError:
        pass
    found = problem()
    check(found == "", found)
    left, right, top, bottom = s.session.frame_extents(map_window)
    return not (content[0] + left + right <= width and content[1] + top + bottom <= height)


def scenario_scale(s, dpi):
    """At the desktop's scale the form, the help and the map are laid out
    as at 96 DPI, every length times dpi/96, with no caption wider than its
    control (measured by the backend's own layout test on the same
    display); a refused entry's message box and a run's notice and bar
    are at the same scale."""
    def at(point):
        return tuple(scaled(v, dpi) for v in point)

    layout = s.session.run([s.layout_test], check=False)
    print(layout.stdout)
    check(layout.returncode == 0 and f"laid out at {dpi} DPI" in layout.stdout,
          f"the layout test failed at {dpi} DPI:\n{layout.stdout[-3000:]}")

    s.start()
    left, _, top, _ = s.session.frame_extents(s.window)
    area = s.session.geometry(s.window)
    check((area.width, area.height) == (scaled(325, dpi), scaled(420, dpi)),
          f"main window client area {area} at {dpi} DPI")
    check((area.x - left, area.y - top) == (0, 0), f"main window frame not at (0, 0): {area}")
    s.screenshot(f"form-{dpi}")

    s.click(at(HELP_BUTTON))
    help_window = s.session.wait_for_window("Info")
    left, _, top, _ = s.session.frame_extents(help_window)
    area = s.session.geometry(help_window)
    check((area.width, area.height) == (scaled(542, dpi), scaled(495, dpi)),
          f"help window client area {area} at {dpi} DPI")
    check((area.x - left, area.y - top) == (scaled(129, dpi), scaled(3, dpi)),
          f"help window frame at ({area.x - left}, {area.y - top}) at {dpi} DPI")
    s.screenshot(f"help-{dpi}")
    s.close_by_close_box(help_window)
    s.session.wait_for_window_gone(help_window)
    s.session.wait_for_window(MAIN_TITLE)

    s.click(at(MAP_BUTTON))
    map_window = s.session.wait_for_window("Zeitzonenkarte")
    check(not expect_map_in_work_area(s, map_window, (scaled(1020, dpi), scaled(707, dpi))),
          f"the map scrolls on a screen of {DISPLAYS[f'scale{dpi}']['screen']}")
    s.screenshot(f"map-{dpi}")
    s.close_by_close_box(map_window)
    s.session.wait_for_window_gone(map_window)
    s.session.wait_for_window(MAIN_TITLE)

    s.replace_field(at(PLACE_FIELD), "südort")
    s.replace_field(at(LATITUDE_FIELD), "48,0830")
    s.expect_field(at(LATITUDE_FIELD), "48,0830", "latitude")
    old = s.window
    s.click(at(CALCULATE_BUTTON))
    box = s.wait_for_message_box("Achtung bei Breite Koordinaten !")
    area = s.session.geometry(box)
    check(area.width >= scaled(200, dpi) and area.height >= scaled(60, dpi),
          f"message box too small at {dpi} DPI: {area}")
    s.screenshot(f"refused-{dpi}")
    s.session.key("Return")
    s.session.wait_for_window_gone(box)
    s.wait_for_rebuilt_form(old)
    s.replace_field(at(LATITUDE_FIELD), "48.0830")
    s.replace_field(at(LONGITUDE_FIELD), "11.3445")
    s.expect_field(at(LONGITUDE_FIELD), "11.3445", "longitude")
    s.click(at(CALCULATE_BUTTON))
    document = os.path.join(s.program_folder, "SÜDORT.RTF")
    wait_until(lambda: os.path.exists(document), timeout=90, what=f"the document {document}")
    time.sleep(LONGER_THAN_A_RUN)
    image = s.screenshot(f"calculated-{dpi}")
    x, y = window_origin(s)
    red, green, blue = image.pixel(x + scaled(PROGRESS_BAR_END[0], dpi),
                                   y + scaled(PROGRESS_BAR_END[1], dpi))
    check(blue > red + 60 and blue > green + 30, f"the bar's end is not filled: {(red, green, blue)}")
    s.click(at(END_BUTTON))
    s.expect_exit_status_zero()


SCENARIOS = {
    "typing": scenario_typing,
    "calculate": scenario_calculate,
    "choices": scenario_choices,
    "refused": scenario_refused,
    "title": scenario_title,
    "busy": scenario_busy,
    "notice": scenario_notice,
    "help": scenario_help,
    "map": scenario_map,
    "installed": scenario_installed,
    "scale96": lambda s: scenario_scale(s, 96),
    "scale144": lambda s: scenario_scale(s, 144),
    "scale192": lambda s: scenario_scale(s, 192),
    "map_small": lambda s: scenario_map(s, 96, scrolls=True),
    "map_small192": lambda s: scenario_map(s, 192, scrolls=True),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--companion", help="varerazezidedev-tabelle, for the reference documents")
    parser.add_argument("--installed", action="store_true",
                        help="start the program where it lies instead of a copy")
    parser.add_argument("--layout-test", help="fltk_layout_tests, for the scale scenarios")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    # A timeout of the test runner ends the scenario through its clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    started = time.monotonic()
    try:
        with XSession(work, **DISPLAYS.get(args.scenario, {})) as session:
            scenario = Scenario(session, os.path.abspath(args.program), work, args.installed)
            scenario.companion = args.companion and os.path.abspath(args.companion)
            scenario.layout_test = args.layout_test and os.path.abspath(args.layout_test)
            try:
                SCENARIOS[args.scenario](scenario)
            except (ScenarioFailure, SessionError):
                try:
                    scenario.screenshot("failure")
                except Exception:
                    pass
                raise
    except (ScenarioFailure, SessionError) as failure:
        traceback.print_exc()
        print(f"FAILED {args.scenario}: {failure}")
        log = os.path.join(work, "program.log")
        if os.path.exists(log):
            print("program output:\n" + open(log, errors="replace").read()[-4000:])
        return 1
    print(f"passed {args.scenario} in {time.monotonic() - started:.1f} s; screenshots in {work}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
