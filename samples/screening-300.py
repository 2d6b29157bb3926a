#!/usr/bin/env python3
"""in.dat of the 300-integer screening family: 300 random four-digit
integers, each followed by a comma, ten to a line."""
from sample_io import out_dir, rng, write_lines

r = rng("screening-300")
numbers = [r.randint(1000, 9999) for _ in range(300)]
lines = ["".join("%d," % n for n in numbers[i:i + 10]) for i in range(0, 300, 10)]
write_lines(out_dir(), "in.dat", lines)
