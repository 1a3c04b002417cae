#pragma once
// A document with pictures in its pool, a measuring context and a layouter over both, for the
// export geometry of cell pictures and drawings.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/LocalWString.h"
#include "image/ImageServices.h"
#include "layout/PngOfSize.h"
#include "layout/layouter/LayouterFixture.h"
#include "model/format/CellFormatRef.h"
#include "model/pool/PictureHolder.h"

namespace tabra::test {

class ExportGeometryFixture : public LayouterFixture {
protected:
    ExportGeometryFixture()
    {
        image::register_image_services(process_.process());
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    }

    // The pool index of a picture of the bytes.
    uint32_t addPictureBytes(const std::vector<uint8_t>& bytes)
    {
        core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(core::Y4Picture::fromBytes(bytes), nullptr);
        const uint32_t position = document->addPicture(holder.get());
        return document->getPicture(position) == holder ? position : position + 1;
    }
    // The pool index of a new PNG of the size; 0 when no PNG could be made.
    uint32_t addPicture(int32_t width, int32_t height)
    {
        const std::vector<uint8_t> png = pngOfSize(width, height);
        return png.empty() ? 0 : addPictureBytes(png);
    }
    // A cell with the format and, unless empty, the text.
    void putCell(int32_t row, int32_t column, const CellFormat& format, std::u16string_view text = u"")
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        if (!text.empty()) cell.owner()->setText(core::LocalWString(u"#", text));
        cell.format() = format;
        document->applyRecordFormat(cell);
    }
};

}  // namespace tabra::test
