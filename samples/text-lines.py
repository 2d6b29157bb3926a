#!/usr/bin/env python3
"""in.dat of the text-line family: a short text of 30 lines, English and
Chinese sentences mixed, every line short enough for one row."""
from sample_io import out_dir, rng, write_lines

ENGLISH = [
    "I am a student.", "Hello, world!", "The quick brown fox jumps over the lazy dog.",
    "Good morning, everyone.", "Practice makes perfect.", "Keep calm and carry on.",
    "Read the data file in.dat line by line.", "Write each result to out.dat.",
    "Look before you leap.", "All roads lead to Rome.", "Time flies like an arrow.",
    "Knowledge is power.", "Rome was not built in a day.", "No pain, no gain.",
    "An apple a day keeps the doctor away.", "Slow and steady wins the race.",
]
CHINESE = [
    "学而时习之，不亦说乎？", "温故而知新，可以为师矣。", "三人行，必有我师焉。",
    "今天天气很好。", "我们一起学习程序设计。", "书山有路勤为径。",
    "欲穷千里目，更上一层楼。", "海内存知己，天涯若比邻。",
]
MIXED = [
    "第{n}题: {e}", "{e} 中文 {n}", "Line {n}: 你好, world {n}0!",
]

r = rng("text-lines")
lines = []
for n in range(1, 31):
    kind = r.random()
    if kind < 0.45:
        line = r.choice(ENGLISH)
    elif kind < 0.75:
        line = r.choice(CHINESE)
    else:
        line = r.choice(MIXED).format(n=n, e=r.choice(ENGLISH))
    lines.append(line)
assert all(len(line.encode("gbk")) <= 78 for line in lines)
write_lines(out_dir(), "in.dat", lines)
