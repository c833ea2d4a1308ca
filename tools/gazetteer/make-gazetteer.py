#!/usr/bin/python3
"""Writes DatenA/Orte.txt, the places the program finds by their name.

Run by hand from the repository root when the places should change:

    tools/gazetteer/make-gazetteer.py          # writes DatenA/Orte.txt

Debian packages it needs (not part of the program's build, so not in
scripts/packages-test.txt):

    apt-get install libtimezonemap-data libgeonames-common iso-codes tzdata

Where the pieces come from (all CC-BY-4.0 GeoNames data, except the country
names):
  - the places: GeoNames' cities15000.txt (every place of 15,000 people or
    more) and its admin1Codes.txt, as libtimezonemap-data ships them;
  - the German names of places and regions: the German catalogue of
    libgeonames-common (geonames.mo, GeoNames ids and region codes to names);
  - the German country names: iso-codes (the German iso_3166-1 catalogue).

The file is Windows-1252 with LF line ends, the program's own code page, so
the program reads it without converting. A letter that Windows-1252 lacks
("Ł" of Łódź) is written as its nearest Windows-1252 letter ("L"); names in
other scripts are left out. Sections, each a line "=<name>", then its lines,
fields separated by tabs:

  =Länder      code, German name
  =Regionen    country code.region code, name (German where known)
  =Zeitzonen   the zone's database name; the places refer to it by number
               (0 for the first line of the section)
  =Orte        name (German where known), latitude, longitude (in
               ten-thousandths of a degree, north and east positive), zone number, country code,
               region code, population, then the other names to match,
               separated by "|"

An alternate name is kept only where it would match differently from the
names before it (case, accents and punctuation aside), so the file holds
each way of writing a name once.
"""

import gettext
import json
import re
import sys
import unicodedata
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
OUTPUT = REPOSITORY / "DatenA" / "Orte.txt"
GEONAMES_FOLDER = Path("/usr/share/libtimezonemap/ui")
GERMAN_NAMES = "/usr/share/locale/de/LC_MESSAGES/geonames.mo"
COUNTRY_CODES = "/usr/share/iso-codes/json/iso_3166-1.json"
COUNTRY_NAMES = "/usr/share/locale/de/LC_MESSAGES/iso_3166-1.mo"
ZONE_NAMES = "/usr/share/zoneinfo/tzdata.zi"

# Letters without a decomposition whose nearest Windows-1252 letter is plain.
NEAREST = {"Ł": "L", "ł": "l", "Đ": "D", "đ": "d", "ı": "i", "Ħ": "H", "ħ": "h",
           "ŀ": "l", "Ŀ": "L", "ſ": "s", "ŧ": "t", "Ŧ": "T", "ƒ": "f",
           "ʻ": "'", "ʼ": "'", "’": "'", "‘": "'", "ʿ": "'", "ʾ": "'", "–": "-"}

# Names GeoNames and the German catalogues give for countries that are also
# known shorter in German.
COUNTRY_OVERRIDES = {"XK": "Kosovo"}


def to_cp1252(text):
    """The text in Windows-1252, each missing letter as its nearest one; None
    for a text with letters of another script."""
    out = []
    for ch in text:
        try:
            ch.encode("cp1252")
            out.append(ch)
            continue
        except UnicodeEncodeError:
            pass
        if ch in NEAREST:
            out.append(NEAREST[ch])
            continue
        base = "".join(c for c in unicodedata.normalize("NFKD", ch)
                       if not unicodedata.combining(c))
        try:
            base.encode("cp1252")
        except UnicodeEncodeError:
            return None
        if not base:
            return None
        out.append(base)
    result = "".join(out)
    if "\t" in result or "|" in result or "\n" in result:
        return None
    return result


# Places of this many people or more keep every alternate name in Latin script.
ALL_NAMES_FROM = 100000

TOWN_WORDS = re.compile(r"(Lungsod ng|Gorad|Horad|Miasto|Ciudad de|Comune di|Municipio de|"
                        r"Kota|Cidade de|City of|Stadt|Bandar|Kabupaten) ")

FOLD = {"ß": "ss", "æ": "ae", "œ": "oe", "ø": "o", "þ": "th", "ð": "d"}


def match_key(text):
    """What the program compares: letters and digits without accents, in
    lower case, words separated by one blank (the program's own rule)."""
    out = []
    for ch in text.lower():
        ch = FOLD.get(ch, ch)
        ch = "".join(c for c in unicodedata.normalize("NFKD", ch)
                     if not unicodedata.combining(c))
        for c in ch:
            if c.isalnum():
                out.append(c)
            elif c == "'":
                continue
            else:
                out.append(" ")
    return " ".join("".join(out).split())


def ten_thousandths(degrees):
    """Decimal degrees as a whole number of ten-thousandths of a degree (11 m)."""
    return str(round(float(degrees) * 10000))


def main():
    german = gettext.GNUTranslations(open(GERMAN_NAMES, "rb"))._catalog
    country_german = gettext.GNUTranslations(open(COUNTRY_NAMES, "rb"))._catalog
    zones_known = set()
    for line in open(ZONE_NAMES, encoding="utf-8"):
        parts = line.split()
        if parts and parts[0] == "Z":
            zones_known.add(parts[1])
        elif parts and parts[0] == "L":
            zones_known.add(parts[2])

    countries = {}
    for entry in json.load(open(COUNTRY_CODES, encoding="utf-8"))["3166-1"]:
        name = entry.get("common_name", entry["name"])
        countries[entry["alpha_2"]] = country_german.get(name, name)
    countries.update(COUNTRY_OVERRIDES)

    regions = {}
    for line in open(GEONAMES_FOLDER / "admin1Codes.txt", encoding="utf-8"):
        code, name, ascii_name, _ = line.rstrip("\n").split("\t")
        shown = to_cp1252(german.get(code, name)) or to_cp1252(ascii_name)
        regions[code] = shown

    places = []
    for line in open(GEONAMES_FOLDER / "cities15000.txt", encoding="utf-8"):
        f = line.rstrip("\n").split("\t")
        geoname_id, name, ascii_name, alternates = f[0], f[1], f[2], f[3]
        latitude, longitude, country, admin1 = f[4], f[5], f[8], f[10]
        population, zone = int(f[14]), f[17]
        if zone not in zones_known:
            sys.exit(f"zone {zone} of {name} is not in {ZONE_NAMES}")
        if country not in countries:
            sys.exit(f"country {country} of {name} has no German name")
        shown = to_cp1252(german.get(geoname_id, "")) or to_cp1252(name) or ascii_name
        keys = {match_key(shown)}
        others = []
        for candidate in [name, ascii_name] + alternates.split(","):
            candidate = to_cp1252(candidate.strip()) if candidate.strip() else None
            if not candidate:
                continue
            key = match_key(candidate)
            # Codes of airports and the like ("CGN") are not names of the place;
            # names all in lower case are GeoNames' romanisations of other
            # scripts ("li ma"), names with a word for "town" before the name
            # ("Lungsod ng Lima") no one types.
            if (not key or key in keys or (candidate.isupper() and len(candidate) <= 4)
                    or candidate.islower() or TOWN_WORDS.match(candidate)):
                continue
            # A smaller place keeps only its names and their short forms
            # ("Frankfurt" of "Frankfurt (Oder)"): the other languages' names
            # of a town are rarely typed, and they would double the file.
            if (population < ALL_NAMES_FROM and candidate not in (name, ascii_name)
                    and not any(k.startswith(key + " ") for k in keys)):
                continue
            keys.add(key)
            others.append(candidate)
        places.append((shown, latitude, longitude, zone, country, admin1, population, others))

    places.sort(key=lambda p: (-p[6], p[0]))
    zones = sorted({p[3] for p in places})
    zone_number = {z: i for i, z in enumerate(zones)}
    used_regions = sorted({f"{p[4]}.{p[5]}" for p in places if f"{p[4]}.{p[5]}" in regions})
    used_countries = sorted({p[4] for p in places})

    lines = ["# Orte mit 15000 Einwohnern oder mehr, aus GeoNames (www.geonames.org, CC-BY-4.0);",
             "# deutsche Ländernamen aus iso-codes. Erzeugt von tools/gazetteer/make-gazetteer.py.",
             "=Länder"]
    lines += [f"{c}\t{to_cp1252(countries[c])}" for c in used_countries]
    lines.append("=Regionen")
    lines += [f"{r}\t{regions[r]}" for r in used_regions]
    lines.append("=Zeitzonen")
    lines += zones
    lines.append("=Orte")
    for shown, latitude, longitude, zone, country, admin1, population, others in places:
        lines.append("\t".join([shown, ten_thousandths(latitude), ten_thousandths(longitude),
                                str(zone_number[zone]), country,
                                admin1, str(population), "|".join(others)]))
    OUTPUT.write_bytes(("\n".join(lines) + "\n").encode("cp1252"))
    print(f"{OUTPUT}: {len(places)} places, {OUTPUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()
