#!/usr/bin/env python3
"""in.dat of the grid-means family: 200 random integers of one to four
digits, each followed by a comma, ten to a line as the grid shows them."""
from sample_io import out_dir, rng, write_lines

r = rng("grid-means")
numbers = [r.randint(1, 9999) for _ in range(200)]
lines = ["".join("%d," % n for n in numbers[i:i + 10]) for i in range(0, 200, 10)]
write_lines(out_dir(), "in.dat", lines)
