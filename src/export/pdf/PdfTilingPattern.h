#pragma once
// A tiling pattern as the PDF page painter keeps it until the pattern object is written: the
// hatch patterns of cell fills (numbered by their fill-pattern index, 1 to 254) and the patterns
// that the graphics context describes (numbered from kFirstCustomPattern on).
#include <cstdint>
#include <set>
#include <string>

#include "layout/painter/IPaintTarget.h"

namespace tabra {

inline constexpr uint64_t kFirstCustomPattern = 257;

enum TilingPaintType : int32_t { kColouredTiling = 1, kUncolouredTiling = 2 };

struct CustomPatternDesc {
    std::u16string name;  // the resource name; the page painter gives it
    std::string content;  // the pattern cell's content stream
    int32_t paintType = kColouredTiling;
    int32_t bboxWidth = 0;  // the cell box [0 0 width height]
    int32_t bboxHeight = 0;
    double xStep = 0;
    double yStep = 0;
    std::set<uint32_t> images;  // image numbers the cell draws
    std::string groupName;      // a transparency group the cell draws, or empty
    AffineMatrix matrix{1, 0, 0, 1, 0, 0};
};

}  // namespace tabra
