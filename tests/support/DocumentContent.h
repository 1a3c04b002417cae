#pragma once
// What fixture documents are filled with: a cell's text with format properties, a font, a
// picture of the pool, a drawing of any kind and a picture drawing over cells.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Font.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"

namespace tabra::test {

// The text and format properties of cell (row, column).
inline void setCellText(ITabraDocument& document, int32_t row, int32_t column, std::u16string_view text,
                        std::initializer_list<std::pair<int, uint32_t>> properties = {})
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    cell.owner()->setText(core::LocalWString(core::kNeutralLanguageKey, std::u16string(text)));
    for (const auto& [property, value] : properties) cell.format().setProperty(property, value);
    document.applyRecordFormat(cell);
}

// The font's index in the document's pool.
inline uint32_t addFontOf(ITabraDocument& document, std::u16string_view face, int32_t tenthsOfPoint,
                          int32_t weight = core::kNormalFontWeight)
{
    core::Y4LogFont logFont;
    logFont.setFaceName(face);
    logFont.height = tenthsOfPoint;
    logFont.weight = weight;
    return static_cast<uint32_t>(document.addFont(core::Font(logFont)));
}

// A drawing of the kind over the cells (corners inclusive), showing the picture of the pool
// index unless it is 0, put into the document.
inline core::ComPtr<DrawingItem> addDrawingOf(ITabraDocument& document, uint32_t kind, int32_t column, int32_t row,
                                              int32_t lastColumn, int32_t lastRow, uint32_t picture = 0)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(&document, kind);
    if (picture != 0) item->setPictureId(picture);
    item->setAnchor(CellArea{{column, row, 0, 0}, {lastColumn, lastRow, 0, 0}});
    document.insertDrawing(item.get(), nullptr, false);
    return item;
}

// The pool index of a new picture of the bytes.
inline uint32_t addPooledPicture(ITabraDocument& document, const std::vector<uint8_t>& bytes)
{
    core::ComPtr<PictureHolder> picture = PictureHolder::create();
    picture->setPicture(core::Y4Picture::fromBytes(bytes), nullptr);
    const uint32_t position = document.addPicture(picture.get());
    return document.getPicture(position) == picture ? position : position + 1;
}

// A picture drawing of the picture's bytes over the cells (corners inclusive).
inline void addPictureDrawing(ITabraDocument& document, const std::vector<uint8_t>& bytes, int32_t column, int32_t row,
                              int32_t lastColumn, int32_t lastRow)
{
    addDrawingOf(document, kPictureDrawing, column, row, lastColumn, lastRow, addPooledPicture(document, bytes));
}

}  // namespace tabra::test
