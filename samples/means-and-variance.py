#!/usr/bin/env python3
"""in.dat of the means-and-variance family: 1000 random integers of one to
four digits, each followed by a comma, ten to a line."""
from sample_io import out_dir, rng, write_lines

r = rng("means-and-variance")
numbers = [r.randint(1, 9999) for _ in range(1000)]
lines = ["".join("%d," % n for n in numbers[i:i + 10]) for i in range(0, 1000, 10)]
write_lines(out_dir(), "in.dat", lines)
