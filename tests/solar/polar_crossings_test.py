#!/usr/bin/python3
"""Every sunrise and sunset of a polar year is in the table, and nothing else.

The companion writes the year as CSV for places near the polar circles and
beyond; astropy's ERFA (tools/accuracy/reference.py, the same definition of
rise and set: the sun's centre at the run's altitude, geocentric) finds every
crossing of the year independently. Each crossing must stand in the table
within a minute and a half (the solar theory's error grows where the sun
grazes the altitude), and each printed time must be such a crossing. Only
a second crossing of one kind on one local day may be missing, where the
table shows the other: a row has one field for each. The
days the solver's passes used to miss are named with their ERFA times.

Usage:  polar_crossings_test.py --companion PROGRAM --work FOLDER
"""

import csv
import sys
from pathlib import Path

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

# name, latitude, longitude (degrees, north and east positive), zone, convention,
# the named days: (month, day, "rise" or "set", ERFA's local time, tolerance in s)
PLACES = [
    ("TROMSOE", 69.6492, 18.9553, 1, "wahr",
     [(7, 21, "set", "23:37:07", 15)]),
    ("ROTHERA", -67.5681, -68.1300, -3, "wahr",
     [(7, 8, "rise", "13:29:05", 30), (7, 8, "set", "13:46:40", 30)]),
    ("LONGYEARBYEN", 78.2232, 15.6267, 1, "amtlich",
     [(2, 15, "rise", "11:58:36", 60), (2, 15, "set", "12:26:44", 60)]),
    ("UTQIAGVIK", 71.2906, -156.7886, -9, "amtlich",
     [(1, 22, "rise", "13:24:07", 30), (1, 22, "set", "13:54:32", 30)]),
]
YEAR = 2026


def seconds_of(text):
    hours, minutes, seconds = (int(part) for part in text.split(":"))
    return hours * 3600 + minutes * 60 + seconds


def table_instants(path, zone):
    """The printed rises and sets as UT1 instants (modified Julian days),
    each with its row's date."""
    instants = {"rise": [], "set": []}
    with open(path, encoding="utf-8-sig", newline="") as file:
        rows = csv.reader(file, delimiter=";")
        next(rows)
        for row in rows:
            day, month, year = (int(part) for part in row[0].split("."))
            start = modified_julian_day(year, month, day) - zone / 24
            for kind, text in (("rise", row[2]), ("set", row[3])):
                if text:
                    instants[kind].append((start + seconds_of(text) / 86400, (month, day, text)))
    return instants


def main():
    args = test_arguments()
    failures = []
    for name, latitude, longitude, zone, convention, named in PLACES:
        options = ["--system", "10", "--zeitzone", str(zone), "--ohne-sommerzeit", "--format", "csv",
                   "--horizont", convention]
        if latitude < 0:
            options.append("--sued")
        if longitude < 0:
            options.append("--west")
        run_companion(args.companion, args.work, name, YEAR, str(abs(latitude)), str(abs(longitude)), options)
        path = args.work / (name + ("-amtlich" if convention == "amtlich" else "") + ".csv")
        printed = table_instants(path, zone)

        first = modified_julian_day(YEAR, 1, 1) - zone / 24
        last = modified_julian_day(YEAR + 1, 1, 1) - zone / 24
        rises, sets = reference.crossings(latitude, longitude, ALTITUDES[convention], first - 1, last + 1,
                                          reference.delta_t_seconds(YEAR + 0.5), STEP_MINUTES)
        worst = 0.0
        second_of_day = 0
        for kind, events in (("rise", rises), ("set", sets)):
            shown = np.array([instant for instant, _ in printed[kind]])
            # Every crossing of the year's days is printed ...
            for event in events[(events >= first) & (events < last)]:
                distance = np.min(np.abs(shown - event)) * 86400 if len(shown) else np.inf
                day_start = first + np.floor(event - first)
                if distance > TOLERANCE_SECONDS and np.any((shown >= day_start) & (shown < day_start + 1)):
                    second_of_day += 1
                elif distance > TOLERANCE_SECONDS:
                    offset = (event - first) * 24
                    failures.append(f"{name} {convention}: the {kind} {offset / 24:.0f} days and "
                                    f"{offset % 24:.4f} h into the year is not in the table")
            # ... and every printed time is a crossing.
            for instant, (month, day, text) in printed[kind]:
                distance = np.min(np.abs(events - instant)) * 86400
                worst = max(worst, distance if distance <= TOLERANCE_SECONDS else 0)
                if distance > TOLERANCE_SECONDS:
                    failures.append(f"{name} {convention}: {day}.{month}. {kind} {text}: no crossing "
                                    f"within {TOLERANCE_SECONDS:.0f} s (nearest {distance:.0f} s)")
        for month, day, kind, want, tolerance in named:
            got = [text for _, (m, d, text) in printed[kind] if (m, d) == (month, day)]
            if not got or abs(seconds_of(got[0]) - seconds_of(want)) > tolerance:
                failures.append(f"{name} {convention}: {day}.{month}. {kind}: want {want} "
                                f"(+-{tolerance} s), got {got[0] if got else 'none'}")
        print(f"{name} {YEAR} {convention}: {len(rises)} rises and {len(sets)} sets from ERFA, "
              f"worst printed time {worst:.1f} s off; {second_of_day} second crossings of one kind on a day")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
