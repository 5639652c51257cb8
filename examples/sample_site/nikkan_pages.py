"""The sample schedule in the layout of the Nikkan Sports guide."""

import datetime
import re

import schedule

ENCODING = "shift_jis"
FIRST_HOUR = 5
BAR_HOURS = [7, 13, 18]
GENRES = {"news": "J", "drama": "B", "cooking": "K", "anime": "I", "music": "F", "sports": "D",
          "film": "C"}
TAGS = {"stereo": "[Ｓ]", "captions": "[文]", "repeat": "[再]", "bilingual": "[二]"}

LISTING = re.compile(r"/tv\.php\?mode=06&site=007&category=tn&sdate=(\d{8})&shour=05&lhour=24"
                     r"&area=\d{3}&stationbar=7,13,18&template=program")
DETAIL = re.compile(r"/tv\.php\?mode=04&site=007&show=([0-6])")


def cell(slot, date):
    if slot.show is None:
        return f"\t<TD ROWSPAN ={slot.rows} CLASS = empty VALIGN =TOP>&nbsp;</TD>\n"
    title, genre, attributes, topics, credits = schedule.SHOWS[slot.show]
    start = slot.starts_at(date, FIRST_HOUR)
    text = (title + "".join(TAGS[attribute] for attribute in attributes)
            + "".join("▽" + topic for topic in topics)
            + "".join(f"[{role}]{name}" for role, name in credits))
    detail = f"<A HREF ='/tv.php?mode=04&site=007&show={slot.show}'><IMG SRC='/i.gif'></A>"
    return (f"\t<TD ROWSPAN ={slot.rows} CLASS = genre{GENRES[genre]}1 VALIGN =TOP>"
            f"<TT>{start:%H:%M}　{text}<BR>\n{detail if slot.minutes > 5 else ''}"
            f"<A HREF ='/iepg.php?site=007&station={slot.station:04}&sdate={start:%Y%m%d}"
            f"&stime={start:%H%M}'><IMG SRC='/iepg.gif'></A></TT></TD>\n")


def listing(date, scale=1):
    names, rows = schedule.grid(scale)
    page = ["<HTML><HEAD><TITLE>番組表（見本）</TITLE></HEAD><BODY><TABLE>\n<TR><TH></TH>\n"]
    page += [f"<TH align=middle CLASS = station><A HREF ='/s{number}'><font color=white>{name}"
             "</font></A></TH>\n" for number, name in enumerate(names)]
    page.append("</TR>\n<!------------------- LIST1 ------------------->\n")
    for minute, slots in rows:
        hour, past = divmod(FIRST_HOUR * 60 + minute, 60)
        if past == 0 and hour in BAR_HOURS:
            page += ["<TR><TH>&nbsp;</TH>", *(f"<TH>{name}</TH>" for name in names), "</TR>\n"]
        page.append(f"<TR><TH ROWSPAN =12>{hour % 24}</TH>\n" if past == 0 else "<TR>\n")
        page += [cell(slot, date) for slot in slots]
        page.append("</TR>\n")
    return "".join(page) + "</TABLE></BODY></HTML>\n"


def detail(show):
    return ("<HTML><BODY>\n<!-- ↓詳細表示 -->\n<table>\n"
            f"<tr><td>&nbsp; {''.join(schedule.description(show))}</td></tr>\n"
            "</table>\n<!-- ↑詳細表示 -->\n</BODY></HTML>\n")


def page(path):
    """The page at a path, or None."""
    if match := LISTING.fullmatch(path):
        return listing(datetime.datetime.strptime(match[1], "%Y%m%d").date())
    if match := DETAIL.fullmatch(path):
        return detail(int(match[1]))
    return None
