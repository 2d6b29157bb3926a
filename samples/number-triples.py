#!/usr/bin/env python3
"""in.dat of the three-integer record family: 200 records of three random
integers from 0 to 999, "first,second,third", one a line."""
from sample_io import out_dir, rng, write_lines

r = rng("number-triples")
lines = ["%d,%d,%d" % (r.randint(0, 999), r.randint(0, 999), r.randint(0, 999))
         for _ in range(200)]
write_lines(out_dir(), "in.dat", lines)
