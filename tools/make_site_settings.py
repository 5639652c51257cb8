"""Writes the header that holds a listing site's base URL and its scrambled built-in texts.

usage: make_site_settings.py SITE BASE_URL TEXTS HEADER

TEXTS has a line "NUMBER = TEXT" for each entry that is not empty. src/core/re.cpp unscrambles.
"""

import base64
import sys
from pathlib import Path

FIXED_INDEX = 2718


def read_entries(path):
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    pairs = (line.split(" = ", 1) for line in lines if line and not line.startswith("#"))
    entries = {int(number): text for number, text in pairs}
    if any(";" in text for text in entries.values()):
        sys.exit(f"{path}: an entry cannot contain ';'")
    return [entries.get(number, "") for number in range(max(entries) + 1)]


def offsets(index):
    state = index * 7919 + 1013
    while True:
        state = (state * 1664525 + 1013904223) % 2**32
        yield state >> 25


def scramble(text):
    encoded = base64.b64encode(text.encode("cp932"))
    return "".join(f"{code + offset:02X}" for code, offset in zip(encoded, offsets(FIXED_INDEX)))


def main(site, base_url, texts, header):
    entries = read_entries(texts)
    Path(header).write_text(f"""\
// Written by tools/make_site_settings.py.
#pragma once

#include "guide/site_profile.h"

namespace tidewire::{site} {{

inline constexpr std::u16string_view kBaseUrl = u"{base_url}";
inline constexpr StoredText kStoredText{{
    {FIXED_INDEX}, u"{scramble(";".join(entries))}", {len(entries)}}};

}}
""", encoding="ascii")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
