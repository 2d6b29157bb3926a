#!/usr/bin/env python3
"""in1.dat and in2.dat of the two-file pairing family: 100 random two-digit
integers each, ten to a line, separated by blanks."""
from sample_io import out_dir, rng, write_lines

r = rng("two-file-pairs")
folder = out_dir()
for name in ("in1.dat", "in2.dat"):
    numbers = [r.randint(10, 99) for _ in range(100)]
    lines = [" ".join(str(n) for n in numbers[i:i + 10]) for i in range(0, 100, 10)]
    write_lines(folder, name, lines)
