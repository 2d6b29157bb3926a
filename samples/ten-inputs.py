#!/usr/bin/env python3
"""in.dat of the ten-input family: ten lines of two integers, m and k for
the prime listing; the other two programs take the first ten numbers as
their inputs.  console.txt, for the prime listing alone (the other two read
no console): a typed pair "m,k"."""
import os

from sample_io import out_dir, rng, write_lines

r = rng("ten-inputs")
lines = ["%d %d" % (r.randint(-5, 3000), r.randint(5, 40)) for _ in range(10)]
folder = out_dir()
write_lines(folder, "in.dat", lines)
own = os.path.join(folder, "only", "k-primes-after-m")
os.makedirs(own)
with open(os.path.join(own, "console.txt"), "w") as f:
    f.write("10,3\n")
