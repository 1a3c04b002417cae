/*
 * Writes the frozen rows and columns of the sheets into the view settings of settings.xml.
 * writeSettingsPart first asks whether any sheet needs an entry, then lets writeSheetView write
 * one for each sheet that does. The positions are looked up in the sheets' grids, so the part must
 * be written after the geometry is prepared and before it is released.
 */
#include "export/ods/package/OdsSettingsPart.h"

#include <algorithm>
#include <string>

#include "core/String.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/package/FixedPanes.h"
#include "export/ods/package/OdsXmlPart.h"
#include "export/ods/sheet/SheetData.h"
#include "model/settings/ViewSettings.h"

namespace tabra::ods {

namespace {

// The type is written as given and not checked against the value, so the caller must choose one
// that fits.
void writeItem(XmlWriterSlot& slot, const char16_t* name, const char16_t* type, int64_t value)
{
    XmlElementScope item(slot, u"config:config-item");
    item.writeAttribute(u"config:name", name);
    item.writeAttribute(u"config:type", type);
    item.writeTextAndEnd(core::string_ito(value));
}

void writeSheetView(XmlWriterSlot& slot, const SheetData& sheet)
{
    ViewSettings view;
    sheet.document->getViewSettings(view);
    // The view counts document rows, while the file needs grid rows, so the position goes through
    // the grid. Zero or a negative count gives 0, which means no split in that direction.
    const int64_t row = view.fixedRow > 0 ? firstGridRow(sheet.grid, view.fixedRow) : 0;
    // The column is looked up in the row where the frozen rows end; a negative row count is raised
    // to 0 for that lookup.
    const int64_t column = view.fixedColumn > 0 ? firstGridColumn(sheet.grid, std::max(view.fixedRow, 0), view.fixedColumn) : 0;
    XmlElementScope entry(slot, u"config:config-item-map-entry");
    entry.writeAttribute(u"config:name", sheet.name);
    // With row 3 and column 0 the horizontal mode is 0, the vertical mode 2 and the vertical
    // position 3.
    writeItem(slot, u"HorizontalSplitMode", u"short", column > 0 ? 2 : 0);
    writeItem(slot, u"VerticalSplitMode", u"short", row > 0 ? 2 : 0);
    writeItem(slot, u"HorizontalSplitPosition", u"int", column);
    writeItem(slot, u"VerticalSplitPosition", u"int", row);
    writeItem(slot, u"ActiveSplitRange", u"short", 2);
    writeItem(slot, u"PositionLeft", u"int", 0);
    // The panes right of and below the split start at the split itself, so the first unfrozen
    // column and row follow the frozen ones directly.
    writeItem(slot, u"PositionRight", u"int", column);
    writeItem(slot, u"PositionTop", u"int", 0);
    writeItem(slot, u"PositionBottom", u"int", row);
    entry.end();
}

}  // namespace

std::vector<uint8_t> writeSettingsPart(const std::vector<SheetData>& sheets)
{
    // The empty vector is the caller's sign to leave the part out.
    if (std::none_of(sheets.begin(), sheets.end(), [](const SheetData& sheet) { return hasFixedPanes(sheet); })) return {};
    OdsXmlPart part;
    XmlWriterSlot& slot = part.slot();
    XmlElementScope root(slot, u"office:document-settings");
    root.writeAttribute(u"xmlns:office", u"urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    root.writeAttribute(u"xmlns:config", u"urn:oasis:names:tc:opendocument:xmlns:config:1.0");
    root.writeAttribute(u"office:version", u"1.2");
    XmlElementScope settings(slot, u"office:settings");
    XmlElementScope set(slot, u"config:config-item-set");
    set.writeAttribute(u"config:name", u"ooo:view-settings");
    XmlElementScope views(slot, u"config:config-item-map-indexed");
    views.writeAttribute(u"config:name", u"Views");
    XmlElementScope view(slot, u"config:config-item-map-entry");
    {
        XmlElementScope id(slot, u"config:config-item");
        id.writeAttribute(u"config:name", u"ViewId");
        id.writeAttribute(u"config:type", u"string");
        id.writeTextAndEnd(u"view1");
    }
    XmlElementScope tables(slot, u"config:config-item-map-named");
    tables.writeAttribute(u"config:name", u"Tables");
    for (const SheetData& sheet : sheets)
        if (hasFixedPanes(sheet)) writeSheetView(slot, sheet);
    // The nested elements are ended from the innermost outwards, in reverse of the order in which
    // they were opened.
    tables.end();
    view.end();
    views.end();
    set.end();
    settings.end();
    root.end();
    return part.finish();
}

}  // namespace tabra::ods
