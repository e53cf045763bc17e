"""Just enough BMP for the end-to-end tests: write a 24-bit picture, read back a 32-bit one."""

import struct


def write_bmp24(path, width, height, pixel):
    """A bottom-up 24-bit file; pixel(x, y) gives (r, g, b) with y counted from the top."""
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row) + bytes(stride - len(row)))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


class Bmp32:
    """A file as the program writes it: 54-byte header, 32 bits per pixel, bottom row first."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        assert data[:2] == b"BM", "not a BMP file"
        self.length = len(data)
        (self.file_size,) = struct.unpack_from("<I", data, 2)
        self.width, self.height, _, self.bits = struct.unpack_from("<iiHH", data, 18)
        assert self.bits == 32 and self.height > 0
        self.pixels = data[54:]

    def at(self, x, y):
        i = ((self.height - 1 - y) * self.width + x) * 4
        b, g, r = self.pixels[i:i + 3]
        return r, g, b
