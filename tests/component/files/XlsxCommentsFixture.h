#pragma once
// XLSX workbooks read through the component's document class for tests of their comments: the
// note of a cell, its comment drawing and format, and the box that a VML anchor gives it as the
// document's rows and columns measure.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Utf.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxTestPackages.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/RecordDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"
#include "services/PlatformServices.h"

namespace tabra::test {

class XlsxCommentsFixture : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    core::ComPtr<ITabraDocument> imported(const xlsx::test::Parts& parts)
    {
        const core::ComPtr<ITabraDocument> document = newTabraDocument();
        const core::ComPtr<core::IByteStream> stream = xlsx::test::zipOf(parts);
        xlsx::XlsxImporter(0).importPackage(*stream, *document);
        return document;
    }

    std::u16string noteOf(ITabraDocument& document, int32_t row, int32_t column)
    {
        CellFormatRef cell(nullptr, nullptr);
        document.getOrAddCell(cell, row, column);
        std::u16string text;
        if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getLocalText(text, cell.owner()->getNote());
        return text;
    }

    core::ComPtr<DrawingItem> objectOf(ITabraDocument& document, int32_t row, int32_t column)
    {
        return DrawingItem::from(document.getCellObject(row, column).get());
    }

    CellFormat formatOf(ITabraDocument& document, DrawingItem& item)
    {
        const CellFormat* format = dynamic_cast<RecordDocument&>(document).getFormat(item.getContent().getFormatIndex());
        return format ? *format : CellFormat();
    }

    // The box's area as the anchor's cells measure in the document: the first corner from the
    // bottom-right corner of the note's cell, the second the box's size.
    // a: the anchor's fields (left column, left offset, top row, top offset, right column, right
    // offset, bottom row, bottom offset), offsets in pixels at 96 to the inch.
    CellArea expectedBox(ITabraDocument& document, int32_t row, int32_t column, const std::array<int32_t, 8>& a)
    {
        const core::ComPtr<ITabraLayouter> layouter = createTabraLayouter();
        const core::ComPtr<IMeasureContext> context = createInitializedMeasureContext(nullptr, {96, 96});
        layouter->setDocument(&document);
        layouter->setMeasureContext(context.get());
        layouter->setUnscaled(true);
        const auto top = [&](int32_t r) { int32_t t = 0; layouter->rowRangeExtent(r, r, &t, nullptr); return t; };
        const auto left = [&](int32_t c) { int32_t l = 0; layouter->columnRangeExtent(document.getColumnSetOfRow(row).get(), c, c, &l, nullptr); return l; };
        return CellArea{{1, 1, left(a[0]) + 3 * a[1] - left(column + 1), top(a[2]) + 3 * a[3] - top(row + 1)},
                        {0, 0, left(a[4]) - left(a[0]) + 3 * (a[5] - a[1]), top(a[6]) - top(a[2]) + 3 * (a[7] - a[3])}};
    }
};

}  // namespace tabra::test
