#!/usr/bin/env python3
"""in.dat of the 200-integer screening family: 200 random four-digit
integers, ten to a line, separated by blanks."""
from sample_io import out_dir, rng, write_lines

r = rng("screening-200")
numbers = [r.randint(1000, 9999) for _ in range(200)]
lines = [" ".join(str(n) for n in numbers[i:i + 10]) for i in range(0, 200, 10)]
write_lines(out_dir(), "in.dat", lines)
