#pragma once
// The fixture document of the CSS and HTML 5 page tests, on the process, folder and helpers of
// the legacy page tests: A1:C2 merged, a yellow cell, texts turned by 90 and -45 degrees, a cell
// picture, a rectangle and a picture drawing, a noted cell, a row group, a named area and rows in
// a second column set; and the writers that put it out in each mode.
#include <array>
#include <string>

#include "../legacy/LegacyPageFixture.h"
#include "core/Stream.h"
#include "export/html/exporter/Html5Exporter.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraLayouter.h"
#include "persistence/save/ExportLayout.h"

namespace tabra::test {

// Colours of the fixture's pictures and cells, as Pillow writes them.
inline constexpr char kBluePicture[] = "Image.new('RGB', (40, 24), (0, 0, 255))";
inline constexpr char kRedPicture[] = "Image.new('RGB', (16, 16), (255, 0, 0))";

class CssPageTest : public LegacyPageTest {
protected:
    // The index of a pool picture of the bytes.
    static uint32_t poolPicture(ITabraDocument& sheet, const std::vector<uint8_t>& bytes)
    {
        core::ComPtr<PictureHolder> picture = PictureHolder::create();
        picture->setPicture(core::Y4Picture::fromBytes(bytes), nullptr);
        uint32_t position = sheet.addPicture(picture.get());
        if (sheet.getPicture(position) != picture) ++position;
        return position;
    }
    uint32_t poolPicture(const std::vector<uint8_t>& bytes) { return poolPicture(*document, bytes); }
    // Cell A of the row shows the picture of the bytes.
    static void setPictureCell(ITabraDocument& sheet, int32_t row, const std::vector<uint8_t>& bytes)
    {
        setCellText(sheet, row, 0, u"", {{kPropPicIndex, poolPicture(sheet, bytes)}});
    }

    void addDrawing(uint32_t type, int32_t column, int32_t row, int32_t lastColumn, int32_t lastRow)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(document.get(), type);
        item->setAnchor(CellArea{{column, row, 0, 0}, {lastColumn, lastRow, 0, 0}});
        document->insertDrawing(item.get(), nullptr, false);
    }

    void makeCssFixture()
    {
        const uint32_t yellow = color(255, 255, 0);
        setCell(0, 0, u"merged");
        document->mergeCells(AreaRef::makeRect(0, 0, 1, 2, document->getDefaultColumnSet()));
        setCell(0, 3, u"a<b & c");
        setCell(2, 0, u"R&D", {{kPropBackColor, yellow}});
        setCell(2, 1, u"up", {{kPropTextOrientation, 900}});
        setCell(2, 2, u"slant", {{kPropTextOrientation, static_cast<uint32_t>(-450)}});
        setCell(3, 0, u"", {{kPropPicIndex, poolPicture(pilPictureBytes(kRedPicture, "PNG"))}});
        ContentRecord noted;
        noted.setTextString(u"noted");
        noted.setNote(core::LocalWString(u"#", u"a note & more"));
        document->setCellContent(2, 3, noted);
        addDrawing(kRectangleDrawing, 4, 0, 5, 1);
        addPictureDrawing(pilPictureBytes(kBluePicture, "BMP"), 1, 4, 2, 5);
        document->groupArea(AreaRef(5, 6, nullptr), false, 0);
        setCell(5, 0, u"grouped");
        document->addNamedArea(u"Area\"><b>1</b>", NamedAreaRef(AreaRef::makeRect(0, 0, 1, 1, nullptr)), 0, nullptr);
        const core::ComPtr<ColumnSet> second = ColumnSet::create();
        second->setColumnCount(2);
        document->assignColumnSetToRows(second.get(), AreaRef(7, 8, nullptr));
        setCell(7, 0, u"second set");
        setCell(8, 1, u"last");
    }

    // Writes the document by file type into the folder; the page's path.
    std::string writeType(DocumentFileType type, const std::string& name)
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), type);
        return path;
    }

    // The screen layout the HTML save entries use.
    ExportLayout screenLayout() { return makeExportLayout(*document, {kScreenExportResolution, false, true, false}); }

    static std::string streamText(core::IFile& stream)
    {
        stream.seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(stream, uint64_t{1} << 28);
        return std::string(bytes.begin(), bytes.end());
    }

    static std::string pageProbe(const std::string& path)
    {
        const CommandResult result = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                "/tests/export/html/exporter/css_page_probe.py '" + path + "' 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    }
};

}  // namespace tabra::test
