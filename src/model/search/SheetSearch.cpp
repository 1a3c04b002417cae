/*
 * Runs the sheet's searches by joining three pieces: a clipped area, a walk over it, and tests
 * that judge one cell or drawing. Each sheet-wide search builds a SearchSetup, which turns the
 * caller's position and drawing id into a start, then runs the walk with its own two lambdas and
 * reports the hit through the same pointers. Those pointers are therefore both input and output,
 * and a caller continues a search by handing back what the last one gave. The single-cell
 * functions skip the walk and go straight to CellTextSearch.
 */
#include "model/search/SheetSearch.h"

#include <algorithm>

#include "core/Exception.h"
#include "model/area/AreaRef.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/SheetDrawings.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/search/CellTextSearch.h"
#include "model/search/SearchCursor.h"
#include "model/search/SearchFlags.h"
#include "model/search/SearchWalk.h"

namespace tabra {

namespace {

using Property = ContentRecord::Property;

// detailsUse (19) value of records whose value stands for details not to step to.
constexpr uint32_t kDetailsNotUsed = 2;

[[noreturn]] void refuseArgument(const char16_t* argument, const char16_t* operation, const char16_t* message)
{
    throw core::IllegalArgumentException(argument, u"tabra", operation, message);
}

// The presenter's text interface; null stays null.
core::ComPtr<IDocumentText> textInterfaceOf(IUnknown* presenter, const char16_t* operation)
{
    if (!presenter) return {};
    core::ComPtr<IDocumentText> text = core::query<IDocumentText>(presenter);
    // A presenter that is given but lacks the interface is an error, not a reason to fall back on
    // the document's own text.
    if (!text) refuseArgument(u"presenter", operation, u"the presenter does not offer the document text interface");
    return text;
}

// A format without the property counts as having details to use; only the explicit value 2 rules
// them out.
bool hasDetailsToUse(const CellFormat& format)
{
    uint32_t use = 0;
    return !format.getProperty(kPropDetailsUse, use) || use != kDetailsNotUsed;
}

// The search's walk, cursor and start as the arguments give them: the start cell is the position
// (the area's first cell without one); a drawing id resumes after that drawing when it is anchored
// at a cell of the area, and is set to 0.
struct SearchSetup {
    // Must stay declared before walk: members are initialized in this order, and walk keeps a
    // reference to this cursor. For the same reason a copied SearchSetup would have a walk that
    // still refers to the cursor of the original.
    SearchCursor cursor;
    SearchWalk walk;
    SearchWalk::Start start;

    // A null drawingId takes drawings out of the search altogether, while a pointer to 0 includes
    // them without resuming after one.
    SearchSetup(ITabraDocument& document, const core::Rect& area, uint32_t flags, const core::Point* position,
                uint32_t* drawingId, bool resumeCell)
        : cursor(area, flags),
          walk(cursor, drawingId ? &document.getDrawingIndex() : nullptr, (flags & kSearchNoWrap) == 0)
    {
        // A position outside the area gives -1, and the walk then begins at its first place.
        // Without a position the top left cell is the start: in an area of 3 columns and 2 rows
        // walked by rows, that is place 0 forwards but place 5 backwards, from where a wrapping
        // walk goes on to the bottom right cell.
        start.cell = cursor.placeOf(position ? *position : core::Point{area.left, area.top});
        start.resumeCell = resumeCell && start.cell >= 0;
        // Comes last because a drawing that can be resumed replaces the whole start, including the
        // position and resumeCell.
        if (drawingId && *drawingId != 0) resumeAfterDrawing(document, *drawingId);
    }

    // The outputs of a hit: a cell's position (drawing id 0), or a drawing's id.
    static void report(const SearchWalk::Hit& hit, core::Point* position, uint32_t* drawingId)
    {
        // A drawing hit leaves the caller's position as it was.
        if (hit.drawing) {
            if (drawingId) *drawingId = hit.drawing->getId();
            return;
        }
        if (position) *position = hit.cell;
        if (drawingId) *drawingId = 0;
    }

private:
    void resumeAfterDrawing(ITabraDocument& document, uint32_t& drawingId)
    {
        DrawingItem* drawing = document.findDrawingById(drawingId);
        // Cleared before the early returns, so that the caller is left with 0 and not the old id
        // when the drawing can't be resumed or the search finds nothing.
        drawingId = 0;
        if (!drawing) return;
        const CellArea anchor = SheetDrawings::normalizedArea(*drawing);
        // Gives -1 for an anchor outside the area, which isAnchoredAt answers with false; the
        // start taken from the position then stays in force.
        const int64_t cell = cursor.placeOf({anchor.first.column, anchor.first.row});
        if (!walk.isAnchoredAt(*drawing, cell)) return;
        start = {cell, false, drawing};
    }
};

}  // namespace

// Clipping may leave an inverted rectangle, which means no cells: used rows 0..9 with an area of
// rows 20..30 give top 20 and bottom 9. The cursor then counts 0 cells and the walk returns
// without a hit.
core::Rect SheetSearch::searchArea(const AreaRef* area, const char16_t* operation) const
{
    core::Rect used = usedExtent_;
    if (!area) return used;
    // Relies on AreaKind::Rectangle being the highest kind that this function handles; a kind
    // added above it is refused until the lines below cover it.
    if (area->kind() > AreaKind::Rectangle) refuseArgument(u"area", operation, u"the area is of an unknown kind");
    const core::Rect bounds = area->normalizedRect();
    // An area of kind Rows restricts only the rows and keeps all used columns, Columns the
    // reverse, and Rectangle restricts both.
    const bool rows = area->kind() == AreaKind::Rows || area->kind() == AreaKind::Rectangle;
    const bool columns = area->kind() == AreaKind::Columns || area->kind() == AreaKind::Rectangle;
    if ((rows && bounds.top < AreaRef::kOpenSide) || (columns && bounds.left < AreaRef::kOpenSide))
        refuseArgument(u"area", operation, u"the area has a bound below -1");
    // An open side (-1) keeps the used extent's side.
    if (rows && bounds.top != AreaRef::kOpenSide) {
        used.top = std::max(used.top, bounds.top);
        used.bottom = std::min(used.bottom, bounds.bottom);
    }
    if (columns && bounds.left != AreaRef::kOpenSide) {
        used.left = std::max(used.left, bounds.left);
        used.right = std::min(used.right, bounds.right);
    }
    return used;
}

// part goes in as the part already found and comes out as the one that CellTextSearch reports. The
// presenter is checked first, so an unsuitable one is refused even for a cell without a record.
bool SheetSearch::findTextInCell(const FormatPairView& cell, std::u16string_view pattern, uint32_t flags,
                                 IUnknown* presenter, std::u16string* outputLanguage, std::u16string* startLanguage,
                                 int32_t* part, std::u16string_view alternative)
{
    const core::ComPtr<IDocumentText> given = textInterfaceOf(presenter, u"findTextInCell");
    const ContentRecord* record = cell.first();
    // A cell without a record can't match, and the caller's outputs stay untouched.
    if (!record) return false;
    const CellFormat none;
    // A missing format is replaced by a default one, which has to live until find has returned.
    const CellFormat& format = cell.second() ? *cell.second() : none;
    int32_t found = part ? *part : kNoPart;
    CellTextSearch search(document_, &presenterOr(given), pattern, flags, alternative, u"findTextInCell");
    const bool matched = search.find(*record, format, outputLanguage, startLanguage, found);
    if (part) *part = found;
    return matched;
}

void SheetSearch::replaceTextInCell(ContentRecord& record, std::u16string_view pattern, uint32_t flags,
                                    std::u16string_view replacement, IUnknown* presenter,
                                    const std::u16string* language, int32_t* part, std::u16string_view alternative)
{
    const core::ComPtr<IDocumentText> given = textInterfaceOf(presenter, u"replaceTextInCell");
    // Passes the given presenter as it is, null included, where the find functions would
    // substitute the document's own text interface.
    CellTextSearch(document_, given.get(), pattern, flags, alternative, u"replaceTextInCell")
        .replace(record, replacement, language, part ? *part : kNoPart);
}

// Continues within the start cell or start drawing when the caller hands back the part or language
// of the last match, then walks on. The lambdas share matchedPart, which holds the part of the
// latest record searched.
bool SheetSearch::findText(std::u16string_view pattern, uint32_t flags, core::Point* position, const AreaRef* area,
                           uint32_t* drawingId, IUnknown* presenter, std::u16string* outputLanguage,
                           std::u16string* startLanguage, int32_t* part, std::u16string_view alternative)
{
    const core::ComPtr<IDocumentText> given = textInterfaceOf(presenter, u"findText");
    CellTextSearch search(document_, &presenterOr(given), pattern, flags, alternative, u"findText");
    const core::Rect bounds = searchArea(area, u"findText");
    // Passing a part pointer, even one holding kNoPart, asks for the start cell to be tested first
    // with the resume visit; without it the walk begins after that cell.
    SearchSetup setup(document_, bounds, flags, position, drawingId, part != nullptr);

    const int32_t handedInPart = part ? *part : kNoPart;
    // Copied before the next line clears the caller's string, since the resume and final tests
    // still need the language handed in.
    const std::u16string resumeLanguage = startLanguage ? *startLanguage : std::u16string();
    if (startLanguage) startLanguage->clear();
    int32_t matchedPart = kNoPart;
    const auto searchRecord = [&](const ContentRecord& record, const CellFormat& format, int32_t after,
                                  bool withStartLanguage) {
        // find gets a fresh copy for each record, so whatever it does to the string can't reach
        // resumeLanguage or the next record.
        std::u16string language = withStartLanguage ? resumeLanguage : std::u16string();
        matchedPart = after;
        return search.find(record, format, outputLanguage, &language, matchedPart);
    };
    const auto testCell = [&](const core::Point& cell, SearchWalk::Visit visit) {
        FormatPairView view;
        // findCell takes the row first, while a Point holds the column in x and the row in y.
        if (!document_.findCell(cell.y, cell.x, view)) return false;
        const bool resume = visit == SearchWalk::Visit::Resume;
        // Only the resume visit starts after the part and language handed in; normal and final
        // visits search the cell from its first part.
        if (!searchRecord(*view.first(), *view.second(), resume ? handedInPart : kNoPart, resume)) return false;
        if (visit != SearchWalk::Visit::Final) return true;
        // The last test finds the match the search started from only in another part or language.
        if (matchedPart == handedInPart) return false;
        return resumeLanguage.empty() || !outputLanguage || *outputLanguage == resumeLanguage;
    };
    const auto testDrawing = [&](DrawingItem& drawing, SearchWalk::Visit visit) {
        // A start drawing is searched again only for its remaining languages. Without a language
        // to resume from, the walk moves straight on to the item after it.
        if (visit == SearchWalk::Visit::Resume && resumeLanguage.empty()) return false;
        const ContentRecord& record = drawing.getContent();
        return searchRecord(record, *document_.getFormat(record.getFormatIndex()), kNoPart,
                            visit == SearchWalk::Visit::Resume);
    };
    const SearchWalk::Hit hit = setup.walk.run(setup.start, testCell, testDrawing);
    // A rejected final test can leave a part in matchedPart, so it counts only together with a
    // cell hit; a drawing hit or a failure gives kNoPart.
    if (part) *part = hit.found && !hit.drawing ? matchedPart : kNoPart;
    if (hit.found) SearchSetup::report(hit, position, drawingId);
    return hit.found;
}

// The start cell isn't resumed, as a value has no further parts to look into: the walk begins
// after it and comes back to it last if it wraps.
bool SheetSearch::findValue(const core::Value& value, uint32_t flags, core::Point* position, const AreaRef* area,
                            uint32_t* drawingId)
{
    SearchSetup setup(document_, searchArea(area, u"findValue"), flags, position, drawingId, false);
    const auto matches = [&](const ContentRecord& record) {
        // The typed value is compared only where the format has kPropContainsValue. If it differs,
        // the record's stored value can still match.
        if (document_.getFormat(record.getFormatIndex())->hasProperty(kPropContainsValue) &&
            record.getTypedValue().equals(value))
            return true;
        return record.hasProperty(Property::kValue) && record.getValue().equals(value);
    };
    const auto testCell = [&](const core::Point& cell, SearchWalk::Visit) {
        FormatPairView view;
        // The order matters: view may be read only after findCell has succeeded.
        return document_.findCell(cell.y, cell.x, view) && matches(*view.first());
    };
    const auto testDrawing = [&](DrawingItem& drawing, SearchWalk::Visit visit) {
        // Declining the resume visit makes the search go on after the start drawing. The final
        // visit does test it, so a drawing that is the only match is found again after wrapping.
        return visit != SearchWalk::Visit::Resume && matches(drawing.getContent());
    };
    const SearchWalk::Hit hit = setup.walk.run(setup.start, testCell, testDrawing);
    if (hit.found) SearchSetup::report(hit, position, drawingId);
    return hit.found;
}

// Stops at cells as well as drawings, and always covers the whole used extent because it passes no
// area.
bool SheetSearch::findNextMarkedDrawing(uint32_t flags, core::Point* position, uint32_t* drawingId)
{
    SearchSetup setup(document_, searchArea(nullptr, u"findNextMarkedDrawing"), flags, position, drawingId, false);
    const auto holdsDetails = [&](const ContentRecord& record) {
        return record.hasProperty(Property::kValue) && hasDetailsToUse(*document_.getFormat(record.getFormatIndex()));
    };
    const auto testCell = [&](const core::Point& cell, SearchWalk::Visit) {
        // A visible, unprotected cell is a hit even when the document has no record for it. Note
        // the argument order: isCellVisible takes the column first, isCellProtected the row.
        if (document_.isCellVisible(cell.x, cell.y) && !document_.isCellProtected(cell.y, cell.x)) return true;
        FormatPairView view;
        return document_.findCell(cell.y, cell.x, view) && holdsDetails(*view.first());
    };
    const auto testDrawing = [&](DrawingItem& drawing, SearchWalk::Visit visit) {
        // Hidden drawings are dropped before their details are looked at, whereas a hidden or
        // protected cell can still be a hit through its details.
        if (visit == SearchWalk::Visit::Resume || document_.isDrawingHidden(&drawing)) return false;
        uint32_t editable = 0;
        const ContentRecord& record = drawing.getContent();
        // A nonzero kPropProtection makes the drawing a hit at once; with the property absent or 0
        // it has to hold details.
        if (document_.getFormat(record.getFormatIndex())->getProperty(kPropProtection, editable) && editable != 0)
            return true;
        return holdsDetails(record);
    };
    const SearchWalk::Hit hit = setup.walk.run(setup.start, testCell, testDrawing);
    if (hit.found) SearchSetup::report(hit, position, drawingId);
    return hit.found;
}

}  // namespace tabra
