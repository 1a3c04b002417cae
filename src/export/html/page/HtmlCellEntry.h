#pragma once
// One cell element of a row as the document walks fill it, and what a row's walk leaves for the
// writer: its entries in column order, their boxes and the cells that need a second look.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "export/html/css/HtmlCellBox.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct CellRecord;
}

namespace tabra::html {

struct HtmlCellEntry {
    // The effective format of the cell whose content the entry shows.
    CellFormat format;
    // That cell; null where no cell is stored.
    const CellRecord* content = nullptr;
    std::u16string text;
    int32_t columnSpan = 1;
    int32_t rowSpan = 1;
    // The position whose content the entry shows, and the column the web-client form writes.
    int32_t column = 0;
    int32_t row = 0;
    int32_t xIndex = 0;
    // The text belongs to a frame: 1 a larger area, 2 a multi-line text in a row of fixed height.
    bool inFrame = false;
    int32_t frameKind = 1;
    // In cells (left column, top row, right column, bottom row): the span and its part written.
    core::Rect frameArea{};
    core::Rect cellArea{};
    // Declarations added to the element's inline style.
    std::u16string extraStyle;
    // Device units, moved by the band's origin.
    core::Rect cellRect{};
    core::Rect contentRect{};
    core::Rect textRect{};
    core::Rect clipTextRect{};
    bool noStartBorder = false;
    // 0 left, 2 right, 4 justify, 6 centre; as written (mirrored for right to left); vertical
    // 0 top, 8 bottom, 24 centre.
    uint32_t horizontalAlignment = 0;
    uint32_t writtenAlignment = 0;
    uint32_t verticalAlignment = 8;
    HtmlCellBox box;
    bool continuesArea = false;
    // Device units; 0 for a row without an explicit height.
    int32_t rowHeight = 0;
    int32_t boxIndex = 0;
    bool hasValue = false;
    bool hasPicture = false;
    bool clipOverflow = false;
    bool spreadsHorizontally = false;
    // The format's font is underlined or struck out; found when the content is written.
    bool textDecoration = false;
};

// A cell of the row the writer looks at again once the row is built.
struct HtmlSpecialCell {
    int32_t entry = 0;
    bool wider = false;
    bool background = false;
    bool doubleLine = false;
    bool rotated = false;
};

struct HtmlRowOutput {
    bool hasText = false;
    // Web-client form: the spans whose text box this row has made.
    std::set<int32_t> boxedAreas;
    std::vector<HtmlCellEntry> entries;
    std::vector<HtmlSpecialCell> specialCells;
    std::vector<HtmlCellBox> boxes;
    // The column after the last one walked.
    int32_t nextColumn = 0;
};

}  // namespace tabra::html
