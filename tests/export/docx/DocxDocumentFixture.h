#pragma once
// A component process with the platform's services, a folder of the test's own, and the fixture
// documents of the Word package tests: merged cells, an overflowing text, Hebrew and Arabic texts,
// borders, shading, rotated texts, a cell picture with text, a rectangle and a line, a page
// header with page fields, an A4 landscape page; and a second document with pictures.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "component/ComponentProcess.h"
#include "component/files/DocumentFileWriting.h"
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"
#include "core/LocalWString.h"
#include "core/Utf.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IStaticFunctions.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/sheet/ColumnSet.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/DocumentContent.h"
#include "support/Oracle.h"
#include "support/PilPicture.h"

namespace tabra::test {

inline const std::u16string kHebrew = u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
inline const std::u16string kArabic = u"\u0645\u0631\u062D\u0628\u0627";

class DocxDocumentTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        char pattern[] = "/tmp/tabra-docx-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        document = newDocument();
    }
    void TearDown() override
    {
        document.reset();
        std::filesystem::remove_all(folder);
        ComponentProcessTest::TearDown();
    }

    core::ComPtr<ITabraDocument> newDocument()
    {
        core::ComPtr<ITabraDocument> made = process.createObject<ITabraDocument>(kTabraDocumentClassId);
        EXPECT_TRUE(made);
        return made;
    }

    static void setColumnWidth(ITabraDocument& target, int32_t column, uint32_t width)
    {
        CellFormat format;
        format.setProperty(kPropWidth, width);
        target.setColumnFormat(column, target.getDefaultColumnSet().get(), format);
    }
    static core::ComPtr<DrawingItem> makeShape(ITabraDocument& target, uint32_t type, int32_t column, int32_t row,
                                               int32_t lastColumn, int32_t lastRow)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(&target, type);
        item->setAnchor(CellArea{{column, row, 10, 10}, {lastColumn, lastRow, 40, 40}});
        return item;
    }
    static void addShape(ITabraDocument& target, uint32_t type, int32_t column, int32_t row, int32_t lastColumn, int32_t lastRow)
    {
        target.insertDrawing(makeShape(target, type, column, row, lastColumn, lastRow).get(), nullptr, false);
    }
    // A group of a rectangle over its left half and an oval over its right half (a member's
    // place is in ten-thousandths of the group).
    static void addGroup(ITabraDocument& target, int32_t column, int32_t row)
    {
        core::ComPtr<DrawingItem> group = makeShape(target, kGroupDrawing, column, row, column + 1, row + 1);
        const auto member = [&](uint32_t type, int32_t left, int32_t right) {
            core::ComPtr<DrawingItem> item = DrawingItem::create();
            item->initialize(&target, type);
            item->setAnchor(CellArea{{left, 0, 0, 0}, {right, kGroupPlaceUnits, 0, 0}});
            return item;
        };
        group->addChild(*member(kRectangleDrawing, 0, kGroupPlaceUnits / 2));
        group->addChild(*member(kEllipseDrawing, kGroupPlaceUnits / 2, kGroupPlaceUnits));
        target.insertDrawing(group.get(), nullptr, false);
    }
    static std::vector<uint8_t> picture(const std::string& color, int width, int height)
    {
        return pilPictureBytes("Image.new('RGB', (" + std::to_string(width) + ", " + std::to_string(height) + "), " + color + ")",
                               "PNG");
    }

    // A1:B2 merged; C1 a left-aligned text overflowing into D1 and E1; C2 a wrapped text with a
    // character XML forbids and characters it escapes; A3 Hebrew, B3 Arabic, C3
    // both with Latin text; A4 with a border on every side, B4 red, C4 to E4 turned by 900, 2700
    // and -900; A5 a blue cell picture with text; a rectangle at D2, a line at F2 and a group of a
    // rectangle and an oval at D5, a text drawing at F4; the header "Page
    // [&PageNumber] of [&PagesTotal]"; an A4 landscape page with a left margin of 20 mm.
    void makeFixture()
    {
        ITabraDocument& d = *document;
        for (int32_t column = 0; column < 6; ++column) setColumnWidth(d, column, 120);
        setCellText(d, 0, 0, u"merged area");
        d.mergeCells(AreaRef::makeRect(0, 0, 1, 1, d.getDefaultColumnSet()));
        setCellText(d, 0, 2, u"an overflowing text that runs on", {{kPropHorizontalAlignment, 0}});
        setCellText(d, 1, 2, u"bell\u0007 & <tag>", {{kPropTextPlacement, 3}});
        setCellText(d, 2, 0, kHebrew);
        setCellText(d, 2, 1, kArabic);
        setCellText(d, 2, 2, u"Latin " + kHebrew + u" end");
        const auto line = static_cast<uint32_t>(d.addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
        setCellText(d, 3, 0, u"boxed",
                    {{kPropLeftBorder, line}, {kPropTopBorder, line}, {kPropRightBorder, line}, {kPropBottomBorder, line}});
        const auto red = static_cast<uint32_t>(d.addColor(core::Color(0xFF, 0, 0)));
        setCellText(d, 3, 1, u"red", {{kPropBackColor, red}});
        setCellText(d, 3, 2, u"up", {{kPropTextOrientation, 900}});
        setCellText(d, 3, 3, u"down", {{kPropTextOrientation, 2700}});
        setCellText(d, 3, 4, u"minus", {{kPropTextOrientation, static_cast<uint32_t>(-900)}});
        setCellText(d, 4, 0, u"pic text", {{kPropPicIndex, addPooledPicture(d, picture("(0, 0, 255)", 24, 12))}});
        addShape(d, kRectangleDrawing, 3, 1, 4, 2);
        addShape(d, kLineDrawing, 5, 1, 5, 2);
        addGroup(d, 3, 4);
        core::ComPtr<DrawingItem> text = makeShape(d, kTextDrawing, 5, 3, 5, 4);
        text->setText(core::LocalWString(core::kNeutralLanguageKey, u"shape text"));
        d.insertDrawing(text.get(), nullptr, false);
        const core::ComPtr<IHeaderFooter> header = newHeaderFooter(&d, true);
        header->setLeftText(core::LocalWString(core::kNeutralLanguageKey, u"Page [&PageNumber] of [&PagesTotal]"));
        header->setEnabled(true);
        d.setPrintSetting(kPrintPageOrientation, core::Value(core::Numeric(2)));
        d.setPrintSetting(kPrintPageWidth, core::Value(core::Numeric(210)));
        d.setPrintSetting(kPrintPageHeight, core::Value(core::Numeric(297)));
        d.setPrintSetting(kPrintLeftMargin, core::Value(core::Numeric(2000)));
    }

    // Two cells showing the same green picture and one a yellow picture, and a red picture drawing,
    // on a portrait page.
    core::ComPtr<ITabraDocument> makePictureDocument()
    {
        core::ComPtr<ITabraDocument> made = newDocument();
        ITabraDocument& d = *made;
        const uint32_t green = addPooledPicture(d, picture("(0, 160, 0)", 30, 20));
        setCellText(d, 0, 0, u"green", {{kPropPicIndex, green}});
        setCellText(d, 1, 0, u"green again", {{kPropPicIndex, green}});
        setCellText(d, 2, 0, u"yellow", {{kPropPicIndex, addPooledPicture(d, picture("(255, 255, 0)", 16, 16))}});
        addPictureDrawing(d, picture("(255, 0, 0)", 20, 10), 1, 0, 2, 1);
        return made;
    }

    std::string writeDocx(ITabraDocument& source, const std::string& name = "out.docx")
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(source, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), DocumentFileType::DOCX);
        return path;
    }
    // Both documents as two sections of one package.
    std::string writeDocxSections(ITabraDocument& first, ITabraDocument& second, const std::string& name = "both.docx")
    {
        const core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
        EXPECT_TRUE(service);
        const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        service->saveDocxDocuments({&first, &second}, stream.get());
        stream->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*stream, core::kMaxMemoryStreamSize);
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The PDF LibreOffice prints of the package.
    std::string pdfOf(const std::string& docx)
    {
        const CommandResult converted = runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
                                                   "/lo --headless --convert-to pdf --outdir '" + folder + "' '" + docx + "' 2>&1");
        EXPECT_EQ(converted.status, 0) << converted.out;
        return docx.substr(0, docx.size() - 4) + "pdf";
    }

    static std::string bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string probe(const std::string& what, const std::string& file)
    {
        const CommandResult result = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                "/tests/export/docx/docx_probe.py " + what + " '" + file + "' 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    }

    std::string folder;
    core::ComPtr<ITabraDocument> document;
};

}  // namespace tabra::test
