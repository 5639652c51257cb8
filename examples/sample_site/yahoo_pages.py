"""The sample schedule in the layout of the Yahoo! TV guide."""

import datetime
import re

import schedule

ENCODING = "euc_jp"
FIRST_HOUR = 4
COLOURS = {"drama": "ffffce", "cooking": "ffcf9c", "anime": "ddeeff", "music": "ddffdd",
           "sports": "eeddff", "film": "ffdddd"}
ALT_TEXTS = {"stereo": "ステレオ", "captions": "文字放送", "repeat": "再放送", "bilingual": "二か国語"}
CHANNEL_PREFIXES = {"vhf": "", "uhf_bs": "U", "bs_digital": "BS"}

LISTING = re.compile(r"/(vhf|uhf_bs|bs_digital)/[a-z]+/(\d{8})24\.html(\?g=1)?")
DETAIL = re.compile(r"/detail/([0-6])\.html")


def cell(slot, date):
    if slot.show is None:
        return f"<td rowspan={slot.rows} bgcolor=#eeeeee valign=top>&nbsp;</td>\n"
    title, genre, attributes, topics, _ = schedule.SHOWS[slot.show]
    start = slot.starts_at(date, FIRST_HOUR)
    images = "".join(f"<img alt='{ALT_TEXTS[name]}' src=/{name}.gif>" for name in attributes)
    gcode = f"<tr><td colspan=2 align=right><small>({slot.station + 1}{start:%H%M})</small></td></tr>"
    return (f"<td rowspan={slot.rows} bgcolor=#{COLOURS.get(genre, 'ffffff')} valign=top>"
            "<table border=0 cellpadding=0 width='100%'>\n"
            f"<tr><td><img src=/dot.gif></td><td class=n><small><b>{start:%H:%M}</b>{images}<br>"
            f"<a href='/detail/{slot.show}.html' target=detail>{title}</a> {'、'.join(topics)}"
            f"</small></td></tr>\n{gcode if slot.minutes > 5 else ''}</table></td>\n")


def listing(date, scale=1, band="vhf"):
    names, rows = schedule.grid(scale)
    page = ["<html><head><title>番組表（見本）</title></head><body>\n<!--- navi-->\n"
            "<table border=1 cellspacing=0>\n<tr align=center><th></th>\n"]
    page += [f"<td bgcolor=#cccccc><font size=-1>{CHANNEL_PREFIXES[band]}{number}ch<br>"
             f"<a href='/station/{number}'>{name}</a></font></td>\n"
             for number, name in enumerate(names, 1)]
    page.append("</tr>\n")
    for minute, slots in rows:
        hour, past = divmod(FIRST_HOUR * 60 + minute, 60)
        page.append(f"<tr><th rowspan=12>{hour % 24}</th>\n" if past == 0 else "<tr>\n")
        page += [cell(slot, date) for slot in slots]
        page.append("</tr>\n")
    return "".join(page) + " <tr><td>見本</td></tr></table>\n<!--- link-->\n</body></html>\n"


def detail(show):
    paragraphs = "".join(f"<small>{text}</small><br>\n" for text in schedule.description(show))
    return ("<html><body>\n<!-- - /CONTENTS_TITLE_TABLE -->\n"
            f"<table><tr><td>\n{paragraphs}</td></tr></table>\n</body></html>\n")


def page(path):
    """The page at a path, or None."""
    if match := LISTING.fullmatch(path):
        return listing(datetime.datetime.strptime(match[2], "%Y%m%d").date(), band=match[1])
    if match := DETAIL.fullmatch(path):
        return detail(int(match[1]))
    return None
