/*
 * Walks a worksheet's records a second time and collects its finite numbers by document position.
 * readRecord decodes each number record and passes its cells to the collector, which drops those
 * outside the placement or the bounds. sheetNumbersIn keeps track of nested substreams, then sorts
 * the result and removes repeated positions.
 */
#include "import/xls/SheetNumbers.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "import/xls/BiffReader.h"

namespace tabra::xls {

namespace {

enum NumberRecord : uint16_t { kFormula = 0x0006, kEof = 0x000A, kMulRk = 0x00BD, kNumber = 0x0203, kRk = 0x027E, kBof = 0x0809 };
constexpr uint16_t kNonNumberResult = 0xFFFF;
constexpr uint32_t kSheetColumns = 256;
constexpr uint16_t kWorksheetSubstream = 0x0010;

struct Collector {
    SheetPlacement placement;
    excel::CellRect bounds;
    excel::CfNumbers numbers;

    void add(uint32_t row, uint32_t column, double value)
    {
        // The placement is asked before row and column are converted, and the bounds are compared
        // after that, since they are in document coordinates.
        if (column >= kSheetColumns || !std::isfinite(value) || !placement.holds(row, column)) return;
        const int32_t documentRow = placement.row(row), documentColumn = placement.column(column);
        if (documentRow < bounds.top || documentRow > bounds.bottom || documentColumn < bounds.left || documentColumn > bounds.right) return;
        numbers.emplace_back(excel::cfPositionKey(documentRow, documentColumn), value);
    }
};

double formulaNumber(std::span<const uint8_t> result)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | result[size_t(i)];
    return std::bit_cast<double>(bits);
}

void readRecord(BiffReader& reader, Collector& out)
{
    switch (reader.id()) {
    case kNumber: {
        const uint16_t row = reader.u16(), column = reader.u16();
        reader.u16();
        out.add(row, column, reader.f64());
        break;
    }
    case kRk: {
        const uint16_t row = reader.u16(), column = reader.u16();
        reader.u16();
        out.add(row, column, rkNumber(reader.u32()));
        break;
    }
    case kMulRk: {
        const uint16_t row = reader.u16(), first = reader.u16();
        // After the row and first column come cells of 6 bytes each and then the 2-byte last
        // column, so the count follows from the size: 20 bytes left give (20 - 2) / 6 = 3 cells.
        const size_t count = (reader.left() >= 2 ? reader.left() - 2 : 0) / 6;
        std::vector<uint32_t> values(count);
        for (uint32_t& value : values) {
            reader.u16();
            value = reader.u32();
        }
        const uint16_t last = reader.u16();
        // The smaller of the stored cells and the column span is used: columns 2 to 4 take at most
        // 3 values, and a last column before the first takes none.
        const size_t written = last >= first ? std::min<size_t>(count, size_t(last - first) + 1) : 0;
        for (size_t i = 0; i < written; ++i) out.add(row, first + uint32_t(i), rkNumber(values[i]));
        break;
    }
    case kFormula: {
        const uint16_t row = reader.u16(), column = reader.u16();
        reader.u16();
        const std::span<const uint8_t> result = reader.bytes(8);
        // 0xFFFF in the top two bytes marks a result that is not a number, such as a text.
        if ((result[6] | result[7] << 8) != kNonNumberResult) out.add(row, column, formulaNumber(result));
        break;
    }
    default: break;
    }
}

}  // namespace

double rkNumber(uint32_t rk)
{
    // Bit 1 selects the integer form, and the signed shift keeps negative numbers negative. 0x134B
    // has both low bits set: 4939 >> 2 = 1234, then 12.34 after the division. Otherwise the value
    // is the upper half of a double, so 0x3FF00000 gives 1.0.
    double value = (rk & 2) ? double(int32_t(rk) >> 2) : std::bit_cast<double>(uint64_t(rk & ~3u) << 32);
    if (rk & 1) value /= 100;
    return value;
}

// The reader is taken by value, so the caller's stays at the BOF and can be used for another pass.
excel::CfNumbers sheetNumbersIn(BiffReader reader, const SheetPlacement& placement, const excel::CellRect& bounds)
{
    Collector out{placement, bounds, {}};
    if (!reader.next() || reader.id() != kBof) return {};
    // Embedded substreams (a chart's) hold no cells of the sheet.
    for (size_t depth = 0; reader.next();) {
        if (reader.id() == kBof && reader.left() >= 4) {
            reader.u16();
            if (reader.u16() != kWorksheetSubstream) ++depth;
            continue;
        }
        // An EOF at depth 0 ends the sheet; a deeper one closes only its embedded substream. The
        // decrement runs for EOF records alone.
        if (reader.id() == kEof && depth-- == 0) break;
        if (depth == 0) readRecord(reader, out);
    }
    // The sort must be stable: entries for the same position stay in record order, which the loop
    // below needs to keep the last one.
    std::stable_sort(out.numbers.begin(), out.numbers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The last number written at a position is the cell's.
    excel::CfNumbers unique;
    unique.reserve(out.numbers.size());
    for (const auto& entry : out.numbers) {
        if (!unique.empty() && unique.back().first == entry.first)
            unique.back() = entry;
        else
            unique.push_back(entry);
    }
    return unique;
}

}  // namespace tabra::xls
