/*
 * Moves what a scratch document has read into the target document, mostly by swapping parts, so
 * the target's former content ends up in the scratch document and goes with it. The sheet comes
 * first, then the settings, then the drawings and tables, which are tied to their new document one
 * by one. linkObjects is a separate step that makes the cell objects and bound ranges, and it
 * looks drawings up in the document that receives them.
 */
#include "model/document/StreamedContentTakeover.h"

#include <utility>
#include <vector>

#include "core/ListStream.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/range/IRangeListener.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

void StreamedContentTakeover::takeOver()
{
    // Has to run first, as it clears the document: content taken over before it would be lost with
    // the old.
    takeOverSheet();
    takeOverSettings();
    takeOverDrawingsAndTables();
    // Goes through the setter, so the change listeners are told and the document is marked changed
    // if the frozen rows or columns differ.
    document_.setViewSettings(read_.hostLinks_.views().settings());
    document_.invalidatePageExtent();
    document_.changes_.markEverything();
}

void StreamedContentTakeover::takeOverSheet()
{
    SheetDocument& document = document_;
    SheetDocument& read = read_;
    // Clearing the document empties the shared default set: what was read into it is kept aside,
    // and from here on the scratch document, which goes with the document's former parts, never
    // holds the shared set.
    const core::ComPtr<ColumnSet> defaultSet = document.sheetSets_.defaultSet();
    const core::ComPtr<ColumnSet> readDefault = ColumnSet::create();
    readDefault->copyStateFrom(*defaultSet);
    read.sheetSets_.replaceDefaultSet(readDefault);
    document.clearContent();
    // The content is copied back into the same object instead of exchanging the object, because
    // areas and live ranges refer to it as their owner.
    defaultSet->copyStateFrom(*readDefault);
    std::swap(document.sheetSets_, read.sheetSets_);
    // The sets of a part read before stay the document's, as its sets found by identifier.
    std::swap(document.sheetSets_.part(), read.sheetSets_.part());
    // The swap left the read default in the document and the shared set in the scratch document.
    // This line puts the shared set back, and the next gives the scratch document an empty set of
    // its own, so that the shared one is held by the document alone.
    document.sheetSets_.replaceDefaultSet(defaultSet);
    read.sheetSets_.replaceDefaultSet(ColumnSet::create());
    std::swap(document.rows_, read.rows_);
    std::swap(document.groups_.trees(), read.groups_.trees());
    // The output mode is the document's own and must outlast the swap: it is written into the read
    // setup first and comes back with it.
    read.print_.setup().setOutputMode(document.print_.setup().outputMode());
    std::swap(document.print_.setup(), read.print_.setup());
    std::swap(document.namedAreas_.items(), read.namedAreas_.items());
    std::swap(document.merges_.stores(), read.merges_.stores());
    document.formatStore_.takePoolsOf(read.formatStore_);
    // An index only has meaning together with the pools it points into, so it is taken along with
    // them.
    document.areaFormats_.defaultIndex() = read.areaFormats_.defaultIndex();
}

void StreamedContentTakeover::takeOverSettings()
{
    DocumentSettings& settings = document_.settings_;
    DocumentSettings& readSettings = read_.settings_;
    // The picture is moved and not copied; the scratch document needs it no more. Settings that
    // are not named in this method keep the document's values.
    settings.backgroundPicture = std::move(readSettings.backgroundPicture);
    settings.templateMode = readSettings.templateMode;
    settings.textDirection = readSettings.textDirection;
    settings.groupsBackColor = readSettings.groupsBackColor;
    settings.groupsColor = readSettings.groupsColor;
    settings.headersBackColor = readSettings.headersBackColor;
    settings.headersColor = readSettings.headersColor;
    DocumentProperties& properties = document_.properties_;
    properties.readOnly = read_.properties_.readOnly;
    properties.stepDirection = read_.properties_.stepDirection;
    properties.fixedBackground = read_.properties_.fixedBackground;
    properties.saveViewSettings = read_.properties_.saveViewSettings;
    takeOverLanguages();
    document_.setDistributedKey(read_.getDistributedKey());
    settings.compactMode = readSettings.compactMode;
    settings.originalSheet = std::move(readSettings.originalSheet);
    // Set to the current version whatever version was read, since the content is now held in the
    // current form.
    settings.formatVersion = kCurrentFormatVersion;
}

void StreamedContentTakeover::takeOverLanguages()
{
    // The settings travel through a list in memory, written by one object and read by the other,
    // so the document's settings object keeps its identity. The current language is held outside
    // that object and is set separately.
    core::ListOutStream languages;
    read_.languages_.settings()->serialize(languages);
    core::ListInStream readLanguages(languages.take());
    document_.languages_.settings()->deserialize(readLanguages);
    document_.languages_.current() = read_.languages_.current();
}

void StreamedContentTakeover::takeOverDrawingsAndTables()
{
    SheetDocument& document = document_;
    std::swap(document.drawings_.items(), read_.drawings_.items());
    for (const core::ComPtr<DrawingItem>& drawing : document.drawings_.list()) {
        // The swap alone leaves each drawing tied to the scratch document. It gets its new
        // document, and a group its members, before the attached view hears of it.
        drawing->setDocument(&document);
        if (drawing->getDrawingType() == kGroupDrawing) document.ownGroupMembers(*drawing);
        if (IAttachedView* view = document.hostView()) view->drawingAdded(drawing.get());
        document.attachServicesToDrawing(drawing.get());
    }
    std::swap(document.embeddedTables_, read_.embeddedTables_);
    for (const core::ComPtr<EmbeddedTable>& table : document.embeddedTables_.list())
        if (table) table->setOwner(&document);
}

void StreamedContentTakeover::linkObjects(SheetDocument& document, const StreamedDocumentLinks& links)
{
    // Called only for its effect, making the cell object; the result is not needed here.
    for (const CellPosition& cell : links.notedCells) document.getCellObject(cell.row, cell.column);
    // Held until every binding is made.
    std::vector<core::ComPtr<IUnknown>> ranges;
    for (const auto& [drawingId, area] : links.boundRanges) ranges.push_back(document.createBoundRange(area));
    // Ranges were made in the order of the links, so the same index fits both lists. With links
    // for drawings 7 and 9, ranges[1] belongs to 9; if drawing 9 is missing or is no embedded
    // object, that range gets no drawing id.
    for (size_t i = 0; i < ranges.size(); ++i) {
        const uint32_t drawingId = links.boundRanges[i].first;
        const DrawingItem* drawing = document.findDrawingById(drawingId);
        if (drawing && drawing->getDrawingType() == kEmbeddedObjectDrawing)
            document.setBoundRangeDrawingId(core::query<IRangeListener>(ranges[i].get()).get(), drawingId);
    }
}

}  // namespace tabra
