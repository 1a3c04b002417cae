/*
 * Translates alignments between interface codes and stored values, one pair of functions for each
 * axis. Every switch has a default, so unknown input gives a usable result: horizontal code 7 is
 * stored as 0, which reads back as code 0.
 */
#include "model/format/AlignmentCodes.h"

namespace tabra {

uint32_t horizontalAlignmentCode(uint32_t stored) noexcept
{
    switch (stored) {
    case kAlignCenter: return 1;
    case kAlignRight: return 2;
    case kAlignJustify: return 3;
    case kAlignAutomatic: return 4;
    default: return 0;
    }
}

uint32_t storedHorizontalAlignment(uint32_t code) noexcept
{
    switch (code) {
    case 1: return kAlignCenter;
    case 2: return kAlignRight;
    case 3: return kAlignJustify;
    case 4: return kAlignAutomatic;
    default: return kAlignLeft;
    }
}

uint32_t verticalAlignmentCode(uint32_t stored) noexcept
{
    switch (stored) {
    case kAlignTop: return 0;
    case kAlignMiddle: return 1;
    // kAlignBottom, 8, lands here together with unknown values.
    default: return 2;
    }
}

uint32_t storedVerticalAlignment(uint32_t code) noexcept
{
    switch (code) {
    case 0: return kAlignTop;
    case 1: return kAlignMiddle;
    default: return kAbsentVerticalAlignment;
    }
}

}  // namespace tabra
