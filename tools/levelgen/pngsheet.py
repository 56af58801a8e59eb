"""Contact sheets from inkleap-sim render pictures, with nothing but the standard library.

Reads 8-bit RGB or RGBA PNG files (the renders), shrinks each by a whole factor and lays them out
in a grid on one PNG page, with a thin frame around each cell.
"""

import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """(width, height, rows): rows of RGB bytes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + _paeth(a, b, c)) & 255
        previous = line
        rows.append(bytes(line) if channels == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def shrink(width, height, rows, factor):
    """Every factor-th pixel of every factor-th row (renders are flat art: enough for a sheet)."""
    out = []
    for y in range(0, height - factor + 1, factor):
        row = rows[y]
        out.append(b"".join(row[x * 3:x * 3 + 3] for x in range(0, width - factor + 1, factor)))
    return width // factor, height // factor, out


def contact_sheet(pictures, path, columns=6, factor=3, gap=6):
    """Lays `pictures` (PNG paths, in order: left to right, top to bottom) out on one page."""
    cells = [shrink(*read_png(p), factor) for p in pictures]
    if not cells:
        raise ValueError("no pictures for the sheet")
    columns = min(columns, len(cells))
    cw, ch = cells[0][0], cells[0][1]
    rows_of_cells = (len(cells) + columns - 1) // columns
    width = columns * (cw + gap) + gap
    height = rows_of_cells * (ch + gap) + gap
    page = [bytearray(b"\x40\x40\x48" * width) for _ in range(height)]
    for n, (w, h, rows) in enumerate(cells):
        x0 = gap + (n % columns) * (cw + gap)
        y0 = gap + (n // columns) * (ch + gap)
        for y in range(min(h, ch)):
            page[y0 + y][x0 * 3:(x0 + min(w, cw)) * 3] = rows[y][:min(w, cw) * 3]
    write_png(path, width, height, page)
