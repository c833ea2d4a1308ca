"""The window tests' fixtures: a work folder per scenario, a virtual X session
(with openbox for the GTK program, without a window manager under wine),
and a wine session of its own for the Windows program.

CTest starts one scenario per test (tests/e2e/CMakeLists.txt and
tests/windows/CMakeLists.txt collect them from the test modules), so each
scenario has a display of its own; by hand:

    pytest-3 tests/e2e/test_main_window.py --program build/bin/varerazezidedev \\
        --companion build/bin/varerazezidedev-tabelle \\
        --layout-test build/tests/gtk_layout_tests --work build/e2e

(or `ctest --test-dir build -R e2e_busy -V` for one scenario as CTest runs it).

A failing scenario leaves a screenshot `failure.png` and the program's
output beside its other screenshots in the work folder.
"""

import os
import shutil
import signal
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession  # noqa: E402
from winesession import WineSession  # noqa: E402


def pytest_addoption(parser):
    group = parser.getgroup("varerazezidedev", "the programs under test")
    group.addoption("--work", help="folder for each scenario's screenshots and files")
    group.addoption("--program", help="the GTK program varerazezidedev")
    group.addoption("--companion", help="varerazezidedev-tabelle, for the reference documents")
    group.addoption("--layout-test", help="gtk_layout_tests, for the scenarios of the desktop's scale")
    group.addoption("--installed", action="store_true",
                    help="the program as installed: start it where it lies, in a fresh home")
    group.addoption("--windows-program-folder", help="build-windows/bin: the .exe files and DatenA")
    group.addoption("--reference-document", help="the native tool that writes the reference RTF")
    group.addoption("--window-texts", help="window_texts.exe: reads a window's texts under wine")
    group.addoption("--accessible-names",
                    help="accessible_names.exe: reads what a screen reader is told of a window's controls")
    group.addoption("--windows-setup", help="the setup program Varerazezidedev-VERSION-Setup.exe")
    group.addoption("--toolkit-tests", help="win32_toolkit_tests.exe")
    group.addoption("--toolkit-tests-folder", help="the toolkit tests' working folder")


def pytest_configure(config):
    config.addinivalue_line("markers", "installed: only for the installed program (--installed)")
    config.addinivalue_line("markers", "display(screen=(width, height), xft_dpi=None): "
                            "the virtual screen's size and the desktop's scale")
    # A time limit of CTest ends the scenario through its clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))


def pytest_collection_modifyitems(config, items):
    installed = config.getoption("--installed")
    for item in items:
        if ("installed" in item.keywords) != installed:
            item.add_marker(pytest.mark.skip(
                reason="for the installed program" if not installed else "for the build's program"))


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    if report.when == "call":
        item.scenario_failed = report.failed
        item.scenario_passed = report.passed


def option(request, name):
    value = request.config.getoption(name)
    if value is None:
        pytest.skip(f"{name} not given")
    return os.path.abspath(value)


# What a passed scenario keeps of its folder: what it saw and said.
KEPT_AFTER_A_PASS = (".png", ".log")


def _keep_pictures_and_logs(folder):
    """Removes from `folder` everything but the screenshots and the logs:
    the copies of the program, the documents saved, the wine prefix. What
    cannot be removed (a folder a scenario left read-only) stays."""
    for parent, folders, files in os.walk(folder, topdown=False):
        for name in files + folders:
            path = os.path.join(parent, name)
            try:
                if os.path.islink(path) or (name in files and not name.endswith(KEPT_AFTER_A_PASS)):
                    os.remove(path)
                elif name in folders and not os.listdir(path):
                    os.rmdir(path)
            except OSError:
                pass


@pytest.fixture
def work(request):
    """The scenario's own folder: work/<scenario>, empty at its start. Once
    the scenario has passed it keeps only its screenshots and logs (a
    failed one keeps everything to be looked at)."""
    name = request.node.name
    name = name[len("test_"):] if name.startswith("test_") else name
    name = name.replace("[", "_").replace("]", "")  # a scenario of a parameter
    folder = os.path.join(option(request, "--work"), name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    yield folder
    if getattr(request.node, "scenario_passed", False):
        _keep_pictures_and_logs(folder)


def _on_failure(request, session):
    if getattr(request.node, "scenario_failed", False):
        try:
            session.screenshot(os.path.join(session.work_folder, "failure.png"))
        except Exception:
            pass
        print("program output:\n" + session.program_output())


@pytest.fixture
def x_session(request, work):
    """Xvfb with openbox and the German keyboard layout; the screen's size
    and the desktop's scale (Xft.dpi) as the scenario's mark `display` says."""
    display = request.node.get_closest_marker("display")
    with XSession(work, **(display.kwargs if display else {})) as session:
        yield session
        _on_failure(request, session)


def _wine_session(request, work, locale):
    # The prepared prefixes that the scenarios copy lie beside their folders.
    templates = os.path.join(option(request, "--work"), "prepared-prefixes")
    with WineSession(work, locale, templates) as session:
        yield session
        _on_failure(request, session.x)


@pytest.fixture
def wine_session(request, work):
    """A fresh wine prefix (a copy of the prepared one) on a display of its
    own without a window manager."""
    yield from _wine_session(request, work, None)


@pytest.fixture
def wine_session_cp1251(request, work):
    """The same with the ANSI code page 1251 (Russian) instead of Windows-1252."""
    yield from _wine_session(request, work, "ru_RU")
