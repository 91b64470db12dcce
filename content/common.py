"""What the content scripts share: the table writer, resource types and rounding."""
import math
from collections import namedtuple

YUANBAO, SILVER, FOOD = 2, 3, 4
TOP_HALL = 18
PILLS = (24100, 24101, 24102)
SCROLLS = (25045, 25046, 25047)
TICKET, GRAND_TICKET = 199, 1688
DEFENCES = [11000, 11001, 11003, 11005, 11007, 11010, 11011]

Text = namedtuple("Text", "zh en")


class Table:
    """A table file. A column that a row leaves out is 0; `about` makes the second header line that some files have."""

    def __init__(self, name, columns, rows, about=None):
        self.name, self.columns, self.rows, self.about = name, columns.split(), list(rows), about

    def text(self):
        lines = [self.columns] + ([[self.about]] if self.about else [])
        for row in self.rows:
            if not isinstance(row, dict):
                row = dict(zip(self.columns, row, strict=True))
            unknown = row.keys() - set(self.columns)
            if unknown:
                raise ValueError(f"{self.name} has no column {unknown}")
            lines.append([cell(row.get(column, 0)) for column in self.columns])
        return "".join(",".join(line) + "\n" for line in lines)


def cell(value):
    if isinstance(value, Text):
        value = value.zh
    if isinstance(value, (list, tuple)):
        return ";".join(map(cell, value))
    text = f"{value:g}" if isinstance(value, float) else str(int(value) if isinstance(value, bool) else value)
    if "," in text or "\n" in text:
        raise ValueError(f"a cell cannot hold {text!r}")
    return text


def nice(value):
    """Rounds to two leading digits, the way prices are written."""
    step = 10 ** max(0, int(math.log10(max(value, 1))) - 1)
    return round(value / step) * step


def nice_time(seconds):
    unit = next(unit for limit, unit in ((60, 5), (600, 30), (3600, 300), (86400, 1800), (math.inf, 21600)) if seconds < limit)
    return max(1, round(seconds / unit)) * unit


def grow(first, rate, level):
    return round(first * rate ** (level - 1))


# The pace of the whole game: what a typical job costs and takes for a player at some (fractional) town-hall level.
def price_at(hall):
    return 300 * 1.68 ** (hall - 1)


def time_at(hall):
    return 20 * 1.75 ** (hall - 1)


def rich(text, colour="255,255,255"):
    return f"<font color={colour}>{text}</font>"
