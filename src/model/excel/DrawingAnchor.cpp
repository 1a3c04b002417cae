/*
 * Turns the texts of a drawing anchor into two cell corners. Texts pass through leadingWhole and
 * lengths then through emuToDocument; sums are formed in 64 bits and held to 32. Only an absolute
 * anchor asks the layouter, since it names no cells.
 */
#include "model/excel/DrawingAnchor.h"

#include <algorithm>
#include <limits>

#include "core/Narrow.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra::excel {

namespace {

int32_t held(int64_t value) noexcept { return core::saturate<int32_t>(value); }

CellCorner cornerOf(const AnchorMarker& marker) noexcept
{
    return {leadingWhole(marker.col), leadingWhole(marker.row), emuToDocument(leadingWhole(marker.colOff)),
            emuToDocument(leadingWhole(marker.rowOff))};
}

CellCorner cornerOf(const CellAnchor& anchor) noexcept { return {anchor.column, anchor.row, anchor.dx, anchor.dy}; }

}  // namespace

int32_t leadingWhole(std::u16string_view text) noexcept
{
    size_t at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\n' || text[at] == u'\r')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
    int64_t value = 0;
    // The cap after each digit keeps long numbers from overflowing 64 bits, yet lies beyond 32
    // bits, so held still saturates.
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = std::min<int64_t>(value * 10 + (text[at] - u'0'), int64_t{1} << 40);
    return held(negative ? -value : value);
}

// One unit is 3175 EMU, so 9525 gives 3 and 3174 gives 0.
int32_t emuToDocument(int64_t emu) noexcept { return held(emu * kDocumentUnitsPerInch / kEmuPerInch); }

CellArea DrawingAnchor::toCellArea(ITabraLayouter* layouter) const
{
    switch (kind) {
    case Kind::TwoCell:
        return {cornerOf(from), cornerOf(to)};
    case Kind::OneCell: {
        const CellCorner first = cornerOf(from);
        // The second corner stays in the first one's cell; the size only enlarges its offsets,
        // which may reach past that cell.
        CellCorner second = first;
        second.columnOffset = held(int64_t{first.columnOffset} + emuToDocument(leadingWhole(extCx)));
        second.rowOffset = held(int64_t{first.rowOffset} + emuToDocument(leadingWhole(extCy)));
        return {first, second};
    }
    case Kind::Absolute: {
        if (!layouter) return {};
        const CellAnchor first = layouter->viewPointToAnchor({emuToDocument(leadingWhole(posX)), emuToDocument(leadingWhole(posY))});
        // The size is measured from the point the layouter returns for the first corner, not from
        // the position in the file.
        const core::Point at = layouter->anchorToViewPoint(first, false);
        const CellAnchor second = layouter->viewPointToAnchor({held(int64_t{at.x} + emuToDocument(leadingWhole(extCx))),
                                                               held(int64_t{at.y} + emuToDocument(leadingWhole(extCy)))});
        return {cornerOf(first), cornerOf(second)};
    }
    }
    return {};
}

}  // namespace tabra::excel
