#pragma once
// The opening and closing tags of one cell element: a TD in the table layout, an absolutely
// positioned DIV in the layered layouts, with its classes, inline style and attributes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/HtmlCellBox.h"
#include "export/html/css/HtmlCellStyle.h"
#include "model/format/CellFormat.h"

namespace tabra::html {

struct CellElementInput {
    const HtmlCellBox* box = nullptr;
    // The cell's effective format; null for an element without one (a drawing cell).
    const CellFormat* format = nullptr;
    // The format's picture resolves to a picture the cell shows.
    bool formatHasPicture = false;
    int32_t row = 0;
    int32_t column = 0;
    // The column number the web-client form writes.
    int32_t xIndex = 0;
    // A cell exists at the position; it carries details; it holds an object.
    bool hasCell = false;
    bool cellHasDetails = false;
    bool cellHoldsObject = false;
    int32_t columnSpan = 1;
    int32_t rowSpan = 1;
    // The column span is written negative in the web-client form.
    bool continuesArea = false;
    // The text belongs to an area frame; both areas in cells (left column, top row, right
    // column, bottom row).
    bool inFrame = false;
    core::Rect frameArea;
    core::Rect cellArea;
    bool clipOverflow = false;
    bool spreadsHorizontally = false;
    // Declarations the row writer adds to the inline style (the text outlives the call).
    std::u16string_view extraStyle;

    // The style references of the position and of its row's default cell.
    std::optional<std::u16string_view> styleReference;
    std::optional<std::u16string_view> rowDefaultCellReference;
    // The record of the position's class (null without one), the height it sets (-1 for none),
    // and whether the row's default cell has a class.
    const HtmlCellStyle* classStyle = nullptr;
    int32_t classHeight = -1;
    bool rowHasDefaultCellClass = false;
    // The grid line may be drawn on the right side.
    bool rightGridLineAllowed = true;

    bool noStartBorder = false;
    bool noTopBorder = false;
    // A drawing cell: placed at its top left, without a format.
    bool topLeft = false;
    // The element stands for a drawing area.
    bool areaFlag = false;

    bool inlineStyles = false;
    bool showGridLines = false;
};

// The element's opening tag, up to and with ">".
std::u16string cellElementOpening(const CssContext& context, const CellElementInput& input);
// The same tag appended to out; style is a buffer the call overwrites with the inline style.
void appendCellElementOpening(const CssContext& context, const CellElementInput& input, std::u16string& out,
                              std::u16string& style);

// "</DIV>" in the layered layouts, else "</TD>" and a line end unless the output is compact.
std::u16string cellElementClosing(const CssContext& context, bool compactOutput);

}  // namespace tabra::html
