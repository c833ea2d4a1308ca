#!/usr/bin/env python3
"""The calendar file as a calendar program reads it.

For each place the companion writes the RTF year table and the .ics file of
the same entries, in both forms. The .ics is read with the icalendar library
(Debian's python3-icalendar) and validated by vobject (python3-vobject);
every event must stand at the instant of a time that the RTF table prints,
taken to UTC here on its own (the printed local time less the zone and less
the summer hour), and last one minute, and every printed time must have its
event. Days without a rise or set have none. The all-day form has an event
for every day of the table, its title naming both printed times. Written
with --erinnerung, the file holds the same events, each with one display
alarm the minutes before its start, its text naming the event's time.

calendar_clients_test.py takes its expectations from here.

Usage: calendar_import_test.py --companion PROGRAM --work FOLDER
"""

import datetime
import re
import shutil
import sys
from pathlib import Path

import icalendar
import vobject

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import run_companion, test_arguments  # noqa: E402

# name, year, latitude, longitude (60er), options, zone in hours
PLACES = [
    ("MÜNCHEN", 2026, "48.0814", "11.3431", [], 1.0),
    # West of Greenwich in a half-hour zone; the comma and the apostrophe
    # are escaped in the calendar's name.
    ("ST. JOHN'S, NEUFUNDLAND", 2026, "47.3400", "52.4300", ["--west", "--zeitzone", "-3.5"], -3.5),
    # Midnight sun and polar night: days without rise or set, and sets
    # after midnight in summer time.
    ("TROMSØ", 2026, "69.3900", "18.5700", [], 1.0),
    # The published convention: other polar days, and the calendar says so
    # (in its description and every event's).
    ("TROMSØ AMTLICH", 2026, "69.3900", "18.5700", ["--horizont", "amtlich"], 1.0),
    # Julian dates: the events stand on the Gregorian days.
    ("MÜNCHEN JULIANISCH", 1500, "48.0814", "11.3431", [], 1.0),
]

# The reminder each place's calendar file is written with as well (minutes
# before every event): the plural, the singular, the moment itself, the most.
REMINDERS = {"MÜNCHEN": 10, "ST. JOHN'S, NEUFUNDLAND": 1, "TROMSØ": 0, "TROMSØ AMTLICH": 180,
             "MÜNCHEN JULIANISCH": 10}

# What the documents of the published convention say of their times.
CONVENTION = "Zeiten wie in amtlichen Tafeln: oberer Sonnenrand, mit Lichtbrechung (-50')"

MONTHS_PER_PAGE = 6
CELL = 17
DAY_ROW = re.compile(r"^(?P<day>[ \d]\d)(?P<cells>.*)\\par$")
CONDENSED_RISE = re.compile(r" \{\\expndtw-?\d+ (.{8})\}")
TIME = re.compile(r"^\s*(\d{1,2}):(\d\d)'(\d\d)$")


def julian_to_gregorian(year, month, day):
    """The Gregorian date of a Julian calendar date, by the Julian day number."""
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    jdn = day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return datetime.date.fromordinal(jdn - 1721425)


def printed_times(rtf_path):
    """{(month, day, kind): (hours, minutes, seconds)} of every printed time,
    and the number of markers of missing times. The small-print table has two
    pages of six months; each day row holds the day number, two cells, the
    day number, two cells, the day number, two cells, the day number."""
    rows = []
    lines = rtf_path.read_bytes().decode("cp1252").split("\r\n")
    for previous, line in zip(lines, lines[1:]):
        if previous not in ("\\sa40", "\\sa100"):
            continue
        match = DAY_ROW.match(CONDENSED_RISE.sub(r"\1", line))
        if match:
            rows.append((int(match["day"]), match["cells"]))
    assert len(rows) == 62, f"{rtf_path}: {len(rows)} day rows"
    times, missing = {}, 0
    for index, (day, cells) in enumerate(rows):
        first_month = 1 if index < 31 else 7
        for i in range(MONTHS_PER_PAGE):
            start = (i // 2) * (2 * CELL + 3) + (i % 2) * CELL
            cell = cells[start:start + CELL]
            for kind, field in (("rise", cell[0:8]), ("set", cell[9:17])):
                time = TIME.match(field)
                if time:
                    times[(first_month + i, day, kind)] = tuple(int(g) for g in time.groups())
                elif "-" in field:
                    missing += 1
    return times, missing


def summer_period(status_line):
    """The summer-time days as ((3, start), (10, end)) from the companion's
    status line, or None without summer time."""
    match = re.search(r"SZ-Umschaltung:(\d+)\.3\.- (\d+)\.10\.", status_line)
    return ((3, int(match[1])), (10, int(match[2]))) if match else None


def gregorian_day(year, month, day):
    """The day that a date of the table stands for, in the Gregorian calendar."""
    julian = (year, month, day) <= (1582, 10, 4)
    return julian_to_gregorian(year, month, day) if julian else datetime.date(year, month, day)


def table_dates(year):
    """(month, day) of every row of the table's year (not 1582, which repeats days).
    The table takes the Gregorian leap rule also for Julian years."""
    leap = (year % 4 == 0 and year % 100 != 0) or year % 400 == 0
    lengths = [31, 29 if leap else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return [(month, day) for month in range(1, 13) for day in range(1, lengths[month - 1] + 1)]


def expected_events(year, times, zone, summer):
    """{(UTC start, title)} of the events of the printed times."""
    expected = set()
    for (month, day, kind), (h, m, s) in times.items():
        date = gregorian_day(year, month, day)
        shifted = summer is not None and summer[0] <= (month, day) <= summer[1]
        local = datetime.datetime.combine(date, datetime.time()) + datetime.timedelta(
            hours=h, minutes=m, seconds=s)
        utc = local - datetime.timedelta(hours=zone + (1 if shifted else 0))
        name = "Sonnenaufgang" if kind == "rise" else "Sonnenuntergang"
        expected.add((utc, f"{name} {h}:{m:02d}:{s:02d}"))
    return expected


def expected_days(year, times):
    """{(day, title)} of the all-day events, a missing time "keiner"."""
    def shown(time):
        return "keiner" if time is None else f"{time[0]}:{time[1]:02d}:{time[2]:02d}"
    return {(gregorian_day(year, month, day),
             f"SA {shown(times.get((month, day, 'rise')))} · SU {shown(times.get((month, day, 'set')))}")
            for month, day in table_dates(year)}


def validated(path):
    """The file's events, read by vobject with its checks of every component."""
    return vobject.readOne(path.read_text(encoding="utf-8"), validate=True).vevent_list


def reminder_text(title, minutes):
    """What the reminder of the event titled "Sonnenaufgang 8:07:55" says."""
    kind, time = title.split(" ")
    if minutes == 0:
        return f"{kind} jetzt, {time}"
    return f"{kind} um {time} in {minutes} {'Minute' if minutes == 1 else 'Minuten'}"


def event_content(event):
    """What a calendar keeps of an event, but for the moment the file was made."""
    return {key: str(event[key]) for key in ("DTSTART", "DTEND", "SUMMARY", "DESCRIPTION", "TRANSP")} | {
        "DTSTART": event["DTSTART"].dt, "DTEND": event["DTEND"].dt}


def check_reminders(path, events, minutes):
    """The file written with a reminder: the same events (UIDs, times,
    titles, descriptions), each with one display alarm `minutes` before its
    start that names the event's time, read by icalendar and vobject."""
    reminded = icalendar.Calendar.from_ical(path.read_bytes()).walk("VEVENT")
    assert {str(e["UID"]): event_content(e) for e in reminded} == \
        {str(e["UID"]): event_content(e) for e in events}, f"{path}: the events changed"
    for e in reminded:
        alarms = e.walk("VALARM")
        assert len(alarms) == 1, (e["SUMMARY"], len(alarms))
        alarm = alarms[0]
        assert str(alarm["ACTION"]) == "DISPLAY"
        assert alarm["TRIGGER"].dt == -datetime.timedelta(minutes=minutes), alarm["TRIGGER"].dt
        assert alarm["TRIGGER"].params.get("RELATED", "START") == "START"
        assert str(alarm["DESCRIPTION"]) == reminder_text(str(e["SUMMARY"]), minutes), alarm["DESCRIPTION"]
    validated_events = validated(path)
    assert len(validated_events) == len(events)
    for e in validated_events:
        assert [a.trigger.value for a in e.valarm_list] == [-datetime.timedelta(minutes=minutes)]
        assert e.valarm_list[0].description.value == reminder_text(e.summary.value, minutes)


def check_place(companion, work, name, year, latitude, longitude, options, zone):
    folder = work / name.replace(" ", "_")
    all_day_folder = folder / "ganztags"
    all_day_folder.mkdir(parents=True)
    out = run_companion(companion, folder, name, year, latitude, longitude, options, "rtf")
    run_companion(companion, folder, name, year, latitude, longitude, options, "ics")
    run_companion(companion, all_day_folder, name, year, latitude, longitude, options + ["--ganztags"], "ics")
    reminder_folder = folder / "erinnerung"
    reminder_folder.mkdir()
    run_companion(companion, reminder_folder, name, year, latitude, longitude,
                  options + ["--erinnerung", str(REMINDERS[name])], "ics")
    published = "amtlich" in options
    stem = name + ("-amtlich" if published else "")
    times, missing = printed_times(folder / f"{stem}.RTF")
    expected = expected_events(year, times, zone, summer_period(out.splitlines()[0]))

    calendar = icalendar.Calendar.from_ical((folder / f"{stem}.ics").read_bytes())
    assert str(calendar["VERSION"]) == "2.0"
    assert str(calendar["X-WR-CALNAME"]) == f"Sonnenauf- und -untergang {name} {year}", \
        calendar["X-WR-CALNAME"]
    events = calendar.walk("VEVENT")
    found = {(e["DTSTART"].dt.astimezone(datetime.timezone.utc).replace(tzinfo=None),
              str(e["SUMMARY"])) for e in events}
    assert len(events) == len(times) == len(found), (len(events), len(times), len(found))
    assert found == expected, (
        f"{name}: events not printed: {sorted(found - expected)[:5]}, "
        f"printed without event: {sorted(expected - found)[:5]}")
    assert len({str(e["UID"]) for e in events}) == len(events), "UIDs repeat"
    sequences = {int(e["SEQUENCE"]) for e in events}
    assert len(sequences) == 1 and sequences.pop() > 0, "one version for the whole file"
    for e in events:
        assert e["DTEND"].dt - e["DTSTART"].dt == datetime.timedelta(minutes=1), e
        assert "DURATION" not in e
        assert e["LAST-MODIFIED"].dt == e["DTSTAMP"].dt
        assert str(e["TRANSP"]) == "TRANSPARENT"
        assert (CONVENTION in str(e["DESCRIPTION"])) == published, e["DESCRIPTION"]
        assert ("ohne Refraktion" in str(e["DESCRIPTION"])) != published, e["DESCRIPTION"]
    assert (str(calendar.get("X-WR-CALDESC")) == CONVENTION) == published, calendar.get("X-WR-CALDESC")
    assert len(validated(folder / f"{stem}.ics")) == len(events)
    assert not any(e.walk("VALARM") for e in events), "no reminder unless asked for"
    check_reminders(reminder_folder / f"{stem}.ics", events, REMINDERS[name])

    days = icalendar.Calendar.from_ical((all_day_folder / f"{stem}.ics").read_bytes()).walk("VEVENT")
    found_days = {(e["DTSTART"].dt, str(e["SUMMARY"])) for e in days}
    wanted_days = expected_days(year, times)
    assert len(days) == len(found_days) == len(wanted_days), (len(days), len(wanted_days))
    assert found_days == wanted_days, (
        f"{name}: {sorted(found_days - wanted_days)[:3]} instead of {sorted(wanted_days - found_days)[:3]}")
    for e in days:
        assert not isinstance(e["DTSTART"].dt, datetime.datetime), "a date without a time"
        assert e["DTEND"].dt - e["DTSTART"].dt == datetime.timedelta(days=1), e
        assert str(e["TRANSP"]) == "TRANSPARENT"
        assert (CONVENTION in str(e["DESCRIPTION"])) == published, e["DESCRIPTION"]
    assert not {str(e["UID"]) for e in days} & {str(e["UID"]) for e in events}, "UIDs of their own"
    assert len(validated(all_day_folder / f"{stem}.ics")) == len(days)
    after_midnight = sum(1 for (h, _, _) in times.values() if h >= 24)
    print(f"{name} {year}: {len(events)} events, {missing} missing times, "
          f"{after_midnight} sets after midnight, reminder {REMINDERS[name]} min before")
    return missing, after_midnight


def main():
    args = test_arguments()
    results = {place[0]: check_place(args.companion, args.work, *place) for place in PLACES}
    missing, after_midnight = results["TROMSØ"]
    assert missing > 0 and after_midnight > 0, "the polar place must show both edge cases"
    shutil.rmtree(args.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
