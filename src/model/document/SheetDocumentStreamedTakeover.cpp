// A list stream read into a scratch document becomes this document's content by moving the
// scratch document's parts in, so that the stream is read once. The scratch document reads into
// this document's default column set, the object this document's areas and live ranges are
// owned by; every other object it made belongs to its parts and moves with them. What is bound to
// this document (views, live ranges, listeners, the undo history, the change tracking, the
// controls, the identity) stays; the drawings and embedded tables are handed to it.
#include <utility>
#include <vector>

#include "core/ListStream.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/range/IRangeListener.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

void SheetDocument::shareDefaultColumnSet(SheetDocument& read)
{
    const core::ComPtr<ColumnSet>& set = sheetSets_.defaultSet();
    read.sheetSets_.replaceDefaultSet(set);
    read.templateOutput_.ownArea().setOwner(set);
    read.print_.setup().printArea().setOwner(set);
}

void SheetDocument::abandonStreamedRead(SheetDocument& read, const ColumnSet& defaultBefore)
{
    read.sheetSets_.replaceDefaultSet(ColumnSet::create());
    sheetSets_.defaultSet()->copyStateFrom(defaultBefore);
}

void SheetDocument::takeOverStreamedContent(SheetDocument& read)
{
    // Clearing this document empties the shared default set: what was read into it is kept aside,
    // and from here on the scratch document, which goes with this document's former parts, never
    // holds the shared set.
    const core::ComPtr<ColumnSet> defaultSet = sheetSets_.defaultSet();
    const core::ComPtr<ColumnSet> readDefault = ColumnSet::create();
    readDefault->copyStateFrom(*defaultSet);
    read.sheetSets_.replaceDefaultSet(readDefault);
    clearContent();
    defaultSet->copyStateFrom(*readDefault);
    std::swap(sheetSets_, read.sheetSets_);
    // The sets of a part read before stay this document's, as its sets found by identifier.
    std::swap(sheetSets_.part(), read.sheetSets_.part());
    sheetSets_.replaceDefaultSet(defaultSet);
    read.sheetSets_.replaceDefaultSet(ColumnSet::create());
    std::swap(rows_, read.rows_);
    std::swap(groups_.trees(), read.groups_.trees());
    read.print_.setup().setOutputMode(print_.setup().outputMode());
    std::swap(print_.setup(), read.print_.setup());
    std::swap(namedAreas_.items(), read.namedAreas_.items());
    std::swap(merges_.stores(), read.merges_.stores());
    formatStore_.takePoolsOf(read.formatStore_);
    areaFormats_.defaultIndex() = read.areaFormats_.defaultIndex();
    settings_.backgroundPicture = std::move(read.settings_.backgroundPicture);
    settings_.templateMode = read.settings_.templateMode;
    settings_.textDirection = read.settings_.textDirection;
    settings_.groupsBackColor = read.settings_.groupsBackColor;
    settings_.groupsColor = read.settings_.groupsColor;
    settings_.headersBackColor = read.settings_.headersBackColor;
    settings_.headersColor = read.settings_.headersColor;
    properties_.readOnly = read.properties_.readOnly;
    properties_.stepDirection = read.properties_.stepDirection;
    properties_.fixedBackground = read.properties_.fixedBackground;
    properties_.saveViewSettings = read.properties_.saveViewSettings;
    // The settings object stays this document's; it takes the read settings field by field.
    core::ListOutStream languages;
    read.languages_.settings()->serialize(languages);
    core::ListInStream readLanguages(languages.take());
    languages_.settings()->deserialize(readLanguages);
    languages_.current() = read.languages_.current();
    setDistributedKey(read.getDistributedKey());
    settings_.compactMode = read.settings_.compactMode;
    settings_.originalSheet = std::move(read.settings_.originalSheet);
    settings_.formatVersion = kCurrentFormatVersion;

    std::swap(drawings_.items(), read.drawings_.items());
    for (const core::ComPtr<DrawingItem>& drawing : drawings_.list()) {
        drawing->setDocument(this);
        if (drawing->getDrawingType() == kGroupDrawing) ownGroupMembers(*drawing);
        if (IAttachedView* view = hostView()) view->drawingAdded(drawing.get());
        attachServicesToDrawing(drawing.get());
    }
    std::swap(embeddedTables_, read.embeddedTables_);
    for (const core::ComPtr<EmbeddedTable>& table : embeddedTables_.list())
        if (table) table->setOwner(this);
    setViewSettings(read.hostLinks_.views().settings());
    invalidatePageExtent();
    changes_.markEverything();
}

void SheetDocument::linkStreamedObjects(const StreamedDocumentLinks& links)
{
    for (const CellPosition& cell : links.notedCells) getCellObject(cell.row, cell.column);
    // Held until every binding is made.
    std::vector<core::ComPtr<IUnknown>> ranges;
    for (const auto& [drawingId, area] : links.boundRanges) ranges.push_back(createBoundRange(area));
    for (size_t i = 0; i < ranges.size(); ++i) {
        const uint32_t drawingId = links.boundRanges[i].first;
        const DrawingItem* drawing = findDrawingById(drawingId);
        if (drawing && drawing->getDrawingType() == kEmbeddedObjectDrawing)
            setBoundRangeDrawingId(core::query<IRangeListener>(ranges[i].get()).get(), drawingId);
    }
}

}  // namespace tabra
