#!/usr/bin/env python3
"""Judges the summer-time text of named zones by Python's zoneinfo.

For each zone year the program writes the text of its status line and
headings; zoneinfo, reading the same compiled files with its own code, tells
for the local noon of every day of the year whether the clocks showed summer
time (a noon that the clocks skipped or showed twice is read with fold 0, in
the time before the change, as the program reads it), and the judge writes
the same text from these days: the runs of days with summer time at noon,
"bis" for one that begins on 1 January, "ab" for one that ends on 31
December.

Summer time is what the database flags as saving time with a saving above
zero; where it flags winter as a negative saving (Dublin), the standard time
of less than a year beside it, unless a saving beside it saves on it
(Prague's CET of the autumn 1946 lay between its CEST and a winter of GMT
flagged as a negative saving, and was standard time). Python's dst() gives the flag (not zero) and
a saving, but takes the saving from the type's first neighbour in the file,
so it calls the CEST of Kyiv's 1942 and the HKWT of Hong Kong's 1941 a
negative saving, next to MSK and JST; the judge counts a saving as positive
where a standard period beside it (within three years) lies below it.

usage: zone_summer_judge.py ZONE_SUMMER_DUMP ZONEINFO_FOLDER [--years FIRST LAST] [--jobs N]
Without --years a sample of years is judged for every zone; the measurement
of 1800 to 2100 takes --years 1800 2100.
"""

import argparse
import datetime
import multiprocessing
import os
import subprocess
import sys
import zoneinfo
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "platform"))
from zone_judge import zone_names  # noqa: E402

# Years of changes of standard time together with summer time, double
# summer time, changes at 24:00, jumps across the date line, and a year of
# the footer rules.
SAMPLE_YEARS = (1916, 1931, 1942, 1945, 1946, 1947, 1986, 1991, 1996, 2004, 2006, 2009, 2010, 2011, 2014,
                2016, 2018, 2022, 2024, 2026, 2027, 2100)
ZERO = datetime.timedelta(0)


def noon_states(zone, year):
    """(date, utcoffset, dst) of the local noon of every day of the year."""
    day = datetime.date(year, 1, 1)
    states = []
    while day.year == year:
        noon = datetime.datetime(year, day.month, day.day, 12, tzinfo=zone)
        states.append((day, noon.utcoffset(), noon.dst()))
        day += datetime.timedelta(days=1)
    return states


def day_text(day):
    return f"{day.day}.{day.month}."


def summer_days(states):
    """Whether each noon of a run of years (in order, without gaps) has summer time."""
    # Runs of noons with the same offset and flag: [first, last, offset, flagged, dst].
    runs = []
    for i, (_, offset, dst) in enumerate(states):
        if runs and runs[-1][2] == offset and runs[-1][3] == (dst != ZERO):
            runs[-1][1] = i
        else:
            runs.append([i, i, offset, dst != ZERO, dst])
    summer_run = []
    negative = []
    for r, (_, _, offset, flagged, dst) in enumerate(runs):
        before = next((runs[j][2] for j in range(r - 1, -1, -1) if not runs[j][3]), None)
        after = next((runs[j][2] for j in range(r + 1, len(runs)) if not runs[j][3]), None)
        below = any(s is not None and s < offset for s in (before, after))
        negative.append(flagged and dst < ZERO and not below)
        summer_run.append(flagged and not negative[-1])
    for r, (first, last, offset, flagged, _) in enumerate(runs):
        if flagged:
            continue
        season = last - first < 366 and first > 0 and last < len(states) - 1
        neighbours = [j for j in (r - 1, r + 1) if 0 <= j < len(runs)]
        beside = [runs[j] for j in neighbours if negative[j]]
        # A standard time that a saving beside it saves on stays standard
        # time (Prague's CET of the autumn 1946, before its winter of GMT).
        saved_on = any(runs[j][3] and not negative[j] and runs[j][2] > offset for j in neighbours)
        summer_run[r] = season and any(run[2] < offset for run in beside) and not saved_on
    days = []
    for r, (first, last, *_) in enumerate(runs):
        days += [summer_run[r]] * (last - first + 1)
    return days


def summer_text(states, summer):
    parts = []
    i = 0
    while i < len(states):
        if not summer[i]:
            i += 1
            continue
        first = i
        while i + 1 < len(states) and summer[i + 1]:
            i += 1
        if first == 0 and i == len(states) - 1:
            return "SZ ganzjährig"
        if first == 0:
            parts.append("bis " + day_text(states[i][0]))
        elif i == len(states) - 1:
            parts.append("ab " + day_text(states[first][0]))
        else:
            parts.append(day_text(states[first][0]) + "\u2013" + day_text(states[i][0]))
        i += 1
    if not parts:
        return "keine SZ"
    prefix = "SZ " if parts[0].startswith(("bis ", "ab ")) else "mit SZ: "
    return prefix + " und ".join(parts)


def expected_lines(task):
    name, years = task
    zone = zoneinfo.ZoneInfo(name)
    lines = []
    cache = {}
    for year in years:
        window = [y for y in range(year - 3, year + 4) if 1 <= y <= 9998]
        states = []
        for y in window:
            if y not in cache:
                cache[y] = noon_states(zone, y)
            states += cache[y]
        summer = summer_days(states)
        start = sum(len(cache[y]) for y in window if y < year)
        count = len(cache[year])
        lines.append(f"{name} {year} {summer_text(cache[year], summer[start:start + count])}")
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dump")
    parser.add_argument("folder")
    parser.add_argument("--years", nargs=2, type=int)
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    folder = args.folder if args.folder.endswith(os.sep) else args.folder + os.sep
    years = list(range(args.years[0], args.years[1] + 1)) if args.years else list(SAMPLE_YEARS)
    names = zone_names(folder)

    requests = []
    for name in names:
        # Runs of consecutive years, one request each.
        start = previous = years[0]
        for year in years[1:] + [None]:
            if year != previous + 1:
                requests.append(f"{name} {start} {previous}")
                start = year
            previous = year
    dumped = subprocess.run([args.dump, folder], input="\n".join(requests) + "\n", capture_output=True,
                            text=True, check=True).stdout.splitlines()
    with multiprocessing.Pool(args.jobs) as pool:
        expected = [line for lines in pool.map(expected_lines, [(name, years) for name in names])
                    for line in lines]

    differences = [(want, got) for want, got in zip(expected, dumped) if want != got]
    if len(expected) != len(dumped):
        differences.append((f"{len(expected)} zone years", f"{len(dumped)} lines"))
    for want, got in differences[:40]:
        print(f"zoneinfo: {want}\nprogram:  {got}")
    summer_years = sum(1 for line in expected if "SZ" in line and "keine SZ" not in line)
    print(f"{len(names)} zones, {len(years)} years each: {len(expected)} zone years "
          f"({summer_years} with summer time, {len(expected) * 365} noons) judged: "
          + (f"{len(differences)} DIFFERENCES" if differences else "all texts agree"))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
