"""Writes the files deps-smoke.c reads: a 2 x 2 PNG whose first pixel is red, and half a second
of a 440 Hz tone as WAV (setup-web-deps turns it into MP3 with lame)."""
import math
import struct
import sys
import wave
import zlib


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main(out):
    pixels = ([255, 0, 0, 255, 0, 255, 0, 255], [0, 0, 255, 255, 255, 255, 255, 255])
    rows = b"".join(b"\0" + bytes(row) for row in pixels)
    with open(f"{out}/picture.png", "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0))
                + png_chunk(b"IDAT", zlib.compress(rows))
                + png_chunk(b"IEND", b""))
    rate = 44100
    with wave.open(f"{out}/tone.wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / rate)))
                               for i in range(rate // 2)))


if __name__ == "__main__":
    main(sys.argv[1])
