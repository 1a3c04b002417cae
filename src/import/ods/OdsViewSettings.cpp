/*
 * Walks settings.xml as a stream of XML events and turns the split of one table into fixed rows
 * and columns. Each reader is entered at the start of its element and reads on to its end, handing
 * the child it knows one level down and skipping the others, so the nesting of the calls follows
 * that of the elements. The values gather in one TableSplits passed along by reference; only after
 * the root has been read are they weighed and given to the document.
 */
#include "import/ods/OdsViewSettings.h"

#include <algorithm>
#include <string>

#include "core/Numeric.h"
#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "model/excel/FrozenPane.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

constexpr std::u16string_view kFrozenTable = u"Sheet1";
// The split mode of frozen rows or columns (1 is a plain split).
constexpr int32_t kFrozenSplit = 2;

// All zeros, as when the settings name no split, fix nothing. A second view with the same table
// writes into the same fields, so the later value stands.
struct TableSplits {
    int32_t horizontalMode = 0, verticalMode = 0;
    int32_t horizontalPosition = 0, verticalPosition = 0;
};

// Unreadable or negative text gives 0 and a larger number gives the limit; the comparison is made
// on the decimal, before toInt() narrows it.
int32_t itemValue(excel::XmlPartReader& part, int32_t limit)
{
    core::Numeric value;
    const std::u16string text = part.readText();
    if (!core::Numeric::parse(text, value) || value < core::Numeric(0)) return 0;
    return value > core::Numeric(limit) ? limit : value.toInt();
}

void readTableViewEntry(excel::XmlPartReader& part, TableSplits& splits)
{
    while (part.next() && !part.isEnd(u"config-item-map-entry")) {
        if (!part.isStart()) continue;
        const std::u16string name = part.isStart(u"config-item") ? part.attribute(u"config:name") : std::u16string();
        // The limit lies one above the frozen mode: a mode of 7 is held at 3 and stays unlike 2.
        // With a limit of 2 it would pass for frozen.
        if (name == u"HorizontalSplitMode")
            splits.horizontalMode = itemValue(part, kFrozenSplit + 1);
        else if (name == u"VerticalSplitMode")
            splits.verticalMode = itemValue(part, kFrozenSplit + 1);
        else if (name == u"HorizontalSplitPosition")
            splits.horizontalPosition = itemValue(part, kMaxTableColumns);
        else if (name == u"VerticalSplitPosition")
            splits.verticalPosition = itemValue(part, kMaxTableRows);
        else
            part.skip();
    }
}

// From the start of a config:config-item-map-named "Tables".
void readNamedViewMap(excel::XmlPartReader& part, TableSplits& splits)
{
    while (part.next() && !part.isEnd(u"config-item-map-named")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"config-item-map-entry") && part.attribute(u"config:name") == kFrozenTable)
            readTableViewEntry(part, splits);
        else
            part.skip();
    }
}

// From the start of the config:config-item-map-indexed "Views": the named maps of its entries.
void readIndexedViewMap(excel::XmlPartReader& part, TableSplits& splits)
{
    while (part.next() && !part.isEnd(u"config-item-map-indexed")) {
        // Entries are stepped into, not skipped, since the named maps lie inside them.
        if (part.isStart(u"config-item-map-entry") || part.isEnd(u"config-item-map-entry")) continue;
        if (part.isStart(u"config-item-map-named"))
            readNamedViewMap(part, splits);
        else if (part.isStart())
            part.skip();
    }
}

void readConfigItemSet(excel::XmlPartReader& part, TableSplits& splits)
{
    if (part.attribute(u"config:name") != u"ooo:view-settings") return part.skip();
    while (part.next() && !part.isEnd(u"config-item-set")) {
        if (part.isStart(u"config-item-map-indexed"))
            readIndexedViewMap(part, splits);
        else if (part.isStart())
            part.skip();
    }
}

}  // namespace

void readSettingsXml(excel::XmlPartReader& part, ITabraDocument& document)
{
    if (!part.next() || !part.isStart(u"document-settings")) raiseWrongFormat(kLineWrongRoot, u"settings.xml holds no document settings");
    TableSplits splits;
    while (part.next() && !part.isEnd(u"document-settings")) {
        if (!part.isStart()) continue;
        if (!part.isStart(u"settings")) {
            part.skip();
            continue;
        }
        while (part.next() && !part.isEnd(u"settings")) {
            if (part.isStart(u"config-item-set"))
                readConfigItemSet(part, splits);
            else if (part.isStart())
                part.skip();
        }
    }
    // Mode and position can come in either order, so they are combined only here: mode 2 with
    // position 3 fixes 3 columns, mode 1 with position 3 fixes none.
    const int32_t columns = splits.horizontalMode == kFrozenSplit ? splits.horizontalPosition : 0;
    const int32_t rows = splits.verticalMode == kFrozenSplit ? splits.verticalPosition : 0;
    excel::fixFrozenPane(document, rows, columns, 0);
}

}  // namespace tabra::ods
