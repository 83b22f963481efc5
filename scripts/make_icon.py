#!/usr/bin/env python3
"""Draws the PrefDeck icon (a blue card with three setting rows and their sliders) and writes it
as demos/shared/prefdeck.ico, in 16 x 16 and 32 x 32, 32-bit colour. Run it again after a change
to the drawing; the .ico it makes is committed."""
import struct
import sys


def pixel(x, y, n):
    s = n / 32.0
    u, v = x / s, y / s
    r = 4.0
    inside = 1 <= u <= 31 and 1 <= v <= 31
    for cx, cy in ((1 + r, 1 + r), (31 - r, 1 + r), (1 + r, 31 - r), (31 - r, 31 - r)):
        if (u < 1 + r or u > 31 - r) and (v < 1 + r or v > 31 - r):
            if (u - cx) ** 2 + (v - cy) ** 2 > r * r:
                inside = False
    if not inside:
        return (0, 0, 0, 0)
    if v < 7:
        return (0x70, 0x30, 0x10, 255)  # header bar
    for row, knob in ((11, 20), (18, 9), (25, 16)):
        if row - 1.5 <= v <= row + 1.5:
            if knob - 2.5 <= u <= knob + 2.5:
                return (0x30, 0xC0, 0xF0, 255)  # slider knob
            if 5 <= u <= 27 and row - 0.6 <= v <= row + 0.6:
                return (0xF5, 0xF0, 0xEA, 255)  # row line
    return (0xC8, 0x78, 0x2E, 255)  # card body


def image(n):
    rows = []
    for y in reversed(range(n)):
        rows.append(b"".join(struct.pack("BBBB", *pixel(x, y, n)) for x in range(n)))
    xor = b"".join(rows)
    mask_row = ((n + 31) // 32) * 4
    mask = bytes(mask_row * n)
    header = struct.pack("<IiiHHIIiiII", 40, n, n * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def main(path):
    sizes = (16, 32)
    images = [image(n) for n in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


main(sys.argv[1] if len(sys.argv) > 1 else "demos/shared/prefdeck.ico")
