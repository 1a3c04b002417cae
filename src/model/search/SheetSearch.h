#pragma once
// The searches of a document's sheet: a text or a value in its cells and drawings, the next cell
// or drawing a user can edit or that holds details, and a text in the parts of one cell. It owns
// no state: made for each search, it reads the document through its main interface, with the
// document's own text interface as the presenter when the caller gives none.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Value.h"

namespace tabra {

class AreaRef;
class FormatPairView;
class ContentRecord;
struct IDocumentText;
struct ITabraDocument;

class SheetSearch {
public:
    // usedExtent: the columns up to the widest column set's count and the rows up to the used row
    // count (right and bottom included), which every search is clipped to.
    SheetSearch(ITabraDocument& document, IDocumentText& ownText, const core::Rect& usedExtent) noexcept
        : document_(document), ownText_(ownText), usedExtent_(usedExtent)
    {
    }

    // The searches walk the area (null: the used extent) clipped to the used extent; a bound below
    // -1 or an unknown kind is refused (core::IllegalArgumentException). A hit gives a cell's
    // position (drawing id 0) or a drawing's id.
    bool findText(std::u16string_view pattern, uint32_t flags, core::Point* position, const AreaRef* area,
                  uint32_t* drawingId, IUnknown* presenter, std::u16string* outputLanguage,
                  std::u16string* startLanguage, int32_t* part, std::u16string_view alternative);
    bool findValue(const core::Value& value, uint32_t flags, core::Point* position, const AreaRef* area,
                   uint32_t* drawingId);
    bool findNextMarkedDrawing(uint32_t flags, core::Point* position, uint32_t* drawingId);

    // The parts of one cell; a presenter that does not offer the document text interface is refused
    // (core::IllegalArgumentException), and without kSearchByLanguage replacing requires one.
    bool findTextInCell(const FormatPairView& cell, std::u16string_view pattern, uint32_t flags, IUnknown* presenter,
                        std::u16string* outputLanguage, std::u16string* startLanguage, int32_t* part,
                        std::u16string_view alternative);
    void replaceTextInCell(ContentRecord& record, std::u16string_view pattern, uint32_t flags,
                           std::u16string_view replacement, IUnknown* presenter, const std::u16string* language,
                           int32_t* part, std::u16string_view alternative);

private:
    // The cells a search walks: the used extent, or the area clipped to it.
    core::Rect searchArea(const AreaRef* area, const char16_t* operation) const;
    // The presenter's text interface, or the document's own without one.
    IDocumentText& presenterOr(const core::ComPtr<IDocumentText>& given) const noexcept
    {
        return given ? *given : ownText_;
    }

    ITabraDocument& document_;
    IDocumentText& ownText_;
    core::Rect usedExtent_;
};

}  // namespace tabra
