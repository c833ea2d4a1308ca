#!/usr/bin/python3
"""How accurate are the program's sunrise and sunset times?

Runs dump_times (the program's own solar computation) for several places and
years and compares every day with the reference of reference.py, computed
with ERFA / astropy's built-in ephemeris, for each of the program's two
conventions: its own ("wahr", the sun's centre at the true geocentric
altitude 0.002444 degrees, no refraction) and the one that almanacs and
weather services publish ("amtlich", the upper limb with standard
refraction, the centre at -0.8333 degrees; the companion's --horizont
amtlich). Last, how far the two conventions' printed times lie apart.

Usage:  tools/accuracy/compare.py BUILD/dump_times [--far] [--output FILE]
        --far adds the years 1000 and 3000 (the program accepts 1 to 9999).
Needs:  python3-astropy (Debian), works offline.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))
import reference  # noqa: E402

# name, what it means, altitude of the sun's centre in degrees (as dump_times
# reads it: rounded to single precision, as the program holds it)
CONVENTIONS = [
    ("wahr", "centre, 0.002444 deg, no refraction", 0.002444),
    ("amtlich", "upper limb with refraction, centre at -0.8333 deg", -0.8333),
]

# name, latitude (north +), longitude (east +), zone (hours east of Greenwich)
PLACES = [
    ("49N 10E", 49.0, 10.0, 1.0),
    ("0N 0E", 0.0, 0.0, 0.0),
    ("Bergen 60.4N 5.3E", 60.4, 5.3, 1.0),
    ("Kapstadt 33.9S 18.4E", -33.9, 18.4, 2.0),
    ("Berlin 52.5N 13.4E", 52.5, 13.4, 1.0),
    ("Los Angeles 34.05N 118.25W", 34.05, -118.25, -8.0),
    ("Delhi 28.6N 77.2E", 28.6, 77.2, 5.5),
]
POLAR_PLACE = ("Tromsoe 69.65N 18.96E", 69.65, 18.96, 1.0)
YEARS = [1950, 2008, 2026, 2050]
FAR_YEARS = [1000, 3000]

MATCH_LIMIT_SECONDS = 1800.0


def modified_julian_day(year, month, day):
    """Day number of a date as the program counts it: Julian calendar up to
    4 October 1582, Gregorian from then on."""
    gregorian = (year, month, day) > (1582, 10, 4)
    if month <= 2:
        year, month = year - 1, month + 12
    if gregorian:
        b = year // 400 - year // 100 + year // 4
    else:
        b = (year + 4716) // 4 - 1181
    return 365 * year - 679004 + b + int(30.6001 * (month + 1)) + day


def program_times(dump_times, latitude, longitude, zone, year, altitude=None):
    arguments = [dump_times, str(latitude), str(longitude), str(zone), str(year)]
    if altitude is not None:
        arguments.append(str(altitude))
    out = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
    days = []
    for line in out.splitlines():
        month, day, rise, set_, rise_printed, set_printed = line.split()
        days.append((int(month), int(day), float(rise), float(set_),
                     int(rise_printed), int(set_printed)))
    return days


def nearest(events, instants):
    """For each instant the nearest event and the distance in seconds."""
    index = np.clip(np.searchsorted(events, instants), 1, len(events) - 1)
    left, right = events[index - 1], events[index]
    pick = np.where(np.abs(instants - left) < np.abs(instants - right), left, right)
    return pick, (instants - pick) * 86400.0


class Comparison:
    """Differences program - reference of one place and year, in seconds."""

    def __init__(self, days, zone, year, latitude, longitude, altitude):
        self.mjd = np.array([modified_julian_day(year, m, d) for m, d, *_ in days], float)
        delta_t = reference.delta_t_seconds(year + 0.5)
        start = self.mjd[0] - 1.5 - zone / 24
        end = self.mjd[-1] + 2.5 - zone / 24
        rises, sets = reference.crossings(latitude, longitude, altitude, start, end, delta_t)
        self.unmatched = 0
        self.missing = 0
        self.absent_but_present = 0
        self.results = {}
        for name, column, printed_column, events in (("rise", 2, 4, rises), ("set", 3, 5, sets)):
            hours = np.array([row[column] for row in days])
            printed = np.array([row[printed_column] for row in days], float)
            has = ~np.isnan(hours)
            self.missing += int(np.count_nonzero(~has))
            local_day_start = self.mjd - zone / 24
            # A day the program marks without the event, on which the
            # reference has one during the local day.
            for start in local_day_start[~has]:
                if np.any((events >= start) & (events < start + 1)):
                    self.absent_but_present += 1
            exact_instant = local_day_start + hours / 24
            printed_instant = local_day_start + printed / 86400
            if len(events) == 0:
                self.unmatched += int(np.count_nonzero(has))
                continue
            match, distance = nearest(events, exact_instant[has])
            good = np.abs(distance) < MATCH_LIMIT_SECONDS
            self.unmatched += int(np.count_nonzero(~good))
            match = match[good]
            reference_seconds = (match - local_day_start[has][good]) * 86400
            self.results[name] = {
                "exact": distance[good],
                "printed": (printed_instant[has][good] - match) * 86400,
                "printed_vs_rounded": printed[has][good] - np.round(reference_seconds),
            }

    def all(self, key):
        parts = [self.results[n][key] for n in ("rise", "set") if n in self.results]
        return np.concatenate(parts) if parts else np.array([])


def summary(label, comparisons):
    printed = np.concatenate([c.all("printed") for c in comparisons])
    exact = np.concatenate([c.all("exact") for c in comparisons])
    rounded = np.concatenate([c.all("printed_vs_rounded") for c in comparisons])
    unmatched = sum(c.unmatched for c in comparisons)
    if len(printed) == 0:
        return f"{label}: no comparable days"
    shares = {k: 100.0 * np.count_nonzero(np.abs(rounded) == k) / len(rounded) for k in (0, 1, 2)}
    return (f"{label}: {len(printed)} times; printed - reference: mean {printed.mean():+.2f} s, "
            f"median |d| {np.median(np.abs(printed)):.2f} s, 95% within {np.percentile(np.abs(printed), 95):.2f} s, "
            f"worst {np.max(np.abs(printed)):.2f} s; unrounded solver - reference: "
            f"mean {exact.mean():+.2f} s, worst {np.max(np.abs(exact)):.2f} s; "
            f"printed vs correctly rounded reference: equal {shares[0]:.1f} %, "
            f"1 s off {shares[1]:.1f} %, 2 s off {shares[2]:.1f} %, worst {int(np.max(np.abs(rounded)))} s"
            + (f"; {unmatched} times without a matching reference event" if unmatched else ""))


def convention_difference(dump_times, place, year):
    """The program's printed times, "wahr" - "amtlich", in minutes: rise
    and set of the days that have both, and the length of the day."""
    name, latitude, longitude, zone = place
    own = program_times(dump_times, latitude, longitude, zone, year, CONVENTIONS[0][2])
    published = program_times(dump_times, latitude, longitude, zone, year, CONVENTIONS[1][2])
    rise = np.array([[a[4], b[4]] for a, b in zip(own, published)], float)
    set_ = np.array([[a[5], b[5]] for a, b in zip(own, published)], float)
    both = (rise >= 0).all(1) & (set_ >= 0).all(1)
    rise, set_ = rise[both] / 60, set_[both] / 60
    return {"rise": rise[:, 0] - rise[:, 1], "set": set_[:, 0] - set_[:, 1],
            "day": (set_[:, 0] - rise[:, 0]) - (set_[:, 1] - rise[:, 1])}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dump_times")
    parser.add_argument("--far", action="store_true")
    parser.add_argument("--output")
    options = parser.parse_args()

    lines = [f"Reference check: ERFA path vs astropy get_sun()->TETE: "
             f"{reference.check_against_astropy():.6f} arcsec"]
    years = YEARS + (FAR_YEARS if options.far else [])
    for convention, meaning, altitude in CONVENTIONS:
        lines.append("")
        lines.append(f"Convention {convention} ({meaning}), program - reference:")
        by_year = {}
        main_set = []
        for name, latitude, longitude, zone in PLACES + [POLAR_PLACE]:
            for year in years:
                days = program_times(options.dump_times, latitude, longitude, zone, year, altitude)
                comparison = Comparison(days, zone, year, latitude, longitude, altitude)
                lines.append(summary(f"{name} {year}", [comparison])
                             + (f"; {comparison.missing} times marked as absent, of which "
                                f"{comparison.absent_but_present} the reference has on that day"
                                if comparison.missing else ""))
                if (name, latitude, longitude, zone) != POLAR_PLACE and year in YEARS:
                    main_set.append(comparison)
                    by_year.setdefault(year, []).append(comparison)
        lines.append("")
        for year in YEARS:
            lines.append(summary(f"All places {year}", by_year[year]))
        lines.append(summary(f"ALL {convention} (places without Tromsoe, years {YEARS})", main_set))

    lines.append("")
    lines.append("Printed times wahr - amtlich, minutes, 2026 (days with both times):")
    for place in PLACES + [POLAR_PLACE]:
        difference = convention_difference(options.dump_times, place, 2026)
        text = "; ".join(f"{k}: mean {v.mean():+.2f}, from {v.min():+.2f} to {v.max():+.2f}"
                         for k, v in difference.items())
        lines.append(f"  {place[0]}: {text}")

    report = "\n".join(lines)
    print(report)
    if options.output:
        Path(options.output).write_text(report + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
