"""The running window program as a screen reader reads it: through AT-SPI,
the accessibility bus that Orca listens on, read with pyatspi.

Each scenario runs under a D-Bus session of its own (CTest starts it with
dbus-run-session), starts the accessibility bus (at-spi-bus-launcher) in it
and the program on a virtual display of its own, and reads the program's
tree of accessible objects: every control's role and name, which label names
which field, which options form a group, the progress bar's value, the help
text's and the place chooser's rows, a message box as an alert. It types
and presses buttons through AT-SPI alone, as a blind user's screen reader
does, and the run saves its documents.
"""

import os
import shutil
import signal
import subprocess

import pytest

from conftest import option
from test_main_window import MAIN_TITLE, Scenario, EXIT_TIMEOUT, expect_companions_document
from xsession import StartedSession, _die_with_parent, wait_until

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The help file's lines as the help list shows them, one row each.
HELP_LINE_COUNT = 250


class Reader:
    """pyatspi on the session's accessibility bus, and the program's tree on it."""

    def __init__(self, session):
        self.session = session
        import pyatspi  # connects to the bus of the D-Bus session it is imported in
        from gi.repository import GLib
        self.atspi = pyatspi
        self.gone_error = GLib.Error  # what an object that has gone answers with

    def application(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            if child is not None and child.name == "varerazezidedev":
                return child
        return None

    def window(self, title, role=None):
        """The program's shown window of this title (and role), waited for."""
        def found():
            # A window that goes while its siblings are read answers with an
            # error for the object that no longer exists: read them again.
            try:
                app = self.application()
                if app is None:
                    return None
                for index in range(app.childCount):
                    window = app.getChildAtIndex(index)
                    if (window is not None and window.name == title
                            and (role is None or window.getRole() == role)
                            and window.getState().contains(self.atspi.STATE_SHOWING)):
                        return window
            except self.gone_error:
                pass
            return None
        return wait_until(found, what=f"the window {title!r} on the accessibility bus")

    def window_gone(self, title):
        def gone():
            try:
                app = self.application()
                return app is not None and not any(
                    app.getChildAtIndex(i) is not None and app.getChildAtIndex(i).name == title
                    and app.getChildAtIndex(i).getState().contains(self.atspi.STATE_SHOWING)
                    for i in range(app.childCount))
            except self.gone_error:
                return False  # a window went while the list was read: read it again
        wait_until(gone, what=f"the window {title!r} to go")

    def rebuilt_form(self, old):
        """The form built anew as a new window, once the old one has gone."""
        def old_gone():
            try:
                state = old.getState()
                return state.contains(self.atspi.STATE_DEFUNCT) or not state.contains(self.atspi.STATE_SHOWING)
            except Exception:
                return True
        wait_until(old_gone, what="the old form to go")
        return self.window(MAIN_TITLE, self.atspi.ROLE_FRAME)

    def descendants(self, root):
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            for index in reversed(range(node.childCount)):
                child = node.getChildAtIndex(index)
                if child is not None:
                    found.append(child)
                    stack.append(child)
        return found

    def control(self, window, role, name):
        """The one control of this role and name in the window."""
        matches = [c for c in self.descendants(window) if c.getRole() == role and c.name == name]
        assert len(matches) == 1, (f"{len(matches)} controls {name!r} of role {role} in "
                                   f"{window.name!r}: {self.roles_and_names(window)}")
        return matches[0]

    def roles_and_names(self, window):
        return [(c.getRoleName(), c.name) for c in self.descendants(window)]

    def related(self, accessible, relation):
        """The objects that `accessible` has this relation to."""
        targets = []
        for entry in accessible.getRelationSet():
            if entry.getRelationType() == relation:
                targets += [entry.getTarget(i) for i in range(entry.getNTargets())]
        return targets

    def press(self, accessible):
        """The button's action, as a screen reader's user presses it."""
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        assert "click" in names, f"{accessible.name!r} has no click action: {names}"
        action.doAction(names.index("click"))

    def type_into(self, field, text):
        field.queryEditableText().setTextContents(text)

    def text_of(self, field):
        text = field.queryText()
        return text.getText(0, text.characterCount)

    def table_rows(self, table):
        cells = table.queryTable()
        return [cells.getAccessibleAt(row, 0).name for row in range(cells.nRows)]


def start_accessibility_bus(session):
    """The accessibility bus in the scenario's D-Bus session, which the
    session's programs reach through it."""
    bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    if not bus:
        pytest.skip("no D-Bus session: run the scenario under dbus-run-session")
    session.env["DBUS_SESSION_BUS_ADDRESS"] = bus
    session.start_program([BUS_LAUNCHER, "--launch-immediately"])
    from gi.repository import Gio

    def bus_launched():
        try:
            Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                Gio.DBusCallFlags.NONE, 2000, None)
            return True
        except Exception:
            return False
    wait_until(bus_launched, what="the accessibility bus")


@pytest.fixture
def reader(x_session):
    start_accessibility_bus(x_session)
    return Reader(x_session)


@pytest.fixture
def s(request, x_session, work):
    return Scenario(x_session, option(request, "--program"), work,
                    companion=option(request, "--companion"))


def expect(condition, message):
    assert condition, message


def test_form_read_and_run(s, reader):
    """The main form: every field named by the label before it (and that
    label's "label for" it), the check box by its caption with the label
    that asks, the options by their captions in their groups of two, the
    buttons by their captions, the progress bar "Fortschritt" with its
    range and value. Typed into and pressed through AT-SPI alone, the run
    saves its document and fills the bar; "Ende" ends the program."""
    r = reader
    a = r.atspi
    s.start()
    form = r.window(MAIN_TITLE, a.ROLE_FRAME)

    fields = {}
    for name in ("Ortsname", "Jahr", "Breitengrad", "L\u00e4ngengrad", "Zeitzone"):
        field = r.control(form, a.ROLE_TEXT, name)
        labels = r.related(field, a.RELATION_LABELLED_BY)
        expect([(l.getRole(), l.name) for l in labels] == [(a.ROLE_LABEL, name)],
               f"field {name!r} labelled by {[(l.getRoleName(), l.name) for l in labels]}")
        expect([f.name for f in r.related(labels[0], a.RELATION_LABEL_FOR)] == [name],
               f"label {name!r} is not the label for its field")
        expect(field.getState().contains(a.STATE_EDITABLE), f"field {name!r} is not editable")
        fields[name] = field

    summer = r.control(form, a.ROLE_CHECK_BOX, "Ja")
    expect([l.name for l in r.related(summer, a.RELATION_LABELLED_BY)] == ["Sommerzeitumstellung"],
           "the summer-time box is not labelled by \"Sommerzeitumstellung\"")
    expect(summer.getState().contains(a.STATE_CHECKED), "the summer-time box is not ticked")

    groups = [("im 10 er - System", "im 60 er - System "), ("nord", "s\u00fcd"), ("ost", "west"),
              (" Kleine Schrift.RTF      (2 Seiten im  DIN-A4   Quer-Format)",
               " Gro\u00dfe Schrift.RTF      (4 Seiten im  DIN-A4  L\u00e4ngs-Format)")]
    for group in groups:
        options = [r.control(form, a.ROLE_RADIO_BUTTON, name) for name in group]
        for option_ in options:
            members = sorted(m.name for m in r.related(option_, a.RELATION_MEMBER_OF))
            expect(members == sorted(group), f"option {option_.name!r} in the group {members}")
        checked = [o.name for o in options if o.getState().contains(a.STATE_CHECKED)]
        expect(len(checked) == 1, f"options {group} selected: {checked}")

    buttons = {name: r.control(form, a.ROLE_PUSH_BUTTON, name)
               for name in ("Neustart", "Berechnen", "Ende", "Hilfe", "Zeitzonenkarte")}
    # The bar's value as the share done, from 0 to 1 (the program's 1 to 370).
    bar = r.control(form, a.ROLE_PROGRESS_BAR, "Fortschritt")
    value = bar.queryValue()
    expect((value.minimumValue, value.maximumValue, value.currentValue) == (0, 1, 0),
           f"progress bar range and value {(value.minimumValue, value.maximumValue, value.currentValue)}")
    for frame in ("geografische Koordinaten", "Hinweise"):
        r.control(form, a.ROLE_PANEL, frame)
    # Nothing that takes the focus is without a name.
    unnamed = [c.getRoleName() for c in r.descendants(form)
               if c.getState().contains(a.STATE_FOCUSABLE) and not c.name.strip()]
    expect(not unnamed, f"focusable controls without a name: {unnamed}")
    s.screenshot("form")

    # Typed through AT-SPI: the fields' rules apply as to keys.
    r.type_into(fields["Ortsname"], "s\u00fcdort")
    r.type_into(fields["Jahr"], "20x25")
    r.type_into(fields["Breitengrad"], "48.0830")
    r.type_into(fields["L\u00e4ngengrad"], "11.3445")
    expect(r.text_of(fields["Ortsname"]) == "S\u00dcDORT", f"place name {r.text_of(fields['Ortsname'])!r}")
    expect(r.text_of(fields["Jahr"]) != "20x25", "the year field took a letter")
    r.type_into(fields["Jahr"], "2025")
    r.press(buttons["Berechnen"])
    document = os.path.join(s.program_folder, "S\u00dcDORT.RTF")
    wait_until(lambda: os.path.exists(document), what=f"the document {document}")
    # Position 365 of 1 to 370 once the documents are saved.
    wait_until(lambda: bar.queryValue().currentValue >= (365 - 1) / (370 - 1) - 1e-6,
               what="the progress bar filled")
    notice = wait_until(lambda: next((c.name for c in r.descendants(form) if c.getRole() == a.ROLE_LABEL
                                      and c.name.startswith("speichere: ")), None),
                        what="the save notice read out")
    expect("S\u00dcDORT.RTF und " in notice, f"the save notice reads {notice!r}")
    expect(os.path.exists(os.path.join(s.program_folder, "S\u00dcDORT.pdf")), "no PDF beside the RTF")
    s.screenshot("saved")
    expect_companions_document(s, document, ["--ortsname", "s\u00fcdort", "--jahr", "2025",
                                             "--breitengrad", "48.0830", "--laengengrad", "11.3445"])

    r.press(buttons["Ende"])
    status = s.process.wait(timeout=EXIT_TIMEOUT)
    expect(status == 0, f"exit status {status} after \"Ende\"")


def test_windows_read(s, reader):
    """The help window's text row by row ("Hilfetext"), the map as a picture,
    a refused entry's message box as an alert with its text and its OK
    button, and the place chooser "Ort wählen" with its rows ("Orte") and
    buttons, each left again through AT-SPI or its keys."""
    r = reader
    a = r.atspi
    s.start()
    form = r.window(MAIN_TITLE, a.ROLE_FRAME)

    r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Hilfe"))
    help_window = r.window("Info", a.ROLE_FRAME)
    rows = r.table_rows(r.control(help_window, a.ROLE_TABLE, "Hilfetext"))
    with open(os.path.join(s.program_folder, "DatenA", "Info.txt"), encoding="cp1252") as f:
        first = f.read().splitlines()[0]
    expect(len(rows) == HELP_LINE_COUNT and rows[0] == first,
           f"the help text reads {len(rows)} rows, the first {rows[:1]}, want {HELP_LINE_COUNT} from {first!r}")
    s.screenshot("help")
    s.session.wait_for_window("Info")
    s.session.key("Escape")
    r.window_gone("Info")

    r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Zeitzonenkarte"))
    map_window = r.window("Zeitzonenkarte", a.ROLE_FRAME)
    pictures = [c for c in r.descendants(map_window) if c.getRole() == a.ROLE_IMAGE]
    expect(len(pictures) == 1, f"the map window holds {r.roles_and_names(map_window)}")
    size = pictures[0].queryImage().getImageSize()
    expect(tuple(size) == (1000, 687), f"the map's picture is {tuple(size)}, want 1000x687")
    s.session.wait_for_window("Zeitzonenkarte")
    s.session.key("Escape")
    r.window_gone("Zeitzonenkarte")

    # A latitude with a comma: the refusal is an alert, its text read out.
    form = r.window(MAIN_TITLE, a.ROLE_FRAME)
    r.type_into(r.control(form, a.ROLE_TEXT, "Ortsname"), "ort")
    r.type_into(r.control(form, a.ROLE_TEXT, "Breitengrad"), "48,5")
    r.type_into(r.control(form, a.ROLE_TEXT, "L\u00e4ngengrad"), "9.1")
    r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Berechnen"))
    title = "Achtung bei Breite Koordinaten !"
    alert = r.window(title, a.ROLE_ALERT)
    texts = [c.name for c in r.descendants(alert) if c.getRole() == a.ROLE_LABEL and c.name.strip()]
    expect(len(texts) == 1 and alert.description == texts[0],
           f"the alert's text {texts}, its description {alert.description!r}")
    s.screenshot("alert")
    r.press(r.control(alert, a.ROLE_PUSH_BUTTON, "OK"))
    r.window_gone(title)

    # A place typed alone that several places match: the chooser.
    form = r.rebuilt_form(form)
    r.type_into(r.control(form, a.ROLE_TEXT, "Ortsname"), "Frankfurt")
    r.type_into(r.control(form, a.ROLE_TEXT, "Breitengrad"), "")
    r.type_into(r.control(form, a.ROLE_TEXT, "L\u00e4ngengrad"), "")
    r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Berechnen"))
    chooser = r.window("Ort w\u00e4hlen", a.ROLE_FRAME)
    places = r.table_rows(r.control(chooser, a.ROLE_TABLE, "Orte"))
    expect(len(places) >= 2 and all("Frankfurt" in row for row in places[:2]),
           f"the chooser's rows read {places[:3]}")
    question = [c.name for c in r.descendants(chooser) if c.getRole() == a.ROLE_LABEL]
    expect(any(q.startswith("\u201eFRANKFURT\u201c passt auf") for q in question),
           f"the chooser's question reads {question}")
    r.control(chooser, a.ROLE_PUSH_BUTTON, "\u00dcbernehmen")
    s.screenshot("chooser")
    r.press(r.control(chooser, a.ROLE_PUSH_BUTTON, "Abbrechen"))
    r.window_gone("Ort w\u00e4hlen")
    expect(not [n for n in os.listdir(s.program_folder) if n.upper().endswith(".RTF")],
           "a run started although the chooser was left")

    form = r.window(MAIN_TITLE, a.ROLE_FRAME)
    r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Ende"))
    status = s.process.wait(timeout=EXIT_TIMEOUT)
    expect(status == 0, f"exit status {status} after \"Ende\"")


class WaylandSession(StartedSession):
    """weston without a screen (its headless backend) as the Wayland
    compositor, in a runtime folder of its own; no X display at all."""

    def __init__(self, work_folder):
        self.work_folder = work_folder
        self.env = None
        self._processes = []

    def _start(self):
        runtime = os.path.join(self.work_folder, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        home = os.path.join(self.work_folder, "home")
        os.makedirs(home, exist_ok=True)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DBUS_", "XDG_", "WAYLAND_", "DISPLAY", "XAUTHORITY"))}
        self.env.update({"XDG_RUNTIME_DIR": runtime, "HOME": home, "WAYLAND_DISPLAY": "wayland-test",
                         "GDK_BACKEND": "wayland", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        log = open(os.path.join(self.work_folder, "weston.log"), "wb")
        self._processes.append(subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=wayland-test", "--width=1280",
             "--height=1024", "--idle-time=0"], env=self.env, stdout=log, stderr=subprocess.STDOUT,
            preexec_fn=_die_with_parent))
        wait_until(lambda: os.path.exists(os.path.join(runtime, "wayland-test")),
                   what="weston's socket")

    def start_program(self, args, cwd=None):
        log = open(os.path.join(self.work_folder, "program.log"), "ab")
        process = subprocess.Popen(args, cwd=cwd or self.work_folder, env=self.env, stdout=log,
                                   stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)
        self._processes.append(process)
        return process

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
        for process in reversed(self._processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=5)


def test_wayland(request, work):
    """The same window native on Wayland (weston, GTK's Wayland backend, no X
    display): read through AT-SPI, typed into and run; the document is the
    companion's for the same entries."""
    program = option(request, "--program")
    companion = option(request, "--companion")
    folder = os.path.join(work, "program")
    os.makedirs(folder)
    shutil.copy2(program, folder)
    shutil.copytree(os.path.join(os.path.dirname(program), "DatenA"), os.path.join(folder, "DatenA"))
    with WaylandSession(work) as session:
        start_accessibility_bus(session)
        r = Reader(session)
        a = r.atspi
        process = session.start_program([os.path.join(folder, os.path.basename(program))])
        form = r.window(MAIN_TITLE, a.ROLE_FRAME)
        for name, text in (("Ortsname", "nordort"), ("Breitengrad", "54.1800"),
                           ("L\u00e4ngengrad", "10.0800")):
            r.type_into(r.control(form, a.ROLE_TEXT, name), text)
        r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Berechnen"))
        document = os.path.join(folder, "NORDORT.RTF")
        bar = r.control(form, a.ROLE_PROGRESS_BAR, "Fortschritt")
        wait_until(lambda: bar.queryValue().currentValue >= (365 - 1) / (370 - 1) - 1e-6,
                   what="the progress bar filled")
        reference = os.path.join(work, "reference")
        os.makedirs(reference)
        subprocess.run([companion, "--ortsname", "nordort", "--breitengrad", "54.1800",
                        "--laengengrad", "10.0800", "--ordner", reference], check=True, timeout=120)
        with open(document, "rb") as got, open(os.path.join(reference, "NORDORT.RTF"), "rb") as want:
            expect(got.read() == want.read(), "the document differs from the companion's")
        r.press(r.control(form, a.ROLE_PUSH_BUTTON, "Ende"))
        status = process.wait(timeout=EXIT_TIMEOUT)
        expect(status == 0, f"exit status {status} after \"Ende\"")
        log = open(os.path.join(work, "program.log"), errors="replace").read()
        expect("cannot open display" not in log and "Gtk-WARNING" not in log, log[-2000:])
