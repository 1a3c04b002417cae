#pragma once
// The format a cell exports with: every property of the document's default format, then of the
// column's format in the row's column set, then of the row's format, then of the cell's own, a
// later level overwriting an earlier one. Unlike the document's own effective format no level
// leaves a property out.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tabra {

class CellFormat;
struct ITabraDocument;

// The levels of one cell's export format, found once: a caller that needs a property or two reads
// them from the levels without merging the whole format. Valid while the document's formats and
// rows stay unchanged.
class CellFormatLevels {
public:
    CellFormatLevels(int32_t row, int32_t column, ITabraDocument& document);
    // The levels already found: the column's, the row's and the cell's own format, each null
    // when absent.
    CellFormatLevels(const CellFormat& defaultFormat, const CellFormat* column, const CellFormat* row,
                     const CellFormat* cell) noexcept;

    // Whether a level holds the property.
    bool has(int property) const noexcept;
    // The property's value as the merged format holds it: the highest level's that holds it, 0
    // when none does.
    uint32_t storedValue(int property) const noexcept;
    void merge(CellFormat& out) const;

private:
    static constexpr size_t kMaxLevels = 4;
    std::array<const CellFormat*, kMaxLevels> levels_{};  // lowest first
    size_t count_ = 0;
};

void getEffectiveCellFormat(CellFormat& out, int32_t row, int32_t column, ITabraDocument& document);

}  // namespace tabra
