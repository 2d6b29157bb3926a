#!/usr/bin/env python3
"""in.dat of the sales-record family: 100 records in fixed columns, a
4-character product code, a 10-byte product name in code page 936 (blank
padded), a 4-digit unit price and a 5-digit quantity.  Codes and names come
from small sets so that the sorts meet equal keys."""
from sample_io import out_dir, rng, write_lines

NAMES = ["电视机", "电冰箱", "洗衣机", "空调器", "微波炉", "电饭煲", "吸尘器",
         "电风扇", "热水器", "收音机", "电话机", "打印机", "照相机", "录音机",
         "彩色电视机", "台灯"]


def name_field(name):
    """name padded with blanks to 10 bytes of code page 936."""
    return name + " " * (10 - len(name.encode("gbk")))


r = rng("sales-records")
lines = []
for _ in range(100):
    code = "DM%02d" % r.randint(1, 30)
    lines.append("%s%s%4d%5d" % (code, name_field(r.choice(NAMES)),
                                 r.randint(1, 9999), r.randint(1, 99999)))
write_lines(out_dir(), "in.dat", lines)
