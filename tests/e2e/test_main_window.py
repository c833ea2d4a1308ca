"""The real GTK program window under a virtual display, one scenario each.

Each scenario copies the program with its data folder into a program folder
of its own under its work folder (so documents land there), starts it from
another working directory, drives it with mouse and keyboard, and checks
what can be seen from outside: windows with their geometry, field texts
read back through the clipboard, files, pixels of screenshots and the exit
status. The screenshots stay in the work folder for a person to look at.
With --installed (test_installed only) the program is started where it was
installed, and the session's fresh home is the user's.
"""

import os
import re
import shutil
import subprocess
import time
import xml.etree.ElementTree as ElementTree

import pytest

from conftest import option
from xsession import SessionError, wait_until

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

# How long the program may take to end after its close box or "Ende": at
# once unloaded, seconds on a machine loaded on every core.
EXIT_TIMEOUT = 120.0


def check(condition, message):
    assert condition, message


class Scenario:
    """One start of the program in a fresh virtual display."""

    def __init__(self, session, program, work, companion=None, layout_test=None,
                 installed=False):
        self.session = session
        self.companion = companion
        self.layout_test = layout_test
        # The desktop's scale on the session's display: the program lays
        # its windows out at it, and the points above are scaled to it.
        self.dpi = session.xft_dpi or 96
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
        self.window = self.session.wait_for_window(MAIN_TITLE, process=self.process)
        print(f"main window up after {time.monotonic() - started:.2f} s")
        return self.window

    def screenshot(self, name):
        self.shots += 1
        path = os.path.join(self.work, f"{self.shots:02d}-{name}.png")
        return self.session.screenshot(path)

    # -- the main window -------------------------------------------------

    def at(self, point):
        """A point of the 96-DPI layout at the display's scale."""
        return tuple(scaled(v, self.dpi) for v in point)

    def click(self, point):
        self.session.click(self.window, *self.at(point))

    def field_text(self, point, expected):
        return self.session.field_text(self.window, *self.at(point), expected=expected)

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
        check((area.width, area.height) == self.at((325, 420)),
              f"main window client area {area} at {self.dpi} DPI")
        check((area.x - left, area.y - top) == (0, 0),
              f"main window frame at ({area.x - left}, {area.y - top}), want (0, 0)")

    def wait_for_rebuilt_form(self, old_window):
        """The form is rebuilt as a new window; returns it."""
        self.session.wait_for_window_gone(old_window)
        self.window = self.session.wait_for_window(MAIN_TITLE, other_than=(old_window,))
        return self.window

    def wait_for_message_box(self, title):
        return self.session.wait_for_window(title)

    def dismiss_message_box(self, box, old_window):
        """Return on the message box of an abandoned run: the box goes and
        the form is rebuilt as a new window; returns it."""
        self.session.key("Return")
        self.session.wait_for_window_gone(box)
        return self.wait_for_rebuilt_form(old_window)

    def pixels(self, point, size=12):
        """The square of pixels around a point of the main window's client area."""
        image = self.session.screenshot(os.path.join(self.work, "pixels.png"))
        x0, y0 = (a + b - size // 2 for a, b in zip(window_origin(self), self.at(point)))
        return image.region(x0, y0, size, size)

    def close_by_close_box(self, window=None):
        self.session.click_close_box(window or self.window)

    def expect_exit_status_zero(self):
        try:
            status = self.process.wait(timeout=EXIT_TIMEOUT)
        except Exception:
            pytest.fail(f"program still running {EXIT_TIMEOUT:.0f} s after its end")
        check(status == 0, f"exit status {status}, want 0")
        check(not self.session.find_windows(MAIN_TITLE), "main window still shown after the end")


@pytest.fixture
def s(request, x_session, work):
    """The scenario: the program (a copy, or where it was installed) in the session."""
    program = request.config.getoption("--program")
    if program is None:
        pytest.skip("--program not given")
    companion = request.config.getoption("--companion")
    layout_test = request.config.getoption("--layout-test")
    return Scenario(x_session, os.path.abspath(program), work,
                    companion=companion and os.path.abspath(companion),
                    layout_test=layout_test and os.path.abspath(layout_test),
                    installed=request.config.getoption("--installed"))


# -- scenarios ---------------------------------------------------------------

def test_typing(s):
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
    # A field read back after it: the program has handled the Escape.
    s.field_text(YEAR_FIELD, "1980")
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


def test_calculate(s):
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
    # The PDF of the same table lies beside it once the run has ended.
    with open(os.path.join(s.program_folder, "SÜDORT.pdf"), "rb") as f:
        check(f.read(9) == b"%PDF-1.4\n", "no PDF beside the RTF")
    check(not os.listdir(os.path.join(s.work, "elsewhere")),
          "the program wrote into its working directory")
    s.screenshot("calculated")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def test_choices(s):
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


def test_zone(s):
    """A zone typed by its name: a name in another case than the database's
    is refused with its message box, "Europe/Berlin" for 1990 writes the
    companion's document for the same name byte for byte (summer time ending
    on 30 September, the summer-time box unticked and of no effect)."""
    s.start()
    enter_place(s, "berlin", "52.3100", "13.2400")
    s.replace_field(YEAR_FIELD, "1990")
    s.replace_field(TIME_ZONE_FIELD, "europe/berlin")
    s.expect_field(TIME_ZONE_FIELD, "europe/berlin", "time zone")
    old = s.window
    s.click(CALCULATE_BUTTON)
    box = s.wait_for_message_box("Achtung bei Zeitzone !")
    s.screenshot("zone-refused")
    s.dismiss_message_box(box, old)
    s.expect_field(TIME_ZONE_FIELD, "europe/berlin", "time zone in the rebuilt form")

    s.replace_field(TIME_ZONE_FIELD, "Europe/Berlin")
    s.expect_field(TIME_ZONE_FIELD, "Europe/Berlin", "time zone")
    s.click(SUMMER_TIME_BOX)
    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "BERLIN.RTF")
    wait_for_document(s, document)
    s.screenshot("zone-calculated")
    expect_companions_document(s, document, [
        "--ortsname", "berlin", "--jahr", "1990", "--breitengrad", "52.3100", "--laengengrad", "13.2400",
        "--zeitzone", "Europe/Berlin"])
    with open(document, "rb") as f:
        check(b"mit SZ: 25.3.\x9629.9." in f.read(), "the heading lacks the summer time of 1990")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def test_place(s):
    """A place typed by its name with empty coordinates: "Köln" fills the
    coordinates and the zone from the gazetteer and writes the companion's
    document for them typed; "Frankfurt (Oder)" typed over the name while
    the fields still hold Köln's is looked up again and gets its own table;
    "Frankfurt" typed over that opens the chooser "Ort wählen", where a
    double click on its second row chooses Frankfurt (Oder)."""
    s.start()
    s.replace_field(PLACE_FIELD, "Köln")
    s.expect_field(PLACE_FIELD, "KÖLN", "place name")
    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "KÖLN.RTF")
    wait_for_document(s, document)
    s.expect_field(LATITUDE_FIELD, "50.5600", "latitude from the gazetteer")
    s.expect_field(LONGITUDE_FIELD, "6.5700", "longitude from the gazetteer")
    s.expect_field(TIME_ZONE_FIELD, "Europe/Berlin", "zone from the gazetteer")
    s.screenshot("koeln-calculated")
    year = time.strftime("%Y")
    expect_companions_document(s, document, [
        "--ortsname", "KÖLN", "--jahr", year, "--breitengrad", "50.5600", "--laengengrad", "6.5700",
        "--zeitzone", "Europe/Berlin"])

    s.replace_field(PLACE_FIELD, "Frankfurt (Oder)")
    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "FRANKFURT (ODER).RTF")
    wait_for_document(s, document)
    s.expect_field(LATITUDE_FIELD, "52.2050", "latitude of Frankfurt (Oder), looked up again")
    s.expect_field(LONGITUDE_FIELD, "14.3302", "longitude of Frankfurt (Oder)")
    s.screenshot("oder-over-koeln-calculated")
    oder = ["--ortsname", "FRANKFURT (ODER)", "--jahr", year, "--breitengrad", "52.2050",
            "--laengengrad", "14.3302", "--zeitzone", "Europe/Berlin"]
    expect_companions_document(s, document, oder)
    os.remove(document)

    s.replace_field(PLACE_FIELD, "Frankfurt")
    s.expect_field(PLACE_FIELD, "FRANKFURT", "place name")
    s.click(CALCULATE_BUTTON)
    chooser = wait_for_chooser(s)
    s.screenshot("chooser")
    # The table (10, 35) of the chooser: the headings' strip, then rows of
    # about 13 pixels, the second one from about 69 to 82.
    x, y = s.at((120, 76))
    s.session.run(["xdotool", "mousemove", "--window", str(chooser), str(x), str(y),
                   "click", "--repeat", "2", "--delay", "80", "1"])
    s.session.wait_for_window_gone(chooser)
    wait_for_document(s, document)
    s.expect_field(LATITUDE_FIELD, "52.2050", "latitude of Frankfurt (Oder)")
    s.screenshot("frankfurt-calculated")
    expect_companions_document(s, document, oder)

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def wait_for_chooser(s):
    """The chooser "Ort wählen", activated; its window id."""
    # The title as a pattern: xdotool reads the title's bytes, in which
    # the "ä" need not be UTF-8 (WM_NAME holds Latin-1).
    chooser = wait_until(lambda: next(iter(s.session.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Ort w.+hlen$"], check=False).stdout.split()), None),
        what="the chooser \"Ort wählen\"")
    chooser = int(chooser)
    s.session.run(["xdotool", "windowactivate", "--sync", str(chooser)], check=False)
    return chooser


@pytest.mark.display(screen=(1280, 1024), xft_dpi=96)
def test_chooser96(s):
    chooser_scenario(s)


@pytest.mark.display(screen=(1920, 1200), xft_dpi=144)
def test_chooser144(s):
    chooser_scenario(s)


@pytest.mark.display(screen=(2560, 1600), xft_dpi=192)
def test_chooser192(s):
    chooser_scenario(s)


def chooser_scenario(s):
    """The chooser's table for a name of many places: centred on the form,
    its columns under their headings; "S" shows the 200 most populous.
    Escape leaves it. The screenshots show it at the display's scale."""
    s.start()
    s.replace_field(PLACE_FIELD, "Frankfurt")
    s.click(CALCULATE_BUTTON)
    chooser = wait_for_chooser(s)
    s.screenshot(f"chooser-frankfurt-{s.dpi}")
    form = s.session.geometry(s.window)
    table = s.session.geometry(chooser)
    # Centred on the form, but kept on the screen: the form stands at the
    # screen's top-left corner, so the chooser may be pushed right and down.
    form_centre = (form.x + form.width // 2, form.y + form.height // 2)
    table_centre = (table.x + table.width // 2, table.y + table.height // 2)
    check(table.x <= max(form_centre[0], 0) + 2 or abs(table_centre[0] - form_centre[0]) <= 40,
          f"chooser at {table}, form at {form}: not over the form")
    check(table.y <= form_centre[1] or abs(table_centre[1] - form_centre[1]) <= 40,
          f"chooser at {table}, form at {form}: not over the form")
    check(table.width == s.at((760, 330))[0], f"chooser's width {table.width} at {s.dpi} DPI")
    s.session.key("Escape")
    s.session.wait_for_window_gone(chooser)

    s.replace_field(PLACE_FIELD, "S")
    s.click(CALCULATE_BUTTON)
    chooser = wait_for_chooser(s)
    s.screenshot(f"chooser-s-{s.dpi}")
    s.session.key("Escape")
    s.session.wait_for_window_gone(chooser)
    s.click(END_BUTTON)
    s.expect_exit_status_zero()


@pytest.mark.display(screen=(1280, 1024), xft_dpi=96)
def test_notice96(s):
    notice_scenario(s, 96)


@pytest.mark.display(screen=(1600, 1200), xft_dpi=120)
def test_notice120(s):
    notice_scenario(s, 120)


@pytest.mark.display(screen=(1920, 1200), xft_dpi=144)
def test_notice144(s):
    notice_scenario(s, 144)


@pytest.mark.display(screen=(2560, 1600), xft_dpi=192)
def test_notice192(s):
    notice_scenario(s, 192)


def notice_scenario(s, dpi):
    """An installed program saves into the user's documents folder; for a
    25-character file name its save notice names both files whole, the
    folder giving way ("…/"), and ends inside its line: the line's last
    pixels hold no ink. The backend's layout test on the same display
    checks the notice's text for this and wider names. The screenshot
    shows it."""
    check(s.dpi == dpi, f"the display is at {s.dpi} DPI, want {dpi}")
    if s.layout_test is None:
        pytest.skip("--layout-test not given")
    layout = s.session.run([s.layout_test, "--gtest_filter=*Notice*"], check=False)
    print(layout.stdout)
    check(layout.returncode == 0 and "[  PASSED  ] 1 test" in layout.stdout,
          f"the notice's layout test failed at {dpi} DPI:\n{layout.stdout[-3000:]}")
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
    enter_place(s, "frankfurt am main hauptbahnhof", "50.0630", "8.4010")
    s.click(CALCULATE_BUTTON)
    # The first 25 characters of the place name.
    documents = os.path.join(s.session.env["HOME"], "Dokumente")
    wait_for_document(s, os.path.join(documents, "FRANKFURT AM MAIN HAUPTBA.RTF"))
    check(os.path.exists(os.path.join(documents, "FRANKFURT AM MAIN HAUPTBA.pdf")), "no PDF")
    image = s.screenshot(f"notice-{dpi}")
    # SaveNoticeLine is the label (15, 360, 290, 20).
    left, top = (a + b for a, b in zip(window_origin(s), s.at((15, 360))))
    width, height = s.at((290, 20))
    ink = [(x, y) for x in range(left, left + width) for y in range(top, top + height)
           if max(image.pixel(x, y)) < 100]
    check(ink and max(x for x, _ in ink) > left + width // 2, "the save notice is not drawn")
    cut = [(x, y) for x, y in ink if x >= left + width - 2]
    check(not cut, f"ink in the last pixels of the notice's line at {dpi} DPI: cut at {cut[:5]}")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def test_today(s):
    """Today's line replaces the greeting as soon as the year is computed,
    before the document is saved: a screenshot taken the moment the document
    appears shows it, while the save notice, which follows the four tones,
    is not there yet."""
    s.start()
    enter_place(s, "heuteort", "52.3100", "13.2400")
    before = s.screenshot("greeting")
    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "HEUTEORT.RTF")
    wait_until(lambda: os.path.exists(document), interval=0.01, what=f"the document {document}")
    saved = s.screenshot("document-saved")
    left, top = window_origin(s)

    def hint_line(image, y):  # the label (15, y, 290, 20)
        return image.region(left + 15, top + y, 290, 20)
    check(hint_line(saved, 360) == hint_line(before, 360),
          "the save notice was shown already: the screenshot came too late to judge")
    check(hint_line(saved, 320) != hint_line(before, 320),
          "the first hint line still shows the greeting when the document is saved")
    wait_for_document(s, document)
    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def test_busy(s):
    """While a run works the form takes nothing: the second click of a
    double click on "Berechnen" starts no second run, keys typed into the
    place name land nowhere and "Neustart" wipes nothing, then or after."""
    s.start()
    enter_place(s, "block", "48.0830", "11.3445")
    document = os.path.join(s.program_folder, "BLOCK.RTF")

    clicked = time.monotonic()
    s.click(CALCULATE_BUTTON)
    # The second click of a hurried double click.
    time.sleep(0.5)
    s.click(CALCULATE_BUTTON)
    s.click(PLACE_FIELD)
    s.session.key("Left", "Left")
    s.session.type_text("hh")
    s.click(RESTART_BUTTON)
    check(not os.path.exists(document),
          "the run was over before the clicks and keys meant for its time")

    saved = wait_for_document(s, document)
    run = time.monotonic() - clicked
    s.screenshot("after-the-run")
    # The program has answered a click after the run (wait_for_document), so
    # a second run started by the clicks during it would be over and have
    # saved anew. One that started later still would show within twice the
    # time that this run took on this machine now.
    time.sleep(2 * run)
    again = os.stat(document)
    check((again.st_ino, again.st_mtime_ns) == (saved.st_ino, saved.st_mtime_ns),
          f"the document was written again {again.st_mtime - saved.st_mtime:.1f} s later")
    check(s.session.find_windows(MAIN_TITLE) == [s.window], "the form was rebuilt (Neustart acted)")
    s.expect_field(PLACE_FIELD, "BLOCK", "place name after keys typed during the run")
    s.screenshot("later")

    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def test_close_during_run(s):
    """The close box used while a run works ends the program once the run
    has saved its documents, with status 0; the user need not close again."""
    s.start()
    enter_place(s, "schluss", "48.0830", "11.3445")
    document = os.path.join(s.program_folder, "SCHLUSS.RTF")
    s.click(CALCULATE_BUTTON)
    s.close_by_close_box()
    check(not os.path.exists(document), "the run was over before the close box was used")
    s.expect_exit_status_zero()
    with open(document, "rb") as f:
        check(f.read().rstrip().endswith(b"}"), "the document is not complete")
    with open(os.path.join(s.program_folder, "SCHLUSS.pdf"), "rb") as f:
        check(f.read().rstrip().endswith(b"%%EOF"), "the PDF is not complete")


def test_no_display(request, work):
    """Without a display the window program says that its window cannot
    open and exits with status 1, so that whoever started it sees the
    failure."""
    program = option(request, "--program")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["DISPLAY"] = ":9999"  # no server there
    result = subprocess.run([program], env=env, cwd=work, capture_output=True, timeout=120)
    message = result.stderr.decode("utf-8", "replace")
    check("Das Fenster lässt sich nicht öffnen" in message, f"no message: {message!r}")
    check(result.returncode == 1, f"exit status {result.returncode}, want 1")


def window_origin(s):
    area = s.session.geometry(s.window)
    return (area.x, area.y)


def test_coordinates(s):
    """Coordinates as maps write them and the zone field left empty: the
    fields then show the 60er texts and the zone of the nearest place, and
    the document is the companion's with those typed. "abc" as a latitude
    is refused."""
    s.start()
    enter_place(s, "Köln", "50°56′ N", "6°57'O")
    s.replace_field(TIME_ZONE_FIELD, "auto")
    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "KÖLN.RTF")
    wait_for_document(s, document)
    s.expect_field(LATITUDE_FIELD, "50.5600", "latitude in the 60er notation")
    s.expect_field(LONGITUDE_FIELD, "6.5700", "longitude in the 60er notation")
    s.expect_field(TIME_ZONE_FIELD, "Europe/Berlin", "the zone of the nearest place")
    s.screenshot("coordinates-calculated")
    expect_companions_document(s, document, [
        "--ortsname", "KÖLN", "--jahr", time.strftime("%Y"), "--breitengrad", "50.5600",
        "--laengengrad", "6.5700", "--zeitzone", "Europe/Berlin"])

    old = s.window
    s.replace_field(LATITUDE_FIELD, "abc")
    s.click(CALCULATE_BUTTON)
    box = s.wait_for_message_box("Achtung !")
    s.screenshot("abc-refused")
    s.dismiss_message_box(box, old)
    s.expect_field(LATITUDE_FIELD, "abc", "latitude in the rebuilt form")
    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def test_refused(s):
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
    # The program handles the click before the Return after it: had "Ende"
    # acted, the program would end instead of rebuilding the form.
    s.click(END_BUTTON)
    check(s.session.is_viewable(box) and s.process.poll() is None,
          "a click in the main window got past the message box")
    s.session.wait_for_window("Achtung bei Breite Koordinaten !")
    s.dismiss_message_box(box, old)
    check(s.process.poll() is None, "a click in the main window got past the message box")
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
    s.dismiss_message_box(box, old)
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


def test_title(s):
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

    s.dismiss_message_box(box, old)
    s.close_by_close_box()
    s.expect_exit_status_zero()


def test_help(s):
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
    wait_until(lambda: s.session.geometry(help_window).width == 600,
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


def test_map(s):
    """"Zeitzonenkarte" opens a window of fixed size (1020x707 at 96 DPI)
    centred with its frame on the work area; its close box returns to the
    form."""
    map_scenario(s, 96, scrolls=False)


@pytest.mark.display(screen=(1024, 600))
def test_map_small(s):
    """On a screen too small for the map (1024x600) its window fills the
    work area from its corner with scroll bars, its title bar and close box
    on the screen."""
    map_scenario(s, 96, scrolls=True)


@pytest.mark.display(screen=(1280, 1024), xft_dpi=192)
def test_map_small192(s):
    """The same at 192 DPI on 1280x1024, where the map's doubled size does
    not fit."""
    map_scenario(s, 192, scrolls=True)


def map_scenario(s, dpi, scrolls):
    """The map window at the display's scale: centred with its frame on the
    work area where it fits, else filling it and scrolling; it keeps its
    size when asked for another, and its close box returns to the form."""
    s.start()
    check(s.dpi == dpi, f"the display is at {s.dpi} DPI, want {dpi}")
    s.click(MAP_BUTTON)
    map_window = s.session.wait_for_window("Zeitzonenkarte")
    check(expect_map_in_work_area(s, map_window, (scaled(1020, dpi), scaled(707, dpi))) == scrolls,
          f"the map {'does not scroll' if scrolls else 'scrolls'} at {dpi} DPI")
    s.screenshot(f"map-{dpi}")

    shown = s.session.geometry(map_window)
    s.session.resize_window(map_window, 800, 500)
    # Nothing to wait for: the window keeps its size. Watched for a second.
    watched = time.monotonic()
    while time.monotonic() - watched < 1.0:
        area = s.session.geometry(map_window)
        check((area.width, area.height) == (shown.width, shown.height),
              f"the map window was resized from {shown} to {area}")
        time.sleep(0.1)

    s.close_by_close_box(map_window)
    s.session.wait_for_window_gone(map_window)
    check(s.session.is_viewable(s.window) and s.process.poll() is None,
          "closing the map window ended the program")
    s.session.wait_for_window(MAIN_TITLE)
    s.close_by_close_box()
    s.expect_exit_status_zero()


def test_no_settings(s):
    """The program keeps no settings: after a session with the help, the map
    and a run, the fresh home holds nothing of the program's (the window
    manager's log is the session's own)."""
    home = s.session.env["HOME"]
    s.start()
    for button, title in ((HELP_BUTTON, "Info"), (MAP_BUTTON, "Zeitzonenkarte")):
        s.click(button)
        window = s.session.wait_for_window(title)
        s.close_by_close_box(window)
        s.session.wait_for_window_gone(window)
        s.session.wait_for_window(MAIN_TITLE)
    enter_place(s, "ohne", "52.3100", "13.2400")
    s.click(CALCULATE_BUTTON)
    wait_for_document(s, os.path.join(s.program_folder, "OHNE.RTF"))
    s.click(END_BUTTON)
    s.expect_exit_status_zero()
    left = sorted(os.path.relpath(os.path.join(folder, name), home)
                  for folder, _, names in os.walk(home) for name in names)
    left = [path for path in left if not path.startswith(os.path.join(".cache", "openbox"))]
    check(not left, f"the program left {left} in the home folder")


def enter_place(s, place, latitude, longitude):
    s.replace_field(PLACE_FIELD, place)
    s.replace_field(LATITUDE_FIELD, latitude)
    s.replace_field(LONGITUDE_FIELD, longitude)
    s.expect_field(LONGITUDE_FIELD, longitude, "longitude")


def wait_for_document(s, path):
    """The document is complete and the run has ended: the bar is full, the
    save notice shown (the screenshot shows it), and the program answers a
    click again (the place name read back: a click made before the run has
    returned is dropped with everything done during the run, and made
    again). Returns the document's status when it was first complete."""
    folder = os.path.dirname(path)
    wait_until(lambda: os.path.exists(path), what=f"the document {path}")
    wait_until(lambda: not any(n.endswith(".tmp") for n in os.listdir(folder)),
               what="the document to be complete")
    saved = os.stat(path)

    def bar_filled():
        red, green, blue = s.session.screenshot(os.path.join(s.work, "bar.png")).pixel(
            *(a + b for a, b in zip(window_origin(s), s.at(PROGRESS_BAR_END))))
        return blue > red + 60 and blue > green + 30
    wait_until(bar_filled, interval=0.5, what="a filled progress bar")
    # After its last step the bar pauses 30 ms before the run returns.
    check(s.field_text(PLACE_FIELD, None) is not None, "the program answers no click after the run")
    return saved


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


def paths_under(folder):
    """Every file and folder below `folder`, as paths relative to it."""
    return {os.path.relpath(os.path.join(root, name), folder)
            for root, folders, files in os.walk(folder) for name in folders + files}


@pytest.mark.installed
def test_installed(s):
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
    # What the home holds before the program first starts (the session's and
    # the test's own files).
    home_before = paths_under(home)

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
    # The program keeps nothing of its own in the home: no font cache (the
    # package's fontconfig keeps the system's), no toolkit preferences.
    left = sorted(path for path in paths_under(home) - home_before
                  if path != "Dokumente" and not os.path.basename(path).startswith(place.upper() + "."))
    check(not left, f"the program left in the home, besides the documents: {left}")
    check(not os.listdir(os.path.join(s.work, "elsewhere")),
          "the program wrote into its working directory")


# -- the desktop's scale and small screens ----------------------------------
# Each of these scenarios has a display of its own size and scale (its
# mark `display`); the points of the controls above are those at 96 DPI,
# scaled by the Scenario.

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
        wait_until(lambda: problem() == "", what="the map window's place")
    except SessionError:
        pass
    found = problem()
    check(found == "", found)
    left, right, top, bottom = s.session.frame_extents(map_window)
    return not (content[0] + left + right <= width and content[1] + top + bottom <= height)


def frame_on_screen(session, window):
    """The frame's corner and size on the screen."""
    left, right, top, bottom = session.frame_extents(window)
    area = session.geometry(window)
    return (area.x - left, area.y - top, area.width + left + right, area.height + top + bottom)


def expect_in_work_area(s, window, what):
    x, y, width, height = work_area(s.session)
    frame = frame_on_screen(s.session, window)
    check(frame[0] >= x and frame[1] >= y and frame[0] + frame[2] <= x + width
          and frame[1] + frame[3] <= y + height,
          f"{what}: frame {frame} outside the work area {(x, y, width, height)}")


def layout_dpi(area, width, height):
    """The DPI at which a window of width x height at 96 DPI has the client area `area`."""
    found = [dpi for dpi in range(96, 481)
             if (scaled(width, dpi), scaled(height, dpi)) == (area.width, area.height)]
    return found[0] if found else None


@pytest.mark.display(screen=(1024, 600), xft_dpi=144)
def test_small_screen144(s):
    small_screen_scenario(s, 144)


@pytest.mark.display(screen=(1366, 768), xft_dpi=192)
def test_small_screen192(s):
    small_screen_scenario(s, 192)


def small_screen_scenario(s, desktop_dpi):
    """On a screen too small for the form at the desktop's scale, the main
    and the help window are laid out at a smaller scale, still above 96 DPI,
    at which their frames lie on the work area; the map keeps the desktop's
    scale and scrolls. The keys: Return presses the button that has the
    focus, Escape closes the help and the map."""
    s.start()
    check(s.dpi == desktop_dpi, f"the display is at {s.dpi} DPI, want {desktop_dpi}")
    area = s.session.geometry(s.window)
    form_dpi = layout_dpi(area, 325, 420)
    print(f"the form at {form_dpi} DPI on {s.session.screen} at {desktop_dpi}: {area}")
    check(form_dpi is not None and 96 < form_dpi < desktop_dpi,
          f"main window client area {area}: not the form at a scale between 96 and {desktop_dpi} DPI")
    expect_in_work_area(s, s.window, "main window")
    # The points of the form at the scale it was laid out at.
    s.dpi = form_dpi
    s.screenshot("form")

    # Shift+Tab from the place name goes round to the last button of the
    # Tab order, "Zeitzonenkarte"; Return presses it.
    s.click(PLACE_FIELD)
    s.session.key("shift+Tab", "Return")
    map_window = s.session.wait_for_window("Zeitzonenkarte")
    check(expect_map_in_work_area(s, map_window, (scaled(1020, desktop_dpi), scaled(707, desktop_dpi))),
          f"the map does not scroll on {s.session.screen} at {desktop_dpi} DPI")
    s.screenshot("map")
    s.session.key("Escape")
    s.session.wait_for_window_gone(map_window)
    s.session.wait_for_window(MAIN_TITLE)

    s.click(HELP_BUTTON)
    help_window = s.session.wait_for_window("Info")
    help_area = s.session.geometry(help_window)
    help_dpi = layout_dpi(help_area, 542, 495)
    print(f"the help at {help_dpi} DPI: {help_area}")
    check(help_dpi is not None and 96 < help_dpi <= form_dpi,
          f"help window client area {help_area}: not the help at a scale between 96 and {form_dpi}")
    expect_in_work_area(s, help_window, "help window")
    s.screenshot("help")
    s.session.key("Escape")
    s.session.wait_for_window_gone(help_window)
    check(s.process.poll() is None, "Escape in the help window ended the program")
    s.session.wait_for_window(MAIN_TITLE)
    s.click(END_BUTTON)
    s.expect_exit_status_zero()


@pytest.mark.display(screen=(1280, 1024), xft_dpi=96)
def test_scale96(s):
    scale_scenario(s, 96)


@pytest.mark.display(screen=(1920, 1200), xft_dpi=144)
def test_scale144(s):
    scale_scenario(s, 144)


@pytest.mark.display(screen=(2560, 1600), xft_dpi=192)
def test_scale192(s):
    scale_scenario(s, 192)


@pytest.mark.display(screen=(1920, 1200), xft_dpi=192)
def test_whole_window_scale(s):
    """A desktop that doubles whole windows (KDE at 200 %: GDK_SCALE=2 and
    GDK_DPI_SCALE=0.5 beside Xft.dpi 192): the form is the 96-DPI layout
    doubled once, not twice, at the screen's top left, and a run saves the
    companion's document."""
    s.session.env.update({"GDK_SCALE": "2", "GDK_DPI_SCALE": "0.5"})
    s.start()
    s.expect_main_window_at_top_left()
    s.screenshot("form")
    enter_place(s, "doppelort", "48.0830", "11.3445")
    s.click(CALCULATE_BUTTON)
    document = os.path.join(s.program_folder, "DOPPELORT.RTF")
    wait_for_document(s, document)
    s.screenshot("calculated")
    expect_companions_document(s, document, ["--ortsname", "doppelort", "--breitengrad", "48.0830",
                                             "--laengengrad", "11.3445"])
    s.click(END_BUTTON)
    s.expect_exit_status_zero()


def scale_scenario(s, dpi):
    """At the desktop's scale the form, the help and the map are laid out
    as at 96 DPI, every length times dpi/96, with no caption wider than its
    control (measured by the backend's own layout test on the same
    display); a refused entry's message box and a run's bar are at the same
    scale."""
    check(s.dpi == dpi, f"the display is at {s.dpi} DPI, want {dpi}")
    if s.layout_test is None:
        pytest.skip("--layout-test not given")
    layout = s.session.run([s.layout_test], check=False)
    print(layout.stdout)
    check(layout.returncode == 0 and f"laid out at {dpi} DPI" in layout.stdout,
          f"the layout test failed at {dpi} DPI:\n{layout.stdout[-3000:]}")

    s.start()
    s.expect_main_window_at_top_left()
    s.screenshot(f"form-{dpi}")

    s.click(HELP_BUTTON)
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

    s.click(MAP_BUTTON)
    map_window = s.session.wait_for_window("Zeitzonenkarte")
    check(not expect_map_in_work_area(s, map_window, (scaled(1020, dpi), scaled(707, dpi))),
          f"the map scrolls on a screen of {s.session.screen}")
    s.screenshot(f"map-{dpi}")
    s.close_by_close_box(map_window)
    s.session.wait_for_window_gone(map_window)
    s.session.wait_for_window(MAIN_TITLE)

    s.replace_field(PLACE_FIELD, "südort")
    s.replace_field(LATITUDE_FIELD, "48,0830")
    s.expect_field(LATITUDE_FIELD, "48,0830", "latitude")
    old = s.window
    s.click(CALCULATE_BUTTON)
    box = s.wait_for_message_box("Achtung bei Breite Koordinaten !")
    area = s.session.geometry(box)
    check(area.width >= scaled(200, dpi) and area.height >= scaled(60, dpi),
          f"message box too small at {dpi} DPI: {area}")
    s.screenshot(f"refused-{dpi}")
    s.dismiss_message_box(box, old)
    s.replace_field(LATITUDE_FIELD, "48.0830")
    s.replace_field(LONGITUDE_FIELD, "11.3445")
    s.expect_field(LONGITUDE_FIELD, "11.3445", "longitude")
    s.click(CALCULATE_BUTTON)
    # Waits for the bar's end filled at the scaled place.
    wait_for_document(s, os.path.join(s.program_folder, "SÜDORT.RTF"))
    s.screenshot(f"calculated-{dpi}")
    s.click(END_BUTTON)
    s.expect_exit_status_zero()
