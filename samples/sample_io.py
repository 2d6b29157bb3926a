"""Shared helpers of the sample-data scripts: every script is seeded, so a
build always produces the same samples, and writes CR LF line ends as the
exam's data files have them."""
import os
import random
import sys


def out_dir():
    if len(sys.argv) != 2:
        sys.exit("usage: %s OUTPUT-FOLDER" % sys.argv[0])
    return sys.argv[1]


def rng(family):
    return random.Random("sample data of " + family)


def write_lines(folder, name, lines, encoding="gbk"):
    """Writes lines (str) to folder/name with CR LF after each."""
    with open(os.path.join(folder, name), "wb") as f:
        for line in lines:
            f.write(line.encode(encoding) + b"\r\n")
