/*
 * Translates alignment codes to stored values and back with stateless functions that accept any
 * number and fall back to a default instead of failing.
 */
#include "component/format/AlignmentCodes.h"

#include "model/format/FormatCodes.h"

namespace tabra {

uint32_t horizontalAlignmentCode(uint32_t stored) noexcept
{
    switch (stored) {
    case 6:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 0;
    }
}

// The ZEDO form codes horizontal alignments as the format interfaces do.
uint32_t storedHorizontalAlignment(uint32_t code) noexcept { return static_cast<uint32_t>(zedoHorizontalAlignToCode(code)); }

// Not a full inverse of storedVerticalAlignment: a stored 16 reads as code 2, and writing that
// code back stores 8.
uint32_t verticalAlignmentCode(uint32_t stored) noexcept
{
    switch (stored) {
    case 0:
        return 0;
    case 24:
        return 1;
    default:
        return 2;
    }
}

uint32_t storedVerticalAlignment(uint32_t code) noexcept
{
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 24;
    default:
        return 8;
    }
}

}  // namespace tabra
