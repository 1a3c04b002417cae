#pragma once
// A component process with the platform's services, a folder of the test's own, and the fixture
// document of the legacy page tests: a merged area of 3 x 2 cells, texts in fonts of 8 and 9
// points, a yellow cell, hostile texts and faces, a BMP picture drawing and a second column set.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/files/DocumentFileWriting.h"
#include "core/LocalWString.h"
#include "core/Utf.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/ColumnSet.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/DocumentContent.h"
#include "support/PilPicture.h"

namespace tabra::test {

// The picture of the fixture's drawing.
constexpr int kPictureWidth = 12;
constexpr int kPictureHeight = 7;

class LegacyPageTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        char pattern[] = "/tmp/tabra-html3-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        document = process.createObject<ITabraDocument>(kDocumentClassId);
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        document.reset();
        std::filesystem::remove_all(folder);
        ComponentProcessTest::TearDown();
    }

    void setCell(int32_t row, int32_t column, std::u16string_view text,
                 std::initializer_list<std::pair<int, uint32_t>> properties = {})
    {
        setCellText(*document, row, column, text, properties);
    }
    uint32_t font(std::u16string_view face, int32_t tenthsOfPoint, int32_t weight = core::kNormalFontWeight)
    {
        return addFontOf(*document, face, tenthsOfPoint, weight);
    }
    uint32_t color(uint8_t red, uint8_t green, uint8_t blue)
    {
        return static_cast<uint32_t>(document->addColor(core::Color(red, green, blue)));
    }
    void addPictureDrawing(const std::vector<uint8_t>& bytes, int32_t column, int32_t row, int32_t lastColumn, int32_t lastRow)
    {
        test::addPictureDrawing(*document, bytes, column, row, lastColumn, lastRow);
    }

    // The fixture document: A1:C2 merged ("merged"); D1 "a<b" LF "c" in 8 points; A3 "R&D" in 9
    // points on yellow; B3 a script text in a face named to break out of its attribute; a BMP
    // picture over B5:C6; rows 8 and 9 in a column set of two columns.
    void makeFixture()
    {
        const uint32_t small = font(u"Liberation Sans", 80);
        const uint32_t larger = font(u"Liberation Sans", 90, core::kBoldFontWeight);
        const uint32_t hostile = font(u"x\" onmouseover=\"y", 100);
        const uint32_t yellow = color(255, 255, 0);
        setCell(0, 0, u"merged");
        document->mergeCells(AreaRef::makeRect(0, 0, 1, 2, document->getDefaultColumnSet()));
        setCell(0, 3, u"a<b\nc", {{kPropFont, small}});
        setCell(2, 0, u"R&D", {{kPropFont, larger}, {kPropBackColor, yellow}});
        setCell(2, 1, u"<script>alert(1)</script>", {{kPropFont, hostile}});
        addPictureDrawing(pilPictureBytes("Image.new('RGB', (" + std::to_string(kPictureWidth) + ", " +
                                           std::to_string(kPictureHeight) + "), (0, 0, 255))",
                                       "BMP"),
                          1, 4, 2, 5);
        const core::ComPtr<ColumnSet> second = ColumnSet::create();
        second->setColumnCount(2);
        document->assignColumnSetToRows(second.get(), AreaRef(7, 8, nullptr));
        setCell(7, 0, u"second set");
        setCell(8, 1, u"last");
    }

    // Writes the document as HTML3 into the folder; the page's path.
    std::string writePage(const std::string& name = "page.htm")
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), DocumentFileType::HTML3);
        return path;
    }
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string probe(const std::string& script, const std::string& path)
    {
        const CommandResult result = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                "/tests/export/html/legacy/" + script + " '" + path + "' 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    }

    std::string folder;
    core::ComPtr<ITabraDocument> document;
};

}  // namespace tabra::test
