"""Writes book.ods into the folder given: one cell per data style in column A of one table, each
cell under a cell style of office:styles that names the data style, and prints, one line per
cell, its value type, its content text (office:value, or the serial day of a date or time) and
its data style's name, separated by tabs. styles.xml is also written beside the book."""
import datetime
import sys
import zipfile

from odf import number as n
from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import Map, Style, TextProperties
from odf.table import Table, TableCell, TableRow
from odf.text import P

folder = sys.argv[1]
doc = OpenDocumentSpreadsheet()


def data_style(element, *parts, maps=()):
    for part in parts:
        element.addElement(part)
    for condition, target in maps:
        element.addElement(Map(condition=condition, applystylename=target))
    doc.styles.addElement(element)
    return element.getAttribute("name")


def text(value):
    t = n.Text()
    t.addText(value)
    return t


def symbol(value):
    s = n.CurrencySymbol(language="en", country="US")
    s.addText(value)
    return s


styles = [
    ("float", data_style(n.NumberStyle(name="Grouped2"), n.Number(decimalplaces="2", grouping="true", minintegerdigits="1"))),
    ("float", data_style(n.NumberStyle(name="Plain0"), n.Number(decimalplaces="0", minintegerdigits="1"))),
    ("float", data_style(n.NumberStyle(name="Sci3"), n.ScientificNumber(decimalplaces="3", minintegerdigits="1", minexponentdigits="2"))),
    ("float", data_style(n.NumberStyle(name="Quarters"), n.Number(decimalplaces="0", minintegerdigits="1"), text(" "),
                         n.Fraction(denominatorvalue="4", minintegerdigits="0", minnumeratordigits="1", mindenominatordigits="1"))),
    ("currency", data_style(n.CurrencyStyle(name="UsdPositive"), symbol("$"),
                            n.Number(decimalplaces="2", grouping="true", minintegerdigits="1"))),
    ("currency", data_style(n.CurrencyStyle(name="Usd"), text("-"), symbol("$"),
                            n.Number(decimalplaces="0", grouping="true", minintegerdigits="1"),
                            TextProperties(color="#ff0000"), maps=[("value()>=0", "UsdPositive")])),
    ("percentage", data_style(n.PercentageStyle(name="Percent1"), n.Number(decimalplaces="1", minintegerdigits="1"), text("%"))),
    ("date", data_style(n.DateStyle(name="DayMonthYear"), n.Day(style="long"), text("."), n.Month(style="long"), text("."),
                        n.Year(style="long"))),
    ("date", data_style(n.DateStyle(name="LongDate"), n.DayOfWeek(style="long"), text(", "), n.Day(), text(" "),
                        n.Month(textual="true", style="long"), text(" "), n.Year(style="long"))),
    ("time", data_style(n.TimeStyle(name="Clock"), n.Hours(style="long"), text(":"), n.Minutes(style="long"), text(":"),
                        n.Seconds(style="long"))),
    ("time", data_style(n.TimeStyle(name="Clock12"), n.Hours(), text(":"), n.Minutes(style="long"), text(" "), n.AmPm())),
    ("boolean", data_style(n.BooleanStyle(name="Truth"), n.Boolean())),
    ("string", data_style(n.TextStyle(name="Texts"), n.TextContent())),
]

values = {
    "float": ["1234.5", "2.75", "1500", "2.25"],
    "currency": ["1234.5", "-1234"],
    "percentage": ["0.25"],
    "boolean": ["true"],
}
day_zero = datetime.datetime(1899, 12, 30)
dates = [datetime.datetime(2024, 1, 15), datetime.datetime(2024, 3, 1)]
times = [datetime.timedelta(hours=12, minutes=30, seconds=5), datetime.timedelta(hours=15, minutes=5)]

table = Table(name="Sheet1")
lines = []
for index, (kind, style_name) in enumerate(styles):
    cell_style = Style(name="cell%d" % index, family="table-cell", datastylename=style_name)
    doc.styles.addElement(cell_style)
    attributes = {"valuetype": kind, "stylename": cell_style}
    if kind in values:
        content = values[kind].pop(0)
        if kind == "boolean":
            attributes["booleanvalue"] = content
        else:
            attributes["value"] = content
    elif kind == "date":
        when = dates.pop(0)
        attributes["datevalue"] = when.strftime("%Y-%m-%dT%H:%M:%S")
        content = str((when - day_zero).days)
    elif kind == "time":
        span = times.pop(0)
        hours, rest = divmod(int(span.total_seconds()), 3600)
        attributes["timevalue"] = "PT%02dH%02dM%02dS" % (hours, rest // 60, rest % 60)
        content = repr(span.total_seconds() / 86400)
    else:
        content = "text"
    cell = TableCell(**attributes)
    cell.addElement(P(text=content))
    row = TableRow()
    row.addElement(cell)
    table.addElement(row)
    lines.append("%s\t%s\t%s" % (kind, content, style_name))
doc.spreadsheet.addElement(table)
doc.save(folder + "/book.ods")
with zipfile.ZipFile(folder + "/book.ods") as package, open(folder + "/styles.xml", "wb") as out:
    out.write(package.read("styles.xml"))
print("\n".join(lines))
