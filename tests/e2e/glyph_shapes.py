"""Counts the different shapes a line of dark text on a light ground makes in a picture:
its dark pixels, cut apart at the columns that have none. Every character a font has no
glyph for is drawn as the same bar or box, so a text of N different characters, a space
between each two, shows at least N different shapes only when each has a glyph of its own.

    python3 glyph_shapes.py PICTURE.gray WIDTH HEIGHT

PICTURE.gray holds the picture's grey levels, a byte a pixel, row by row (ImageMagick's
`gray:` format at depth 8).
"""
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: glyph_shapes.py PICTURE.gray WIDTH HEIGHT")
    width, height = int(sys.argv[2]), int(sys.argv[3])
    with open(sys.argv[1], "rb") as picture:
        grey = picture.read()
    # Ink: dark, with the lighter pixels that smooth its edges.
    dark = [[grey[y * width + x] < 200 for x in range(width)] for y in range(height)]
    inked = [any(dark[y][x] for y in range(height)) for x in range(width)]
    shapes = set()
    x = 0
    while x < width:
        if not inked[x]:
            x += 1
            continue
        first = x
        while x < width and inked[x]:
            x += 1
        rows = ["".join("#" if dark[y][c] else "." for c in range(first, x)) for y in range(height)]
        shapes.add("\n".join(row for row in rows if "#" in row))
    print(len(shapes))


main()
