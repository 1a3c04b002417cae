"""Prints, one line per cell of column A of the first sheet of the XLSX file given, what its
number format means, in the words the data-style test compares:
  number decimals=D grouping=0|1   (the section the cell's value is shown by)
  fraction | boolean | text
  date UNIT UNIT ...               (day1 day2 weekday-short weekday-long month1 month2
                                    monthname-short monthname-long year2 year4 hour1 hour2
                                    minute1 minute2 second1 second2 ampm)"""
import datetime
import re
import sys

import openpyxl


def sections(code):
    out, current, quoted = [], "", False
    for c in code:
        if c == '"':
            quoted = not quoted
        if c == ";" and not quoted:
            out.append(current)
            current = ""
        else:
            current += c
    return out + [current]


def bare(section):
    """The section without quoted texts, escaped characters and bracketed tags."""
    section = re.sub(r'"[^"]*"', "", section)
    section = re.sub(r"\\.", "", section)
    return re.sub(r"\[[^\]]*\]", "", section)


def number_meaning(section):
    section = bare(section)
    if "/" in section:
        return "fraction"
    mantissa = section.split("E")[0].split("e")[0]
    decimals = 0
    if "." in mantissa:
        decimals = sum(1 for c in mantissa.split(".", 1)[1] if c in "0#?")
    grouping = 1 if "," in mantissa else 0
    return "number decimals=%d grouping=%d" % (decimals, grouping)


def date_meaning(section):
    section = bare(section).replace("AM/PM", "@")
    runs = [m.group(0) for m in re.finditer(r"([dDmMyYhHsS])\1*|@", section)]
    units = []
    for i, run in enumerate(runs):
        letter, count = run[0].lower(), len(run)
        if run == "@":
            units.append("ampm")
        elif letter == "d":
            units.append("day%d" % count if count <= 2 else ("weekday-short" if count == 3 else "weekday-long"))
        elif letter == "m":
            after_hour = i > 0 and runs[i - 1][0].lower() == "h"
            before_second = i + 1 < len(runs) and runs[i + 1][0].lower() == "s"
            if count <= 2 and (after_hour or before_second):
                units.append("minute%d" % count)
            else:
                units.append("month%d" % count if count <= 2 else ("monthname-short" if count == 3 else "monthname-long"))
        elif letter == "y":
            units.append("year2" if count <= 2 else "year4")
        elif letter == "h":
            units.append("hour%d" % min(count, 2))
        elif letter == "s":
            units.append("second%d" % min(count, 2))
    return "date " + " ".join(units)


sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for (cell,) in sheet.iter_rows(min_col=1, max_col=1):
    code, value = cell.number_format, cell.value
    if code == "@" or isinstance(value, str):
        print("text")
    elif isinstance(value, bool):
        print("boolean")
    elif isinstance(value, (datetime.datetime, datetime.date, datetime.time)):
        print(date_meaning(sections(code)[0]))
    else:
        parts = sections(code)
        print(number_meaning(parts[1] if value < 0 and len(parts) > 1 else parts[0]))
