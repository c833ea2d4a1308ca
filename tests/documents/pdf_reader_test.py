#!/usr/bin/env python3
"""The PDF of the year table as independent readers see it.

The companion writes the RTF and the PDF of the same entries, for Berlin,
Reykjavik (zone 0 without summer time, rises from 10 h on), Tromsø (polar
days and nights), Munich in 1500, a place of 34 characters (whose
small-print heading LibreOffice breaks into two lines) and one of 35 wide
letters in the published convention, in both styles. LibreOffice
(headless, a profile folder of its own, the package's fonts) prints the
RTF as PDF. Then: qpdf finds no fault or warning; pdfinfo counts the pages
and their A4 paper and reads the title; pdffonts names the two standard
faces in WinAnsiEncoding; pdftotext -layout reads, page by page, every line
of the RTF's page as LibreOffice prints it, in the same order, from our PDF,
and -bbox finds every day row as far below the first as LibreOffice sets
it; Ghostscript's bbox device finds no ink in the margins; plain pdftotext
keeps the polar marks apart from the day numbers; and poppler (pdftoppm)
and MuPDF (mutool draw) render every page without a word on stderr. The first page of each PDF, ours and LibreOffice's, stays
in the work folder as a picture to look at.

Usage: pdf_reader_test.py --companion PROGRAM --fonts FONTS_CONF --work FOLDER
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
from companion_runs import convert_with_libreoffice, test_arguments  # noqa: E402

PLACES = {
    "berlin": ["--ortsname", "BERLIN", "--jahr", "2026", "--breitengrad", "52.3100",
               "--laengengrad", "13.2400"],
    "reykjavik": ["--ortsname", "REYKJAVIK", "--jahr", "2026", "--breitengrad", "64.0800",
                  "--laengengrad", "21.5600", "--west", "--zeitzone", "0", "--ohne-sommerzeit"],
    "tromso": ["--ortsname", "TROMSØ", "--jahr", "2026", "--breitengrad", "69.3900",
               "--laengengrad", "18.5700"],
    "munich-1500": ["--ortsname", "MÜNCHEN", "--jahr", "1500", "--breitengrad", "48.0814",
                    "--laengengrad", "11.3431"],
    "long-name": ["--ortsname", "ST. GOARSHAUSEN AM RHEIN (LORELEY)", "--jahr", "2026",
                  "--breitengrad", "50.0900", "--laengengrad", "7.4300"],
    # 35 characters, the longest name, of the widest letters: wider than a
    # large-print page at the place's 18 points.
    "wide-name": ["--ortsname", "WÜSTENWALDWIESE WÖRMLITZ (WESTWALD)", "--jahr", "2026",
                  "--breitengrad", "51.2900", "--laengengrad", "11.5800", "--horizont", "amtlich"],
}
# The headings that LibreOffice breaks into two lines: the PDF sets them
# smaller, on one line, so their pages are compared word by word, in order.
BROKEN_HEADINGS = {"long-name-small", "wide-name-small", "wide-name-large"}
# Of those, the small-print RTFs push LibreOffice's footer onto a third
# page; the PDF keeps its two pages. They are compared over the whole
# document.
RTF_OVERFLOWS = {"long-name-small", "wide-name-small"}
STYLES = {"small": ([], 2, True), "large": (["--grosse-schrift"], 4, False)}
# The margins of the RTF's pages in points (twips / 20): left, right, top,
# bottom. No ink of the PDF lies in them.
MARGINS = {True: (341 / 20, 794 / 20, 567 / 20, 567 / 20),
           False: (681 / 20, 681 / 20, 738 / 20, 851 / 20)}
# What this MuPDF says on every start, whatever it draws: it was built
# without colour management. Nothing about the file.
MUPDF_BUILD_NOTE = "warning: ICC support is not available"


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=120, **kwargs)


def document(companion, arguments, folder, ending):
    """Runs the companion into a fresh folder; the one file it saved."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    result = subprocess.run([companion] + arguments + ["--ordner", str(folder)],
                            capture_output=True, timeout=60)
    assert result.returncode == 0, result.stderr.decode()
    files = list(folder.iterdir())
    assert len(files) == 1 and files[0].suffix == ending, files
    return files[0]


def page_lines(pdf, page):
    """The lines of a page as pdftotext -layout reads them, each with its
    runs of blanks made one (the two documents' proportional headings place
    their words apart differently), empty lines left out."""
    text = run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), str(pdf), "-"]).stdout
    return [" ".join(line.split()) for line in text.splitlines() if line.strip()]


WORD = re.compile(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>')
TIME = re.compile(r"[0-9-]{1,2}:[0-9-]{2}&apos;[0-9-]{2}")


def edges(values):
    """The distinct values, those less than a quarter point apart taken as one."""
    groups = []
    for value in sorted(values):
        if not groups or value - groups[-1][-1] > 0.25:
            groups.append([])
        groups[-1].append(value)
    return [round(group[0], 1) for group in groups]


def column_edges(pdf, page):
    """The left and the right edges of the times (and of the polar marks) on
    a page, as pdftotext -bbox places the words."""
    boxes = run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), str(pdf), "-"]).stdout
    times = [(float(left), float(right)) for left, right, text in WORD.findall(boxes)
             if TIME.fullmatch(text.strip())]
    return edges(left for left, _ in times), edges(right for _, right in times), len(times)


def day_row_steps(pdf, page):
    """The distances from the first day row of a page down to each of the
    others, as the day numbers in front of the rows stand."""
    boxes = run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), str(pdf), "-"]).stdout
    numbers = [(float(left), float(bottom), int(text)) for left, _, _, bottom, text
               in DAY_WORD.findall(boxes)]
    first_column = min(left for left, _, _ in numbers)
    rows = {}
    for left, bottom, day in numbers:
        if left < first_column + 10:
            rows.setdefault(day, bottom)
    return [round(rows[day] - rows[1], 2) for day in sorted(rows)]


DAY_WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(\d{1,2})</word>')


def ink_outside(pdf, landscape):
    """The pages whose ink, as Ghostscript's bbox device finds it, reaches
    into the margins, with their boxes."""
    result = run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bbox", str(pdf)])
    boxes = [tuple(map(float, box)) for box in re.findall(
        r"%%HiResBoundingBox: ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)", result.stderr)]
    width, height = (841.89, 595.276) if landscape else (595.276, 841.89)
    left, right, top, bottom = MARGINS[landscape]
    # The device finds the box in tenths of a point.
    outside = [(page, box) for page, box in enumerate(boxes, 1)
               if box[0] < left - 0.1 or box[1] < bottom - 0.1 or box[2] > width - right + 0.1
               or box[3] > height - top + 0.1]
    return boxes, outside


def info_of(pdf):
    result = run(["pdfinfo", "-f", "1", "-l", "9", str(pdf)])
    assert result.returncode == 0 and result.stderr == "", result.stderr
    return result.stdout


def check(key, own, printed, pages, landscape, title, work):
    problems = []
    check_result = run(["qpdf", "--check", str(own)])
    if check_result.returncode != 0 or "WARNING" in check_result.stdout + check_result.stderr:
        problems.append(f"qpdf --check:\n{check_result.stdout}{check_result.stderr}")

    info = info_of(own)
    if int(re.search(r"Pages:\s+(\d+)", info).group(1)) != pages:
        problems.append(f"not {pages} pages:\n{info}")
    sizes = re.findall(r"Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts \(A4\)", info)
    if len(sizes) != pages or any((float(w) > float(h)) != landscape for w, h in sizes):
        problems.append(f"not {pages} A4 pages {'landscape' if landscape else 'portrait'}:\n{info}")
    if re.search(r"Title:\s+(.*)", info).group(1) != title:
        problems.append(f"title is not {title!r}:\n{info}")
    if not re.search(r"Producer:\s+Varerazezidedev", info) or "CreationDate:" not in info:
        problems.append(f"producer or creation date missing:\n{info}")

    fonts = run(["pdffonts", str(own)]).stdout.splitlines()[2:]
    faces = sorted(tuple(line.split()[:5]) for line in fonts)
    want = [("Courier-Bold", "Type", "1", "WinAnsi", "no"),
            ("Helvetica-Bold", "Type", "1", "WinAnsi", "no")]
    if faces != want:
        problems.append(f"fonts {faces}, not {want}")

    printed_pages = int(re.search(r"Pages:\s+(\d+)", info_of(printed)).group(1))
    overflows = key in RTF_OVERFLOWS
    if printed_pages != pages + overflows:
        problems.append(f"LibreOffice printed the RTF on {printed_pages} pages, not {pages}")
    compared = [(list(range(1, printed_pages + 1)), list(range(1, pages + 1)))] if overflows \
        else [([page], [page]) for page in range(1, pages + 1)]
    rows = 0
    for their_pages, our_pages in compared:
        theirs = [line for page in their_pages for line in page_lines(printed, page)]
        ours = [line for page in our_pages for line in page_lines(own, page)]
        if key in BROKEN_HEADINGS:
            theirs, ours = " ".join(theirs).split(), " ".join(ours).split()
        if theirs != ours:
            missing = [line for line in theirs if line not in ours]
            problems.append(f"pages {our_pages}: the lines differ; of LibreOffice's not in ours: "
                            f"{missing[:5]}; ours: {ours[:3]} ... {ours[-3:]}")
        rows += len(theirs)
    if not overflows:
        # The grid: every day row as far below the first as in
        # LibreOffice's print of the RTF.
        for page in range(1, pages + 1):
            ours, theirs = day_row_steps(own, page), day_row_steps(printed, page)
            if len(ours) != 31 or any(abs(a - b) > 0.1 for a, b in zip(ours, theirs)):
                problems.append(f"page {page}: day rows below the first at {ours}, "
                                f"LibreOffice's at {theirs}")
    boxes, outside = ink_outside(own, landscape)
    if len(boxes) != pages or outside:
        problems.append(f"ink in the margins {MARGINS[landscape]} on pages {outside} "
                        f"(boxes {boxes})")
    # Plain text extraction keeps a polar day's mark apart from the day
    # number after it (it takes a line that ends in "-" for a broken word).
    plain = run(["pdftotext", str(own), "-"]).stdout
    if re.search(r"'-\d", plain):
        problems.append(f"pdftotext joins a mark to a number: {re.findall(r'.{12}-[0-9]+', plain)[:3]}")
    for page in range(1, pages + 1):
        # Straight columns: every time of a column, a two-digit rise too,
        # begins and ends where the others do.
        columns = 12 if landscape else 6
        lefts, rights, times = column_edges(own, page)
        if len(lefts) != columns or len(rights) != columns or times < 28 * columns:
            problems.append(f"page {page}: {times} times in columns starting at {sorted(lefts)} "
                            f"and ending at {sorted(rights)}, not {columns} straight columns")

    pictures = work / "pictures"
    pictures.mkdir(exist_ok=True)
    poppler = run(["pdftoppm", "-r", "40", "-png", str(own), str(pictures / f"{key}-own")])
    if poppler.returncode != 0 or poppler.stderr:
        problems.append(f"pdftoppm: {poppler.stderr}")
    mupdf = run(["mutool", "draw", "-q", "-r", "40", "-o", str(pictures / f"{key}-mupdf-%d.png"), str(own)])
    said = [line for line in mupdf.stderr.splitlines() if line != MUPDF_BUILD_NOTE]
    if mupdf.returncode != 0 or said:
        problems.append(f"mutool draw: {said}")
    run(["pdftoppm", "-r", "40", "-f", "1", "-l", "1", "-png", str(printed),
         str(pictures / f"{key}-libreoffice")])
    return problems, rows


def main():
    args = test_arguments(fonts=True)
    rtf_folder = args.work / "rtf"
    rtf_folder.mkdir()

    cases = []
    for place, arguments in PLACES.items():
        for style, (options, pages, landscape) in STYLES.items():
            key = f"{place}-{style}"
            rtf = document(args.companion, arguments + options, args.work / "made", ".RTF")
            rtf.rename(rtf_folder / f"{key}.rtf")
            own = document(args.companion, arguments + options + ["--format", "pdf"],
                           args.work / "made", ".pdf")
            own = own.rename(args.work / f"{key}-own.pdf")
            name = arguments[arguments.index("--ortsname") + 1]
            year = arguments[arguments.index("--jahr") + 1]
            title = f"Sonnenauf- und -untergang {name} {year}, " + \
                ("kleine Schrift" if landscape else "große Schrift") + \
                (", amtliche Zeiten" if "amtlich" in arguments else "")
            cases.append((key, own, pages, landscape, title))
    shutil.rmtree(args.work / "made")

    conversion = convert_with_libreoffice(sorted(rtf_folder.iterdir()), "pdf", args.work, fonts=args.fonts)

    failures = 0
    for key, own, pages, landscape, title in cases:
        printed = args.work / f"{key}.pdf"
        if not printed.exists():
            print(f"FAIL {key}: LibreOffice said:\n{conversion.stdout}{conversion.stderr}")
            failures += 1
            continue
        problems, rows = check(key, own, printed, pages, landscape, title, args.work)
        for problem in problems:
            print(f"FAIL {key}: {problem}")
        failures += bool(problems)
        if not problems:
            print(f"{key}: {pages} pages, {rows} lines as LibreOffice prints the RTF, "
                  f"{own.stat().st_size} bytes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
