#!/usr/bin/env python3
"""The documents of a zone typed by its longest name keep their pages.

The companion writes both styles for the database's longest zone name (32
characters in the footer where the hours stood) and a southern year (the
longest summer-time text of the heading); LibreOffice converts them, and
pdfinfo and pdftotext must find two landscape pages for small print and four
portrait pages for large print, each footer with the zone's name and each small-print heading with the
year's summer time (the en dash of Windows-1252 arriving as U+2013).

Usage: zone_pages_test.py --companion PROGRAM --fonts FONTS_CONF --work FOLDER
"""

import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import convert_with_libreoffice, run_companion, test_arguments  # noqa: E402

# name, year, latitude, longitude, options, zone, the heading's summer time
PLACES = [
    ("CORDOBA", 2026, "31.2500", "64.1100", ["--sued", "--west"], "America/Argentina/ComodRivadavia", "keine SZ"),
    ("AUCKLAND", 2026, "36.5100", "174.4600", ["--sued"], "Pacific/Auckland", "SZ bis 4.4. und ab 27.9."),
    ("BERLIN", 1990, "52.3100", "13.2400", [], "Europe/Berlin", "mit SZ: 25.3.\u201329.9."),
]
STYLES = [("small", [], 2, True), ("large", ["--grosse-schrift"], 4, False)]


def style_is_small(pages):
    """Small print states the summer time in each page's heading."""
    return pages == 2


def main():
    args = test_arguments(fonts=True)
    documents = []
    for name, year, latitude, longitude, options, zone, summer in PLACES:
        for style, style_options, pages, landscape in STYLES:
            folder = args.work / f"{name}-{style}"
            folder.mkdir()
            run_companion(args.companion, folder, name, year, latitude, longitude,
                          ["--zeitzone", zone] + options + style_options)
            rtf = args.work / f"{name}-{style}.rtf"
            (folder / f"{name}.RTF").rename(rtf)
            documents.append((rtf, zone, summer, pages, landscape))
    conversion = convert_with_libreoffice([d[0] for d in documents], "pdf", args.work, fonts=args.fonts)
    assert conversion.returncode == 0, f"LibreOffice said:\n{conversion.stdout}{conversion.stderr}"
    for rtf, zone, summer, pages, landscape in documents:
        pdf = rtf.with_suffix(".pdf")
        info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True).stdout
        found = int(re.search(r"Pages:\s+(\d+)", info)[1])
        width, height = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info).groups())
        assert found == pages, f"{rtf.name}: {found} pages, want {pages}"
        assert (width > height) == landscape, f"{rtf.name}: page {width} x {height}"
        for page in range(1, pages + 1):
            text = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), str(pdf), "-"], check=True,
                                  capture_output=True, text=True).stdout
            assert f"Zeitzone = {zone}" in text, f"{rtf.name} page {page} has no zone name"
            if style_is_small(pages):
                assert summer in text, f"{rtf.name} page {page}: no {summer!r} in the heading"
        print(f"{rtf.name}: {pages} pages, each footer with {zone}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
