#pragma once
// Documents for the compact-document tests: a process with the platform's graphics (the search
// measures texts), documents made from tab-separated text, and a dump of what a document shows
// row by row (column count, widths and texts), for comparing results with what the rules give.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/TextLayout.h"

namespace tabra::test {

class CompactDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
    }

    // A document of the text (tab-separated, rows ending in "\n") whose columns are all the width.
    static core::ComPtr<ITabraDocument> documentOf(const char16_t* text, int32_t columns, uint32_t width)
    {
        core::ComPtr<ITabraDocument> document = newDocument();
        document->setFromTabSeparatedText(text);
        const AreaRef all = AreaRef::makeColumns(0, columns - 1, document->getDefaultColumnSet());
        EXPECT_TRUE(document->setAreaColumnWidth(all, false, width));
        return document;
    }

    static std::u16string textAt(ITabraDocument& document, int32_t row, int32_t column)
    {
        FormatPairView cell;
        std::u16string text;
        if (!document.findCell(row, column, cell)) return text;
        core::query<IDocumentText>(static_cast<IUnknown*>(&document))->getText(text, *cell.first());
        return text;
    }

    // Per used row: "columns | width width ... | text\ttext...".
    static std::vector<std::string> dump(ITabraDocument& document)
    {
        std::vector<std::string> rows;
        for (int32_t row = 0; row < document.getUsedRowCount(); ++row) {
            const auto columns = static_cast<int32_t>(document.getColumnCountOfRow(row));
            std::string line = std::to_string(columns) + " |";
            for (int32_t column = 0; column < columns; ++column)
                line += " " + std::to_string(document.getColumnWidthOfRow(row, column));
            line += " |";
            for (int32_t column = 0; column < columns; ++column)
                line += (column ? "\t" : " ") + core::utf16_to_utf8(textAt(document, row, column));
            rows.push_back(line);
        }
        return rows;
    }

    // The width the measuring context gives the text in the document's default font at screen
    // resolution: the unit of the minimal widths.
    static int32_t measuredWidth(ITabraDocument& document, std::u16string_view text, int32_t indent = 0)
    {
        const core::ComPtr<IMeasureContext> context =
            createInitializedMeasureContext(document.getStyleDesign().get(), DeviceResolution{96, 96});
        core::Font font;
        document.getEffectiveCellFont(0, 0, font);
        const core::Rect laid = context->layoutText(text, core::Rect{0, 0, 0, 0}, font, kAlignLeft, 0, true, indent);
        return laid.right - laid.left;
    }

    CurrentProcess process_;
};

}  // namespace tabra::test
