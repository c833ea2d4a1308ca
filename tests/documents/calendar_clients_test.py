#!/usr/bin/env python3
"""The calendar files imported by two real calendar programs.

calcurse (`calcurse -i` into a fresh data folder, then the list of its
appointments with -G) and khal (`khal import --batch` into a calendar folder
with a configuration of its own, then `khal list`) import the .ics of Munich
2026, Tromsø 2026 and Munich 1500; each must hold one event at every time
the RTF table prints (from calendar_import_test.py) and nothing else, one
minute long. khal keeps the printed second; calcurse holds appointments to
the minute, so there the start is the printed second's minute. Importing a
newer file of Munich (corrected latitude) into khal replaces the events
(UIDs); calcurse adds them, and the README's `calcurse -P` commands take the
earlier import out again. The all-day file imports as one all-day event per
day in both. The file of Munich with a reminder 10 minutes before every
event imports without error into both and keeps its events, each with its
alarm (calcurse's notification mark, khal's alarm symbol); imported into
khal over the file without one, it updates the same events. Both programs read and show times in UTC here (TZ, khal's
zones).

Usage: calendar_clients_test.py --companion PROGRAM --readme README.md --work FOLDER
"""

import argparse
import datetime
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import calendar_import_test as table  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import run_companion  # noqa: E402

PLACES = [place for place in table.PLACES if place[0] in ("MÜNCHEN", "TROMSØ", "MÜNCHEN JULIANISCH")]
ENVIRONMENT = dict(os.environ, TZ="UTC", LC_ALL="C.UTF-8")
MINUTE = datetime.timedelta(minutes=1)
STAMP = "%Y-%m-%d %H:%M:%S"
# An appointment in calcurse's own lines: start -> end, the note's mark when
# it has one, then "!" or "|" and the title.
NOTIFY_MARK = re.compile(r"^\S+ @ \S+ -> \S+ @ \S+(?:>\S+)? ([!|])")


def call(command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=300, env=ENVIRONMENT)
    assert result.returncode == 0, f"{command}: {result.returncode} {result.stderr}"
    return result.stdout


class Calcurse:
    def __init__(self, folder):
        self.data, self.config = folder / "daten", folder / "einstellungen"
        self.data.mkdir(parents=True)
        self.config.mkdir()

    def run(self, *arguments):
        return call(["calcurse", "-D", str(self.data), "-C", str(self.config)] + list(arguments))

    def appointments(self):
        """[(start, end, title)] of every appointment."""
        out = self.run("-G", "--filter-type", "apt",
                       "--format-apt", f"%(start:{STAMP})|%(end:{STAMP})|%m\\n")
        rows = [line.split("|", 2) for line in out.splitlines()]
        return [(datetime.datetime.strptime(start, STAMP), datetime.datetime.strptime(end, STAMP),
                 title) for start, end, title in rows]

    def notified(self):
        """Whether each appointment is marked for a notification: calcurse's
        own lines (-G without a format) hold "!" before the title then, "|"
        otherwise."""
        return [NOTIFY_MARK.match(line)[1] == "!"
                for line in self.run("-G", "--filter-type", "apt").splitlines()]

    def day_events(self, year):
        """[(day, title)] of the all-day events of a year, from its query by day."""
        out = self.run("-Q", "--filter-type", "event", "--from", f"01/01/{year}", "--to",
                       f"12/31/{year}", "--format-event", "%m\\n")
        events, day = [], None
        for line in out.splitlines():
            if line.endswith(":") and not line.startswith(" "):
                day = datetime.datetime.strptime(line[:-1], "%m/%d/%y").date()
            elif line.strip():
                events.append((day, line))
        return events


class Khal:
    def __init__(self, folder):
        self.folder = folder
        (folder / "sonne").mkdir(parents=True)
        self.config = folder / "config"
        self.config.write_text(f"""[calendars]
[[sonne]]
path = {folder / "sonne"}
[locale]
timeformat = %H:%M:%S
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = {STAMP}
longdatetimeformat = {STAMP}
local_timezone = UTC
default_timezone = UTC
[sqlite]
path = {folder / "khal.db"}
""", encoding="utf-8")

    def run(self, *arguments):
        return call(["khal", "-c", str(self.config)] + list(arguments))

    def import_file(self, path):
        self.run("import", "--batch", "-a", "sonne", str(path))

    def events(self, first, last):
        """[(start, end, title, all day)] of every event from the day `first`
        to `last`, each once."""
        out = self.run("list", "--once", "--day-format", "", "--format",
                       "{start}|{end}|{all-day}|{title}", first.isoformat(), last.isoformat())
        events = []
        for line in filter(None, out.splitlines()):
            start, end, all_day, title = line.split("|", 3)
            if all_day == "True":
                events.append((datetime.date.fromisoformat(start), datetime.date.fromisoformat(end),
                               title, True))
            else:
                events.append((datetime.datetime.strptime(start, STAMP),
                               datetime.datetime.strptime(end, STAMP), title, False))
        return events

    def alarm_marks(self, first, last):
        """The alarm symbol (or nothing) of every event from `first` to `last`."""
        out = self.run("list", "--once", "--day-format", "", "--format", "{alarm-symbol}|",
                       first.isoformat(), last.isoformat())
        return [line.strip().rstrip("|") for line in filter(None, out.splitlines())]


def write(companion, folder, name, year, latitude, longitude, options, file_format):
    folder.mkdir(parents=True, exist_ok=True)
    return run_companion(companion, folder, name, year, latitude, longitude, options, file_format)


def span(year):
    """Days around the table's year: Julian years stand a few days later."""
    return datetime.date(year, 1, 1), datetime.date(year + 1, 1, 31)


def expected(companion, folder, name, year, latitude, longitude, options, zone):
    """The events of the printed times, the all-day titles, and the two .ics files."""
    out = write(companion, folder, name, year, latitude, longitude, options, "rtf")
    times, _ = table.printed_times(folder / f"{name}.RTF")
    events = table.expected_events(year, times, zone, table.summer_period(out.splitlines()[0]))
    write(companion, folder, name, year, latitude, longitude, options, "ics")
    write(companion, folder / "ganztags", name, year, latitude, longitude, options + ["--ganztags"], "ics")
    return events, table.expected_days(year, times), folder / f"{name}.ics", folder / "ganztags" / f"{name}.ics"


def check_calcurse(work, name, year, events, days, ics, all_day_ics):
    calcurse = Calcurse(work / "calcurse")
    calcurse.run("-q", "-i", str(ics))
    found = calcurse.appointments()
    assert len(found) == len(events), f"{name}: calcurse holds {len(found)} of {len(events)}"
    want = sorted((start.replace(second=0), start.replace(second=0) + MINUTE, title)
                  for start, title in events)
    assert sorted(found) == want, f"{name}: calcurse {sorted(set(found) - set(want))[:3]}"
    calcurse.run("-q", "-i", str(all_day_ics))
    titles = calcurse.run("-G", "--filter-type", "event", "--format-event", "%m\\n").splitlines()
    assert sorted(titles) == sorted(title for _, title in days), f"{name}: calcurse all-day titles"
    if year >= 1902:  # the years that calcurse's queries by day take
        found_days = calcurse.day_events(year)
        assert sorted(found_days) == sorted(days), (
            f"{name}: calcurse all-day {sorted(set(found_days) ^ days)[:3]}")
    print(f"calcurse {name} {year}: {len(found)} appointments, {len(titles)} all-day events")


def check_khal(work, name, year, events, days, ics, all_day_ics):
    khal = Khal(work / "khal")
    khal.import_file(ics)
    found = khal.events(*span(year))
    want = sorted((start, start + MINUTE, title, False) for start, title in events)
    assert sorted(found) == want, (
        f"{name}: khal {len(found)} events, {sorted(set(found) - set(want))[:3]} "
        f"instead of {sorted(set(want) - set(found))[:3]}")
    khal.import_file(all_day_ics)
    found_days = [(start, title) for start, end, title, all_day in khal.events(*span(year)) if all_day]
    assert sorted(found_days) == sorted(days), f"{name}: khal all-day {sorted(set(found_days) ^ days)[:3]}"
    print(f"khal {name} {year}: {len(found)} events, {len(found_days)} all-day events")
    return khal


def check_reminders(companion, work, place, events, ics):
    """The file with a reminder in both programs: every event kept, each with
    its alarm; in khal imported over the file without one."""
    name, year = place[0], place[1]
    reminded = work / "erinnerung"
    write(companion, reminded, *place[:-2], place[-2] + ["--erinnerung", "10"], "ics")
    reminded_ics = reminded / f"{name}.ics"
    calcurse = Calcurse(work / "calcurse-erinnerung")
    calcurse.run("-q", "-i", str(reminded_ics))
    found = calcurse.appointments()
    assert sorted(found) == sorted((start.replace(second=0), start.replace(second=0) + MINUTE, title)
                                   for start, title in events), f"{name}: calcurse with reminders"
    notified = calcurse.notified()
    assert len(notified) == len(events) and all(notified), f"{name}: {notified.count(False)} without alarm"
    khal = Khal(work / "khal-erinnerung")
    khal.import_file(ics)
    assert set(khal.alarm_marks(*span(year))) == {""}, "no alarm in the file without reminder"
    khal.import_file(reminded_ics)
    kept = khal.events(*span(year))
    assert sorted(kept) == sorted((start, start + MINUTE, title, False) for start, title in events), (
        f"{name}: khal after the file with reminders: {len(kept)} events")
    marks = khal.alarm_marks(*span(year))
    assert len(marks) == len(events) and all(marks), f"{name}: khal {marks.count('')} without alarm"
    print(f"{name} {year} with a reminder: calcurse {len(found)} appointments, all notified; "
          f"khal {len(marks)} events, all with an alarm")


def readme_purges(readme):
    """The README's commands that take an earlier import out of calcurse,
    as argument lists without the program's name."""
    commands = [shlex.split(line, comments=True)[1:]
                for line in readme.read_text(encoding="utf-8").splitlines()
                if line.startswith("calcurse -P ")]
    assert len(commands) == 2, commands
    return commands


def check_calcurse_update(work, events, ics, all_day_ics, newer, newer_ics, purges):
    """calcurse adds the events of a newer file beside the earlier ones;
    the README's commands remove the earlier ones (and the all-day ones)."""
    calcurse = Calcurse(work / "calcurse-neu")
    for path in (ics, all_day_ics, newer_ics):
        calcurse.run("-q", "-i", str(path))
    assert len(calcurse.appointments()) == len(events) + len(newer), "calcurse adds"
    for purge in purges:
        calcurse.run(*purge)
    assert calcurse.appointments() == [], "the README's commands leave appointments"
    assert calcurse.run("-G", "--filter-type", "event") == "", "... and all-day events"
    calcurse.run("-q", "-i", str(newer_ics))
    found = calcurse.appointments()
    assert sorted(title for _, _, title in found) == sorted(title for _, title in newer)
    print(f"calcurse: {len(events) + len(newer)} appointments after both files, "
          f"{len(found)} after removing the first")


def check_place(companion, readme, work, place):
    name, year = place[0], place[1]
    events, days, ics, all_day_ics = expected(companion, work / "dateien", *place)
    check_calcurse(work, name, year, events, days, ics, all_day_ics)
    khal = check_khal(work, name, year, events, days, ics, all_day_ics)
    if name != "MÜNCHEN":
        return
    check_reminders(companion, work, place, events, ics)
    # A corrected latitude, a newer file: khal matches the UIDs and keeps
    # one event per printed time, now the new ones.
    corrected = list(place)
    corrected[2] = "48.0900"
    newer, _, newer_ics, _ = expected(companion, work / "neu", *corrected)
    assert newer != events, "the correction must change times"
    khal.import_file(newer_ics)
    found = [e for e in khal.events(*span(year)) if not e[3]]
    assert sorted(found) == sorted((start, start + MINUTE, title, False) for start, title in newer), (
        f"khal after the newer file: {len(found)} events")
    print(f"khal {name} {year} again, corrected: {len(found)} events")
    check_calcurse_update(work, events, ics, all_day_ics, newer, newer_ics, readme_purges(readme))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--companion", required=True)
    parser.add_argument("--readme", required=True, type=Path)
    parser.add_argument("--work", required=True, type=Path)
    # The places are independent cases: one a run, so that they can run
    # side by side; every place unless named.
    parser.add_argument("--place", action="append", choices=[place[0] for place in PLACES])
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    for place in PLACES:
        if args.place and place[0] not in args.place:
            continue
        check_place(args.companion, args.readme, args.work / place[0].replace(" ", "_"), place)
    shutil.rmtree(args.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
