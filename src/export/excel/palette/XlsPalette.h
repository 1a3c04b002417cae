#pragma once
// The workbook's 56-colour palette (BIFF colour indexes 8 to 63) and how a colour finds its index:
// an equal entry, else one of the slots whose default colour the writer may give up, else the
// nearest entry.
#include <array>
#include <cstdint>
#include <set>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class XlsPalette {
public:
    static constexpr size_t kColorCount = 56;
    // The system window text and window background colours, which the palette does not hold.
    static constexpr uint16_t kWindowTextIndex = 64;
    static constexpr uint16_t kWindowBackIndex = 65;

    // The default BIFF8 palette; no slot may be replaced.
    XlsPalette();

    // The slots of indexes 24, 26, 28, 29, 30, 31 and 55 may take colours the palette lacks (in
    // stream mode the writer keeps the default palette and does not call this).
    void allowReplacingSlots();

    // The colour index of an RGB colour (0x00BBGGRR): the first equal entry (which then stays as
    // it is), else the first free replaceable slot (which takes the colour), else the nearest.
    uint16_t indexOf(uint32_t rgb);

    // The colour of an entry, 0x00BBGGRR.
    uint32_t colorAt(size_t entry) const { return colors_.at(entry); }
    const std::set<uint16_t>& replaceableSlots() const noexcept { return replaceable_; }

    // The PALETTE record: the count and the colours as red, green, blue and 0.
    BiffFixedRecord<2 + 4 * kColorCount> record() const;

private:
    std::array<uint32_t, kColorCount> colors_{};
    // Entry numbers (index - 8) of the slots that may still take a colour.
    std::set<uint16_t> replaceable_;
};

}  // namespace tabra
