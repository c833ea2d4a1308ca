#!/usr/bin/env python3
"""Judges every row of zone years with a jump across the date line by
Python's zoneinfo: the companion writes each year as a calendar file (the UT
instant of every printed time) and as CSV (the rows), and zoneinfo, reading
the same database with its own code, says which local date and clock time
each instant has there.

- Every event stands on its own row: its instant, in the zone's clocks, is
  the row's date at the printed clock time.
- A date that the zone's clocks skipped has no times; every other date has
  both (none of the places has polar days), each event once. A date they
  showed twice (a jump back across the date line) has its row's events and
  those of its other showing, which its row has no room for (SA2, SU2).
- Successive rises (and sets) are a day apart in UT, so no day is doubled or
  shifted, the skipped ones included: the sun rose on them too, on the
  clocks' date before or after.
- The CSV's day length is the time from the rise's instant to the set's.
- In the all-day calendar (--ganztags) the skipped date, and only it, is
  named so: "Datum entfällt (Datumsgrenze)".

usage: zone_days_judge.py --companion PROGRAM --work FOLDER
"""

import datetime
import re
import sys
import zoneinfo
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import run_companion, test_arguments  # noqa: E402

UTC = datetime.timezone.utc

# place, year, latitude, longitude (60er), hemisphere options, zone, the
# date its clocks skipped (zoneinfo must find the same)
YEARS = [
    ("APIA", 2011, "13.5000", "171.4400", ["--sued", "--west"], "Pacific/Apia", "2011-12-30"),
    ("APIA", 2012, "13.5000", "171.4400", ["--sued", "--west"], "Pacific/Apia", None),
    ("KWAJALEIN", 1993, "9.0500", "167.2000", [], "Pacific/Kwajalein", "1993-08-21"),
    ("MANILA", 1844, "14.3500", "120.5800", [], "Asia/Manila", "1844-12-31"),
    ("KIRITIMATI", 1994, "1.5200", "157.2000", ["--west"], "Pacific/Kiritimati", "1994-12-31"),
    ("FAKAOFO", 2011, "9.2200", "171.1400", ["--sued", "--west"], "Pacific/Fakaofo", "2011-12-30"),
    # The clocks went from +2 to +3 at noon of 15.1.2000, between rise and set.
    ("KHARTOUM", 2000, "15.3600", "32.3200", [], "Africa/Khartoum", None),
    # Dates the clocks showed twice, each time on the date line's other side.
    ("SITKA", 1867, "57.0300", "135.2000", ["--west"], "America/Sitka", None),
    ("KWAJALEIN", 1969, "9.0500", "167.2000", [], "Pacific/Kwajalein", None),
    ("APIA", 1892, "13.5000", "171.4400", ["--sued", "--west"], "Pacific/Apia", None),
    ("PAGO PAGO", 1892, "14.1600", "170.4200", ["--sued", "--west"], "Pacific/Pago_Pago", None),
    ("RAROTONGA", 1899, "21.1200", "159.4600", ["--sued", "--west"], "Pacific/Rarotonga", None),
]

# Rises and sets a day apart: the day's change of either is a few minutes
# at these latitudes.
GREATEST_DAILY_CHANGE = 600


def events(ics_text):
    """(date, kind) -> (UT instant, printed seconds of the day) of a calendar file."""
    unfolded = re.sub(r"\r\n[ \t]", "", ics_text)
    found = {}
    for block in unfolded.split("BEGIN:VEVENT")[1:]:
        uid = re.search(r"^UID:(\d{8})-(SA2?|SU2?)-", block, re.M)
        start = re.search(r"^DTSTART:(\d{8}T\d{6})Z", block, re.M)
        summary = re.search(r"^SUMMARY:\S+ (\d+):(\d\d):(\d\d)", block, re.M)
        key = (datetime.datetime.strptime(uid.group(1), "%Y%m%d").date(), uid.group(2))
        assert key not in found, f"{key}: two events"
        instant = datetime.datetime.strptime(start.group(1), "%Y%m%dT%H%M%S").replace(tzinfo=UTC)
        h, m, s = (int(x) for x in summary.groups())
        found[key] = (instant, h * 3600 + m * 60 + s)
    return found


def csv_rows(text):
    rows = {}
    for line in text.lstrip("\ufeff").splitlines()[1:]:
        date, _, rise, set_, length = line.split(";")
        rows[datetime.datetime.strptime(date, "%d.%m.%Y").date()] = (rise, set_, length)
    return rows


def seconds_of(text):
    h, m, s = (int(x) for x in text.split(":"))
    return h * 3600 + m * 60 + s


def skipped_dates(zone, year):
    """The dates of the year on which the zone's clocks never stood."""
    shown = set()
    t = datetime.datetime(year - 1, 12, 30, tzinfo=UTC)
    end = datetime.datetime(year + 1, 1, 2, tzinfo=UTC)
    while t < end:
        shown.add(t.astimezone(zone).date())
        t += datetime.timedelta(minutes=30)
    first, last = datetime.date(year, 1, 1), datetime.date(year, 12, 31)
    return {first + datetime.timedelta(days=i) for i in range((last - first).days + 1)} - shown


def doubled_dates(zone, year):
    """The dates of the year that the zone's clocks showed twice: in two
    stretches apart, or for more than a day and a half."""
    step = datetime.timedelta(minutes=30)
    shown = {}
    t = datetime.datetime(year - 1, 12, 30, tzinfo=UTC)
    end = datetime.datetime(year + 1, 1, 2, tzinfo=UTC)
    while t < end:
        shown.setdefault(t.astimezone(zone).date(), []).append(t)
        t += step
    return {date for date, times in shown.items() if date.year == year
            and (len(times) * step > datetime.timedelta(hours=36)
                 or any(b - a > step for a, b in zip(times, times[1:])))}


def judge_year(companion, work, place, year, latitude, longitude, options, zone_name, skipped_date):
    folder = work / f"{place}-{year}"
    folder.mkdir(parents=True)
    options = options + ["--zeitzone", zone_name]
    run_companion(companion, folder, place, year, latitude, longitude, options, "ics")
    run_companion(companion, folder, place, year, latitude, longitude, options, "csv")
    found = events((folder / f"{place}.ics").read_text(encoding="utf-8"))
    rows = csv_rows((folder / f"{place}.csv").read_text(encoding="utf-8"))
    zone = zoneinfo.ZoneInfo(zone_name)
    skipped = skipped_dates(zone, year)
    what = f"{zone_name} {year}"
    assert {str(d) for d in skipped} == ({skipped_date} if skipped_date else set()), f"{what}: skipped {skipped}"

    for (date, kind), (instant, printed) in found.items():
        local = instant.astimezone(zone)
        assert local.date() == date, f"{what} {date} {kind}: the instant is {local} there"
        clock = local.hour * 3600 + local.minute * 60 + local.second
        assert clock == printed, f"{what} {date} {kind}: printed {printed} s, the clocks showed {clock} s"

    doubled = doubled_dates(zone, year)
    again = sorted(d for d, k in found if k in ("SA2", "SU2"))
    assert set(again) <= doubled, f"{what}: events of a second showing on {again}, doubled {doubled}"
    for date, (rise, set_, length) in sorted(rows.items()):
        if date in doubled:
            # Its row holds what of its first or its second showing fits.
            assert {k for d, k in found if d == date} <= {"SA", "SU", "SA2", "SU2"}
            continue
        if date in skipped:
            assert (rise, set_, length) == ("", "", ""), f"{what} {date}: skipped, yet {rise} {set_}"
            assert (date, "SA") not in found and (date, "SU") not in found, f"{what} {date}: an event"
            continue
        assert (date, "SA") in found and (date, "SU") in found, f"{what} {date}: {rise} {set_}"
        assert seconds_of(rise) == found[(date, "SA")][1] and seconds_of(set_) == found[(date, "SU")][1]
        between = (found[(date, "SU")][0] - found[(date, "SA")][0]).total_seconds()
        assert seconds_of(length) == between, f"{what} {date}: day length {length}, instants {between} s apart"

    for kind in ("SA", "SU"):
        instants = sorted(instant for (_, k), (instant, _) in found.items() if k.startswith(kind))
        for before, after in zip(instants, instants[1:]):
            gap = (after - before).total_seconds()
            assert abs(gap - 86400) <= GREATEST_DAILY_CHANGE, f"{what} {kind}: {before} then {after}"

    all_day = folder / "ganztags"
    all_day.mkdir()
    run_companion(companion, all_day, place, year, latitude, longitude, options + ["--ganztags"], "ics")
    unfolded = re.sub(r"\r\n[ \t]", "", (all_day / f"{place}.ics").read_text(encoding="utf-8"))
    titles = {}
    for block in unfolded.split("BEGIN:VEVENT")[1:]:
        start = re.search(r"^DTSTART;VALUE=DATE:(\d{8})", block, re.M).group(1)
        titles[datetime.datetime.strptime(start, "%Y%m%d").date()] = re.search(r"^SUMMARY:(.*)$", block, re.M).group(1)
    assert len(titles) == len(rows), f"{what}: {len(titles)} all-day events, {len(rows)} rows"
    for date, title in sorted(titles.items()):
        want_skipped = date in skipped
        assert (title == "Datum entfällt (Datumsgrenze)") == want_skipped, f"{what} {date}: all day {title!r}"
    print(f"{what}: {len(rows)} rows, skipped {sorted(str(d) for d in skipped)}, "
          f"doubled {sorted(str(d) for d in doubled)}, {len(found)} events agree")


def main():
    args = test_arguments()
    for year in YEARS:
        judge_year(args.companion, args.work, *year)
    return 0


if __name__ == "__main__":
    sys.exit(main())
