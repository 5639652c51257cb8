"""Writes the sample site's listing pages, at 1, 10 and 100 times a day's size, into a folder."""

import datetime
import sys
from pathlib import Path

import nikkan_pages
import yahoo_pages

folder = Path(sys.argv[1])
folder.mkdir(exist_ok=True)
for name, site in {"nikkan": nikkan_pages, "yahoo": yahoo_pages}.items():
    for scale in (1, 10, 100):
        page = site.listing(datetime.date(2005, 4, 2), scale)
        (folder / f"{name}_{scale}.html").write_text(page, encoding="utf-8")
