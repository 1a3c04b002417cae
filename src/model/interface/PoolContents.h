#pragma once
// What the document's pools hold and index, as the main document interface hands it out: the
// lists of pooled values (colours, multilingual strings, fonts, lines, value-type patterns,
// control-type identifiers, format records) and the indexes from a value to its position. The
// pools themselves are in model/pool (ColorPool.h, StringPool.h, PicturePool.h, ValuePools.h and
// FormatRecordPool.h).
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Guid.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "model/common/RefCounted.h"

namespace tabra {

class CellFormatHolder;
struct CellFormatHolderLess;

using ColorList = std::vector<core::Color>;
using ColorIndex = std::map<core::Color, int32_t>;

// Hash and equality of the string index under a key set (empty: every key of either string).
struct LocalStringHash {
    core::LocaleKeySet keys;
    size_t operator()(const core::LocalWString& text) const noexcept;
};
struct LocalStringEqual {
    core::LocaleKeySet keys;
    bool operator()(const core::LocalWString& a, const core::LocalWString& b) const;
};

using StringList = std::vector<core::LocalWString>;
using StringIndex = std::unordered_map<core::LocalWString, int32_t, LocalStringHash, LocalStringEqual>;

struct PictureHash {
    size_t operator()(const core::Y4Picture& picture) const noexcept { return core::hash_Y4Picture(picture); }
};
struct PictureEqual {
    bool operator()(const core::Y4Picture& a, const core::Y4Picture& b) const noexcept
    {
        return core::equalY4Picture(a, b);
    }
};
// Picture to its 0-based position in the pool.
using PictureIndex = std::unordered_map<core::Y4Picture, uint32_t, PictureHash, PictureEqual>;

using FontList = std::vector<core::Font>;
using LineList = std::vector<core::Y4Line>;
using TypePatternList = std::vector<core::TypeDomainPattern>;
using GuidList = std::vector<GUID>;

using FormatList = std::vector<RefPtr<CellFormatHolder>>;
using FormatSet = std::map<RefPtr<CellFormatHolder>, int32_t, CellFormatHolderLess>;

}  // namespace tabra
