#!/usr/bin/python3
"""Draws the program's icon: the sun half risen over the horizon.

Run by hand from the repository root when the icon should change:

    tools/icon/make-icon.py          # writes icons/

The build only copies what this writes, so it needs none of these tools.
Debian packages it needs (not part of the program's build, so not in
scripts/packages-test.txt):

    apt-get install librsvg2-bin imagemagick

What it writes:
  icons/varerazezidedev.svg                     the full picture, for 32 px and up
  icons/varerazezidedev-small.svg               the same scene drawn for 16 px
                                                (22 and 24 px are drawn alike)
  icons/hicolor/NxN/apps/varerazezidedev.png    the desktop's icon theme sizes
  icons/hicolor/scalable/apps/varerazezidedev.svg
  icons/varerazezidedev.ico                     16, 24, 32, 48 and 256 px, for Windows

Small sizes get their own drawing: the full picture's thin rays and soft
gradients blur into an orange blot at 16 px, so the small one keeps a large
sun disc, five thick rays and a horizon that falls on a pixel edge.
"""

import math
import subprocess
import tempfile
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
OUTPUT = REPOSITORY / "icons"
NAME = "varerazezidedev"

THEME_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
SMALL_SIZES = {16, 22, 24}  # drawn by small_svg
ICO_SIZES = [16, 24, 32, 48, 256]

# Warm evening colours: a sky from deep red to orange, a yellow sun, dark earth.
SKY_TOP = "#8c1c3a"
SKY_HORIZON = "#f07a2a"
SUN_CENTRE = "#fff3a8"
SUN_EDGE = "#ffc21f"
RAY = "#ffd54a"
EARTH_TOP = "#5a2414"
EARTH_BOTTOM = "#2e120b"


def ray_polygon(cx, cy, angle_deg, inner, outer, half_width_deg):
    """A wedge-shaped ray from radius `inner` to `outer` around the sun's centre."""
    points = []
    for radius, spread in ((inner, half_width_deg), (outer, 0.0), (inner, -half_width_deg)):
        a = math.radians(angle_deg + spread)
        points.append(f"{cx + radius * math.cos(a):.2f},{cy - radius * math.sin(a):.2f}")
    return " ".join(points)


def gradients():
    return f"""  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{SKY_TOP}"/>
      <stop offset="1" stop-color="{SKY_HORIZON}"/>
    </linearGradient>
    <radialGradient id="sun" cx="0.5" cy="1" r="0.75">
      <stop offset="0" stop-color="{SUN_CENTRE}"/>
      <stop offset="1" stop-color="{SUN_EDGE}"/>
    </radialGradient>
    <linearGradient id="earth" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{EARTH_TOP}"/>
      <stop offset="1" stop-color="{EARTH_BOTTOM}"/>
    </linearGradient>
  </defs>
"""


def full_svg():
    """The picture on a 256 unit square: rounded tile, nine rays, sun, earth."""
    size, corner = 256, 40
    cx, horizon, radius = 128, 168, 62
    rays = "\n".join(
        f'    <polygon points="{ray_polygon(cx, horizon, angle, radius + 12, radius + 54, 6.5)}"/>'
        for angle in (10, 30, 50, 70, 90, 110, 130, 150, 170))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <title>Varerazezidedev</title>
{gradients()}  <clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="{corner}"/></clipPath>
  <g clip-path="url(#tile)">
    <rect x="0" y="0" width="{size}" height="{horizon}" fill="url(#sky)"/>
    <g fill="{RAY}">
{rays}
    </g>
    <path d="M {cx - radius},{horizon} A {radius},{radius} 0 0 1 {cx + radius},{horizon} Z" fill="url(#sun)"/>
    <rect x="0" y="{horizon}" width="{size}" height="{size - horizon}" fill="url(#earth)"/>
    <rect x="0" y="{horizon}" width="{size}" height="5" fill="{SUN_EDGE}" opacity="0.85"/>
    <rect x="60" y="{horizon + 20}" width="136" height="6" rx="3" fill="{SUN_EDGE}" opacity="0.45"/>
    <rect x="90" y="{horizon + 38}" width="76" height="6" rx="3" fill="{SUN_EDGE}" opacity="0.3"/>
  </g>
  <rect x="8.5" y="8.5" width="239" height="239" rx="{corner}" fill="none" stroke="#5a1424" stroke-opacity="0.5" stroke-width="3"/>
</svg>
"""


def small_svg(size):
    """The same scene drawn for `size` pixels: the horizon on a pixel edge, five thick rays."""
    scale = size / 16
    cx, horizon, radius = size / 2, round(11 * scale), 4.5 * scale
    rays = "\n".join(
        f'    <polygon points="{ray_polygon(cx, horizon, angle, radius + 0.8 * scale, radius + 3.4 * scale, 13)}"/>'
        for angle in (22, 56, 90, 124, 158))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <title>Varerazezidedev</title>
{gradients()}  <clipPath id="tile"><rect x="0" y="0" width="{size}" height="{size}" rx="{2.5 * scale:.2f}"/></clipPath>
  <g clip-path="url(#tile)">
    <rect x="0" y="0" width="{size}" height="{horizon}" fill="url(#sky)"/>
    <g fill="{RAY}">
{rays}
    </g>
    <path d="M {cx - radius},{horizon} A {radius},{radius} 0 0 1 {cx + radius},{horizon} Z" fill="{SUN_EDGE}"/>
    <rect x="0" y="{horizon}" width="{size}" height="{size - horizon}" fill="{EARTH_BOTTOM}"/>
  </g>
</svg>
"""


def render(svg, size, png):
    subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                    "--output", str(png), str(svg)], check=True)


def main():
    OUTPUT.mkdir(exist_ok=True)
    full = OUTPUT / f"{NAME}.svg"
    full.write_text(full_svg(), encoding="utf-8")
    (OUTPUT / f"{NAME}-small.svg").write_text(small_svg(16), encoding="utf-8")

    scalable = OUTPUT / "hicolor" / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / f"{NAME}.svg").write_text(full_svg(), encoding="utf-8")

    pngs = {}
    for size in THEME_SIZES:
        folder = OUTPUT / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        pngs[size] = folder / f"{NAME}.png"
        if size in SMALL_SIZES:
            with tempfile.TemporaryDirectory() as scratch:
                drawing = Path(scratch) / "small.svg"
                drawing.write_text(small_svg(size), encoding="utf-8")
                render(drawing, size, pngs[size])
        else:
            render(full, size, pngs[size])

    # ImageMagick keeps the order of its inputs as the order of the icon's images.
    # The PNG chunks with dates would make every run's file differ.
    subprocess.run(["convert", *[str(pngs[s]) for s in ICO_SIZES],
                    "-define", "png:exclude-chunks=date,time",
                    str(OUTPUT / f"{NAME}.ico")], check=True)


if __name__ == "__main__":
    main()
