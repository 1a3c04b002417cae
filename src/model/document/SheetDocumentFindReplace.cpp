// Find and replace: the text primitives (model/search/TextMatch.h) and the searches of one cell
// and of the sheet's cells and drawings (model/search/SheetSearch.h).
#include "model/document/SheetDocument.h"
#include "model/search/SheetSearch.h"
#include "model/search/TextMatch.h"

namespace tabra {

namespace {

// The searches of the document, clipped to its used extent.
SheetSearch searchOf(SheetDocument& document)
{
    // The far edges are counts, one past the last index: 5 columns and 20 used rows give {0, 0, 5,
    // 20}. The extent is read again for each search object, so it follows edits made between
    // calls.
    return SheetSearch(document, document, core::Rect{0, 0, document.getMaxColumnCount(), document.getUsedRowCount()});
}

}  // namespace

// ---- Text primitives -------------------------------------------------------------------------

bool SheetDocument::matchText(std::u16string_view text, std::u16string_view pattern, uint32_t flags, std::u16string_view alternative)
{
    // The qualifier is needed: a plain matchText would find this member first and call itself
    // without end. The same holds for countTextLines and replaceText below.
    return tabra::matchText(text, pattern, flags, alternative);
}

uint32_t SheetDocument::countTextLines(std::u16string_view text) { return tabra::countTextLines(text); }

std::u16string& SheetDocument::replaceText(std::u16string& out, std::u16string_view text, std::u16string_view pattern,
                                      uint32_t flags, std::u16string_view replacement, std::u16string_view alternative)
{
    // The free function finishes reading text before out is assigned, so text may be a view of out
    // itself. Such a view must not be used after the call.
    out = tabra::replaceText(text, pattern, flags, replacement, alternative);
    return out;
}

// The search leaves text as it is. The languages travel through the caller's pointers, which are
// handed on without a null check here.
bool SheetDocument::findTextInLocalString(const core::LocalWString& text, std::u16string_view pattern, uint32_t flags,
                                     std::u16string* outputLanguage, const std::u16string* startLanguage,
                                     std::u16string_view alternative)
{
    return findInLocalString(text, pattern, flags, outputLanguage, startLanguage, alternative);
}

// Works in place: text is both the input and the result, unlike replaceText, which reads a view
// and fills a separate string.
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
    // The search object lives only for this statement. Whatever a later call needs to continue
    // must therefore travel through the caller's outputLanguage, startLanguage and part.
    return searchOf(*this).findTextInCell(cell, pattern, flags, presenter, outputLanguage, startLanguage, part,
                                          alternative);
}

// Works on the record it is given and takes no cell position, so it cannot know which cell the
// record belongs to.
void SheetDocument::replaceTextInCell(ContentRecord& record, std::u16string_view pattern, uint32_t flags,
                                 std::u16string_view replacement, IUnknown* presenter, const std::u16string* language,
                                 int32_t* part, std::u16string_view alternative)
{
    searchOf(*this).replaceTextInCell(record, pattern, flags, replacement, presenter, language, part, alternative);
}

// ---- The sheet -------------------------------------------------------------------------------

bool SheetDocument::findText(std::u16string_view pattern, uint32_t flags, core::Point* position, const AreaRef* area,
                        uint32_t* drawingId, IUnknown* presenter, std::u16string* outputLanguage,
                        std::u16string* startLanguage, int32_t* part, std::u16string_view alternative)
{
    // Since the extent is taken at each call, a loop that finds, edits and finds again searches
    // the sheet as it stands after the edit, including rows that the edit brought into use.
    return searchOf(*this).findText(pattern, flags, position, area, drawingId, presenter, outputLanguage, startLanguage,
                                    part, alternative);
}

// Looks for a typed value instead of a text pattern, so there is no alternative text, presenter,
// language or part to pass.
bool SheetDocument::findValue(const core::Value& value, uint32_t flags, core::Point* position, const AreaRef* area,
                         uint32_t* drawingId)
{
    return searchOf(*this).findValue(value, flags, position, area, drawingId);
}

// Takes neither pattern nor area: the flags and the caller's position and drawingId are all that
// steer it within the used extent.
bool SheetDocument::findNextMarkedDrawing(uint32_t flags, core::Point* position, uint32_t* drawingId)
{
    return searchOf(*this).findNextMarkedDrawing(flags, position, drawingId);
}

}  // namespace tabra
