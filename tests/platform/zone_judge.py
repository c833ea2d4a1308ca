#!/usr/bin/env python3
"""Judges the program's reader of the time-zone database by Python's zoneinfo.

Python reads the same compiled zone files with its own code. For every zone
of the database (the names of tzdata.zi) both tell the offset from UT and the
saving flag at noon UT of every day of 1900, 1950, 1990, 2026 and 2100, at an
instant of 1500 (local mean time, before every zone's first change), and the
changes of 2025 to 2027 to the second (Python finds them by searching its
answers, so a change that the reader misses or invents shows). Footer rules
that the database does not use today (Jn and n days, negative and extended
rule times, permanent saving, seconds in offsets) are written as zone files
of their own and judged the same way, every six hours of 2023 to 2025.

usage: zone_judge.py ZONE_DUMP ZONEINFO_FOLDER WORK_FOLDER
"""

import datetime
import os
import struct
import subprocess
import sys
import zoneinfo

SAMPLED_YEARS = (1900, 1950, 1990, 2026, 2100)
EARLY_INSTANT = int(datetime.datetime(1500, 1, 1, 12, tzinfo=datetime.timezone.utc).timestamp())
UTC = datetime.timezone.utc

# Each footer rule as the reader gets it and as Python gets it. Python's
# zoneinfo counts a zero-based day "n" from 31 December (3.11: days before the
# year are one short), where POSIX and glibc count it from 1 January; its rule
# has n + 1 instead. A saving all year through a rule time beyond 24 h is
# judged in the unit tests, and so is a period that ends in the last second
# of December (Python 3.11 then counts the first hours of January as saving
# time, which glibc and the rule do not).
SYNTHETIC_RULES = [
    ("EST5EDT,M3.2.0,M11.1.0", None),
    ("<+0330>-3:30<+0430>,J79/24,J263/24", None),
    ("IST-1GMT0,M10.5.0,M3.5.0/1", None),
    ("<-02>2<-01>,M3.5.0/-1,M10.5.0/0", None),
    ("XXX3YYY,59/2,300/2", "XXX3YYY,60/2,301/2"),
    ("AAA-10BBB-11,J60/167,J300/-167", None),
    ("<-0330>3:30:15<+01>-1,M1.2.0,M12.3.6/23:59:59", None),
    ("AEST-10AEDT,M10.1.0,M4.1.0/3", None),
    ("<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", None),
    ("<-00>0", None),
]


def state(zone, instant):
    local = datetime.datetime.fromtimestamp(instant, tz=zone)
    return (int(local.utcoffset().total_seconds()), int(local.dst() != datetime.timedelta(0)))


def days_of(year):
    first = datetime.date(year, 1, 1).toordinal()
    last = datetime.date(year + 1, 1, 1).toordinal()
    epoch = datetime.date(1970, 1, 1).toordinal()
    return [(d - first, (d - epoch) * 86400 + 43200) for d in range(first, last)]


def changes(zone, start, end, step=3 * 3600):
    found = []
    t, before = start, state(zone, start)
    while t < end:
        nxt = min(t + step, end)
        after = state(zone, nxt)
        if after != before:
            lo, hi = t, nxt  # state(lo) == before, state(hi) != before
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if state(zone, mid) == before:
                    lo = mid
                else:
                    hi = mid
            found.append((hi, before, state(zone, hi)))
            # Search on from the change: two changes within one step are
            # found one after the other.
            t, before = hi, state(zone, hi)
            continue
        t, before = nxt, after
    return found


def expected_zone(name, zone):
    lines = [f"ZONE {name}"]
    for year in SAMPLED_YEARS:
        last = None
        for day, instant in days_of(year):
            now = state(zone, instant)
            if now != last:
                lines.append(f"D {year} {day} {now[0]} {now[1]}")
                last = now
    start = int(datetime.datetime(2025, 1, 1, tzinfo=UTC).timestamp())
    end = int(datetime.datetime(2028, 1, 1, tzinfo=UTC).timestamp()) - 1
    for instant, before, after in changes(zone, start, end):
        later = state(zone, instant + 1)
        lines.append(f"T {instant} {before[0]} {before[1]} {after[0]} {after[1]} {later[0]} {later[1]}")
    return lines


def zone_names(folder):
    names = []
    with open(os.path.join(folder, "tzdata.zi"), encoding="utf-8") as index:
        for line in index:
            words = line.split()
            if len(words) >= 2 and words[0] == "Z":
                names.append(words[1])
            elif len(words) >= 3 and words[0] == "L":
                names.append(words[2])
    return sorted(names)


def tzif_without_changes(rule):
    """A version 2 zone file with one type and no change: the footer rules."""
    counts = struct.pack(">6l", 0, 0, 0, 0, 1, 4)
    data = struct.pack(">lBB", 0, 0, 0) + b"ZZZ\0"
    header = b"TZif2" + b"\0" * 15 + counts
    return header + data + header + data + b"\n" + rule.encode() + b"\n"


def write_synthetic(folder):
    """The reader's zone files in `folder`; Python's beside them ("Python-")."""
    os.makedirs(folder, exist_ok=True)
    names = []
    with open(os.path.join(folder, "tzdata.zi"), "w", encoding="utf-8") as index:
        for number, (rule, python_rule) in enumerate(SYNTHETIC_RULES):
            name = f"Rule{number}"
            with open(os.path.join(folder, name), "wb") as f:
                f.write(tzif_without_changes(rule))
            with open(os.path.join(folder, "Python-" + name), "wb") as f:
                f.write(tzif_without_changes(python_rule or rule))
            index.write(f"Z {name} 0 - ZZZ\n")
            names.append(name)
    return names


def run_dump(dump, folder, requests):
    result = subprocess.run([dump, folder], input="\n".join(requests) + "\n", capture_output=True,
                            text=True, check=True)
    return result.stdout.splitlines()


def compare(what, expected, got):
    if expected == got:
        return 0
    import difflib
    print(f"{what}: the reader differs from zoneinfo")
    for line in list(difflib.unified_diff(expected, got, "zoneinfo", "reader", lineterm="", n=1))[:60]:
        print(line)
    return 1


def main():
    dump, folder, work = sys.argv[1], sys.argv[2], sys.argv[3]
    if not folder.endswith(os.sep):
        folder += os.sep
    names = zone_names(folder)
    expected, requests = [], []
    for name in names:
        zone = zoneinfo.ZoneInfo.no_cache(name) if not os.environ.get("PYTHONTZPATH") else zoneinfo.ZoneInfo(name)
        expected += expected_zone(name, zone)
        expected.append(f"P {EARLY_INSTANT} {state(zone, EARLY_INSTANT)[0]} {state(zone, EARLY_INSTANT)[1]}")
        requests += [name, f"AT {EARLY_INSTANT}"]
    failures = compare("database zones", expected, run_dump(dump, folder, requests))
    changes_judged = sum(1 for line in expected if line.startswith("T "))

    synthetic = os.path.join(work, "synthetic-zones") + os.sep
    expected, requests = [], []
    start = int(datetime.datetime(2023, 1, 1, tzinfo=UTC).timestamp())
    end = int(datetime.datetime(2026, 1, 1, tzinfo=UTC).timestamp())
    for name in write_synthetic(synthetic):
        with open(os.path.join(synthetic, "Python-" + name), "rb") as f:
            zone = zoneinfo.ZoneInfo.from_file(f, key=name)
        expected += expected_zone(name, zone)
        requests.append(name)
        for instant in range(start, end, 6 * 3600):
            expected.append(f"P {instant} {state(zone, instant)[0]} {state(zone, instant)[1]}")
            requests.append(f"AT {instant}")
    failures += compare("footer rules", expected, run_dump(dump, synthetic, requests))

    print(f"{len(names)} zones ({len(names) * 365 * len(SAMPLED_YEARS)} noons, {changes_judged} changes "
          f"of 2025-2027) and {len(SYNTHETIC_RULES)} footer rules judged: "
          + ("all agree" if failures == 0 else "DIFFERENCES"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
