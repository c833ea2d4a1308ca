#!/usr/bin/env python3
"""The picture of the Windows setup's welcome and finish pages: the
program's sun (icons/hicolor/128x128/apps/varerazezidedev.png) on a pale sky
in the 164 x 314 pixels that NSIS's Modern UI shows at the left of those
pages, as the uncompressed 24-bit BMP that it wants.

    make-setup-bitmap.py ICON.png OUTPUT.bmp

Only the standard library: the icon's PNG (8-bit RGBA, not interlaced) is
decoded here.
"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 164, 314
TOP, BOTTOM = (214, 234, 250), (255, 255, 255)  # the sky, top to bottom


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is not a PNG")
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise SystemExit(f"{path}: only 8-bit RGBA without interlacing is read")
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def main():
    icon, output = sys.argv[1:3]
    width, height, rows = read_png(icon)
    left, top = (WIDTH - width) // 2, 40
    pixels = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        sky = [round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)]
        line = []
        for x in range(WIDTH):
            colour = sky
            if left <= x < left + width and top <= y < top + height:
                r, g, b, a = rows[y - top][(x - left) * 4:(x - left) * 4 + 4]
                colour = [round((c * a + s * (255 - a)) / 255) for c, s in zip((r, g, b), sky)]
            line.append(colour)
        pixels.append(line)
    row_size = (WIDTH * 3 + 3) // 4 * 4
    image = bytearray()
    for line in reversed(pixels):  # a BMP stores its rows bottom up
        row = bytearray()
        for r, g, b in line:
            row += bytes((b, g, r))
        image += row + b"\0" * (row_size - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(output, "wb") as f:
        f.write(header + info + image)


if __name__ == "__main__":
    main()
