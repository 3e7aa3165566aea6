#!/usr/bin/env python3
"""Writes the stroke files {code}lines{case}.ini from the single-stroke font and forms.tsv.

Usage: make_strokes.py [--font FILE] [--out DIR]   (the font: apt-get install hershey-fonts-data)
The letters of each alphabet come from assets/content/{code}.tsv; how each letter form is drawn,
in which order and direction, from assets/strokes/forms.tsv. Points are written in scene units
from the letter's centre, as the tracing stage reads them.
"""
import argparse
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT = "/usr/share/hershey-fonts/futural.jhf"
CODES = ["en", "es", "ru", "pt"]
SCALE = 12.5                            # scene units per font unit
CENTRE_Y = {"1": -1.5, "0": 1.0}        # font y drawn at the letter's centre, capitals / small letters
HALF_WIDTH = 135.0                      # widest ink from the centre, so three copies stand apart
HALF_HEIGHT = 205.0
DOT = 3.0                               # a dot's two points, in scene units (a dot is < 5 apart)
ARC_STEP = 15.0                         # degrees between arc points
# Letters drawn smaller by the tracing stage (1-based); their points are stored as drawn. They show
# their lower-case art in both cases, so both stroke files hold the lower-case form, at x-height on
# the baseline like every small letter; the art is painted at 1 / scale, so they must stay narrow.
DRAWN_SCALE = {("ru", 28): 0.55, ("ru", 29): 0.55, ("ru", 30): 0.5}
SPRITE_HALF_WIDTH, SPRITE_HALF_HEIGHT = 190.0, 240.0   # the tracing art's picture, in its own pixels
GROOVE_RADIUS = 26.0                     # tracing/trace_art.h


def parse_font(path):
    glyphs = {}
    text = open(path, encoding="latin-1").read().replace("\n", "")
    i, code = 0, 32
    while i < len(text):
        if not text[i:i + 5].strip().isdigit():
            i += 1
            continue
        n = int(text[i + 5:i + 8])
        body = text[i + 8:i + 8 + 2 * n]
        i += 8 + 2 * n
        lines = [[]]
        for k in range(1, n):
            a, b = body[2 * k], body[2 * k + 1]
            if a == " " and b == "R":
                lines.append([])
            else:
                lines[-1].append((float(ord(a) - 82), float(ord(b) - 82)))
        glyphs[chr(code)] = [l for l in lines if l]
        code += 1
    return glyphs


def read_forms(path):
    forms = {}
    for row in open(path, encoding="utf-8"):
        row = row.rstrip("\n")
        if not row or row.startswith("#") or row.startswith("form\t"):
            continue
        form, shape = row.split("\t", 1)
        forms[form] = shape
    return forms


def read_letters(code):
    letters = []
    for row in open(os.path.join(ROOT, "assets", "content", code + ".tsv"), encoding="utf-8"):
        cols = row.rstrip("\n").split("\t")
        if cols[0] == "letter":
            letters.append((int(cols[1]), cols[2], cols[3]))
    return sorted(letters)


def arc(cx, cy, rx, ry, a0, a1):
    steps = max(1, int(math.ceil(abs(a1 - a0) / ARC_STEP)))
    pts = []
    for k in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * k / steps)
        pts.append((cx + rx * math.cos(a), cy - ry * math.sin(a)))
    return pts


def start_at(line, degrees):
    """A closed loop started again at its point nearest the angle, in the same direction."""
    if len(line) < 3 or line[0] != line[-1]:
        raise ValueError("s= needs a closed line")
    ring = line[:-1]
    cx = sum(p[0] for p in ring) / len(ring)
    cy = sum(p[1] for p in ring) / len(ring)
    want = math.radians(degrees)
    def off(p):
        a = math.atan2(-(p[1] - cy), p[0] - cx)
        return abs(math.atan2(math.sin(a - want), math.cos(a - want)))
    k = min(range(len(ring)), key=lambda j: off(ring[j]))
    ring = ring[k:] + ring[:k]
    return ring + [ring[0]]


def modify(lines, mods):
    for m in mods:
        if m == "r":
            lines = [list(reversed(l)) for l in lines]
        elif m == "mx":
            lines = [[(-x, y) for x, y in l] for l in lines]
        elif m == "lc":
            lines = [[(x * 0.85, y * 2 / 3 + 3) for x, y in l] for l in lines]
        elif m.startswith("s="):
            lines = [start_at(l, float(m[2:])) for l in lines]
        elif m.startswith("t="):
            dx, dy = map(float, m[2:].split(","))
            lines = [[(x + dx, y + dy) for x, y in l] for l in lines]
        elif m.startswith("k="):
            sx, sy = map(float, m[2:].split(","))
            lines = [[(x * sx, y * sy) for x, y in l] for l in lines]
        else:
            raise ValueError("unknown modifier " + m)
    return lines


def part_lines(part, forms, glyphs, depth):
    head, *mods = part.strip().split("~")
    kind, arg = head[0], head[2:]
    if kind == "h":
        ch, *index = arg.split(":")
        lines = glyphs[ch]
        if index:
            lines = [lines[int(index[0])]]
    elif kind == "f":
        lines = form_lines(arg, forms, glyphs, depth + 1)
    elif kind == "p":
        lines = [[tuple(map(float, xy.split(","))) for xy in arg.split()]]
    elif kind == "a":
        lines = [arc(*map(float, arg.split(",")))]
    elif kind == "d":
        x, y = map(float, arg.split(","))
        lines = [[("dot", x, y)]]
        return lines
    else:
        raise ValueError("unknown part " + part)
    return modify([list(l) for l in lines], mods)


def form_lines(form, forms, glyphs, depth=0):
    if depth > 8:
        raise ValueError("forms refer to each other in a circle: " + form)
    if form not in forms:
        raise ValueError("no form for " + form)
    out = []
    for line in forms[form].split(" | "):
        parts = [part_lines(p, forms, glyphs, depth) for p in line.split(" + ")]
        if len(parts) == 1:
            out.extend(parts[0])
        else:
            joined = []
            for p in parts:
                if len(p) != 1:
                    raise ValueError(form + ": only single lines can be joined")
                joined.extend(p[0])
            out.append(joined)
    return out


def to_scene(lines, case):
    cy = CENTRE_Y[case]
    plain = [p for l in lines for p in l if p[0] != "dot"]
    widest = max(abs(p[0]) for p in plain) * SCALE
    squeeze = min(1.0, HALF_WIDTH / widest) if widest else 1.0
    out = []
    for l in lines:
        if l[0][0] == "dot":
            _, x, y = l[0]
            x, y = x * SCALE * squeeze, (y - cy) * SCALE
            pts = [(x, y - DOT / 2), (x, y + DOT / 2)]
        else:
            pts = [(x * SCALE * squeeze, (y - cy) * SCALE) for x, y in l]
        pts = [(round(x, 1), round(y, 1)) for x, y in pts]
        clean = [pts[0]]
        for p in pts[1:]:
            if p != clean[-1]:
                clean.append(p)
        out.append(clean)
    return out


def check(where, lines, drawn):
    for i, l in enumerate(lines):
        if len(l) < 2:
            raise ValueError(f"{where}: line {i} has fewer than two points")
        for x, y in l:
            if abs(x) > HALF_WIDTH + 0.5 or abs(y) > HALF_HEIGHT:
                raise ValueError(f"{where}: line {i} leaves the letter at {x},{y}")
            if (abs(x) + GROOVE_RADIUS) / drawn > SPRITE_HALF_WIDTH or (abs(y) + GROOVE_RADIUS) / drawn > SPRITE_HALF_HEIGHT:
                raise ValueError(f"{where}: line {i} leaves the picture painted at 1/{drawn} at {x},{y}")


def number(v):
    return str(int(v)) if v == int(v) else f"{v:.1f}"


def write_file(path, figures):
    with open(path, "w", encoding="utf-8") as f:
        for n, lines in enumerate(figures):
            f.write(f"[figure{n}]\n")
            for i, line in enumerate(lines):
                for k, (x, y) in enumerate(line):
                    f.write(f"line{i}_point{k}_x={number(x)}\n")
                    f.write(f"line{i}_point{k}_y={number(y)}\n")
            f.write("\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--font", default=FONT)
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "strokes"))
    args = ap.parse_args()
    glyphs = parse_font(args.font)
    forms = read_forms(os.path.join(ROOT, "assets", "strokes", "forms.tsv"))
    for code in CODES:
        for case in ("1", "0"):
            figures = []
            for number_, upper, lower in read_letters(code):
                drawn = DRAWN_SCALE.get((code, number_), 1.0)
                small = case == "0" or (code, number_) in DRAWN_SCALE
                form = lower if small else upper
                lines = to_scene(form_lines(form, forms, glyphs), "0" if small else "1")
                check(f"{code} {form}", lines, drawn)
                figures.append(lines)
            write_file(os.path.join(args.out, f"{code}lines{case}.ini"), figures)
    return 0


if __name__ == "__main__":
    sys.exit(main())
