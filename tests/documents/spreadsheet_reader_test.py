#!/usr/bin/env python3
"""The spreadsheet file as LibreOffice Calc reads it with German settings.

The companion writes the .csv files of two places; LibreOffice (headless,
with a profile folder of its own) imports them as a German user's Calc does
(";" between cells, UTF-8, language German) and saves them as flat ODF
spreadsheets. Read back from there: the header with its umlaut, every date
in column A as a date, the weekday beside it, and rise, set and day length
as times, equal to the text of the file; empty cells stay empty.

Usage: spreadsheet_reader_test.py --companion PROGRAM --work FOLDER
"""

import datetime
import re
import shutil
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import convert_with_libreoffice, run_companion, test_arguments  # noqa: E402

PLACES = [
    ("MÜNCHEN", "48.0814", "11.3431"),
    ("TROMSØ", "69.3900", "18.5700"),  # missing times and sets after midnight
]
YEAR = 2026
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
HEADER = ["Datum", "Wochentag", "Sonnenaufgang", "Sonnenuntergang", "Tageslänge"]
# Separator ";" (59), text in '"' (34), UTF-8 (76), from line 1, standard
# column types, German (1031).
CSV_IMPORT = "CSV:59,34,76,1,,1031"

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def attribute(element, prefix, name):
    return element.get(f"{{{NS[prefix]}}}{name}")


def cells_of(row):
    """(value type, value, text) of the five cells of a row, repeated cells
    spread and the empty ones at the end, which need not be written, added."""
    cells = []
    for cell in row.findall("table:table-cell", NS):
        kind = attribute(cell, "office", "value-type")
        value = attribute(cell, "office", "date-value") or attribute(cell, "office", "time-value")
        text = "".join(p.text or "" for p in cell.findall("text:p", NS))
        repeat = int(attribute(cell, "table", "number-columns-repeated") or 1)
        cells += [(kind, value, text)] * min(repeat, 5)
    return (cells + [(None, None, "")] * 5)[:5]


def iso_duration(hms):
    """"24:30:37" as ODF writes a time value: "PT24H30M37S"."""
    h, m, s = hms.split(":")
    return f"PT{int(h):02d}H{m}M{s}S"


def check_time(cell, text, where):
    if text == "":
        assert cell[0] is None, f"{where}: {cell} for an empty cell"
    else:
        assert cell[0] == "time" and cell[1] == iso_duration(text), f"{where}: {text} read as {cell}"


def check_place(csv_path, fods_path):
    lines = csv_path.read_bytes().decode("utf-8-sig").split("\r\n")
    assert lines[-1] == ""
    rows = ElementTree.parse(fods_path).getroot().findall(".//table:table-row", NS)
    assert [c[2] for c in cells_of(rows[0])] == HEADER, cells_of(rows[0])
    for line, row in zip(lines[1:-1], rows[1:]):
        date, weekday, rise, set_, length = line.split(";")
        cells = cells_of(row)
        day = datetime.datetime.strptime(date, "%d.%m.%Y").date()
        assert cells[0][:2] == ("date", day.isoformat()), f"{date} read as {cells[0]}"
        assert cells[1][2] == weekday == WEEKDAYS[day.weekday()], f"{date}: {cells[1]}"
        for cell, text, column in zip(cells[2:], (rise, set_, length), HEADER[2:]):
            check_time(cell, text, f"{date} {column}")
    data_rows = [r for r in rows[1:] if any(c[0] for c in cells_of(r))]
    assert len(data_rows) == len(lines) - 2 == 365, (len(data_rows), len(lines))
    return sum(1 for line in lines if ";;" in line), sum(1 for line in lines if ";24:" in line)


def main():
    args = test_arguments()
    inputs = []
    for name, latitude, longitude in PLACES:
        run_companion(args.companion, args.work, name, YEAR, latitude, longitude, file_format="csv")
        inputs.append(args.work / f"{name}.csv")

    conversion = convert_with_libreoffice(inputs, "fods", args.work, infilter=CSV_IMPORT)
    for name, _, _ in PLACES:
        fods = args.work / f"{name}.fods"
        assert fods.exists(), f"LibreOffice said:\n{conversion.stdout}{conversion.stderr}"
        gaps, after_midnight = check_place(args.work / f"{name}.csv", fods)
        print(f"{name}: 365 rows as dates and times, {gaps} rows with a missing time, "
              f"{after_midnight} sets after midnight")
        if name == "TROMSØ":
            assert gaps > 0 and after_midnight > 0, "the polar place must show both edge cases"
    shutil.rmtree(args.work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
