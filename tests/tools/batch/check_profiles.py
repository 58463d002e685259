#!/usr/bin/env python3
"""Checks keltra-batch's CSV files with Python's own csv reader.

profiles FILE.csv REFERENCE.TE2: the cell profiles hold one row per cell at every print-out
of the reference TE2 file, at its times, with its temperatures (first and last print-out
checked cell by cell).
mould FILE.csv ROWS MAX: the mould index series has ROWS rows and its largest M is MAX.
"""
import csv
import sys


def fail(text):
    sys.exit("check_profiles: " + text)


def read_csv(path):
    with open(path, newline="", encoding="ascii") as f:
        raw = f.read()
    if "\r\n" not in raw or raw.replace("\r\n", "").count("\n"):
        fail(path + ": lines must end in CR LF")
    return list(csv.reader(raw.splitlines()))


def profiles(path, te2_path):
    rows = read_csv(path)
    if rows[0] != ["time [s]", "cell", "layer", "x [m]", "T [C]", "RH [%]", "w [kg/m3]", "v [g/m3]"]:
        fail("header " + repr(rows[0]))
    with open(te2_path, encoding="ascii") as f:
        te2 = [line.split() for line in f.read().splitlines()]
    cells = int(te2[2][0])
    positions = [float(x) for x in te2[4]]
    prints = [line for line in te2[6:] if line]
    data = rows[1:]
    if len(data) != cells * len(prints):
        fail("%d rows for %d cells at %d print-outs" % (len(data), cells, len(prints)))
    for p in (0, len(prints) - 1):
        time = float(prints[p][1])
        for k in range(cells):
            row = data[p * cells + k]
            if float(row[0]) != time or int(row[1]) != k + 1 or float(row[3]) != positions[k]:
                fail("print-out %d cell %d: %r" % (p + 1, k + 1, row))
            if "%.4f" % float(row[4]) != prints[p][2 + k]:
                fail("print-out %d cell %d: T %s, TE2 %s" % (p + 1, k + 1, row[4], prints[p][2 + k]))
            rh = float(row[5])
            if not 0 <= rh <= 100:
                fail("RH %s" % row[5])


def mould(path, count, largest):
    rows = read_csv(path)
    if rows[0] != ["time [s]", "T [C]", "RH [%]", "M [-]"]:
        fail("header " + repr(rows[0]))
    if len(rows) - 1 != int(count):
        fail("%d rows, expected %s" % (len(rows) - 1, count))
    top = max(float(r[3]) for r in rows[1:])
    if abs(top - float(largest)) > 5e-5:
        fail("largest M %g, expected %s" % (top, largest))


if __name__ == "__main__":
    {"profiles": profiles, "mould": mould}[sys.argv[1]](*sys.argv[2:])
