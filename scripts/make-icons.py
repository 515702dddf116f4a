#!/usr/bin/env python3
"""Draws the program's icon, a window with a tab strip and coloured lines of
a style sheet, as PNG files of 32 x 32 and 256 x 256 pixels into app/icons.

Plain Python: the shapes are sampled 4 x 4 times per pixel for smooth edges.
"""
import pathlib
import struct
import zlib

# Shapes in a 32 x 32 design grid: (x0, y0, x1, y1, corner radius, RGBA).
SHAPES = [
    (1, 3, 31, 30, 3, (40, 70, 140, 255)),      # window frame
    (3, 9, 29, 28, 1, (250, 250, 246, 255)),    # page
    (3, 5, 10, 9.5, 1, (250, 250, 246, 255)),   # front tab
    (11, 5.5, 18, 9, 1, (150, 175, 220, 255)),  # tab behind
    (19, 5.5, 26, 9, 1, (150, 175, 220, 255)),  # tab behind
    (6, 12, 9, 14, 0.8, (200, 60, 60, 255)),    # selector colour chips and lines
    (10, 12, 22, 14, 0.8, (60, 60, 60, 255)),
    (9, 16, 12, 18, 0.8, (60, 150, 80, 255)),
    (13, 16, 26, 18, 0.8, (120, 120, 120, 255)),
    (9, 20, 12, 22, 0.8, (230, 150, 30, 255)),
    (13, 20, 23, 22, 0.8, (120, 120, 120, 255)),
    (6, 24, 9, 26, 0.8, (60, 60, 60, 255)),
]


def inside(x, y, shape):
    x0, y0, x1, y1, r, _ = shape
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def render(size):
    scale = 32.0 / size
    samples = 4
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter type None
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = (0, 0, 0, 0)
                    for shape in SHAPES:
                        if inside(x, y, shape):
                            colour = shape[5]
                    a = colour[3] / 255.0
                    acc[0] += colour[0] * a
                    acc[1] += colour[1] * a
                    acc[2] += colour[2] * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(round(acc[i] / acc[3]) for i in range(3))
            else:
                row += b"\0\0\0"
            row.append(round(alpha * 255))
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "app" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    for size in (32, 256):
        (out / f"tavisko-{size}.png").write_bytes(render(size))


if __name__ == "__main__":
    main()
