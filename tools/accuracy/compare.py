#!/usr/bin/python3
"""How accurate are the program's sunrise and sunset times, and are they all there?

Runs dump_times (the program's own solar computation, the times the year
table prints) for places in three latitude bands and several years and
compares every day with the reference of reference.py, computed with ERFA /
astropy's built-in ephemeris, for each of the program's two conventions: its
own ("wahr", the sun's centre at the true geocentric altitude 0.002444
degrees, no refraction) and the one that almanacs and weather services
publish ("amtlich", the upper limb with standard refraction, the centre at
-0.8333 degrees; the companion's --horizont amtlich). Every reference
crossing of a year's local days that no printed time stands for is counted
as missing from the table, apart from the second crossing of one kind on a
local day whose row shows the other. Last, how far the two conventions'
printed times lie apart.

Usage:  tools/accuracy/compare.py BUILD/dump_times [--far] [--output FILE] [--texts]
        --far adds the years 1000 and 3000 (the program accepts 1 to 9999).
        --texts writes the figures by latitude band and convention, and the
        drift of the mean by year, into the places that tell them: the help
        DatenA/Info.txt, README.md and the four man pages (packaging/linux/man),
        so that all say the same.
Needs:  python3-astropy and python3-erfa (Debian; run it with /usr/bin/python3),
        works offline, takes a few minutes.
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
    ("Kapstadt 33.9S 18.4E", -33.9, 18.4, 2.0),
    ("Berlin 52.5N 13.4E", 52.5, 13.4, 1.0),
    ("Los Angeles 34.05N 118.25W", 34.05, -118.25, -8.0),
    ("Delhi 28.6N 77.2E", 28.6, 77.2, 5.5),
    ("Sydney 33.87S 151.21E", -33.87, 151.21, 10.0),
    ("Quito 0.18S 78.47W", -0.1807, -78.4678, -5.0),
]
# Between 60 degrees and the polar circles: every day has both times.
HIGH_PLACES = [
    ("Bergen 60.4N 5.3E", 60.4, 5.3, 1.0),
    ("Reykjavik 64.15N 21.94W", 64.1466, -21.9426, 0.0),
    ("Rovaniemi 66.50N 25.73E", 66.5039, 25.7294, 2.0),
]
# Beyond the polar circles: polar day and night, and the days between.
POLAR_PLACES = [
    ("Tromsoe 69.65N 18.96E", 69.6492, 18.9553, 1.0),
    ("Utqiagvik 71.29N 156.79W", 71.2906, -156.7886, -9.0),
    ("Longyearbyen 78.22N 15.63E", 78.2232, 15.6267, 1.0),
    ("Rothera 67.57S 68.13W", -67.5681, -68.13, -3.0),
    ("Halley 75.58S 26.66W", -75.58, -26.66, 0.0),
    ("McMurdo 77.85S 166.67E", -77.85, 166.67, 12.0),
]
YEARS = [1800, 1900, 1950, 2008, 2026, 2050, 2100, 2200]
FAR_YEARS = [1000, 3000]

# A reference crossing with no printed time nearer than this is missing
# from the table (the worst printed time near the polar edges is about 90 s
# off; two crossings of one kind lie hours apart).
MISSING_LIMIT_SECONDS = 600.0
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
        # Half-minute steps: a polar edge's day of a few minutes is found too.
        rises, sets = reference.crossings(latitude, longitude, altitude, start, end, delta_t, 0.5)
        self.unmatched = 0
        self.missing = 0
        self.crossings = 0
        self.lost = 0
        self.second_of_day = 0
        self.results = {}
        year_start = self.mjd[0] - zone / 24
        year_end = self.mjd[-1] + 1 - zone / 24
        for name, column, printed_column, events in (("rise", 2, 4, rises), ("set", 3, 5, sets)):
            hours = np.array([row[column] for row in days])
            printed = np.array([row[printed_column] for row in days], float)
            # A time the table cannot print (a rise before midnight) is absent.
            has = ~np.isnan(hours) & (printed >= 0)
            self.missing += int(np.count_nonzero(~has))
            local_day_start = self.mjd - zone / 24
            # Every crossing of the year's local days that no printed time
            # stands for, wherever its row: lost, or the second crossing of
            # one kind on its day, where the day's row shows the other.
            shown = (local_day_start + printed / 86400)[has]
            for event in events[(events >= year_start) & (events < year_end)]:
                self.crossings += 1
                if len(shown) and np.min(np.abs(shown - event)) * 86400 <= MISSING_LIMIT_SECONDS:
                    continue
                day_start = year_start + np.floor(event - year_start)
                if np.any((shown >= day_start) & (shown < day_start + 1)):
                    self.second_of_day += 1
                else:
                    self.lost += 1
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
    crossings = sum(c.crossings for c in comparisons)
    lost = sum(c.lost for c in comparisons)
    second = sum(c.second_of_day for c in comparisons)
    if len(printed) == 0:
        return f"{label}: no comparable days"
    shares = {k: 100.0 * np.count_nonzero(np.abs(rounded) == k) / len(rounded) for k in (0, 1, 2)}
    return (f"{label}: {len(printed)} times; printed - reference: mean {printed.mean():+.2f} s, "
            f"median |d| {np.median(np.abs(printed)):.2f} s, 95% within {np.percentile(np.abs(printed), 95):.2f} s, "
            f"worst {np.max(np.abs(printed)):.2f} s; unrounded solver - reference: "
            f"mean {exact.mean():+.2f} s, worst {np.max(np.abs(exact)):.2f} s; "
            f"printed vs correctly rounded reference: equal {shares[0]:.1f} %, "
            f"1 s off {shares[1]:.1f} %, 2 s off {shares[2]:.1f} %, worst {int(np.max(np.abs(rounded)))} s"
            + (f"; {unmatched} times without a matching reference event" if unmatched else "")
            + (f"; of {crossings} reference crossings {lost} missing from the table, {second} more "
               f"the second of one kind on their local day" if lost or second else ""))


def figures(comparisons):
    """Mean, 95th percentile of |d| and worst |d| of printed - reference, s."""
    printed = np.concatenate([c.all("printed") for c in comparisons])
    return {"mean": printed.mean(), "p95": np.percentile(np.abs(printed), 95),
            "worst": np.max(np.abs(printed)), "count": len(printed)}


# ---- The texts that tell the figures (--texts) -------------------------

REPOSITORY = Path(__file__).resolve().parents[2]
# A blank that a line is never broken at (between a number and its unit).
KEEP = "\u00a0"
BAND_NAMES = {
    "en": ["below 60\u00b0", "60\u00b0 to the polar circles", "beyond the polar circles"],
    "de": ["bis 60 Grad Breite", "von 60 Grad bis zu den Polarkreisen", "jenseits der Polarkreise"],
}
# The README's table names the places of each band and what each convention is.
README_BANDS = ["below 60\u00b0 (8 places)", "60\u00b0 to the polar circles (Bergen, Reykjav\u00edk, Rovaniemi)",
                "beyond (Troms\u00f8, Utqia\u0121vik, Longyearbyen, Rothera, Halley, McMurdo)"]
README_CONVENTIONS = ["own (`wahr`, centre at 0.002444\u00b0)", "published (`amtlich`, centre at \u22120.8333\u00b0)"]
CONVENTION_NAMES = {"en": ["own convention (wahr)", "published (amtlich)"], "de": ["wahrer Horizont", "amtlich"]}


def seconds_text(value, language, sign=False, digits=1):
    """"+1.1 s", "2.6 s", "107 s"; German with a decimal comma."""
    if not sign and abs(value) >= 100:
        digits = 0
    text = f"{value:+.{digits}f}" if sign else f"{value:.{digits}f}"
    if language == "de":
        text = text.replace(".", ",")
    return text + KEEP + "s"


def drift_sentence(drift, language):
    """The drift of the mean below 60 degrees, own convention, by year."""
    chosen = [year for year in (1800, 2026, 2100, 2200) if year in drift]
    parts = [f"{seconds_text(drift[year], language, True, 2)} in {year}" for year in chosen]
    if language == "de":
        return ("Das Mittel wandert mit dem Jahr (unter 60 Grad, wahrer Horizont): "
                + ", ".join(parts[:-1]) + " und " + parts[-1] + ".")
    return ("The mean drifts with the year (below 60\u00b0, own convention): "
            + ", ".join(parts[:-1]) + " and " + parts[-1] + ".")


def band_line(band, language):
    """One band's figures: each convention's mean, 95 % bound and worst."""
    if language == "de":
        return ", ".join(f"{CONVENTION_NAMES['de'][i]} {seconds_text(f['mean'], 'de', True, 2)} "
                         f"({seconds_text(f['p95'], 'de')}, {seconds_text(f['worst'], 'de')})"
                         for i, f in enumerate(band))
    return "; ".join(f"{CONVENTION_NAMES['en'][i]} {seconds_text(f['mean'], 'en', True, 2)} "
                     f"({seconds_text(f['p95'], 'en')}, {seconds_text(f['worst'], 'en')})"
                     for i, f in enumerate(band))


INTRODUCTION = {
    "de": ("Verglichen mit den IAU-Routinen ERFA (jeder Tag von 8 Jahren 1800 bis 2200, "
           "17 Orte von 78 Grad s\u00fcd bis 78 nord) liegen die Zeiten im Mittel so viel "
           "sp\u00e4ter (in Klammern: 95 von 100 h\u00f6chstens; die gr\u00f6\u00dfte):"),
    "en": ("Compared with ERFA (the IAU's routines) computing the same convention, every day of "
           "8 years from 1800 to 2200 at 17 places from 78\u00b0 S to 78\u00b0 N (tools/accuracy), "
           "the printed times are late by this much on average (in brackets: how far 95 in 100 "
           "lie off at most; the worst):"),
}


def wrap(text, width, indent=""):
    words, lines, line = text.split(" "), [], ""
    for word in words:
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = indent + word
        else:
            line = (line + " " + word) if line else word
    return [part.replace(KEEP, " ") for part in lines + [line]]


def info_block(bands, drift):
    """The help's paragraph (Windows-1252, CRLF, lines of at most 72)."""
    lines = wrap(INTRODUCTION["de"], 72)
    for band, name in zip(bands, BAND_NAMES["de"]):
        lines += wrap(f"- {name}: {band_line(band, 'de')};", 72, "  ")
    lines[-1] = lines[-1][:-1] + "."
    lines += wrap(drift_sentence(drift, "de"), 72)
    return "".join(line + "\r\n" for line in lines)


def readme_block(bands, drift):
    lines = ["| latitude | convention | mean | 95 % within | worst |", "|---|---|---|---|---|"]
    for b, (band, name) in enumerate(zip(bands, README_BANDS)):
        for i, f in enumerate(band):
            cells = [name if i == 0 else "", README_CONVENTIONS[i] if b == 0 else ["own", "published"][i],
                     seconds_text(f["mean"], "en", True, 2), seconds_text(f["p95"], "en"),
                     seconds_text(f["worst"], "en")]
            lines.append("| " + " | ".join(cells).replace(KEEP, " ") + " |")
    return "\n".join(lines) + "\n\n" + "\n".join(wrap(drift_sentence(drift, "en"), 76)) + "\n"


def roff(text):
    """A line of text for a man page: its umlauts, degree signs and minus
    signs as groff writes them, and no break between a number and its unit."""
    for plain, escaped in (("\u00e4", "\\(:a"), ("\u00f6", "\\(:o"), ("\u00fc", "\\(:u"), ("\u00df", "\\(ss"),
                           ("\u00b0", "\\(de"), ("-", "\\-"), (KEEP, "\\ ")):
        text = text.replace(plain, escaped)
    return text


def man_block(bands, drift, language):
    lines = [".SH GENAUIGKEIT" if language == "de" else ".SH ACCURACY", roff(INTRODUCTION[language])]
    for band, name in zip(bands, BAND_NAMES[language]):
        lines += [f'.IP "{roff(name)}"', roff(band_line(band, language))]
    lines += [".PP", roff(drift_sentence(drift, language))]
    return "\n".join(lines) + "\n"


def replace_between(path, begin, end, block, encoding="utf-8"):
    """Replaces what lies between the line `begin` and the line `end`."""
    text = path.read_bytes().decode(encoding)
    start = text.index(begin) + len(begin)
    stop = text.index(end, start)
    path.write_bytes((text[:start] + block + text[stop:]).encode(encoding))


def write_texts(bands, drift):
    replace_between(REPOSITORY / "DatenA" / "Info.txt", "WIE GENAU SIND DIE ZEITEN?\r\n--------------------------\r\n\r\n",
                    "Mit den Minuten amtlicher", info_block(bands, drift), "cp1252")
    replace_between(REPOSITORY / "README.md", "<!-- accuracy figures: tools/accuracy/compare.py --texts -->\n",
                    "<!-- end of the accuracy figures -->", readme_block(bands, drift))
    for language, folder in (("en", ""), ("de", "de")):
        for page in ("varerazezidedev.1", "varerazezidedev-tabelle.1"):
            replace_between(REPOSITORY / "packaging" / "linux" / "man" / folder / page,
                            '.\\" accuracy figures: tools/accuracy/compare.py --texts\n',
                            '.\\" end of the accuracy figures', man_block(bands, drift, language))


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
    parser.add_argument("--texts", action="store_true")
    options = parser.parse_args()

    lines = [f"Reference check: ERFA path vs astropy get_sun()->TETE: "
             f"{reference.check_against_astropy():.6f} arcsec"]
    years = YEARS + (FAR_YEARS if options.far else [])
    bands = [("below 60 deg", PLACES), ("60 deg to the polar circles", HIGH_PLACES),
             ("beyond the polar circles", POLAR_PLACES)]
    band_figures = [[None, None] for _ in bands]
    drift = {}
    for index, (convention, meaning, altitude) in enumerate(CONVENTIONS):
        lines.append("")
        lines.append(f"Convention {convention} ({meaning}), program - reference:")
        band_sets = {}
        for band, places in bands:
            for name, latitude, longitude, zone in places:
                for year in years:
                    days = program_times(options.dump_times, latitude, longitude, zone, year, altitude)
                    comparison = Comparison(days, zone, year, latitude, longitude, altitude)
                    lines.append(summary(f"{name} {year}", [comparison]))
                    if year in YEARS:
                        band_sets.setdefault(band, []).append(comparison)
                    if index == 0 and places is PLACES:
                        drift.setdefault(year, []).append(comparison)
        lines.append("")
        for b, (band, _) in enumerate(bands):
            lines.append(summary(f"ALL {convention} {band}, years {YEARS}", band_sets[band]))
            band_figures[b][index] = figures(band_sets[band])
    drift = {year: figures(comparisons)["mean"] for year, comparisons in drift.items()}
    lines.append("")
    lines.append(drift_sentence(drift, "en"))

    lines.append("")
    lines.append("Printed times wahr - amtlich, minutes, 2026 (days with both times):")
    for place in PLACES + HIGH_PLACES + POLAR_PLACES[:1]:
        difference = convention_difference(options.dump_times, place, 2026)
        text = "; ".join(f"{k}: mean {v.mean():+.2f}, from {v.min():+.2f} to {v.max():+.2f}"
                         for k, v in difference.items())
        lines.append(f"  {place[0]}: {text}")

    report = "\n".join(lines)
    print(report)
    if options.output:
        Path(options.output).write_text(report + "\n", encoding="utf-8")
    if options.texts:
        write_texts(band_figures, drift)


if __name__ == "__main__":
    main()
