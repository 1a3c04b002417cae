#pragma once
// The cell-format indexes that the planning of one sheet has found, by all that decides them: the
// cell's effective format, its number-format id and the XF options. The cells of a sheet share a
// few formats, so the workbook's cell format (with its font and colours) is built once for each
// combination and every further cell with it finds the index here. One sheet's document decides
// the fonts, colours and lines that the format's numbers refer to: a cache serves one sheet only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "export/excel/cellformats/XlsCellFormats.h"
#include "model/format/CellFormat.h"

namespace tabra {

class CellFormatIndexCache {
public:
    // Makes the workbook's cell format of a combination not met before and answers its index.
    using Maker = std::function<uint32_t(const CellFormat&, std::optional<uint16_t>, const XfOptions&)>;

    explicit CellFormatIndexCache(Maker maker) : maker_(std::move(maker)) {}

    // The index of the format's cell format in the workbook, as the maker gives it.
    uint32_t indexOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options);
    // As indexOf, for a format that stays in place and unchanged while the cache lives (one of
    // the sheet's effective formats): found again by its address, without hashing its properties.
    uint32_t indexOfStable(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options);

private:
    struct Key {
        CellFormat format;
        std::optional<uint16_t> numberFormat;
        XfOptions options;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    struct StableKey {
        const CellFormat* format;
        uint64_t options;
        friend bool operator==(const StableKey&, const StableKey&) = default;
    };
    struct StableKeyHash {
        size_t operator()(const StableKey& key) const noexcept;
    };

    Maker maker_;
    std::unordered_map<Key, uint32_t, KeyHash> indexes_;
    std::unordered_map<StableKey, uint32_t, StableKeyHash> stableIndexes_;
};

}  // namespace tabra
