#!/usr/bin/env python3
"""in.dat of the read-to-end family, each number followed by a comma, eight
to a line, up to the end of the file.

    counts-to-end-of-file.py FOLDER          150 positive integers of one to
                                             four digits
    counts-to-end-of-file.py --reals FOLDER  120 real numbers with up to
                                             three decimals, a few of them
                                             0.001 or below"""
import sys

from sample_io import rng, write_lines

if len(sys.argv) == 3 and sys.argv[1] == "--reals":
    r = rng("counts-to-end-of-file reals")
    items = []
    for _ in range(120):
        if r.random() < 0.1:
            items.append(r.choice(["0", "0.001", "0.0005", "-%.2f" % r.uniform(0, 100)]))
        else:
            items.append("%.*f" % (r.randint(1, 3), r.uniform(0, 1000)))
elif len(sys.argv) == 2:
    r = rng("counts-to-end-of-file")
    items = [str(r.randint(1, 9999)) for _ in range(150)]
else:
    sys.exit("usage: %s [--reals] OUTPUT-FOLDER" % sys.argv[0])
lines = ["".join(x + "," for x in items[i:i + 8]) for i in range(0, len(items), 8)]
write_lines(sys.argv[-1], "in.dat", lines)
