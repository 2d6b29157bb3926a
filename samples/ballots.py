#!/usr/bin/env python3
"""in.dat of the ballot family: 100 ballots of ten characters 0 or 1, one a
line; every mark count from 0 to 10 turns up."""
from sample_io import out_dir, rng, write_lines

r = rng("ballots")
lines = []
for _ in range(100):
    marked = set(r.sample(range(10), r.randint(0, 10)))
    lines.append("".join("1" if k in marked else "0" for k in range(10)))
write_lines(out_dir(), "in.dat", lines)
