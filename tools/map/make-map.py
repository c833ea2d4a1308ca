#!/usr/bin/python3
"""Draws DatenA/Zeitzonenkarte.jpg, the time-zone map that "Zeitzonenkarte" shows.

Run by hand from the repository root when the map should change:

    tools/map/make-map.py            # writes DatenA/Zeitzonenkarte.jpg

Debian packages it needs (not part of the program's build, so not in
scripts/packages-test.txt):

    apt-get install gmt gmt-gshhg-low gmt-dcw libtimezonemap-data \
                    imagemagick fonts-liberation python3-numpy

Where the pieces come from:
  - coastlines: GSHHG (gmt-gshhg-low), country and state borders: DCW (gmt-dcw);
  - the time-zone areas: the zone masks of libtimezonemap-data
    (/usr/share/libtimezonemap/ui/timezone_<hours>.png, real zone boundaries
    on an 800 x 410 Miller map), brought up to date by ZONE_CHANGES below for
    the countries and regions whose standard time changed since those masks
    were drawn (checked against the time-zone database of 2025);
  - the sea: the nominal zones, 15 degrees of longitude wide.
The picture is 1000 x 687 pixels, the map window shows it unscaled at (10, 10).
Texts on the map are in German; zones are labelled in hours east of Greenwich
as the form's "Zeitzone" field takes them ("1", "-5", "5.5").
"""

import glob
import math
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

REPOSITORY = Path(__file__).resolve().parents[2]
OUTPUT = REPOSITORY / "DatenA" / "Zeitzonenkarte.jpg"
MASK_FOLDER = "/usr/share/libtimezonemap/ui"
FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"

WIDTH, HEIGHT = 1000, 687           # the picture
SCALE = 2                           # drawn at twice the size, then reduced: smooth lines
MAP_WIDTH_PX = 984                  # the map itself, centred
MAP_TOP_PX = 64                     # below the title and the upper zone numbers
REGION = (-180, 180, -57, 84)       # west, east, south, north
GRID_STEP = 0.1                     # degrees, zone grid

# Standard times that changed after the libtimezonemap masks were drawn, as
# whole countries (DCW codes) or states ("RU.NVS"); tuples add a latitude
# limit: (code, hours, south_of) applies only south of that latitude.
ZONE_CHANGES = [
    ("VE", -4), ("KP", 9), ("TR", 3), ("SD", 2), ("SS", 2), ("KZ", 5), ("PY", -3),
    ("NA", 2), ("MA", 1), ("EH", 1), ("AR", -3), ("CL", -4), ("CL", -3, -43.6),
    ("BR.AC", -5), ("CA.YT", -7), ("US.HI", -10),
    ("RU.NVS", 7), ("RU.TOM", 7), ("RU.ALT", 7), ("RU.AL", 7), ("RU.KEM", 7),
    ("RU.MAG", 11), ("RU.SAK", 11), ("RU.ZAB", 9), ("RU.AST", 4), ("RU.SAR", 4),
    ("RU.ULY", 4), ("RU.VGG", 3), ("RU.KGD", 2), ("RU.SAM", 4), ("RU.UD", 4),
]
GREENLAND_NOW = ("GL", -3, -2)      # Greenland's -3 became -2 in 2023 (box rule below)

# Labels on land: longitude, latitude, text. Chosen where a zone is large or
# differs from its 15-degree band.
LAND_LABELS = [
    (-150, 64, "-9"), (-157.5, 24.5, "-10"), (-121, 40, "-8"), (-110, 41, "-7"),
    (-97, 38, "-6"), (-82, 37, "-5"), (-114, 58, "-7"), (-100, 57, "-6"), (-77, 53, "-5"),
    (-65, 53.5, "-4"), (-55.5, 47, "-3.5"), (-40, 71, "-2"), (-102, 23.5, "-6"),
    (-74.5, 4.5, "-5"), (-66, 7, "-4"), (-73, -10, "-5"), (-60, -6, "-4"), (-47, -11, "-3"),
    (-64, -32, "-3"), (-71, -28, "-4"), (-19, 65, "0"), (-2, 53, "0"), (-8, 39.5, "0"),
    (-9, 14, "0"), (-2.5, 29.5, "+1"), (13, 24, "+1"), (20, -12, "+1"), (26, -23, "+2"),
    (29, 27, "+2"), (26, 62, "+2"), (31, 48.5, "+2"), (40, 55, "+3"), (45, 22, "+3"), (67, 61.5, "+5"), (73, 55.5, "+6"),
    (38, 2, "+3"), (35, 39, "+3"), (54, 31, "+3.5"), (57, 22, "+4"),
    (65.5, 34, "+4.5"), (68, 26.5, "+5"), (67, 48, "+5"), (78.5, 22, "+5.5"),
    (84, 28.5, "+5.75"), (90, 24.5, "+6"), (95.5, 21, "+6.5"), (101, 16, "+7"),
    (85, 57.5, "+7"), (96, 62, "+7"), (104, 46, "+8"), (108, 33, "+8"), (117, 60, "+9"),
    (138, 36, "+9"), (116, -25, "+8"), (133, -22, "+9.5"), (145, -24, "+10"),
    (134, 64, "+10"), (150, 64, "+11"), (165, 66, "+12"), (173, -41.5, "+12"),
    (113, -1, "+7"), (120, -3.5, "+8"), (138, -4.5, "+9"),
]

# Colours of the land zones by their hours; Central European Time stands out.
CET_COLOUR = "#f08c2a"
CYCLE = ["#f2e4a0", "#c7e3a2", "#f2c2bf", "#d3c8ea"]
FRACTION_COLOUR = "#9fd8cf"
SEA = ["#dce9f6", "#c9dcf0"]


def run(*command, **options):
    if os.environ.get("MAP_VERBOSE"):
        print(" ".join(str(c) for c in command)[:200], file=sys.stderr, flush=True)
    subprocess.run([str(c) for c in command], check=True, **options)


def gmt(*arguments, **options):
    run("gmt", *arguments, "--GMT_HISTORY=false", **options)


# --- the zones of the libtimezonemap masks -----------------------------------

def mask_pixel(longitude, latitude, width=800, height=410):
    """Pixel of the masks' Miller map (80 N to 59 S, starting at 168 W)."""
    x = width * (180.0 + longitude) / 360.0 - width * 6.0 / 180.0
    x = np.mod(x, width)
    top = 4.6068250867599998 * 81 / 180

    def miller(lat):
        return 1.25 * np.log(np.tan(math.pi / 4 + 0.4 * np.radians(lat)))

    span = abs(miller(-59.0) - top)
    y = np.abs(miller(latitude) - top) / span * height
    return x.astype(int), np.clip(y.astype(int), 0, height - 1)


def read_alpha(path):
    raw = subprocess.run(["convert", path, "-alpha", "extract", "-depth", "8", "gray:-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, np.uint8).reshape(410, 800)


def zone_grid(longitudes, latitudes):
    """Hours of the land zone at every grid node (NaN where no mask says)."""
    lon, lat = np.meshgrid(longitudes, latitudes)
    x, y = mask_pixel(lon, lat)
    zones = np.full(lon.shape, np.nan)
    for path in sorted(glob.glob(os.path.join(MASK_FOLDER, "timezone_*.png"))):
        hours = float(Path(path).stem.split("_")[1])
        land = read_alpha(path)[y, x] > 200
        zones[land] = hours
    zones[(lat > 81) | (lat < -59)] = np.nan
    # Coasts and small islands that the coarse masks miss take the zone of a
    # neighbour; what stays empty gets the nominal zone of its longitude.
    zones = fill_from_neighbours(zones, 12)
    empty = np.isnan(zones)
    zones[empty] = np.round(lon[empty] / 15.0)
    return zones


def write_grid(zones, longitudes, latitudes, path):
    west, east, south, north = longitudes[0], longitudes[-1], latitudes[0], latitudes[-1]
    raw = Path(str(path) + ".bin")
    np.flipud(zones).astype(np.float32).tofile(raw)
    gmt("xyz2grd", raw, f"-R{west}/{east}/{south}/{north}", f"-I{GRID_STEP}", "-ZTLf",
        f"-G{path}")


def apply_changes(grid, work):
    """Overwrites the zones of ZONE_CHANGES with the DCW outlines."""
    for change in ZONE_CHANGES:
        code, hours = change[0], change[1]
        outline = work / f"outline_{code}.txt"
        with open(outline, "w") as out:
            gmt("coast", f"-E{code}", "-M", "-Dl", stdout=out)
        area = work / "area.nc"
        gmt("grdmask", outline, f"-R{grid}", f"-NNaN/{hours}/{hours}", "-fg", f"-G{area}")
        if len(change) == 3:
            gmt("grdmath", area, "Y", change[2], "LT", "0", "NAN", "MUL", "=", area)
        gmt("grdmath", area, grid, "AND", "=", grid)
    # Greenland: its -3 became -2; no other -3 lies in this box.
    old, new = GREENLAND_NOW[1], GREENLAND_NOW[2]
    gmt("grdmath", grid, old, "EQ", "X", -75, "GE", "MUL", "X", -10, "LE", "MUL", "Y", 59,
        "GT", "MUL", new - old, "MUL", grid, "ADD", "=", grid)


def read_grid(path, shape):
    raw = subprocess.run(["gmt", "grd2xyz", str(path), "-ZTLf"], check=True,
                         capture_output=True).stdout
    return np.flipud(np.frombuffer(raw, np.float32).reshape(shape)).astype(float)


def fill_from_neighbours(zones, steps):
    """NaN cells take the zone of a neighbour, growing `steps` cells."""
    for _ in range(steps):
        empty = np.isnan(zones)
        if not empty.any():
            break
        padded = np.pad(zones, 1, mode="edge")
        for dy, dx in ((0, 1), (2, 1), (1, 0), (1, 2)):
            neighbour = padded[dy:dy + zones.shape[0], dx:dx + zones.shape[1]]
            take = np.isnan(zones) & ~np.isnan(neighbour)
            zones[take] = neighbour[take]
    return zones


def follow_country_coasts(grid, shape, work):
    """Land that the coastlines have but no country outline covers (coasts
    drawn a little differently by GSHHG and DCW, small islands) takes the
    zone of the nearest country, so that a changed zone reaches its coast."""
    detailed = work / "countries_detailed.txt"
    with open(detailed, "w") as out:
        gmt("coast", "-E=AF,=AS,=EU,=NA,=OC,=SA", "-M", "-Dl", stdout=out)
    outline = work / "countries.txt"  # simplified to 2 km: finer than the grid, much faster
    with open(outline, "w") as out:
        gmt("simplify", detailed, "-T2k", "-fg", stdout=out)
    inside = work / "inside.nc"
    gmt("grdmask", outline, f"-R{grid}", "-N0/1/1", "-fg", f"-G{inside}")
    zones = read_grid(grid, shape)
    original = zones.copy()
    zones[read_grid(inside, shape) < 0.5] = np.nan
    zones = fill_from_neighbours(zones, 6)
    zones[np.isnan(zones)] = original[np.isnan(zones)]
    return zones


def keep_land(grid, work):
    """Leaves the zones on land only: the sea and the lakes become NaN, so
    the nominal bands below show through."""
    land = work / "land.nc"
    gmt("grdlandmask", f"-R{grid}", "-Dl", "-A5000", "-NNaN/1/NaN/1/NaN", f"-G{land}")
    gmt("grdmath", grid, land, "MUL", "=", grid)


# --- drawing -------------------------------------------------------------------

def colour_of(hours):
    if hours == 1:
        return CET_COLOUR
    if hours != math.floor(hours):
        return FRACTION_COLOUR
    return CYCLE[int(hours) % 4]


def write_palette(path):
    with open(path, "w") as out:
        for quarter in range(-12 * 4, 14 * 4 + 1):
            hours = quarter / 4
            colour = colour_of(hours)
            out.write(f"{hours - 0.12:.2f} {colour} {hours + 0.12:.2f} {colour}\n")
            out.write(f"{hours + 0.12:.2f} white {hours + 0.13:.2f} white\n")
        out.write("B white\nF white\nN white\n")


def draw_map(grid, work):
    """The map alone, as a PNG of MAP_WIDTH_PX * SCALE pixels' width."""
    dpi = 100 * SCALE
    width_inch = MAP_WIDTH_PX / 100
    region = f"-R{REGION[0]}/{REGION[1]}/{REGION[2]}/{REGION[3]}"
    projection = f"-JJ0/{width_inch}i"
    palette = work / "zones.cpt"
    write_palette(palette)
    bands = work / "bands.txt"
    with open(bands, "w") as out:
        for k in range(-11, 12, 2):
            west, east = 15 * k - 7.5, 15 * k + 7.5
            out.write(f"> -G{SEA[1]}\n{west} -89\n{east} -89\n{east} 89\n{west} 89\n")
    labels = work / "labels.txt"
    with open(labels, "w") as out:
        for lon, lat, text in LAND_LABELS:
            out.write(f"{lon} {lat} {text}\n")
    cwd = str(work)
    gmt("begin", "map", "png", f"E{dpi}", cwd=cwd)
    gmt("set", "MAP_FRAME_TYPE", "plain", "MAP_FRAME_PEN", "0.6p,grey30",
        "FONT_ANNOT_PRIMARY", "8p", "PS_LINE_JOIN", "round", cwd=cwd)
    gmt("basemap", region, projection, "-B0", f"-B+g{SEA[0]}", "-Xc", "-Yc", cwd=cwd)
    gmt("plot", bands, region, projection, "-A", cwd=cwd)
    grid_lines = work / "edges.txt"
    with open(grid_lines, "w") as out:
        for k in range(-12, 12):
            lon = 15 * k + 7.5
            out.write(f">\n{lon} -89\n{lon} 89\n")
    gmt("plot", grid_lines, region, projection, "-W0.35p,#8fb0d4,4_3:0", "-A", cwd=cwd)
    gmt("grdimage", grid, region, projection, f"-C{palette}", "-nn", "-Q", cwd=cwd)
    gmt("coast", region, projection, "-Dl", "-A5000", "-N1/0.3p,grey45", "-W0.35p,grey25",
        cwd=cwd)
    gmt("text", labels, region, projection, "-F+f8.5p,Helvetica-Bold,black=~1.8p,white+jMC",
        "-N", cwd=cwd)
    gmt("end", cwd=cwd)
    return work / "map.png"


def zone_number(k):
    if k == 0:
        return "0"
    return f"{k:+d}"


def compose(map_png, work):
    """Title, zone numbers above and below the map, the map and the legend."""
    big = work / "map.png"
    run("convert", big, "-resize", f"{MAP_WIDTH_PX}x", work / "map_small.png")
    identify = subprocess.run(["identify", "-format", "%w %h", work / "map_small.png"],
                              check=True, capture_output=True, text=True).stdout.split()
    map_w, map_h = int(identify[0]), int(identify[1])
    left = (WIDTH - map_w) // 2
    top = MAP_TOP_PX
    bottom = top + map_h

    command = ["convert", "-size", f"{WIDTH}x{HEIGHT}", "xc:#fbfaf6"]
    # Title.
    command += ["-font", FONT_BOLD, "-pointsize", "23", "-fill", "#1f2d3d",
                "-gravity", "NorthWest", "-annotate", "+10+9",
                "Zeitzonen der Welt \u2013 Stunden \u00f6stlich von Greenwich"]
    command += ["-font", FONT, "-pointsize", "13", "-fill", "#44546a",
                "-gravity", "NorthEast", "-annotate", "+12+17",
                "Normalzeit, ohne Sommerzeit"]
    # Zone numbers of the 15-degree bands, above and below the map.
    command += ["-gravity", "NorthWest", "-font", FONT_BOLD, "-pointsize", "13",
                "-fill", "#2c4a6e"]
    for k in range(-12, 13):
        x = left + map_w * (15 * k + 180) / 360.0
        text = zone_number(k) if abs(k) < 12 else ("\u221212" if k < 0 else "+12")
        text = text.replace("-", "\u2212")
        half = 5 + 3.6 * len(text)
        x = min(max(x - half, left), left + map_w - 2 * half)
        command += ["-annotate", f"+{x:.0f}+{top - 19}", text,
                    "-annotate", f"+{x:.0f}+{bottom + 3}", text]
    command += [str(map_png).replace("map.png", "map_small.png"), "-geometry",
                f"+{left}+{top}", "-composite"]

    # Legend.
    y0 = bottom + 25
    swatch = 16
    entries = [
        (CET_COLOUR, "+1 = MEZ (Mitteleurop\u00e4ische Zeit, Deutschland): im Feld Zeitzone 1 eingeben"),
        (FRACTION_COLOUR, "Zonen mit halben oder viertel Stunden: mit Punkt eingeben, z. B. 5.5 f\u00fcr Indien"),
    ]
    x = 12
    for i, (colour, text) in enumerate(entries):
        y = y0 + i * 24
        command += ["-fill", colour, "-stroke", "grey35", "-strokewidth", "1",
                    "-draw", f"rectangle {x},{y} {x + swatch + 8},{y + swatch}",
                    "-stroke", "none", "-fill", "#1f2d3d", "-font", FONT, "-pointsize", "14",
                    "-annotate", f"+{x + swatch + 16}+{y}", text]
    notes = [
        "Die Zahl nennt die Stunden \u00f6stlich von Greenwich (Weltzeit). "
        "Westlich von Greenwich mit Minus: \u22125 = New York, \u22128 = Los Angeles.",
        "Streifen im Meer und Zahlen oben/unten: die 15\u00b0 breiten Zonen nach dem L\u00e4ngengrad. "
        "Zonengrenzen vereinfacht (Stand 2025);",
        "ma\u00dfgeblich ist die am Ort gesetzlich g\u00fcltige Normalzeit. "
        "Daten: GSHHG-K\u00fcsten, DCW-Grenzen, libtimezonemap-Zonen.",
    ]
    for i, text in enumerate(notes):
        command += ["-fill", "#33414f", "-font", FONT, "-pointsize", "12.5",
                    "-annotate", f"+{x}+{y0 + 50 + i * 17}", text]
    command += ["-quality", "90", "-sampling-factor", "4:4:4", "-strip", str(OUTPUT)]
    run(*command)


def main():
    longitudes = np.arange(REGION[0], REGION[1] + GRID_STEP / 2, GRID_STEP)
    latitudes = np.arange(-60, 85 + GRID_STEP / 2, GRID_STEP)
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        grid = work / "zones.nc"
        write_grid(zone_grid(longitudes, latitudes), longitudes, latitudes, grid)
        apply_changes(grid, work)
        shape = (len(latitudes), len(longitudes))
        write_grid(follow_country_coasts(grid, shape, work), longitudes, latitudes, grid)
        keep_land(grid, work)
        map_png = draw_map(grid, work)
        compose(map_png, work)
    size = OUTPUT.stat().st_size
    print(f"{OUTPUT}: {size // 1024} KB")
    if size > 400 * 1024:
        sys.exit("the picture is larger than 400 KB")


if __name__ == "__main__":
    main()
