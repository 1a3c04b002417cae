/*
 * Builds a sheet document, answers interface queries for it, and empties it again. Construction
 * has two stages: the constructor wires the part objects to each other and takes the platform
 * settings, then connectProcessService resets the output place and adds the starting colours,
 * print area and default format. clearContent goes through the same format and colour steps after
 * it has removed the cells, so a cleared document has a usable default format again. The small
 * factory methods create short-lived operation objects that refer to the parts rather than own
 * them.
 */
#include "model/document/SheetDocument.h"

#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// The width the default format gives every column.
constexpr uint32_t kDefaultColumnWidth = 72;

}  // namespace

HRESULT createDocumentObject(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<SheetDocument>(outer, iid, out);
}

// Members are constructed in the order the header declares them, not the order listed here.
// pictures_ therefore receives formatStore_ before that store is constructed, and may only keep
// the reference at this point.
SheetDocument::SheetDocument()
    : groups_(*this, sheetSets_), print_(*this, sheetSets_), geometry_(*this, print_), namedAreas_(*this, sheetSets_),
      merges_(*this, sheetSets_), pictures_(*this, formatStore_), languages_(*this), formatStore_(*this),
      templateOutput_(*this, sheetSets_, namedAreas_, settings_), distributedRows_(*this, rows_),
      areaFormats_(*this, sheetSets_, formatStore_), drawings_(*this), areaEdits_(*this, areaEditParts()),
      changes_(*this)
{
    settings_.instanceId = core::create_UUID();
    pictures_.assignContext(SheetPictures::defaultContext());
    print_.createSettings();
    takePlatformSettings();
}

void SheetDocument::takePlatformSettings()
{
    languages_.takePlatformLanguages(
        createByIds<ILanguageService>(kLanguageServiceClassId, ILanguageService::iid).get());
    // Without a platform environment the style design keeps its initial value.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        presentation_.styleDesign = environment->getStyleDesign(nullptr);
    languages_.followSettings();
}

SheetDocument::~SheetDocument() = default;

core::ComPtr<ITabraDocument> SheetDocument::newDocumentOfClass()
{
    core::ComPtr<ITabraDocument> document;
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()))) return nullptr;
    return document;
}

// The cast succeeds only for this concrete class, so a null target or another ITabraDocument
// implementation gives null. The conversion to AreaEditHost has to happen inside the class because
// that base is private.
AreaEditHost* SheetDocument::copyTargetOf(ITabraDocument* target)
{
    auto* document = dynamic_cast<SheetDocument*>(target);
    return document ? static_cast<AreaEditHost*>(document) : nullptr;
}

SheetAreaCopies SheetDocument::areaCopies()
{
    return SheetAreaCopies(*this, {sheetSets_, rows_, namedAreas_, groups_, drawings_, areaFormats_,
                                   formatStore_.formats(), formatStore_.pools(), settings_});
}

// The constructor calls this while initialising areaEdits_, so it may use only members declared
// before areaEdits_.
AreaEditParts SheetDocument::areaEditParts()
{
    return {sheetSets_, rows_, cellObjects_, merges_, namedAreas_, groups_, drawings_, print_.setup()};
}

SheetAreaClearing SheetDocument::areaClearing() { return SheetAreaClearing(*this, areaEditParts()); }

SheetCellSplits SheetDocument::cellSplits() { return SheetCellSplits(*this, areaEditParts()); }

void* SheetDocument::findInterface(const IID& iid) noexcept
{
    if (void* own = findOwnInterface(iid)) return own;
    // Blind aggregation: what the document does not answer, the extension may.
    return hostLinks_.findInExtension(iid);
}

void* SheetDocument::findOwnInterface(const IID& iid) noexcept
{
    return core::findIn<IDocumentText, ITabraDocumentHandle, IPeerEquality, IListStreamPersist, IDocumentNativeStream,
                        IDocumentCopyTarget, IConnectionPointContainer, ITabraDocument, IDocumentChangeSource,
                        IDocumentChangeTracking, IDocumentModified, IDocumentHold, IResourceVisitable, ICloneable,
                        IDocumentLink, IDocumentTemplateName, ITabSeparatedTextSource>(this, iid);
}

// The function is noexcept, so an exception that escaped from closing would end the process.
void SheetDocument::finalRelease() noexcept
{
    try {
        notifyListenersClosing();
    } catch (...) {
        // Destruction goes on; what closing could not release, the members' destructors do.
    }
}

// Everything is marked changed last, so that the mark also covers the starting content.
HRESULT SheetDocument::connectProcessService()
{
    resetOutputPlace();
    hostLinks_.aggregateExtension();
    setUpStartingContent();
    changes_.markEverything();
    return S_OK;
}

void SheetDocument::resetOutputPlace()
{
    settings_.nextInsertionRow = -1;
    settings_.nextInsertionColumn = -1;
    geometry_.resetExtent();
    templateOutput_.ownArea().setOwner(sheetSets_.defaultSet());
}

void SheetDocument::setUpStartingContent()
{
    addGroupAndHeaderColors();
    clearPrintArea();
    // The pool is reset before the default format is added; in the opposite order the reset would
    // discard that format and leave its index stale.
    resetFormatPool();
    addDefaultFormat();
    print_.setup().printArea().setOwner(sheetSets_.defaultSet());
}

// The settings hold colour pool indexes, not colours. Groups and headers start with the same pair
// of style colours but have separate slots, so each can be changed alone.
void SheetDocument::addGroupAndHeaderColors()
{
    settings_.groupsBackColor = addColor(core::Color(core::CompositeID(core::kStyleColorHeaderBack)));
    settings_.headersBackColor = addColor(core::Color(core::CompositeID(core::kStyleColorHeaderBack)));
    settings_.groupsColor = addColor(core::Color(core::CompositeID(core::kStyleColorHeaderText)));
    settings_.headersColor = addColor(core::Color(core::CompositeID(core::kStyleColorHeaderText)));
}

void SheetDocument::addDefaultFormat()
{
    CellFormat format;
    format.setProperty(kPropWidth, kDefaultColumnWidth);
    areaFormats_.defaultIndex() = addFormat(format);
}

void SheetDocument::releaseContentOnClose()
{
    // Live ranges are closed while the areas they refer to still exist.
    namedAreas_.ranges().closeAll();
    clearContent();
}

void SheetDocument::clearContent()
{
    clearSheetParts();
    // The views are told once the grid is empty but before the default format is rebuilt.
    hostLinks_.views().tellCleared();
    releaseInactiveRecorders();
    forgetClearedContent();
    changes_.markEverything();
}

void SheetDocument::clearSheetParts()
{
    clearCellsAndDrawings();
    clearNamedStructure();
    emptyGrid();
}

void SheetDocument::clearCellsAndDrawings()
{
    releaseControls();
    clearColumnSets();
    clearRowsAndCells();
    removeAllDrawings();
    formatStore_.pools().clearContent();
}

void SheetDocument::clearNamedStructure()
{
    namedAreas_.items().clear();
    groups_.trees().clear();
    print_.setup().verticalPageBreaks().clear();
    print_.setup().horizontalPageBreaks().clear();
    merges_.stores().clearStale();
}

void SheetDocument::emptyGrid()
{
    rows_.setUsedRowCount(0);
    sheetSets_.defaultSet()->setColumnCount(0);
    clearRowsAndCells();
    clearColumnSets();
}

void SheetDocument::forgetClearedContent()
{
    cellObjects_.clear();
    changes_.history().resetSavedDepth();
    resetToDefaultFormat();
    settings_.backgroundPicture = core::Y4Picture();
    invalidatePageExtent();
}

void SheetDocument::resetToDefaultFormat()
{
    // Drops the old index first, so that an index such as 7 does not outlive the pool it pointed
    // into while resetFormatPool marks the document changed.
    areaFormats_.defaultIndex() = 0;
    resetFormatPool();
    addDefaultFormat();
    addGroupAndHeaderColors();
}

// Format indexes handed out earlier lose their meaning here, and the document takes a new instance
// identifier. Both callers in this file add a default format afterwards, which a new caller must
// do too.
void SheetDocument::resetFormatPool()
{
    formatStore_.formats().reset();
    settings_.instanceId = core::create_UUID();
    print_.setup().clearParts();
    markChanged(kMarkChanged);
}

void SheetDocument::persistSave(core::ListOutStream& out, bool forView)
{
    saveToListStream(out, forView, nullptr);
}

}  // namespace tabra
