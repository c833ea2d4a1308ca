#!/usr/bin/env python3
"""The calendar file of a zone typed by its name, in a calendar that shows
that zone.

For each place the companion writes the RTF year table and the .ics file
with the zone's name as --zeitzone. Every event, read with the icalendar
library and shown in the zone by Python's zoneinfo (the same database, its
own reader), must fall on the table's day at the very second the table
prints: not one event an hour off, on the days of the changes too, and in
local mean time before the zone's first rule. The status line must give the
year's periods of summer time.

Usage: zone_calendar_test.py --companion PROGRAM --work FOLDER
"""

import datetime
import shutil
import sys
import zoneinfo
from pathlib import Path

import icalendar

sys.path.insert(0, str(Path(__file__).parent))
from calendar_import_test import julian_to_gregorian, printed_times  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import run_companion, test_arguments  # noqa: E402

# name, year, latitude, longitude (60er), options, zone, status line after the leap text
PLACES = [
    ("BERLIN", 1990, "52.3100", "13.2400", [], "Europe/Berlin", "mit SZ: 25.3.\u201329.9."),
    ("ST. JOHN'S", 2026, "47.3400", "52.4300", ["--west"], "America/St_Johns", "mit SZ: 8.3.\u201331.10."),
    ("AUCKLAND", 2026, "36.5100", "174.4600", ["--sued"], "Pacific/Auckland",
     "SZ bis 4.4. und ab 27.9."),
    ("BERLIN 1500", 1500, "52.3100", "13.2400", [], "Europe/Berlin", "keine SZ"),
    # Midnight sun: sets after midnight in summer time stand on the next day.
    ("TROMSØ", 2026, "69.3900", "18.5700", [], "Europe/Oslo", "mit SZ: 29.3.\u201324.10."),
    # A winter of GMT flagged as a negative saving between two summers of CEST.
    ("PRAG", 1946, "50.0500", "14.2600", [], "Europe/Prague", "mit SZ: 6.5.\u20135.10."),
    ("PRAHA", 1947, "50.0500", "14.2600", [], "Europe/Prague", "mit SZ: 20.4.\u20134.10."),
]


def check_place(companion, work, name, year, latitude, longitude, options, zone_name, status):
    folder = work / name.replace(" ", "_")
    folder.mkdir(parents=True)
    options = options + ["--zeitzone", zone_name]
    out = run_companion(companion, folder, name, year, latitude, longitude, options, "rtf")
    run_companion(companion, folder, name, year, latitude, longitude, options, "ics")
    status_line = out.splitlines()[0]
    assert status_line.endswith(" " + status), f"{name}: {status_line!r}"
    times, _ = printed_times(folder / f"{name}.RTF")
    zone = zoneinfo.ZoneInfo(zone_name)

    printed = set()
    for (month, day, kind), (h, m, s) in times.items():
        julian = (year, month, day) <= (1582, 10, 4)
        date = julian_to_gregorian(year, month, day) if julian else datetime.date(year, month, day)
        local = datetime.datetime.combine(date, datetime.time()) + datetime.timedelta(hours=h, minutes=m, seconds=s)
        name_of_kind = "Sonnenaufgang" if kind == "rise" else "Sonnenuntergang"
        printed.add((local, f"{name_of_kind} {h}:{m:02d}:{s:02d}"))

    calendar = icalendar.Calendar.from_ical((folder / f"{name}.ics").read_bytes())
    events = calendar.walk("VEVENT")
    shown = {(e["DTSTART"].dt.astimezone(zone).replace(tzinfo=None), str(e["SUMMARY"])) for e in events}
    assert len(events) == len(times) == len(shown), (name, len(events), len(times), len(shown))
    off = shown - printed
    assert not off, f"{name} {year}: {len(off)} events not at the printed time, e.g. {sorted(off)[:3]}"
    assert all(f"Zeitzone = {zone_name}" in str(e["DESCRIPTION"]) for e in events)
    print(f"{name} {year} in {zone_name}: {len(events)} events, each at its printed civil time")


def main():
    args = test_arguments()
    for place in PLACES:
        check_place(args.companion, args.work, *place)
    shutil.rmtree(args.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
