"""The Windows program in its real window under wine, driven like a user with
mouse and keyboard, each scenario in a wine session of its own:

- from a folder whose name Windows-1252 cannot spell ("Łódź"): a refused
  entry with its message box, "Berechnen" with the document beside the
  program, "Hilfe", "Zeitzonenkarte" (closed with Escape), and the close
  box, which ends the program with status 0;
- the close box or Alt+F4 used while a run works: the program ends once
  the run has saved, with status 0;
- from a program folder that may not be written: the document and its PDF
  go into the Documents folder, and the save notice names it and both
  files; where neither may be written, the message names both and why;
- on a Windows whose ANSI code page is 1251 (Russian): the toolkit's tests,
  the form's German texts, and a typed "Görlitz" saved as GÖRLITZ.RTF;
- installed by the setup, silently, for the user: the companion saves in
  the current folder, the window program in Documents, and the silent
  uninstall removes what the setup installed and leaves the documents;
- from a program folder of 300 characters: documents, help, map and zone;
- read by a screen reader: every control's accessible name through oleacc.

Every document must be the Linux build's, byte for byte (the PDF but for
the moment it was made).
"""

import itertools
import os
import re
import shutil
import subprocess
import time

import pytest

from conftest import option
from xsession import wait_until

MAIN_TITLE = " Varerazezidedev"

# The client area of a window begins below wine's caption, inside its frame
# (AdjustWindowRectEx under wine: 4 and 23 pixels for a resizable window,
# 3 and 22 for a fixed one).
RESIZABLE_LEFT, RESIZABLE_TOP = 4, 23

# The pointer on the place name, in the main window with its frame: keys go
# to the window under the pointer when no window manager runs.
ON_THE_PLACE_NAME = (200, 40)
# Points of the main window's client area.
CALCULATE_BUTTON = (165, 257)
RESTART_BUTTON = (60, 257)
HELP_BUTTON = (60, 287)
MAP_BUTTON = (217, 287)
DECIMAL_OPTION = (102, 107)

# A click that the program drops while a run works is made again this often.
CLICK_AGAIN_AFTER = 1.0


def version_date_line():
    """The form's start-up line with the date of the program's version, as
    the top CMakeLists.txt sets it (2027-01-04 shows as "04.01.27")."""
    top = os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")
    with open(top, encoding="utf-8") as f:
        year, month, day = re.search(r"set\(VARERAZEZIDEDEV_VERSION_DATE (\d{4})-(\d\d)-(\d\d)\)",
                                     f.read()).groups()
    return f"Static\tletzte Programmänderung am: {day}.{month}.{year[2:]}"


class WindowsProgram:
    """The program's folder, its process and its windows in a wine session."""

    def __init__(self, wine, request, work):
        self.wine = wine
        self.x = wine.x
        self.work = work
        self.program_folder = option(request, "--windows-program-folder")
        self.reference_tool = option(request, "--reference-document")
        self.window_texts_tool = option(request, "--window-texts")
        self.accessible_names_tool = option(request, "--accessible-names")
        self.shots = os.path.join(work, "screenshots")
        os.makedirs(self.shots)
        self.process = None
        self.began = time.monotonic()

    def step(self, what):
        print(f"--- {what} (at {time.monotonic() - self.began:.1f} s)", flush=True)

    def copy_to(self, folder):
        shutil.copytree(self.program_folder, folder)
        return folder

    def start(self, folder):
        started = time.monotonic()
        self.process = self.wine.start(os.path.join(folder, "varerazezidedev.exe"), cwd=self.work)
        form = self.x.wait_for_window(MAIN_TITLE, process=self.process)
        print(f"main window up after {time.monotonic() - started:.1f} s")
        return form

    # -- windows and input ---------------------------------------------------

    def geometry(self, window):
        """X, Y, WIDTH and HEIGHT of the window with wine's frame, as xdotool gives them."""
        text = self.x.run(["xdotool", "getwindowgeometry", "--shell", str(window)]).stdout
        values = dict(line.split("=", 1) for line in text.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    # While a run works, xdotool's --sync waits long for the pointer to be
    # seen where it was moved; a click made again goes without it (the
    # server moves the pointer before the click all the same).

    def click_client(self, window, point, sync=True):
        """Clicks a point of the client area of a resizable window."""
        x, y = point
        self.x.run(["xdotool", "mousemove", *(["--sync"] if sync else []), "--window", str(window),
                    str(x + RESIZABLE_LEFT), str(y + RESIZABLE_TOP), "click", "1"])

    def click_close_box(self, window, sync=True):
        """Clicks the close box drawn by wine at the right end of the caption."""
        x, y, width, _ = self.geometry(window)
        self.x.run(["xdotool", "mousemove", *(["--sync"] if sync else []),
                    str(x + width - 14), str(y + 12), "click", "1"])

    def point_into_box(self, box):
        """Keys go to the window under the pointer when no window manager runs."""
        x, y, width, _ = self.geometry(box)
        self.x.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + 10)])

    def click_until(self, click, done, what):
        """Clicks until `done()` gives something: the program drops clicks
        while a run works, and the run goes on for its signals after the
        document is saved."""
        last = [None]

        def clicked_and_done():
            if last[0] is None or time.monotonic() - last[0] >= CLICK_AGAIN_AFTER:
                click()
                last[0] = time.monotonic()
            return done()
        return wait_until(clicked_and_done, what=what)

    def type_text(self, text):
        self.x.run(["xdotool", "type", "--delay", "40", "--", text])

    def press(self, *keys):
        self.x.run(["xdotool", "key", "--delay", "40", *keys])

    def enter(self, form, place, year, latitude, longitude):
        """Types the entries in the form's Tab order, from the place name."""
        self.x.point_at(form, *ON_THE_PLACE_NAME)
        self.type_text(place)
        self.press("Tab")
        self.type_text(year)
        self.press("Tab", "Tab", "Tab")
        self.type_text(latitude)
        self.press("Tab", "Tab")
        self.type_text(longitude)

    # -- observing -----------------------------------------------------------

    def screenshot(self, name, crop=None):
        path = os.path.join(self.shots, name)
        self.x.run(["import", "-silent", "-window", "root", *(["-crop", crop] if crop else []), path])
        return path

    def pixel(self, x, y):
        return self.x.screenshot(os.path.join(self.work, "screen.png")).pixel(x, y)

    def shows_text(self, x, y, width, height, name):
        """True once the screen area holds dark pixels, such as text on a
        white ground; the screen it judged is kept as `name`."""
        def dark():
            path = self.screenshot(name)
            mean = self.x.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}",
                               "-colorspace", "gray", "-threshold", "50%",
                               "-format", "%[fx:mean]", "info:"]).stdout
            return float(mean) < 0.98
        try:
            return wait_until(dark, interval=0.2, what="text on the screen")
        except Exception:
            return False

    def read_window(self, tool, title, done):
        """What the tool prints of the window, read again until `done(output)`
        holds (or the time is up)."""
        seen = [""]

        def read():
            result = self.wine.run([tool, title], check=False)
            seen[0] = result.stdout.replace("\r", "")
            return result.returncode == 0 and done(seen[0])
        try:
            wait_until(read, interval=0.5, what=f"{os.path.basename(tool)} on {title!r}")
        except Exception:
            pass
        return seen[0]

    def window_texts(self, title, wanted=()):
        """The class and text of every control of the window, one a line;
        read again until every line of `wanted` is there (or the time is up)."""
        return self.read_window(self.window_texts_tool, title,
                                lambda output: all(line in output.split("\n") for line in wanted))

    def accessible_names(self, title, wanted=()):
        """[class, role, name] of every control of the window, as a screen
        reader is told them; read again until every (class, name) of
        `wanted` is there."""
        def lines(output):
            return [line.split("\t") for line in output.split("\n") if line]
        output = self.read_window(
            self.accessible_names_tool, title,
            lambda output: all(w in [(n[0], n[-1]) for n in lines(output)] for w in wanted))
        return lines(output)

    def wait_for_document(self, path):
        """Waits until the document is saved; returns its status then."""
        folder = os.path.dirname(path)
        wait_until(lambda: os.path.exists(path), what=f"the document {path}")
        wait_until(lambda: not any(n.endswith(".tmp") for n in os.listdir(folder)),
                   what="the document to be complete")
        return os.stat(path)

    def expect_linux_document(self, document, place_cp1252, year, latitude, longitude, zone):
        """The document is byte for byte the Linux build's for the same entries."""
        reference = os.path.join(self.work, "reference")
        os.makedirs(reference, exist_ok=True)
        subprocess.run([self.reference_tool, reference, place_cp1252, year, latitude, longitude,
                        zone], check=True, timeout=120)
        with open(os.path.join(reference, os.path.basename(document)), "rb") as want, \
                open(document, "rb") as got:
            assert got.read() == want.read(), "the document differs from the one of the Linux build"

    def expect_linux_pdf(self, pdf):
        """The PDF beside the document is the one the Linux build wrote
        beside its reference document, but for the moment it was made."""
        def undated(path):
            with open(path, "rb") as f:
                return re.sub(rb"/CreationDate \(D:[0-9]*Z\)", b"", f.read())
        want = os.path.join(self.work, "reference", os.path.basename(pdf))
        assert undated(pdf) == undated(want), "the PDF differs from the one of the Linux build"

    def close_and_expect_status_zero(self, form):
        self.click_until(lambda: self.click_close_box(form, sync=False),
                         lambda: self.process.poll() is not None, what="the program to end")
        assert self.process.wait() == 0, f"exit status {self.process.returncode}"
        self.process = None


@pytest.fixture
def program(request, wine_session, work):
    return WindowsProgram(wine_session, request, work)


@pytest.fixture
def program_cp1251(request, wine_session_cp1251, work):
    return WindowsProgram(wine_session_cp1251, request, work)


def rtf_files(folder):
    return [n for n in os.listdir(folder) if n.upper().endswith(".RTF")]


def test_program(program):
    """From a folder named "Łódź": a refused entry, "Berechnen" with a double
    click, "Hilfe", "Zeitzonenkarte" closed with Escape, and the close box."""
    p, x = program, program.x
    # The program folder with its own data, in a folder named Łódź.
    folder = p.copy_to(os.path.join(p.work, "Programme", "Łódź"))
    with open(os.path.join(folder, "DatenA", "Info.txt"), "wb") as f:
        f.write(b"Hilfe zu Varerazezidedev\r\nzweite Zeile mit \xe4\xf6\xfc\r\ndritte Zeile\r\n")
    # A plain red map, so that its pixels show whether it is on the screen.
    x.run(["convert", "-size", "300x200", "xc:rgb(200,30,30)", "-quality", "95",
           os.path.join(folder, "DatenA", "Zeitzonenkarte.jpg")])

    p.step("start")
    form = p.start(folder)
    left, top, width, _ = p.geometry(form)
    assert (left, top) == (0, 0), f"the main window is at {left},{top}, not at the top-left corner"
    assert width == 325 + 2 * RESIZABLE_LEFT, f"main window width {width}"
    p.screenshot("form.png", "340x450+0+0")

    p.step("a refused entry")
    # A refused entry: a comma in the latitude. The place-name field has the
    # focus; Tab moves on in the order of the form.
    p.enter(form, "Überlingen", "2008", "47,46", "9.1000")
    p.click_client(form, CALCULATE_BUTTON)
    box = x.wait_for_window("Achtung bei Breite Koordinaten !")
    p.screenshot("refused.png")
    p.point_into_box(box)
    p.press("Return")
    x.wait_for_window_gone(box)
    form = x.wait_for_window(MAIN_TITLE, other_than=(form,))
    assert not rtf_files(folder), "a refused entry saved a document"

    p.step("Berechnen")
    # "Berechnen": the rebuilt form keeps the typed texts; the latitude is
    # typed anew. A double click, as a hurried user makes it: the second
    # click falls into the run and must not start another one.
    x.point_at(form, *ON_THE_PLACE_NAME)
    p.press("Tab", "Tab", "Tab", "Tab")
    p.type_text("47.4600")
    clicked = time.monotonic()
    p.click_client(form, CALCULATE_BUTTON)
    time.sleep(0.3)
    x.run(["xdotool", "click", "1"])  # the pointer is still on the button
    document = os.path.join(folder, "ÜBERLINGEN.RTF")
    saved = p.wait_for_document(document)
    print(f"document saved {time.monotonic() - clicked:.1f} s after the click")

    p.step("Hilfe")
    # "Hilfe" once the run has ended (before, the program drops the click).
    help_window = p.click_until(lambda: p.click_client(form, HELP_BUTTON, sync=False),
                                lambda: x.find_windows("Info") and x.wait_for_window("Info"),
                                what="the help window")
    run = time.monotonic() - clicked
    print(f"the help window up {run:.1f} s after the click on Berechnen")
    # A second run started by the second click would have saved the document
    # anew before the help window could open; one started later still would
    # show within twice the time that this run took on this machine now.
    time.sleep(2 * run)
    again = os.stat(document)
    assert (again.st_ino, again.st_mtime_ns) == (saved.st_ino, saved.st_mtime_ns), \
        "the second click of the double click ran the calculation again"
    p.screenshot("calculated.png", "340x450+0+0")
    p.expect_linux_document(document, b"\xdcberlingen", "2008", "47.4600", "9.1000", "1")
    p.expect_linux_pdf(os.path.join(folder, "ÜBERLINGEN.pdf"))
    assert not [n for n in os.listdir(folder) if n.endswith(".tmp")], \
        "a temporary file is left beside the document"

    left, top, _, _ = p.geometry(help_window)
    assert (left, top) == (129, 3), f"the help window is at {left},{top}"
    # The first row of the list, at (20, 10) of the client area.
    assert p.shows_text(left + RESIZABLE_LEFT + 22, top + RESIZABLE_TOP + 12, 300, 12, "help.png"), \
        "the help list does not show the first line of Info.txt"
    p.step("behind the help window")
    # Behind the help window the form takes nothing: the part of it left of
    # the help window (place name, "im 10 er - System") stays as it is.
    form_left = f"115x100+{RESIZABLE_LEFT}+{RESIZABLE_TOP}"  # below the caption, which changes colour
    before = os.path.join(p.work, "form-before.png")
    after = os.path.join(p.work, "form-after.png")
    x.run(["import", "-silent", "-window", "root", "-crop", form_left, before])
    p.click_client(form, (100, 20))
    p.type_text("zz")
    p.click_client(form, DECIMAL_OPTION)
    p.click_close_box(help_window)
    x.wait_for_window_gone(help_window)
    assert x.run(["xdotool", "getwindowname", str(form)], check=False).returncode == 0, \
        "closing the help window closed the form"
    # Nothing to wait for when the form took nothing: a moment for a fault to show.
    time.sleep(0.3)
    x.run(["import", "-silent", "-window", "root", "-crop", form_left, after])
    differing = x.run(["compare", "-metric", "AE", before, after, "null:"], check=False).stderr.strip()
    if differing != "0":
        shutil.copy(after, os.path.join(p.shots, "behind-help.png"))
    assert differing == "0", "keys or clicks behind the help window changed the form"

    p.step("Zeitzonenkarte")
    # "Zeitzonenkarte": the picture lies at (10, 10) of the client area, at its own size.
    x.point_at(form, *ON_THE_PLACE_NAME)
    p.click_client(form, MAP_BUTTON)
    map_window = x.wait_for_window("Zeitzonenkarte")
    left, top, _, _ = p.geometry(map_window)
    inside = (left + 3 + 10 + 150, top + 22 + 10 + 100)
    outside = (left + 3 + 10 + 350, top + 22 + 10 + 100)

    def red_map():
        red, green, blue = colour = p.pixel(*inside)
        return colour if red > 150 and green < 80 and blue < 80 else None
    try:
        colour = wait_until(red_map, interval=0.2, what="the map")
    except Exception:
        pytest.fail(f"the map is not shown (pixel {p.pixel(*inside)})")
    p.screenshot("map.png")
    assert p.pixel(*outside) != colour, "the map is scaled beyond its own size"
    # Escape closes it, as its close box does (keys go to the window under the pointer).
    p.point_into_box(map_window)
    p.press("Escape")
    x.wait_for_window_gone(map_window)

    p.step("the close box")
    # The close box of the main window ends the program.
    p.close_and_expect_status_zero(form)


def test_place(program):
    """A place typed by its name with empty coordinates: "Köln" writes the
    Linux build's document for Köln's coordinates and zone from the
    gazetteer; "Frankfurt (Oder)" typed over the name while the fields hold
    Köln's is looked up again and gets its own document; "Frankfurt" typed
    over that opens the chooser "Ort wählen", a table, where Down and Return
    choose Frankfurt (Oder), its document the Linux build's too."""
    p, x = program, program.x
    folder = p.copy_to(os.path.join(p.work, "Programm"))
    year = time.strftime("%Y")

    p.step("Köln")
    form = p.start(folder)
    x.point_at(form, *ON_THE_PLACE_NAME)
    p.type_text("Köln")
    p.click_client(form, CALCULATE_BUTTON)
    document = os.path.join(folder, "KÖLN.RTF")
    p.wait_for_document(document)
    p.screenshot("koeln.png", "340x450+0+0")
    p.expect_linux_document(document, b"K\xd6LN", year, "50.5600", "6.5700", "Europe/Berlin")

    p.step("Frankfurt (Oder) typed over Köln")
    document = os.path.join(folder, "FRANKFURT (ODER).RTF")
    calculate_with_place_name(p, form, "Frankfurt (Oder)", lambda: os.path.exists(document),
                              what="the document of Frankfurt (Oder)")
    p.wait_for_document(document)
    p.screenshot("oder-over-koeln.png", "340x450+0+0")
    p.expect_linux_document(document, b"FRANKFURT (ODER)", year, "52.2050", "14.3302", "Europe/Berlin")
    os.remove(document)

    p.step("Frankfurt in the chooser")
    calculate_with_place_name(p, form, "Frankfurt", lambda: x.find_windows("Ort wählen"),
                              what="the chooser")
    chooser = x.wait_for_window("Ort wählen")
    p.screenshot("chooser.png")
    p.point_into_box(chooser)
    p.press("Down", "Return")
    x.wait_for_window_gone(chooser)
    p.wait_for_document(document)
    p.screenshot("frankfurt.png", "340x450+0+0")
    p.expect_linux_document(document, b"FRANKFURT (ODER)", year, "52.2050", "14.3302", "Europe/Berlin")
    p.close_and_expect_status_zero(form)


def calculate_with_place_name(p, form, typed, done, what):
    """Types over the place name and clicks "Berechnen" until `done()`
    gives something: the program drops the clicks and keys that come while
    the run before it ends."""
    def typed_over():
        p.click_client(form, (150, 20), sync=False)
        p.press("End", "shift+Home")
        p.type_text(typed)
        p.click_client(form, CALCULATE_BUTTON, sync=False)
    return p.click_until(typed_over, done, what=what)


def test_chooser_at_96_and_144_dpi(program):
    """The chooser's table for "S" at 96 and 144 DPI: over the form, its
    table as wide as the window leaves it, the 200 most populous places
    with a line that says how to name one more closely. The screenshots
    show its columns."""
    p, x = program, program.x
    for dpi in (96, 144):
        p.step(f"the chooser at {dpi} DPI")
        p.wine.run(["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(dpi), "/f"])
        folder = p.copy_to(os.path.join(p.work, f"Programm-{dpi}"))
        form = p.start(folder)
        x.point_at(form, *ON_THE_PLACE_NAME)
        p.type_text("S")
        p.click_client(form, tuple(v * dpi // 96 for v in CALCULATE_BUTTON))
        chooser = x.wait_for_window("Ort wählen")
        texts = p.window_texts("Ort wählen", ["SysListView32\tOrte"])
        p.point_into_box(chooser)
        p.press("End")  # the last of the 200 rows, drawn as the table scrolls to it
        p.screenshot(f"chooser-s-{dpi}.png")
        assert "Hier die 200 mit den meisten Einwohnern." in texts, texts
        cx, cy, cwidth, _ = p.geometry(chooser)
        fx, fy, fwidth, fheight = p.geometry(form)
        assert cx <= fx + fwidth // 2 <= cx + cwidth, \
            f"the chooser ({cx}, {cy}, {cwidth}) is not over the form ({fx}, {fy}, {fwidth}, {fheight})"
        p.point_into_box(chooser)
        p.press("Escape")
        x.wait_for_window_gone(chooser)
        p.close_and_expect_status_zero(form)
    p.wine.run(["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                "/d", "96", "/f"])


def test_coordinates(program):
    """Coordinates as maps write them, with the degree sign and the prime,
    and the zone "auto": the document is the Linux build's for the 60er
    texts and the zone of the nearest place."""
    p, x = program, program.x
    folder = p.copy_to(os.path.join(p.work, "Programm"))
    year = time.strftime("%Y")
    form = p.start(folder)
    p.enter(form, "Köln", year, "50°56′ N", "6°57'O")
    # From the longitude: "ost", then the time zone.
    p.press("Tab", "Tab", "End", "shift+Home")
    p.type_text("auto")
    p.click_client(form, CALCULATE_BUTTON)
    document = os.path.join(folder, "KÖLN.RTF")
    p.wait_for_document(document)
    p.screenshot("coordinates.png", "340x450+0+0")
    p.expect_linux_document(document, b"K\xd6LN", year, "50.5600", "6.5700", "Europe/Berlin")
    p.close_and_expect_status_zero(form)


def test_close_during_run(program):
    """The close box, and Alt+F4, used while a run works end the program
    once the run has saved its documents, whole, with status 0: the user
    need not close again."""
    p, x = program, program.x
    year = time.strftime("%Y")
    for way, folder_name in (("the close box", "Programm"), ("Alt+F4", "Programm mit Alt+F4")):
        p.step(f"{way} during the run")
        folder = p.copy_to(os.path.join(p.work, folder_name))
        form = p.start(folder)
        x.point_at(form, *ON_THE_PLACE_NAME)
        p.type_text("Köln")
        p.click_client(form, CALCULATE_BUTTON)
        clicked = time.monotonic()
        if way == "the close box":
            p.click_close_box(form, sync=False)
        else:
            p.press("alt+F4")  # the pointer is still on the form, whose keys these are
        document = os.path.join(folder, "KÖLN.RTF")
        assert not os.path.exists(document), f"the run was over before {way} was used"
        wait_until(lambda: p.process.poll() is not None, what="the program to end by itself")
        print(f"{way}: the program ended {time.monotonic() - clicked:.1f} s after the click on Berechnen")
        assert p.process.returncode == 0, f"{way}: exit status {p.process.returncode}"
        p.process = None
        assert not [n for n in os.listdir(folder) if n.endswith(".tmp")], \
            "a temporary file is left beside the document"
        p.expect_linux_document(document, b"K\xd6LN", year, "50.5600", "6.5700", "Europe/Berlin")
        p.expect_linux_pdf(os.path.join(folder, "KÖLN.pdf"))


def test_locked_folder(program):
    """From a program folder that may not be written the document goes into
    the Documents folder; where neither may be written, the message names
    both folders and why."""
    p, x = program, program.x
    # An immutable folder refuses new files even to root, and wine reports
    # that to the program as a denied access, as Windows does for a folder
    # under C:\Program Files.
    locked = p.copy_to(os.path.join(p.work, "Gesperrt"))
    documents = p.wine.documents_folder()
    if subprocess.run(["chattr", "+i", locked], capture_output=True).returncode != 0:
        print("the locked folder needs root (chattr +i): not tried")
        return
    try:
        p.step("a program folder that may not be written")
        form = p.start(locked)
        p.enter(form, "Görlitz", "2008", "51.0900", "14.5900")
        p.click_client(form, CALCULATE_BUTTON)
        document = os.path.join(documents, "GÖRLITZ.RTF")
        p.wait_for_document(document)
        # The PDF follows the RTF once the run's signals are given.
        p.wait_for_document(os.path.join(documents, "GÖRLITZ.pdf"))
        assert not [n for n in os.listdir(locked) if n.upper().endswith((".RTF", ".PDF"))], \
            "a document in the locked folder"
        user = x.run(["id", "-un"]).stdout.strip()
        # The folder by the name Explorer gives it (wine's: "Documents"), and both files.
        notice = "Static\tspeichere: Documents\\GÖRLITZ.RTF und GÖRLITZ.pdf"
        texts = p.window_texts(MAIN_TITLE, wanted=[notice])
        assert notice in texts.split("\n"), \
            f"the save notice is not {notice!r}: {[t for t in texts.split(chr(10)) if 'speichere' in t]}"
        p.screenshot("locked-folder.png", "340x450+0+0")
        p.expect_linux_document(document, b"G\xf6rlitz", "2008", "51.0900", "14.5900", "1")

        p.step("neither folder may be written")
        # Neither folder may be written: the message names both and why.
        subprocess.run(["chattr", "+i", documents], check=True)
        box = p.click_until(lambda: p.click_client(form, CALCULATE_BUTTON, sync=False),
                            lambda: x.find_windows("Achtung !") and x.wait_for_window("Achtung !"),
                            what="a message box when no folder may be written")
        pieces = ["KANN TABELLE NICHT ABSPEICHERN. Die Datei GÖRLITZ.RTF lässt sich weder im Ordner Z:\\",
                  f"\\Gesperrt\\ speichern (keine Schreibberechtigung) noch im Ordner "
                  f"C:\\users\\{user}\\Documents\\ (keine Schreibberechtigung)."]
        seen = [""]

        def names_both():
            seen[0] = p.window_texts("Achtung !")
            return all(piece in seen[0] for piece in pieces)
        try:
            wait_until(names_both, interval=0.5, what="the message's text")
        except Exception:
            pass
        texts = seen[0]
        p.screenshot("no-folder.png")
        for piece in pieces:
            assert piece in texts, f"the message does not name both folders and the reason: {texts}"
        p.point_into_box(box)
        p.press("Return")
        x.wait_for_window_gone(box)
        form = x.wait_for_window(MAIN_TITLE, other_than=(form,))
        subprocess.run(["chattr", "-i", documents], check=True)
        p.close_and_expect_status_zero(form)
    finally:
        subprocess.run(["chattr", "-i", locked], capture_output=True)
        subprocess.run(["chattr", "-i", documents], capture_output=True)


def test_code_page_1251(program_cp1251, request):
    """Under the ANSI code page 1251 the toolkit's tests pass, the form shows
    its German texts and a typed "Görlitz" is saved as GÖRLITZ.RTF with the
    bytes of the Linux build's document."""
    p, x = program_cp1251, program_cp1251.x
    p.step("the toolkit's tests under code page 1251")
    toolkit_tests = option(request, "--toolkit-tests")
    result = p.wine.run([toolkit_tests], check=False, timeout=600,
                        cwd=option(request, "--toolkit-tests-folder"))
    assert result.returncode == 0, f"the toolkit's tests:\n{result.stdout[-6000:]}{result.stderr[-2000:]}"
    assert "ANSI code page 1251" in result.stdout, \
        f"not code page 1251: {[line for line in result.stdout.splitlines() if 'ANSI' in line]}"

    p.step("the form")
    folder = p.copy_to(os.path.join(p.work, "Programm"))
    form = p.start(folder)
    wanted = ["Button\tsüd", "Static\tLängengrad",
              "Button\t Große Schrift.RTF      (4 Seiten im  DIN-A4  Längs-Format)",
              version_date_line(),
              "Static\tEingabebeispiele:  9.1030 (60er) und 9.175 (10er): 9°10'30''"]
    texts = p.window_texts(MAIN_TITLE, wanted=wanted).split("\n")
    for text in wanted:
        assert text in texts, f"the form does not show {text!r}: {texts}"

    p.step("Görlitz typed and saved")
    p.enter(form, "Görlitz", "2008", "51.0900", "14.5900")
    p.click_client(form, CALCULATE_BUTTON)
    document = os.path.join(folder, "GÖRLITZ.RTF")
    p.wait_for_document(document)
    p.screenshot("cp1251-form.png", "340x450+0+0")
    p.expect_linux_document(document, b"G\xf6rlitz", "2008", "51.0900", "14.5900", "1")
    with open(document, "rb") as f:
        assert "GÖRLITZ" in f.read().decode("cp1252", errors="replace"), "the place name is not in the document"
    p.close_and_expect_status_zero(form)


UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varerazezidedev"


def registry_values(wine, key):
    """The values of a registry key as NAME: (TYPE, DATA); None without the key."""
    result = wine.run(["reg", "query", key], check=False)
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.replace("\r", "").split("\n"):
        fields = re.split(r" {4}", line.strip())
        if len(fields) == 3:
            values[fields[0]] = (fields[1], fields[2])
    return values


def shortcut_icon(path):
    """Whether the shortcut file names an icon location, and the UTF-16 texts it holds."""
    with open(path, "rb") as f:
        data = f.read()
    has_icon_location = bool(int.from_bytes(data[0x14:0x18], "little") & 0x40)
    return has_icon_location, data.decode("utf-16-le", errors="replace")


def folder_state(folder):
    """Every file and folder below `folder` (with / between the names),
    with a file's modification time and the hash of its content."""
    state = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            relative = os.path.relpath(path, folder).replace(os.sep, "/")
            if os.path.isdir(path):
                state[relative] = None
            else:
                with open(path, "rb") as f:
                    state[relative] = (os.path.getmtime(path), hash(f.read()))
    return state


def test_setup(program, request):
    """The setup installs silently for the user: both programs, DatenA, the
    Start-menu shortcut with the program's icon and the entry under the
    installed programs. Installed, the companion saves in the current folder
    and the window program in Documents; the silent uninstall removes what
    the setup installed and leaves the documents."""
    p, x = program, program.x
    setup = option(request, "--windows-setup")
    profile = p.wine.user_folder()
    installed = os.path.join(profile, "AppData", "Local", "Programs", "Varerazezidedev")
    shortcut = os.path.join(profile, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                            "Programs", "Varerazezidedev.lnk")
    user = x.run(["id", "-un"]).stdout.strip()
    windows_folder = f"C:\\users\\{user}\\AppData\\Local\\Programs\\Varerazezidedev"
    documents = p.wine.documents_folder()

    p.step("silent install")
    started = time.monotonic()
    result = p.wine.run([setup, "/S"], check=False, timeout=600)
    print(f"installed in {time.monotonic() - started:.1f} s, setup {os.path.getsize(setup)} bytes")
    assert result.returncode == 0, f"the setup ended with {result.returncode}"
    programs = ["varerazezidedev.exe", "varerazezidedev-tabelle.exe"]
    for name in programs + ["Deinstallieren.exe", "Installiert.txt", "LICENSE.txt", "LIESMICH.txt",
                            os.path.join("DatenA", "Info.txt"),
                            os.path.join("DatenA", "Zeitzonenkarte.jpg"),
                            os.path.join("DatenA", "zoneinfo", "Europe", "Berlin")]:
        assert os.path.isfile(os.path.join(installed, name)), f"not installed: {name}"
    for name in programs:
        with open(os.path.join(p.program_folder, name), "rb") as want, \
                open(os.path.join(installed, name), "rb") as got:
            assert got.read() == want.read(), f"the installed {name} is not the build's"
    has_icon, texts = shortcut_icon(shortcut)
    assert has_icon and windows_folder + "\\varerazezidedev.exe" in texts, \
        "the shortcut names neither the program nor its icon"
    entry = registry_values(p.wine, UNINSTALL_KEY)
    assert entry, f"no entry {UNINSTALL_KEY}"
    print("uninstall entry:", entry)
    want = {"DisplayName": "Varerazezidedev", "DisplayVersion": "1.0.0",
            "Publisher": "Varerazezidedev maintainers",
            "DisplayIcon": windows_folder + "\\varerazezidedev.exe,0",
            "UninstallString": f'"{windows_folder}\\Deinstallieren.exe"'}
    for name, data in want.items():
        assert entry.get(name, (None, None))[1] == data, f"{name} is {entry.get(name)}, not {data!r}"
    kind, size = entry["EstimatedSize"]
    files = sum(os.path.getsize(os.path.join(folder, n))
                for folder, _, names in os.walk(installed) for n in names)
    assert kind == "REG_DWORD" and abs(int(size, 16) - files / 1024) < 0.1 * files / 1024, \
        f"EstimatedSize {size} KiB for {files} bytes"

    p.step("the installed companion: the current folder")
    tables = os.path.join(p.work, "Tabellen")
    os.makedirs(tables)
    result = x.run(["wine", os.path.join(installed, "varerazezidedev-tabelle.exe"),
                    "--ortsname", "Köln", "--jahr", "2008", "--breitengrad", "50.5600",
                    "--laengengrad", "6.5700"], cwd=tables, check=False, timeout=600)
    assert result.returncode == 0, f"the companion: {result.stdout}{result.stderr}"
    p.expect_linux_document(os.path.join(tables, "KÖLN.RTF"), b"K\xf6ln", "2008", "50.5600",
                            "6.5700", "1")
    assert not os.path.exists(os.path.join(documents, "KÖLN.RTF")), \
        "the companion saved in Documents, not in the current folder"

    p.step("the installed window program: Documents")
    form = p.start(installed)
    p.enter(form, "Köln", "2008", "50.5600", "6.5700")
    p.click_client(form, CALCULATE_BUTTON)
    document = os.path.join(documents, "KÖLN.RTF")
    p.wait_for_document(document)
    p.wait_for_document(os.path.join(documents, "KÖLN.pdf"))
    notice = "Static\tspeichere: Documents\\KÖLN.RTF und KÖLN.pdf"
    texts = p.window_texts(MAIN_TITLE, wanted=[notice])
    assert notice in texts.split("\n"), f"the save notice: {texts}"
    p.screenshot("installed.png", "340x450+0+0")
    p.expect_linux_document(document, b"K\xf6ln", "2008", "50.5600", "6.5700", "1")
    p.expect_linux_pdf(os.path.join(documents, "KÖLN.pdf"))
    assert not rtf_files(installed), "a document in the program's folder"

    p.step("setup and uninstaller while the program runs: refused, nothing changed")
    before = folder_state(installed)
    result = p.wine.run([setup, "/S"], check=False, timeout=600)
    assert result.returncode == 2, f"the setup ended with {result.returncode} while the program ran"
    # Run in place (_?=), the uninstaller's own status is the caller's.
    result = p.wine.run([os.path.join(installed, "Deinstallieren.exe"), "/S", f"_?={windows_folder}"],
                        check=False, timeout=600)
    assert result.returncode == 2, f"the uninstaller ended with {result.returncode} while the program ran"
    assert folder_state(installed) == before, "the program's folder changed while the program ran"
    assert os.path.exists(shortcut) and registry_values(p.wine, UNINSTALL_KEY), \
        "the shortcut or the entry went while the program ran"
    p.close_and_expect_status_zero(form)

    p.step("silent uninstall")
    # Files of the user's own in the program's folder and in DatenA stay,
    # and with them their folders.
    own = os.path.join(installed, "MEINE NOTIZEN.txt")
    own_data = os.path.join(installed, "DatenA", "Meine Orte.txt")
    for path in (own, own_data):
        with open(path, "w") as f:
            f.write("Notizen")
    result = p.wine.run([os.path.join(installed, "Deinstallieren.exe"), "/S"], check=False, timeout=600)
    assert result.returncode == 0, f"the uninstaller ended with {result.returncode}"
    # The uninstaller works from a copy of itself in the temporary folder.
    p.wine.wait_for_all_programs()
    assert sorted(folder_state(installed)) == ["DatenA", "DatenA/Meine Orte.txt", "MEINE NOTIZEN.txt"], \
        f"left in the program's folder: {sorted(folder_state(installed))}"
    os.remove(own)
    shutil.rmtree(os.path.join(installed, "DatenA"))
    result = p.wine.run([setup, "/S"], check=False, timeout=600)
    result = p.wine.run([os.path.join(installed, "Deinstallieren.exe"), "/S"], check=False, timeout=600)
    p.wine.wait_for_all_programs()
    assert not os.path.exists(installed), "the empty program folder is left"
    assert not os.path.exists(shortcut), "the Start-menu shortcut is left"
    assert registry_values(p.wine, UNINSTALL_KEY) is None, "the uninstall entry is left"
    for name in ("KÖLN.RTF", "KÖLN.pdf"):
        assert os.path.isfile(os.path.join(documents, name)), f"the uninstaller removed {name}"
    assert os.path.isfile(os.path.join(tables, "KÖLN.RTF")), "the companion's document is gone"

    p.step("the setup's pages: the sun, the headings, captions without a trailing blank")
    setup_pages(p, setup, installed)


SETUP_CAPTION = "Varerazezidedev 1.0.0 installieren"
UNINSTALL_CAPTION = "Varerazezidedev deinstallieren"


def sun_pixels(p, window, name):
    """The warm pixels (the sun, its rays and its red ground) in the left
    part of the window, where the welcome and finish pages show their picture."""
    image = p.x.screenshot(os.path.join(p.shots, name), window)
    return sum(1 for row in image.region(0, 0, min(200, image.width), image.height)
               for r, g, b in row if r > 180 and b < 110 and r - b > 120)


def setup_pages(p, setup, installed):
    """Setup and uninstaller as a user clicks through them: the program's
    sun on the welcome and finish pages, the finish headings, the captions
    exactly as set (the titles are matched whole), the run started from the
    finish page, and a setup started while the program runs asks to end it
    and, cancelled, ends with status 2."""
    process = p.wine.start(setup, cwd=p.work)
    window = p.x.wait_for_window(SETUP_CAPTION, process=process)
    p.window_texts(SETUP_CAPTION, wanted=["Button\t&Weiter >"])
    assert sun_pixels(p, window, "setup-welcome.png") > 3000, "no sun on the welcome page"
    p.point_into_box(window)
    p.press("Return")  # Weiter: the licence
    p.window_texts(SETUP_CAPTION, wanted=["Static\tLizenzabkommen"])
    p.press("Return")  # Weiter: the folder
    p.window_texts(SETUP_CAPTION, wanted=["Button\t&Installieren"])
    p.press("Return")  # Installieren, then the finish page
    finish = "Static\tVarerazezidedev ist installiert"
    texts = p.window_texts(SETUP_CAPTION, wanted=[finish])
    assert finish in texts.split("\n"), f"the finish page: {texts}"
    window = p.x.wait_for_window(SETUP_CAPTION, process=process)
    assert sun_pixels(p, window, "setup-finish.png") > 3000, "no sun on the finish page"
    p.point_into_box(window)
    p.press("Return")  # Fertigstellen, with "Varerazezidedev starten" ticked
    assert process.wait(timeout=600) == 0, f"the setup ended with {process.returncode}"
    form = p.x.wait_for_window(MAIN_TITLE)

    process = p.wine.start(setup, cwd=p.work)
    box = p.x.wait_for_window(SETUP_CAPTION, process=process)
    texts = p.window_texts(SETUP_CAPTION, wanted=[])
    assert "läuft noch" in texts, f"the setup does not ask to end the running program: {texts}"
    p.point_into_box(box)
    p.press("Escape")
    assert process.wait(timeout=600) == 2, f"the cancelled setup ended with {process.returncode}"
    p.click_until(lambda: p.click_close_box(form, sync=False),
                  lambda: not p.x.find_windows(MAIN_TITLE), what="the program to end")

    # The uninstaller runs from a copy of itself: its window is the copy's.
    p.wine.start(os.path.join(installed, "Deinstallieren.exe"), cwd=p.work)
    window = p.x.wait_for_window(UNINSTALL_CAPTION)
    p.point_into_box(window)
    p.press("Return")  # Deinstallieren, then the finish page
    finish = "Static\tVarerazezidedev ist entfernt"
    texts = p.window_texts(UNINSTALL_CAPTION, wanted=[finish])
    assert finish in texts.split("\n"), f"the uninstaller's finish page: {texts}"
    window = p.x.wait_for_window(UNINSTALL_CAPTION)
    assert sun_pixels(p, window, "uninstall-finish.png") > 3000, "no sun on the uninstaller's finish page"
    p.point_into_box(window)
    p.press("Return")  # Fertigstellen
    p.wine.wait_for_all_programs()
    assert not os.path.exists(installed), "the uninstaller left the program's folder"


def test_long_program_folder(program):
    """From a program folder of 300 characters: the document and its PDF
    beside the program, the zone read from DatenA\\zoneinfo, the help text
    and the map read from DatenA."""
    p, x = program, program.x
    folder = os.path.join(p.work, "Programme")
    # As the program sees it: Z: and the path with backslashes.
    while len("Z:" + folder) < 300:
        folder = os.path.join(folder, "Varerazezidedev-" + "x" * 80)
    folder = p.copy_to(folder)
    print(f"the program folder has {len('Z:' + folder)} characters")
    x.run(["convert", "-size", "300x200", "xc:rgb(200,30,30)", "-quality", "95",
           os.path.join(folder, "DatenA", "Zeitzonenkarte.jpg")])

    p.step("Berechnen with a zone of the database")
    form = p.start(folder)
    p.enter(form, "Köln", "2008", "50.5600", "6.5700")
    p.press("Tab", "Tab", "End", "BackSpace")
    p.type_text("Europe/Berlin")
    p.click_client(form, CALCULATE_BUTTON)
    document = os.path.join(folder, "KÖLN.RTF")
    p.wait_for_document(document)
    p.wait_for_document(os.path.join(folder, "KÖLN.pdf"))
    p.expect_linux_document(document, b"K\xf6ln", "2008", "50.5600", "6.5700", "Europe/Berlin")

    p.step("Hilfe")
    help_window = p.click_until(lambda: p.click_client(form, HELP_BUTTON, sync=False),
                                lambda: x.find_windows("Info") and x.wait_for_window("Info"),
                                what="the help window")
    left, top, _, _ = p.geometry(help_window)
    assert p.shows_text(left + RESIZABLE_LEFT + 22, top + RESIZABLE_TOP + 12, 300, 12, "help.png"), \
        "the help list does not show the first line of Info.txt"
    p.click_close_box(help_window)
    x.wait_for_window_gone(help_window)

    p.step("Zeitzonenkarte")
    x.point_at(form, *ON_THE_PLACE_NAME)
    p.click_client(form, MAP_BUTTON)
    map_window = x.wait_for_window("Zeitzonenkarte")
    left, top, _, _ = p.geometry(map_window)

    def red_map():
        red, green, blue = p.pixel(left + 3 + 10 + 150, top + 22 + 10 + 100)
        return red > 150 and green < 80 and blue < 80
    wait_until(red_map, interval=0.2, what="the map")
    p.click_close_box(map_window)
    x.wait_for_window_gone(map_window)
    p.close_and_expect_status_zero(form)


def test_accessible_names(program):
    """Every control of the form and of the help window has a name for a
    screen reader: each edit field its label's text, each button, option,
    check box and frame its caption, each label its text, the progress bar,
    the help list and the chooser's list the names the form gives them."""
    p, x = program, program.x
    folder = p.copy_to(os.path.join(p.work, "Programm"))
    form = p.start(folder)
    fields = ["Ortsname", "Jahr", "Breitengrad", "Längengrad", "Zeitzone"]
    names = p.accessible_names(MAIN_TITLE, [("Edit", f) for f in fields] +
                               [("msctls_progress32", "Fortschritt")])
    print("\n".join("\t".join(n) for n in names))
    edits = [n for n in names if n[0] == "Edit"]
    assert [n[2] for n in edits] == fields, f"the edit fields are named {edits}"
    texts = [line.split("\t", 1) for line in p.window_texts(MAIN_TITLE).split("\n")[1:] if line]
    assert len(texts) == len(names), f"{len(texts)} controls, {len(names)} accessible objects"
    for (kind, text), (_, _, name) in zip(texts, names):
        if kind in ("Button", "Static"):
            assert name == text.strip() or name == text, f"the {kind} {text!r} is named {name!r}"
    assert [n[2] for n in names if n[0] == "msctls_progress32"] == ["Fortschritt"], \
        "the progress bar's name"
    unnamed = [n for n in names if not n[2]]
    assert not unnamed, f"controls without a name: {unnamed}"

    help_window = p.click_until(lambda: p.click_client(form, HELP_BUTTON, sync=False),
                                lambda: x.find_windows("Info") and x.wait_for_window("Info"),
                                what="the help window")
    names = p.accessible_names("Info", [("ListBox", "Hilfetext")])
    print("\n".join("\t".join(n) for n in names))
    assert [(n[0], n[2]) for n in names] == [("ListBox", "Hilfetext")], \
        f"the help window's controls: {names}"
    p.click_close_box(help_window)
    x.wait_for_window_gone(help_window)

    # The place name field takes the keys again once it is clicked.
    p.click_client(form, (150, 20))
    p.type_text("Frankfurt")
    p.click_client(form, CALCULATE_BUTTON)
    chooser = x.wait_for_window("Ort wählen")
    want = [("SysListView32", "Orte"), ("Button", "Übernehmen"), ("Button", "Abbrechen")]
    names = p.accessible_names("Ort wählen", want)
    print("\n".join("\t".join(n) for n in names))
    qualify = ("Static", "Nicht dabei? Nennen Sie nach einem Komma das Land oder die Region, etwa "
                         "„FRANKFURT, DE“ oder „FRANKFURT, Bayern“.")
    assert [(n[0], n[2]) for n in names[1:]] == [want[0], ("SysHeader32", "Spalten"), qualify] + want[1:] and names[0][0] == "Static" and \
        re.fullmatch("„FRANKFURT“ passt auf [0-9]+ Orte. Bitte wählen Sie einen:", names[0][2]), \
        f"the chooser's controls: {names}"
    p.point_into_box(chooser)
    p.press("Escape")
    x.wait_for_window_gone(chooser)
    p.close_and_expect_status_zero(form)


# Place names of 30 characters, whose files take the first 25: one of
# average letters and one of wide ones, which needs a smaller font.
LONG_PLACES = (("Frankfurt am Main Hauptbahnhof", "FRANKFURT AM MAIN HAUPTBA"),
               ("Wörth am Main Wannenmühle-West", "WÖRTH AM MAIN WANNENMÜHLE"))


def notice_at(p, dpi, folder, documents, place, file):
    """Starts the program from `folder` on a desktop of `dpi`, computes
    `place` with the keyboard alone (Tab to "Berechnen", Return) and
    returns the save notice as the window shows it, with the notice's
    rectangle on the screen and the screen's pixels; ends the program
    with "Ende"."""
    x = p.x
    p.wine.run(["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                "/d", str(dpi), "/f"])
    saved_in = documents or folder
    for name in (file + ".RTF", file + ".pdf"):
        if os.path.exists(os.path.join(saved_in, name)):
            os.remove(os.path.join(saved_in, name))
    form = p.start(folder)
    p.enter(form, place, "2026", "50.0630", "8.4010")
    # From the longitude: "ost", the time zone, the small print, "Neustart", "Berechnen".
    p.press("Tab", "Tab", "Tab", "Tab", "Tab", "Return")
    p.wait_for_document(os.path.join(saved_in, file + ".RTF"))
    p.wait_for_document(os.path.join(saved_in, file + ".pdf"))
    seen = {}

    def notice():
        result = p.wine.run([p.window_texts_tool, MAIN_TITLE, "--where"], check=False)
        for line in result.stdout.replace("\r", "").split("\n"):
            parts = line.split("\t")
            if len(parts) == 3 and parts[0] != "window":
                seen[parts[1]] = tuple(int(n) for n in parts[2].split(","))
        return next((t for t in seen if t.startswith("speichere: ")), None)
    text = wait_until(notice, interval=0.5, what="the save notice")
    shot = f"notice-{dpi}-{'documents' if documents else 'program'}-{file.split()[0]}.png"
    image = x.screenshot(os.path.join(p.shots, shot))
    # "Ende" once the run has ended (before, the program drops the click).
    left, top, right, bottom = seen["Ende"]
    p.click_until(lambda: x.run(["xdotool", "mousemove", str((left + right) // 2),
                                 str((top + bottom) // 2), "click", "1"]),
                  lambda: p.process.poll() is not None, what="the program to end")
    assert p.process.wait() == 0, f"exit status {p.process.returncode}"
    p.process = None
    return text, seen[text], image


# One scenario a DPI, so that they run side by side.
@pytest.mark.parametrize("dpi", (96, 120, 144, 192))
def test_notice_at_dpi(program, dpi):
    """The save notice of a 25-character file name names both files whole
    in the program folder and in Documents (the program folder locked), at
    the scenario's DPI, 96, 120, 144 or 192: its text holds the RTF's whole name and ends
    with the PDF's name or its extension, and the last pixels of its line
    are free of ink (the text is not cut at the line's end)."""
    p = program
    documents = p.wine.documents_folder()
    locked = p.copy_to(os.path.join(p.work, "Gesperrt"))
    lockable = subprocess.run(["chattr", "+i", locked], capture_output=True).returncode == 0
    if not lockable:
        print("the locked folder needs root (chattr +i): Documents not tried")
    try:
        folder = p.copy_to(os.path.join(p.work, f"Programm-{dpi}"))
        for (where, start, saved_in), (place, file) in itertools.product(
                (("program folder", folder, None), ("Documents", locked, documents)), LONG_PLACES):
            if saved_in and not lockable:
                continue
            what = f"{file} in the {where} at {dpi} DPI"
            p.step(what)
            text, (left, top, right, bottom), image = notice_at(p, dpi, start, saved_in, place, file)
            print(f"{what}: {text!r} in {right - left} pixels")
            assert f"{file}.RTF und " in text and text.endswith(".pdf"), \
                f"{what}: the notice {text!r} does not name both files"
            if saved_in:
                assert "Documents\\" in text or "…\\" in text, f"{what}: no folder in {text!r}"

            def ink(px, py):
                return max(image.pixel(px, py)) < 128
            last = [(px, py) for px in range(right - 2, right) for py in range(top, bottom)
                    if ink(px, py)]
            assert not last, f"{what}: ink in the line's last pixels {last[:5]}: cut"
            written = [px for px in range(left, right) for py in range(top, bottom) if ink(px, py)]
            assert written and max(written) > left + (right - left) // 2, \
                f"{what}: the notice is not drawn"
    finally:
        subprocess.run(["chattr", "-i", locked], capture_output=True)
