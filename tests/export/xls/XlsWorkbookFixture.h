#pragma once
// A component process with the platform's services, a folder of the test's own, and the fixture
// document of the workbook tests: long texts, numbers shown in several ways, merged cells, a
// second column set, a hidden column, nested row groups and a face with CJK characters.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "component/ComponentProcess.h"
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"
#include "component/files/DocumentFileWriting.h"
#include "core/LocalWString.h"
#include "core/NumericFormat.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "core/Utf.h"
#include "model/area/AreaRef.h"
#include "model/common/ResourceText.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/IStaticFunctions.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/DocumentContent.h"
#include "support/PilPicture.h"

namespace tabra::test {

// The face of cell D1.
inline const std::u16string kCjkFace = u"\u5B8B\u4F53";

class XlsWorkbookTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // Numbers are shown with a decimal comma and spaces between digit groups.
        core::Thread::setNumericFormat(core::NumericFormat(u",", u" "));
        char pattern[] = "/tmp/tabra-xls-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        document = process.createObject<ITabraDocument>(kDocumentClassId);
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        document.reset();
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
        core::Thread::resetNumericFormat();
        ComponentProcessTest::TearDown();
    }

    void setCell(int32_t row, int32_t column, std::u16string_view text,
                 std::initializer_list<std::pair<int, uint32_t>> properties = {})
    {
        setCellText(*document, row, column, text, properties);
    }
    // A cell holding a boolean value.
    void setBoolean(int32_t row, int32_t column, bool value)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.format().setProperty(kPropContainsValue, 1);
        cell.format().setProperty(kPropValueType,
                                  static_cast<uint32_t>(document->addTypePattern(core::TypeDomainPattern(core::kBooleanTypeId))));
        document->applyRecordFormat(cell);
        const int32_t position[2] = {column, row};
        document->assignCellValue(cell, core::GenericValue(core::Value(value)), position);
    }
    uint32_t font(std::u16string_view face, int32_t tenthsOfPoint) { return addFontOf(*document, face, tenthsOfPoint); }
    void setColumn(int32_t column, std::initializer_list<std::pair<int, uint32_t>> properties, ColumnSet* set = nullptr)
    {
        CellFormat format;
        for (const auto& [property, value] : properties) format.setProperty(property, value);
        document->setColumnFormat(column, set ? set : document->getDefaultColumnSet().get(), format);
    }

    // A1 and A2 texts of 5,000 and 9,000 characters; B1 to B4 numbers shown as "1 234,50", "007",
    // "12 kg" and "-5,5" (negatives in red); B5 a date; C1 a text of two lines; D1 in a CJK face;
    // D2 filled with a colour the default palette lacks;
    // A7:C8 merged; column A 20 characters wide and column C hidden; rows 10 to 13 grouped with 11 and 12 inside; a page header "R&D", the page number, "of"
    // and the page count; A17 the word for true, as an import leaves a boolean, and B17 the
    // boolean value false; rows 15 and 16
    // in a column set of two columns, the second as wide as B and C (left out on request: a hidden column is written hidden only
    // when the sheet has one column set).
    void makeFixture(bool secondColumnSet = true)
    {
        setCell(0, 0, std::u16string(5000, u'a'));
        setCell(1, 0, std::u16string(8999, u'b') + u"z");
        setCell(0, 1, u"1 234,50", {{kPropContainsValue, 1}});
        setCell(1, 1, u"007", {{kPropContainsValue, 1}});
        setCell(2, 1, u"12 kg", {{kPropContainsValue, 1}});
        setCell(3, 1, u"-5,5", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
        setCell(4, 1, u"01.02.2024");
        setCell(0, 2, u"two\nlines");
        setCell(0, 3, u"cjk", {{kPropFont, font(kCjkFace, 100)}});
        setCell(1, 3, u"filled", {{kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color(0x12, 0x34, 0x56)))}});
        setCell(6, 0, u"merged");
        document->mergeCells(AreaRef::makeRect(6, 0, 7, 2, document->getDefaultColumnSet()));
        setColumn(0, {{kPropWidth, 160}});
        setColumn(2, {{kPropHidden, 1}});
        setCell(13, 0, u"group end");
        const core::ComPtr<IHeaderFooter> header = newHeaderFooter(document.get(), true);
        header->setLeftText(core::LocalWString(core::kNeutralLanguageKey, u"R&D [&PageNumber] of [&PagesTotal]"));
        header->setEnabled(true);
        document->groupArea(AreaRef(9, 12, document->getDefaultColumnSet()), false, 0);
        document->groupArea(AreaRef(10, 11, document->getDefaultColumnSet()), false, 0);
        setCell(16, 0, loadResourceString("IDS_TABRA_TRUE_STATEMENT"));
        setBoolean(16, 1, false);
        if (!secondColumnSet) return;
        const core::ComPtr<ColumnSet> second = ColumnSet::create();
        second->setColumnCount(2);
        document->assignColumnSetToRows(second.get(), AreaRef(14, 15, nullptr));
        // Its first column as wide as column A, its second as wide as B and C together.
        setColumn(0, {{kPropWidth, 160}}, second.get());
        setColumn(1, {{kPropWidth, 144}}, second.get());
        setCell(14, 0, u"second set");
        setCell(15, 1, u"last");
    }

    // The drawings of the workbook tests: B2 a text left of its picture, a green one of 12 x 7
    // pixels at the cell's right; a rectangle over B4:C6 outlined only left and right; a line drawn from E9 up and
    // left to D7; a comment on A10, below the rows the table holds, its box beside the cell.
    void makeDrawingsFixture()
    {
        const uint32_t green = test::addPooledPicture(*document, pilPictureBytes("Image.new('RGB', (12, 7), (0, 160, 0))", "PNG"));
        setCell(1, 1, u"beside", {{kPropPicIndex, green}, {kPropPicHorizontalAlignment, 2}, {kPropTextPosition, kTextLeft}});
        CellFormat sides;
        sides.setProperty(kPropRightBorder, 5);
        addShape(kRectangleDrawing, {{1, 3, 0, 0}, {2, 5, 0, 0}}, sides);
        addShape(kLineDrawing, {{4, 8, 0, 0}, {3, 6, 0, 0}});
        const core::ComPtr<DrawingItem> comment = addShape(kCommentDrawing, {{0, 9, 30, 9}, {0, 9, 240, 120}});
        comment->setCell(0, 9);
        comment->setText(core::LocalWString(core::kNeutralLanguageKey, u"A comment"));
    }
    core::ComPtr<DrawingItem> addShape(uint32_t kind, const CellArea& anchor, const CellFormat& format = {})
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(document.get(), kind);
        item->setAnchor(anchor);
        item->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->insertDrawing(item.get(), nullptr, false);
        return item;
    }

    // A blue picture of 12 x 7 pixels as a picture drawing over the cells (corners inclusive).
    void addBluePicture(int32_t column, int32_t row, int32_t lastColumn, int32_t lastRow)
    {
        addPictureDrawing(*document, pilPictureBytes("Image.new('RGB', (12, 7), (0, 0, 255))", "BMP"), column, row,
                          lastColumn, lastRow);
    }

    // The documents as the sheets of one workbook, under the names; an empty name gives the
    // target no file path.
    std::string writeWorkbookOf(const ExportDocumentList& documents, const ExportSheetNames& names,
                                const std::string& name = "sheets.xls")
    {
        const std::string path = name.empty() ? std::string() : folder + "/" + name;
        const core::ComPtr<IStaticFunctions> service = core::query<IStaticFunctions>(createStaticFunctionsService().get());
        EXPECT_TRUE(service);
        core::ComPtr<IUnknown> result;
        if (service) service->saveXlsDocumentsToUrl(result, documents, names, core::URL(core::kFileScheme, core::utf8_to_utf16(path)));
        return path;
    }
    core::ComPtr<ITabraDocument> newDocument()
    {
        core::ComPtr<ITabraDocument> made = process.createObject<ITabraDocument>(kDocumentClassId);
        EXPECT_TRUE(made);
        return made;
    }

    std::string writeWorkbook(const std::string& name = "book.xls", DocumentFileType type = DocumentFileType::XLS)
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), type);
        return path;
    }
    static std::string probe(const std::string& script, const std::string& arguments)
    {
        const CommandResult result = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/export/" +
                                                script + " " + arguments + " 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    }

    std::string folder;
    core::ComPtr<ITabraDocument> document;
};

}  // namespace tabra::test
