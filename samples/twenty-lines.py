#!/usr/bin/env python3
"""in.dat of the twenty-line family: a short text of ASCII and Chinese
lines in a seeded order, more than twenty lines, one of them longer than a
row, so that the programs show how lines map onto their 20 rows."""
from sample_io import out_dir, rng, write_lines

r = rng("twenty-lines")
ascii_lines = [
    "The quick brown fox jumps over the lazy dog.",
    "Pack my box with five dozen liquor jugs.",
    "Sorting moves bytes, not words: every line keeps its length.",
    "0123456789 abcdefghij ABCDEFGHIJ",
    "A short line",
    "x",
    "",
    "Even and odd positions are sorted in different ways.",
    "Spring rain falls softly on the quiet river bank.",
    "Each line is read into a row of at most seventy-nine bytes.",
]
chinese_lines = [
    "春眠不觉晓，处处闻啼鸟。",
    "床前明月光，疑是地上霜。",
    "白日依山尽，黄河入海流。",
    "欲穷千里目，更上一层楼。",
    "学而时习之，不亦说乎？",
    "三人行，必有我师焉。",
    "温故而知新，可以为师矣。",
    "中文与English混合的一行",
    "每一行按字节排序，汉字的两个字节分开移动。",
]
lines = ascii_lines + chinese_lines
r.shuffle(lines)
extra = [r.choice(ascii_lines + chinese_lines) for _ in range(8)]
long_line = " ".join(["This line is longer than one row of the table"] * 3)
write_lines(out_dir(), "in.dat", lines[:6] + [long_line] + lines[6:] + extra)
