"""An invented day of television, the same for every date, and the grid that both sites draw it in.

Every station, title and name here is made up.
"""

import datetime
from dataclasses import dataclass

ROW_MINUTES = 5
DAY_MINUTES = 24 * 60

STATIONS = ["みなと総合", "みなと教育", "テレビ潮風", "灯台放送", "いそかぜTV", "テレビ岬",
            "しおさい放送", "なぎさテレビ", "入江チャンネル", "テレビ渚橋", "かもめ放送", "さざなみTV"]

# title, genre, attributes, topics, credits
SHOWS = [
    ("しおかぜニュース", "news", ["captions"], ["各地の話題", "7・30から交通情報"], [("司", "波野渚")]),
    ("港町ものがたり", "drama", ["stereo", "captions"], ["灯台守の秘密"],
     [("出", "磯部航"), ("出", "汐見凪"), ("作", "浜田灯")]),
    ("きょうの浜ごはん", "cooking", [], ["あじの南蛮漬け", "わかめのみそ汁"], []),
    ("がんばれ！ラッコ丸", "anime", ["repeat"], ["貝がら大作戦"], [("声", "海野しずく")]),
    ("うたの波止場～名曲集", "music", ["stereo"], ["昭和の港歌"], [("司", "舟木湊"), ("ゲ", "珊瑚姉妹")]),
    ("ビーチバレー中継", "sports", ["bilingual"], ["準決勝", "延長は21・24まで"],
     [("解", "砂川跳"), ("実", "岬健太")]),
    ("名画座「霧笛の夜」", "film", ["bilingual", "captions"], [], [("監", "沖田帆"), ("出", "潮田真帆")]),
]
LENGTHS = [30, 60, 15, 30, 55, 5, 30, 90, 25, 20, 45]  # minutes


@dataclass
class Slot:
    """A stretch of one station's day: a programme, or the gap after close-down."""

    station: int
    start: int  # minutes after the broadcast day began
    minutes: int
    show: int | None

    @property
    def rows(self):
        return self.minutes // ROW_MINUTES

    def starts_at(self, date, first_hour):
        day_start = datetime.datetime.combine(date, datetime.time(first_hour))
        return day_start + datetime.timedelta(minutes=self.start)


def station_day(station):
    close_down = DAY_MINUTES - 60 - 30 * (station % 3)
    start, number = 0, station
    while start < close_down:
        minutes = min(LENGTHS[number % len(LENGTHS)], close_down - start)
        yield Slot(station, start, minutes, number % len(SHOWS))
        start, number = start + minutes, number + 1
    yield Slot(station, start, DAY_MINUTES - start, None)


def grid(scale=1):
    """The station names, and for each row its minute and the slots that begin in it.

    The benchmark asks for `scale` times the stations.
    """
    names = STATIONS * scale
    rows = {minute: [] for minute in range(0, DAY_MINUTES, ROW_MINUTES)}
    for station in range(len(names)):
        for slot in station_day(station):
            rows[slot.start].append(slot)
    return names, rows.items()


def description(show):
    return [f"「{SHOWS[show][0]}」は見本用の架空の番組です。", "再放送は深夜1・30から。"]
