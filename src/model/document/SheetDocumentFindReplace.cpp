// Find and replace: the text primitives, the search in the parts of one cell and the searches of
// the sheet's cells and drawings (model/search/).
#include <algorithm>

#include "core/Exception.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/search/CellTextSearch.h"
#include "model/search/SearchCursor.h"
#include "model/search/SearchFlags.h"
#include "model/search/SearchWalk.h"
#include "model/search/TextMatch.h"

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
    if (!text) refuseArgument(u"presenter", operation, u"the presenter does not offer the document text interface");
    return text;
}

// The cells a search walks: the used extent (columns up to the widest column set's count, rows up
// to the used row count, both included), or the area clipped to it.
core::Rect searchArea(SheetDocument& document, const AreaRef* area, const char16_t* operation)
{
    core::Rect used{0, 0, document.getMaxColumnCount(), document.getUsedRowCount()};
    if (!area) return used;
    if (area->kind() > AreaKind::Rectangle) refuseArgument(u"area", operation, u"the area is of an unknown kind");
    const core::Rect bounds = area->normalizedRect();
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

bool hasDetailsToUse(const CellFormat& format)
{
    uint32_t use = 0;
    return !format.getProperty(kPropDetailsUse, use) || use != kDetailsNotUsed;
}

// The search's walk, cursor and start as the arguments give them: the start cell is the position
// (the area's first cell without one); a drawing id resumes after that drawing when it is anchored
// at a cell of the area, and is set to 0.
struct SearchSetup {
    SearchCursor cursor;
    SearchWalk walk;
    SearchWalk::Start start;

    SearchSetup(SheetDocument& document, const core::Rect& area, uint32_t flags, const core::Point* position,
                uint32_t* drawingId, bool resumeCell)
        : cursor(area, flags),
          walk(cursor, drawingId ? &document.getDrawingIndex() : nullptr, (flags & kSearchNoWrap) == 0)
    {
        start.cell = cursor.placeOf(position ? *position : core::Point{area.left, area.top});
        start.resumeCell = resumeCell && start.cell >= 0;
        if (!drawingId || *drawingId == 0) return;
        DrawingItem* drawing = document.findDrawingById(*drawingId);
        *drawingId = 0;
        if (!drawing) return;
        const CellArea anchor = SheetDrawings::normalizedArea(*drawing);
        const int64_t cell = cursor.placeOf({anchor.first.column, anchor.first.row});
        if (!walk.isAnchoredAt(*drawing, cell)) return;
        start = {cell, false, drawing};
    }

    // The outputs of a hit: a cell's position (drawing id 0), or a drawing's id.
    static void report(const SearchWalk::Hit& hit, core::Point* position, uint32_t* drawingId)
    {
        if (hit.drawing) {
            if (drawingId) *drawingId = hit.drawing->getId();
            return;
        }
        if (position) *position = hit.cell;
        if (drawingId) *drawingId = 0;
    }
};

}  // namespace

// ---- Text primitives -------------------------------------------------------------------------

bool SheetDocument::matchText(std::u16string_view text, std::u16string_view pattern, uint32_t flags, std::u16string_view alternative)
{
    return tabra::matchText(text, pattern, flags, alternative);
}

uint32_t SheetDocument::countTextLines(std::u16string_view text) { return tabra::countTextLines(text); }

std::u16string& SheetDocument::replaceText(std::u16string& out, std::u16string_view text, std::u16string_view pattern,
                                      uint32_t flags, std::u16string_view replacement, std::u16string_view alternative)
{
    out = tabra::replaceText(text, pattern, flags, replacement, alternative);
    return out;
}

bool SheetDocument::findTextInLocalString(const core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                                     std::u16string* outputLanguage, const std::u16string* startLanguage,
                                     std::u16string_view alternative)
{
    return findInLocalString(text, pattern, flags, outputLanguage, startLanguage, alternative);
}

void SheetDocument::replaceTextInLocalString(core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                                        std::u16string_view replacement, std::u16string_view alternative)
{
    replaceInLocalString(text, pattern, flags, replacement, alternative);
}

// ---- One cell --------------------------------------------------------------------------------

bool SheetDocument::findTextInCell(const FormatPairView& cell, std::u16string_view pattern, uint32_t flags, IUnknown* presenter,
                              std::u16string* outputLanguage, std::u16string* startLanguage, int32_t* part,
                              std::u16string_view alternative)
{
    const core::ComPtr<IDocumentText> given = textInterfaceOf(presenter, u"findTextInCell");
    const ContentRecord* record = cell.first();
    if (!record) return false;
    const CellFormat none;
    const CellFormat& format = cell.second() ? *cell.second() : none;
    int32_t found = part ? *part : kNoPart;
    CellTextSearch search(*this, given ? given.get() : this, pattern, flags, alternative, u"findTextInCell");
    const bool matched = search.find(*record, format, outputLanguage, startLanguage, found);
    if (part) *part = found;
    return matched;
}

void SheetDocument::replaceTextInCell(ContentRecord& record, std::u16string_view pattern, uint32_t flags,
                                 std::u16string_view replacement, IUnknown* presenter, const std::u16string* language,
                                 int32_t* part, std::u16string_view alternative)
{
    const core::ComPtr<IDocumentText> given = textInterfaceOf(presenter, u"replaceTextInCell");
    CellTextSearch(*this, given.get(), pattern, flags, alternative, u"replaceTextInCell")
        .replace(record, replacement, language, part ? *part : kNoPart);
}

// ---- The sheet -------------------------------------------------------------------------------

bool SheetDocument::findText(std::u16string_view pattern, uint32_t flags, core::Point* position, const AreaRef* area,
                        uint32_t* drawingId, IUnknown* presenter, std::u16string* outputLanguage,
                        std::u16string* startLanguage, int32_t* part, std::u16string_view alternative)
{
    const core::ComPtr<IDocumentText> given = textInterfaceOf(presenter, u"findText");
    CellTextSearch search(*this, given ? given.get() : this, pattern, flags, alternative, u"findText");
    const core::Rect bounds = searchArea(*this, area, u"findText");
    SearchSetup setup(*this, bounds, flags, position, drawingId, part != nullptr);

    const int32_t handedInPart = part ? *part : kNoPart;
    const std::u16string resumeLanguage = startLanguage ? *startLanguage : std::u16string();
    if (startLanguage) startLanguage->clear();
    int32_t matchedPart = kNoPart;
    const auto searchRecord = [&](const ContentRecord& record, const CellFormat& format, int32_t after,
                                  bool withStartLanguage) {
        std::u16string language = withStartLanguage ? resumeLanguage : std::u16string();
        matchedPart = after;
        return search.find(record, format, outputLanguage, &language, matchedPart);
    };
    const auto testCell = [&](const core::Point& cell, SearchWalk::Visit visit) {
        FormatPairView view;
        if (!findCell(cell.y, cell.x, view)) return false;
        const bool resume = visit == SearchWalk::Visit::Resume;
        if (!searchRecord(*view.first(), *view.second(), resume ? handedInPart : kNoPart, resume)) return false;
        if (visit != SearchWalk::Visit::Final) return true;
        // The last test finds the match the search started from only in another part or language.
        if (matchedPart == handedInPart) return false;
        return resumeLanguage.empty() || !outputLanguage || *outputLanguage == resumeLanguage;
    };
    const auto testDrawing = [&](DrawingItem& drawing, SearchWalk::Visit visit) {
        if (visit == SearchWalk::Visit::Resume && resumeLanguage.empty()) return false;
        const ContentRecord& record = drawing.getContent();
        return searchRecord(record, *getFormat(record.getFormatIndex()), kNoPart, visit == SearchWalk::Visit::Resume);
    };
    const SearchWalk::Hit hit = setup.walk.run(setup.start, testCell, testDrawing);
    if (part) *part = hit.found && !hit.drawing ? matchedPart : kNoPart;
    if (hit.found) SearchSetup::report(hit, position, drawingId);
    return hit.found;
}

bool SheetDocument::findValue(const core::Value& value, uint32_t flags, core::Point* position, const AreaRef* area,
                         uint32_t* drawingId)
{
    SearchSetup setup(*this, searchArea(*this, area, u"findValue"), flags, position, drawingId, false);
    const auto matches = [&](const ContentRecord& record) {
        if (getFormat(record.getFormatIndex())->hasProperty(kPropContainsValue) && record.getTypedValue().equals(value))
            return true;
        return record.hasProperty(Property::kValue) && record.getValue().equals(value);
    };
    const auto testCell = [&](const core::Point& cell, SearchWalk::Visit) {
        FormatPairView view;
        return findCell(cell.y, cell.x, view) && matches(*view.first());
    };
    const auto testDrawing = [&](DrawingItem& drawing, SearchWalk::Visit visit) {
        return visit != SearchWalk::Visit::Resume && matches(drawing.getContent());
    };
    const SearchWalk::Hit hit = setup.walk.run(setup.start, testCell, testDrawing);
    if (hit.found) SearchSetup::report(hit, position, drawingId);
    return hit.found;
}

bool SheetDocument::findNextMarkedDrawing(uint32_t flags, core::Point* position, uint32_t* drawingId)
{
    SearchSetup setup(*this, searchArea(*this, nullptr, u"findNextMarkedDrawing"), flags, position, drawingId, false);
    const auto holdsDetails = [&](const ContentRecord& record) {
        return record.hasProperty(Property::kValue) && hasDetailsToUse(*getFormat(record.getFormatIndex()));
    };
    const auto testCell = [&](const core::Point& cell, SearchWalk::Visit) {
        if (isCellVisible(cell.x, cell.y) && !isCellProtected(cell.y, cell.x)) return true;
        FormatPairView view;
        return findCell(cell.y, cell.x, view) && holdsDetails(*view.first());
    };
    const auto testDrawing = [&](DrawingItem& drawing, SearchWalk::Visit visit) {
        if (visit == SearchWalk::Visit::Resume || isDrawingHidden(&drawing)) return false;
        uint32_t editable = 0;
        const ContentRecord& record = drawing.getContent();
        if (getFormat(record.getFormatIndex())->getProperty(kPropProtection, editable) && editable != 0) return true;
        return holdsDetails(record);
    };
    const SearchWalk::Hit hit = setup.walk.run(setup.start, testCell, testDrawing);
    if (hit.found) SearchSetup::report(hit, position, drawingId);
    return hit.found;
}

}  // namespace tabra
