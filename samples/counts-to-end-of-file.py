#!/usr/bin/env python3
"""in.dat of the read-to-end family, each number followed by a comma, eight
to a line, up to the end of the file: 150 positive integers of one to four
digits for the integer programs, and for the real-number program 120 real
numbers with up to three decimals, a few of them 0.001 or below."""
import os

from sample_io import out_dir, rng, write_lines


def write_items(folder, items):
    lines = ["".join(x + "," for x in items[i:i + 8]) for i in range(0, len(items), 8)]
    write_lines(folder, "in.dat", lines)


out = out_dir()
r = rng("counts-to-end-of-file")
write_items(out, [str(r.randint(1, 9999)) for _ in range(150)])

r = rng("counts-to-end-of-file reals")
reals = []
for _ in range(120):
    if r.random() < 0.1:
        reals.append(r.choice(["0", "0.001", "0.0005", "-%.2f" % r.uniform(0, 100)]))
    else:
        reals.append("%.*f" % (r.randint(1, 3), r.uniform(0, 1000)))
own = os.path.join(out, "only", "real-numbers-integer-and-fraction-sums")
os.makedirs(own)
write_items(own, reals)
