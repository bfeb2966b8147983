#!/usr/bin/env python3
"""photo_contact_sheet.py TOOL DATA OUT.png: unscrambles every DataN.dat with
pivolta-tool, decodes it with the game's own JPEG decoder and lays the photos
out on one sheet, numbered in reading order, so a person can look them over
in one go. Standard library only."""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

COLUMNS = 9
SCALE = 2          # every second pixel: the sheet stays small enough to view
GAP = 4
BACKGROUND = (40, 40, 48)


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    magic, width, height = fields[0], int(fields[1]), int(fields[2])
    channels = 3 if magic == b'P6' else 1
    pixels = data[pos:pos + width * height * channels]
    if channels == 1:
        pixels = bytes(b for g in pixels for b in (g, g, g))
    return width, height, pixels


def write_png(path, width, height, rgb):
    rows = b''.join(b'\0' + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(rows, 6)))
        f.write(chunk(b'IEND', b''))


def decode_all(tool, data, work):
    photos, index = [], 0
    while os.path.exists(os.path.join(data, 'Data%d.dat' % index)):
        jpg = os.path.join(work, '%d.jpg' % index)
        ppm = os.path.join(work, '%d.ppm' % index)
        subprocess.run([tool, 'photo-unpack', os.path.join(data, 'Data%d.dat' % index), jpg], check=True)
        result = subprocess.run([tool, 'jpeg-decode', jpg, ppm], capture_output=True, text=True)
        if result.returncode != 0:
            print('photo %d: %s' % (index, result.stdout.strip()), file=sys.stderr)
            photos.append(None)
        else:
            photos.append(read_ppm(ppm))
        index += 1
    return photos


def main():
    tool, data, out = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        photos = decode_all(tool, data, work)
    cell_w = max((p[0] for p in photos if p), default=1) // SCALE
    cell_h = max((p[1] for p in photos if p), default=1) // SCALE
    rows = (len(photos) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * (cell_w + GAP) + GAP, rows * (cell_h + GAP) + GAP
    sheet = bytearray(bytes(BACKGROUND) * (width * height))
    for n, photo in enumerate(photos):
        ox = GAP + (n % COLUMNS) * (cell_w + GAP)
        oy = GAP + (n // COLUMNS) * (cell_h + GAP)
        if photo is None:
            for y in range(cell_h):
                start = ((oy + y) * width + ox) * 3
                sheet[start:start + cell_w * 3] = b'\xff\x00\xff' * cell_w
            continue
        pw, ph, pixels = photo
        for y in range(min(cell_h, ph // SCALE)):
            src_row = y * SCALE * pw * 3
            line = bytearray()
            for x in range(min(cell_w, pw // SCALE)):
                s = src_row + x * SCALE * 3
                line += pixels[s:s + 3]
            start = ((oy + y) * width + ox) * 3
            sheet[start:start + len(line)] = line
    write_png(out, width, height, bytes(sheet))
    print('%d photos, sheet %dx%d -> %s' % (len(photos), width, height, out))


if __name__ == '__main__':
    main()
