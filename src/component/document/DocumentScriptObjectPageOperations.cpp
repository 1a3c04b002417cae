// The page and print-setting operations of the document: the settings of the print-settings
// record, the paper, the rows and columns repeated on every page and the print area. Every change
// invalidates the page extent, refreshes the views, records itself in the current undo step and
// releases the inactive recorders (changePageSetup); collating and copies are only stored.
#include <limits>

#include "component/document/DocumentScriptObject.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "component/range/RangeFactory.h"
#include "component/scripting/ProcessObjects.h"
#include "core/Paper.h"
#include "core/Settings.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/PrintSettingValues.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

// The rows the views are refreshed from: the first, or every row.
constexpr int32_t kFromFirstRow = 0;
constexpr int32_t kFromEveryRow = kNoRow;

// What the settings read when they hold no number.
constexpr int32_t kLandscapeOrientation = 2;
constexpr int32_t kDefaultPrintScale = 100;
constexpr int32_t kDefaultPerPage = 1;
constexpr int32_t kDefaultCopies = 1;
constexpr int32_t kDefaultMargin = 10;  // hundredths of a millimetre, each side
constexpr int32_t kDefaultHeaderFooterSize = 0;
constexpr int32_t kDefaultPrintAccuracy = 0;
constexpr int32_t kDefaultPagePlacementAlternation = 0;

core::Value number(int32_t value) { return core::Value(core::Numeric(value)); }
// Switches are stored as the numbers 1 and 0, not as Booleans, because getCollate and getFitToPage
// look for a number when they read them back.
core::Value flag(bool on) { return number(on ? 1 : 0); }

// The area behind a range argument; false for anything that is no area of a document.
bool areaOf(IUnknown* range, AreaRef& out)
{
    // Without a handle, out is left untouched, so callers must test the result before they use the
    // area.
    const core::ComPtr<ITabraDocumentHandle> handle = queryDocumentHandle(range);
    if (!handle) return false;
    handle->getDescriptor(out);
    return true;
}

}  // namespace

// The common frame of the setters. The undo record is made before write runs, while the model
// still holds the old values, so the two must not change places. The write function is called
// before this method returns, which is why the setters can capture their arguments by reference.
void DocumentScriptObject::changePageSetup(int32_t fromRow, PageExtentEffect effect, int32_t undoKind,
                                   const std::function<void()>& write)
{
    // Keep leaves the page extent as it is; among the setters here, black-and-white printing and
    // print accuracy use it.
    if (effect == PageExtentEffect::Invalidate) model().invalidatePageExtent();
    model().refreshViewsFromRow(fromRow);
    // There may be no recorder, and then the change is made without an undo record.
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(model()))
        recorder->recordObjectChange(static_cast<uint32_t>(undoKind), nullptr);
    // The model's setters invalidate the views themselves.
    write();
    model().releaseInactiveRecorders();
}

// Used for a range of the wrong kind: the stored repeat area stays as it is and no undo record is
// made, but the page extent is invalidated and the views are refreshed as for a real change.
void DocumentScriptObject::ignoreRepeatArea()
{
    model().invalidatePageExtent();
    model().refreshViewsFromRow(kFromEveryRow);
    model().releaseInactiveRecorders();
}

// Reads a setting as a 32-bit integer and gives the fallback if it holds no number or one out of
// range. The range is checked before the conversion, so a stored 3000000000 gives the fallback and
// not an overflowed value.
int32_t DocumentScriptObject::integerPrintSetting(int32_t setting, int32_t fallback)
{
    core::Value value;
    model().getPrintSetting(value, setting);
    if (!value.isNumber()) return fallback;
    const core::Numeric stored = value.getNumeric();
    if (stored < core::Numeric(std::numeric_limits<int32_t>::min()) || stored > core::Numeric(std::numeric_limits<int32_t>::max()))
        return fallback;
    return stored.toInt();
}

// The factory must be bound to the document and area before the range is handed out. If no range
// object can be created the result is null, and the getters pass that on.
core::ComPtr<IUnknown> DocumentScriptObject::newRangeOf(const AreaRef& area)
{
    const core::ComPtr<RangeFactory> factory = createRangeObject();
    if (!factory) return nullptr;
    factory->bind(model(), area, true);
    return core::query<IUnknown>(factory.get());
}

// ---- Settings of the print-settings record -------------------------------------------------------

int32_t DocumentScriptObject::getPageOrientation()
{
    // Callers see 0 for portrait and 1 for landscape, while the record holds its own codes. A
    // setting without a number counts as portrait, and any stored number other than portrait reads
    // as 1.
    return integerPrintSetting(kPrintPageOrientation, kPortraitOrientation) == kPortraitOrientation ? 0 : 1;
}

void DocumentScriptObject::setPageOrientation(int32_t orientation)
{
    // Any value but 0 is stored as landscape, so setting 5 reads back as 1.
    changePageSetup(kFromFirstRow, PageExtentEffect::Invalidate, kChangePrintSettings, [&] {
        model().setPrintSetting(kPrintPageOrientation, number(orientation != 0 ? kLandscapeOrientation : kPortraitOrientation));
    });
}

int32_t DocumentScriptObject::getPrintScale() { return integerPrintSetting(kPrintScale, kDefaultPrintScale); }

void DocumentScriptObject::setPrintScale(int32_t scale)
{
    changePageSetup(kFromFirstRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintScale, number(scale)); });
}

bool DocumentScriptObject::getCollate()
{
    core::Value value;
    // The call fills value before the right side of the && reads it, so the order of the two tests
    // matters. Collating is on only for a stored number other than 0.
    return model().getPrintSetting(value, kPrintCollate).isNumber() && !value.getNumeric().isZero();
}

void DocumentScriptObject::setCollate(bool collate) { model().setPrintSetting(kPrintCollate, flag(collate)); }

core::Rect DocumentScriptObject::getPageMargin()
{
    // The rectangle carries four margins, not coordinates. Each side falls back on its own: a
    // record with only a left margin of 20 gives 20, 10, 10, 10.
    return {integerPrintSetting(kPrintLeftMargin, kDefaultMargin), integerPrintSetting(kPrintTopMargin, kDefaultMargin),
            integerPrintSetting(kPrintRightMargin, kDefaultMargin), integerPrintSetting(kPrintBottomMargin, kDefaultMargin)};
}

void DocumentScriptObject::setPageMargin(const core::Rect& margins)
{
    // The four sides are written in one change, so they share one undo record and one refresh.
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintSettings, [&] {
        model().setPrintSetting(kPrintLeftMargin, number(margins.left));
        model().setPrintSetting(kPrintRightMargin, number(margins.right));
        model().setPrintSetting(kPrintTopMargin, number(margins.top));
        model().setPrintSetting(kPrintBottomMargin, number(margins.bottom));
    });
}

int32_t DocumentScriptObject::getHeaderSize() { return integerPrintSetting(kPrintHeaderSize, kDefaultHeaderFooterSize); }

void DocumentScriptObject::setHeaderSize(int32_t size)
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintHeaderSize, number(size)); });
}

int32_t DocumentScriptObject::getFooterSize() { return integerPrintSetting(kPrintFooterSize, kDefaultHeaderFooterSize); }

void DocumentScriptObject::setFooterSize(int32_t size)
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintFooterSize, number(size)); });
}

bool DocumentScriptObject::getFitToPage()
{
    core::Value value;
    model().getPrintSetting(value, kPrintFitToPage);
    // Only a stored 0 turns this off. A setting that holds no number counts as on, the opposite of
    // getCollate.
    return !value.isNumber() || !value.getNumeric().isZero();
}

void DocumentScriptObject::setFitToPage(bool fit)
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintFitToPage, flag(fit)); });
}

bool DocumentScriptObject::getBlackAndWhite()
{
    core::Value value;
    // Starts as false for the case where the setting yields no Boolean.
    bool on = false;
    model().getPrintSetting(value, kPrintBlackAndWhite).getBoolean(on);
    return on;
}

void DocumentScriptObject::setBlackAndWhite(bool on)
{
    // The page extent is kept, since printing without colour takes up the same room on the page.
    changePageSetup(kFromEveryRow, PageExtentEffect::Keep, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintBlackAndWhite, flag(on)); });
}

std::u16string DocumentScriptObject::getPrinterName()
{
    core::Value value;
    // A setting that is not a string reads as an empty name, so callers cannot tell a missing
    // printer from an empty one.
    return model().getPrintSetting(value, kPrintPrinterName).isString() ? value.getString() : std::u16string();
}

void DocumentScriptObject::setPrinterName(std::u16string_view name)
{
    // The page extent is invalidated because the printable room can differ between printers. The
    // name is copied into a string of its own, as the view does not own its characters.
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintPrinterName, core::Value(std::u16string(name))); });
}

int32_t DocumentScriptObject::getPerPage() { return integerPrintSetting(kPrintPerPage, kDefaultPerPage); }

void DocumentScriptObject::setPerPage(int32_t count)
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintPerPage, number(count)); });
}

int32_t DocumentScriptObject::getCopies() { return integerPrintSetting(kPrintCopies, kDefaultCopies); }

void DocumentScriptObject::setCopies(int32_t count) { model().setPrintSetting(kPrintCopies, number(count)); }

int32_t DocumentScriptObject::getPrintAccuracy() { return integerPrintSetting(kPrintAccuracy, kDefaultPrintAccuracy); }

void DocumentScriptObject::setPrintAccuracy(int32_t accuracy)
{
    changePageSetup(kFromFirstRow, PageExtentEffect::Keep, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintAccuracy, number(accuracy)); });
}

int32_t DocumentScriptObject::getDuplexPrinting()
{
    // The default is not a constant as for the other settings: it follows the compatibility
    // version in force, so a record without this number can read differently under another
    // version.
    return integerPrintSetting(kPrintDuplexType, defaultDuplexPrinting(core::settings().compatibilityVersion()));
}

void DocumentScriptObject::setDuplexPrinting(int32_t duplex)
{
    changePageSetup(kFromFirstRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintDuplexType, number(duplex)); });
}

int32_t DocumentScriptObject::getPagePlacementAlternation()
{
    return integerPrintSetting(kPrintPagePlacementAlternation, kDefaultPagePlacementAlternation);
}

void DocumentScriptObject::setPagePlacementAlternation(int32_t alternation)
{
    changePageSetup(kFromFirstRow, PageExtentEffect::Invalidate, kChangePrintSettings,
                    [&] { model().setPrintSetting(kPrintPagePlacementAlternation, number(alternation)); });
}

// ---- Paper ---------------------------------------------------------------------------------------------

void DocumentScriptObject::getPageSize(std::u16string& name, core::Numeric& width, core::Numeric& height)
{
    // Name and size come from different places. The name is the stored string or, for a stored
    // number, the name belonging to the code of the paper the model resolved; a setting of any
    // other type gives an empty name. Width and height are in millimetres and are taken from the
    // resolved paper in all three cases.
    core::Value paper;
    model().getPrintSetting(paper, kPrintPaper);
    const PageGeometry::SettingsPaper found = model().settingsPaper();
    if (paper.isString())
        name = paper.getString();
    else if (paper.isNumber())
        name = std::u16string(core::paper_name(found.code));
    else
        name.clear();
    width = found.widthMm;
    height = found.heightMm;
}

bool DocumentScriptObject::setPageSize(std::u16string_view name, const core::Numeric& width, const core::Numeric& height)
{
    // This happens before the name is checked, so a refused name leaves the stored paper alone but
    // has already invalidated the page extent and refreshed the views.
    model().invalidatePageExtent();
    model().refreshViewsFromRow(kFromFirstRow);
    // An empty name is accepted and stored along with the width and height; any other name must be
    // a known paper.
    if (!name.empty() && !core::find_paper_code(name)) return false;
    model().setPrintSetting(kPrintPaper, core::Value(std::u16string(name)));
    model().setPrintSetting(kPrintPageWidth, core::Value(width));
    model().setPrintSetting(kPrintPageHeight, core::Value(height));
    model().releaseInactiveRecorders();
    return true;
}

// ---- Repeated rows and columns, print area --------------------------------------------------------------

void DocumentScriptObject::getRepeatOnRowPrint(core::ComPtr<IUnknown>& out)
{
    // The end is stored as one past the last row, while a range includes its last row. Begin 2 and
    // end 5 therefore give rows 2 to 4. Equal bounds mean that no rows are repeated, and the
    // result is null.
    const int32_t begin = model().getRepeatRowsBegin();
    const int32_t end = model().getRepeatRowsEnd();
    out = begin == end ? nullptr : newRangeOf(AreaRef(begin, end - 1, model().getColumnSetOfRow(begin)));
}

void DocumentScriptObject::setRepeatOnRowPrint(IUnknown* range)
{
    // There are three outcomes: an argument that is no area clears the repeated rows, an area that
    // is not made of rows changes nothing stored, and rows replace the earlier ones.
    AreaRef area;
    if (!areaOf(range, area)) {
        clearRepeatOnRowPrint();
        return;
    }
    if (area.kind() != AreaKind::Rows) {
        ignoreRepeatArea();
        return;
    }
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangeRepeatArea, [&] {
        // Rows 2 to 4 are stored as 2 and 5, which the getter turns back by subtracting 1 from the
        // end.
        model().setRepeatRowsBegin(area.minIndex());
        model().setRepeatRowsEnd(area.maxIndex() + 1);
    });
}

void DocumentScriptObject::clearRepeatOnRowPrint()
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangeRepeatRowsCleared, [&] {
        // Equal bounds are what the getter takes for no repeated rows, so both must be reset
        // together.
        model().setRepeatRowsBegin(0);
        model().setRepeatRowsEnd(0);
    });
}

void DocumentScriptObject::getRepeatOnColumnPrint(core::ComPtr<IUnknown>& out)
{
    const int32_t begin = model().getRepeatColumnsBegin();
    const int32_t end = model().getRepeatColumnsEnd();
    // Column numbers have a meaning only within a column set, so the stored set goes into the
    // range with the bounds. The end is exclusive here as well.
    out = begin == end ? nullptr : newRangeOf(AreaRef::makeColumns(begin, end - 1, model().getRepeatColumnsColumnSet()));
}

void DocumentScriptObject::setRepeatOnColumnPrint(IUnknown* range)
{
    AreaRef area;
    if (!areaOf(range, area)) {
        clearRepeatOnColumnPrint();
        return;
    }
    // An area of another kind, such as rows, leaves the stored columns in place.
    if (area.kind() != AreaKind::Columns) {
        ignoreRepeatArea();
        return;
    }
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangeRepeatArea, [&] {
        model().setRepeatColumnsBegin(area.minIndex());
        model().setRepeatColumnsEnd(area.maxIndex() + 1);
        // The default column set is stored with the bounds, and it is the one on which the getter
        // then builds its range.
        model().setRepeatColumnsColumnSet(model().getDefaultColumnSet());
    });
}

void DocumentScriptObject::clearRepeatOnColumnPrint()
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangeRepeatRowsCleared, [&] {
        model().setRepeatColumnsBegin(0);
        model().setRepeatColumnsEnd(0);
        // The column set goes back to the default along with the bounds, so the three values stay
        // in step.
        model().setRepeatColumnsColumnSet(model().getDefaultColumnSet());
    });
}

void DocumentScriptObject::getPrintArea(core::ComPtr<IUnknown>& out)
{
    AreaRef area;
    model().getPrintArea(area);
    // An area of the whole table stands for no print area, so the caller gets null and not a range
    // over everything.
    out = area.kind() == AreaKind::Table ? nullptr : newRangeOf(area);
}

// The print area is recorded with its own kinds, so that undo restores the area itself; an
// argument that is no area clears it as clearPrintArea does, undoably.
void DocumentScriptObject::setPrintArea(IUnknown* range)
{
    AreaRef area;
    if (!areaOf(range, area)) {
        clearPrintArea();
        return;
    }
    // The area is tied to this document before it is captured for writing, so what the model
    // stores is the bound area.
    model().bindAreaToDocument(area);
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintArea, [&] { model().setPrintArea(area); });
}

void DocumentScriptObject::clearPrintArea()
{
    changePageSetup(kFromEveryRow, PageExtentEffect::Invalidate, kChangePrintAreaCleared, [&] { model().clearPrintArea(); });
}

// ---- Print parameters key -------------------------------------------------------------------------------

void DocumentScriptObject::getPrintParametersKey(std::u16string& out) { out = model().getPrintSettingsName(); }

// Only the name is handed to the model. This method itself does not invalidate the page extent,
// refresh the views or make an undo record.
void DocumentScriptObject::setPrintParametersKey(std::u16string_view key) { model().setPrintSettingsName(key); }

}  // namespace tabra
