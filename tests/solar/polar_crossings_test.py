#!/usr/bin/python3
"""Every sunrise and sunset of a polar year is in the table, and nothing else.

The companion writes the year as CSV for places near the polar circles and
beyond; astropy's ERFA (tools/accuracy/reference.py, the same definition of
rise and set: the sun's centre at the run's altitude, geocentric) finds every
crossing of the year independently. Each crossing must stand in the table
within a minute and a half (the solar theory's error grows where the sun
grazes the altitude), and each printed time must be such a crossing, on the
row of its own civil date (a set from 24:00 to 24:59 on the evening's row).
Only a second crossing of one kind on one local day may be missing, where
the table shows the other: a row has one field for each. The days the
solver's passes used to miss, and those whose crossings it put on a
neighbouring date, are named with their ERFA times. Beside the polar places,
zones whose clocks lie far from the sun: Kanton in 1937 at offset 0 (half a
day from its sun), Casey in 2023, Rothera at -5.

Usage:  polar_crossings_test.py --companion PROGRAM --work FOLDER
"""

import csv
import datetime
import sys
from pathlib import Path
from zoneinfo import ZoneInfo

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "accuracy"))
from companion_runs import run_companion, test_arguments  # noqa: E402
import reference  # noqa: E402
from compare import modified_julian_day  # noqa: E402

ALTITUDES = {"wahr": 0.002444, "amtlich": -0.8333}
# A printed time and its ERFA crossing: the worst near the polar day and
# night is about 80 s; everywhere else a few seconds.
TOLERANCE_SECONDS = 90.0
# The sampling of the ERFA search: a day with less sun (or night) than this
# could escape it.
STEP_MINUTES = 0.5

# name, latitude, longitude (degrees, north and east positive), year, zone
# (hours or a name of the database), convention, the named days:
# (month, day, "rise" or "set", ERFA's local time, tolerance in s)
PLACES = [
    ("TROMSOE", 69.6492, 18.9553, 2026, 1, "wahr",
     [(7, 21, "set", "23:37:07", 15)]),
    ("ROTHERA", -67.5681, -68.1300, 2026, -3, "wahr",
     [(7, 8, "rise", "13:29:05", 30), (7, 8, "set", "13:46:40", 30), (1, 9, "set", "0:58:16", 30)]),
    ("LONGYEARBYEN", 78.2232, 15.6267, 2026, 1, "amtlich",
     [(2, 15, "rise", "11:58:36", 60), (2, 15, "set", "12:26:44", 60)]),
    ("UTQIAGVIK", 71.2906, -156.7886, 2026, -9, "amtlich",
     [(1, 22, "rise", "13:24:07", 30), (1, 22, "set", "13:54:32", 30)]),
    ("ROTHERA-5", -67.5686, -68.1238, 2026, -5, "wahr",
     [(12, 4, "rise", "23:42:11", 30)]),
    ("KANTON", -2.78, -171.72, 1937, "Pacific/Kanton", "wahr",
     [(1, 1, "rise", "17:25:53", 10), (1, 1, "set", "5:35:05", 10)]),
    ("CASEY", -66.2833, 110.5167, 2023, "Antarctica/Casey", "wahr",
     [(1, 1, "set", "2:43:57", 30), (1, 2, "set", "2:41:03", 30)]),
]


def seconds_of(text):
    hours, minutes, seconds = (int(part) for part in text.split(":"))
    return hours * 3600 + minutes * 60 + seconds


class Clock:
    """The clock of a table: hours east of Greenwich, or a zone's civil time."""

    def __init__(self, zone):
        self.zone = None if isinstance(zone, (int, float)) else ZoneInfo(zone)
        self.hours = zone if self.zone is None else None

    def instant(self, year, month, day, seconds):
        """A printed time of a row as a UT instant (modified Julian days)."""
        if self.zone is None:
            return modified_julian_day(year, month, day) - self.hours / 24 + seconds / 86400
        local = datetime.datetime(year, month, day) + datetime.timedelta(seconds=seconds)
        offset = local.replace(tzinfo=self.zone).utcoffset().total_seconds()
        return modified_julian_day(year, month, day) + (seconds - offset) / 86400

    def civil_date(self, instant):
        """The local date of a UT instant, as (year, month, day)."""
        utc = datetime.datetime(1858, 11, 17) + datetime.timedelta(days=float(instant))
        if self.zone is None:
            local = utc + datetime.timedelta(hours=self.hours)
        else:
            local = utc.replace(tzinfo=datetime.timezone.utc).astimezone(self.zone).replace(tzinfo=None)
        return local.year, local.month, local.day


def table_instants(path, clock):
    """The printed rises and sets as UT1 instants (modified Julian days),
    each with its row's date and text."""
    instants = {"rise": [], "set": []}
    with open(path, encoding="utf-8-sig", newline="") as file:
        rows = csv.reader(file, delimiter=";")
        next(rows)
        for row in rows:
            day, month, year = (int(part) for part in row[0].split("."))
            for kind, text in (("rise", row[2]), ("set", row[3])):
                if text:
                    instants[kind].append((clock.instant(year, month, day, seconds_of(text)),
                                           (year, month, day, text)))
    return instants


def main():
    args = test_arguments()
    failures = []
    for name, latitude, longitude, year, zone, convention, named in PLACES:
        options = ["--system", "10", "--zeitzone", str(zone), "--ohne-sommerzeit", "--format", "csv",
                   "--horizont", convention]
        if latitude < 0:
            options.append("--sued")
        if longitude < 0:
            options.append("--west")
        run_companion(args.companion, args.work, name, year, str(abs(latitude)), str(abs(longitude)), options)
        path = args.work / (name + ("-amtlich" if convention == "amtlich" else "") + ".csv")
        clock = Clock(zone)
        printed = table_instants(path, clock)

        first = clock.instant(year, 1, 1, 0)
        last = clock.instant(year + 1, 1, 1, 0)
        rises, sets = reference.crossings(latitude, longitude, ALTITUDES[convention], first - 1, last + 1,
                                          reference.delta_t_seconds(year + 0.5), STEP_MINUTES)
        worst = 0.0
        second_of_day = 0
        for kind, events in (("rise", rises), ("set", sets)):
            shown = np.array([instant for instant, _ in printed[kind]])
            shown_dates = [clock.civil_date(instant) for instant in shown]
            # Every crossing of the year's days is printed ...
            for event in events[(events >= first) & (events < last)]:
                distance = np.min(np.abs(shown - event)) * 86400 if len(shown) else np.inf
                if distance > TOLERANCE_SECONDS and clock.civil_date(event) in shown_dates:
                    second_of_day += 1
                elif distance > TOLERANCE_SECONDS:
                    offset = (event - first) * 24
                    failures.append(f"{name} {convention}: the {kind} {offset / 24:.0f} days and "
                                    f"{offset % 24:.4f} h into the year is not in the table")
            # ... and every printed time is a crossing, on its own date's row.
            for instant, (row_year, month, day, text) in printed[kind]:
                distance = np.min(np.abs(events - instant)) * 86400
                worst = max(worst, distance if distance <= TOLERANCE_SECONDS else 0)
                if distance > TOLERANCE_SECONDS:
                    failures.append(f"{name} {convention}: {day}.{month}. {kind} {text}: no crossing "
                                    f"within {TOLERANCE_SECONDS:.0f} s (nearest {distance:.0f} s)")
                after_midnight = kind == "set" and 24 * 3600 <= seconds_of(text) < 25 * 3600
                row_date = (row_year, month, day)
                if after_midnight:
                    next_day = datetime.date(*row_date) + datetime.timedelta(days=1)
                    row_date = (next_day.year, next_day.month, next_day.day)
                if clock.civil_date(instant) != row_date:
                    failures.append(f"{name} {convention}: {day}.{month}. {kind} {text} lies on "
                                    f"{clock.civil_date(instant)}, not on its row's date")
        for month, day, kind, want, tolerance in named:
            got = [text for _, (_, m, d, text) in printed[kind] if (m, d) == (month, day)]
            if not got or abs(seconds_of(got[0]) - seconds_of(want)) > tolerance:
                failures.append(f"{name} {convention}: {day}.{month}. {kind}: want {want} "
                                f"(+-{tolerance} s), got {got[0] if got else 'none'}")
        print(f"{name} {year} {convention}: {len(rises)} rises and {len(sets)} sets from ERFA, "
              f"worst printed time {worst:.1f} s off; {second_of_day} second crossings of one kind on a day")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
