#!/usr/bin/env python3
"""in.dat of the string-function family: five pairs of lines, a line of
words and a two-letter substring to count in it; the letter programs take
the first ten words.  console.txt: a typed string and substring."""
from sample_io import out_dir, rng, write_lines

r = rng("string-functions")
lines = []
for _ in range(5):
    words = ["".join(r.choice("aassdzZ") for _ in range(r.randint(2, 7)))
             for _ in range(r.randint(2, 6))]
    lines.append(" ".join(words))
    lines.append(r.choice(["as", "sa", "ss", "zZ", "da"]))
folder = out_dir()
write_lines(folder, "in.dat", lines)
with open(folder + "/console.txt", "w") as f:
    f.write("asd asasdfg asd as zx67 asd mklo\nas\n")
