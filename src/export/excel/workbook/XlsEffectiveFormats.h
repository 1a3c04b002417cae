#pragma once
// The effective formats of one sheet's cells, each merged once for the levels that decide it:
// the column entry, the row format and the cell's own format, and the horizontal alignment that
// the cell's content resolves. A sheet's hundreds of thousands of cells share a few such
// combinations; every further cell finds its format here in place, without a merge or a copy.
// Serves one sheet while its document's formats, rows and column sets stay unchanged.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/format/CellFormat.h"

namespace tabra {

class SheetRowView;
struct ITabraDocument;

class XlsEffectiveFormats {
public:
    explicit XlsEffectiveFormats(ITabraDocument& document) noexcept : document_(document) {}

    // The effective format of the cell of the row that the view stands on, which has a cell
    // record, as the document's getEffectiveCellFormat gives it with the alignment resolved and
    // not mirrored. The reference holds while this object lives.
    const CellFormat& of(const SheetRowView& row, int32_t column);

private:
    static constexpr int64_t kAbsent = -1;
    // An alignment not resolved: the merged levels alone.
    static constexpr uint64_t kUnresolved = ~uint64_t{0};
    struct Key {
        int64_t column = kAbsent;
        int64_t row = kAbsent;
        int64_t cell = kAbsent;
        uint64_t alignment = kUnresolved;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    // The formats found last in a column: the rows below mostly repeat them.
    struct ColumnMemo {
        Key levels;
        const CellFormat* merged = nullptr;
        uint64_t alignment = kUnresolved;
        const CellFormat* aligned = nullptr;
    };

    const CellFormat& find(const Key& key, int32_t row, int32_t column, const CellFormat* merged);

    ITabraDocument& document_;
    // Node-based: a format stays in place as the map grows.
    std::unordered_map<Key, CellFormat, KeyHash> formats_;
    std::vector<ColumnMemo> memos_;
};

}  // namespace tabra
