/*
 * Maps dash names to line type numbers by exact comparison, folding the plain, long and system
 * variants of a pattern into one type.
 */
#include "model/excel/DrawingLineDash.h"

namespace tabra::excel {

namespace {

constexpr uint32_t kSolidLine = 1, kDashedLine = 2, kDottedLine = 3, kDashDottedLine = 4, kDashDottedDottedLine = 5;

}  // namespace

uint32_t drawingLineKindFromDash(std::u16string_view dash) noexcept
{
    if (dash == u"dash" || dash == u"lgDash" || dash == u"sysDash") return kDashedLine;
    if (dash == u"dot" || dash == u"sysDot") return kDottedLine;
    if (dash == u"dashDot" || dash == u"lgDashDot" || dash == u"sysDashDot") return kDashDottedLine;
    if (dash == u"lgDashDotDot" || dash == u"sysDashDotDot") return kDashDottedDottedLine;
    // Unknown names end here too, so a caller cannot tell them from a solid line.
    return kSolidLine;
}

}  // namespace tabra::excel
