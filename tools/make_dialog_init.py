"""Writes the dialog-init data (resource type 240) that fills the set-up dialog's three lists.

usage: make_dialog_init.py AREAS OUTPUT

AREAS has a line for each area that ends with its name. src/areasetup/framework/dialog.cpp reads
the output.
"""

import struct
import sys
from pathlib import Path

ADD_STRING = 0x0403
FIRST_ITEMS = {1000: "視聴地域を選んでください", 1001: "なし", 1002: "なし"}  # by control id


def entry(control, text):
    data = text.encode("cp932") + b"\0"
    return struct.pack("<HHI", control, ADD_STRING, len(data)) + data


def main(areas, output):
    lines = Path(areas).read_text(encoding="utf-8").splitlines()
    names = [line.split()[-1] for line in lines if line and not line.startswith("#")]
    entries = [entry(control, text)
               for control, first in FIRST_ITEMS.items() for text in [first, *names]]
    Path(output).write_bytes(b"".join(entries) + struct.pack("<H", 0))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
