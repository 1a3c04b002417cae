#pragma once
// What fixture documents are filled with: a cell's text with format properties, a font, a picture
// of the pool and a picture drawing over cells.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Font.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "model/area/CellArea.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatRef.h"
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

// The picture's index in the document's pool, for a cell's picture property or a picture drawing.
inline uint32_t addPictureOf(ITabraDocument& document, const std::vector<uint8_t>& bytes)
{
    core::ComPtr<PictureHolder> picture = PictureHolder::create();
    picture->setPicture(core::Y4Picture::fromBytes(bytes), nullptr);
    uint32_t position = document.addPicture(picture.get());
    if (document.getPicture(position) != picture) ++position;
    return position;
}

// A picture drawing of the picture's bytes over the cells (corners inclusive).
inline void addPictureDrawing(ITabraDocument& document, const std::vector<uint8_t>& bytes, int32_t column, int32_t row,
                              int32_t lastColumn, int32_t lastRow)
{
    const uint32_t position = addPictureOf(document, bytes);
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(&document, kPictureDrawing);
    item->setPictureId(position);
    item->setAnchor(CellArea{{column, row, 0, 0}, {lastColumn, lastRow, 0, 0}});
    document.insertDrawing(item.get(), nullptr, false);
}

}  // namespace tabra::test
