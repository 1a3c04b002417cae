// The cell store after a large import: texts that repeat are shared by their cells without one
// cell's change reaching another, and rows keep no spare records yet take edits as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalWString.h"
#include "core/Utf.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/interface/IDocumentText.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra::xlsx::test {
namespace {

// More distinct numbers than the importer keeps repeated texts of, each appearing twice or more.
constexpr int kRows = 6000;
constexpr int kDistinctNumbers = 5000;

constexpr int kSharedStrings = 1500;

// Shared string i is "s<i>", the first one empty.
std::string sharedString(int i) { return i == 0 ? "" : "s" + std::to_string(i); }

std::string sharedStringsXml()
{
    std::string items;
    for (int i = 0; i < kSharedStrings; ++i) items += "<si><t>" + sharedString(i) + "</t></si>";
    return items;
}

// The rows of the sheet as the fields of each line: A a repeated number, B a repeated inline
// text, C a number of its own, D a text every row has, E a shared string.
std::vector<std::vector<std::string>> sheetFields()
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < kRows; ++r)
        rows.push_back({std::to_string(r % kDistinctNumbers), "t" + std::to_string(r % 3), std::to_string(r * 7), "same",
                        sharedString(r % kSharedStrings)});
    return rows;
}

std::string sheetXml(const std::vector<std::vector<std::string>>& rows)
{
    std::string data;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string n = std::to_string(r + 1);
        data += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + rows[r][0] + "</v></c><c r=\"B" + n + "\" t=\"inlineStr\"><is><t>" +
                rows[r][1] + "</t></is></c><c r=\"C" + n + "\"><v>" + rows[r][2] + "</v></c><c r=\"D" + n +
                "\" t=\"inlineStr\"><is><t>" + rows[r][3] + "</t></is></c><c r=\"E" + n + "\" t=\"s\"><v>" +
                std::to_string(r % kSharedStrings) + "</v></c></row>";
    }
    return worksheet("<sheetData>" + data + "</sheetData>");
}

std::string linesOf(const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) text += "\n";
        for (size_t c = 0; c < rows[r].size(); ++c) text += (c > 0 ? "\t" : "") + rows[r][c];
    }
    return text;
}

AreaOwner ownerOf(ITabraDocument& document)
{
    core::ComPtr<ColumnSet> set = document.getDefaultColumnSet();
    return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
}

void setText(ITabraDocument& document, int32_t row, int32_t column, const std::u16string& text)
{
    ContentRecord content;
    content.setText(core::LocalWString(core::kNeutralLanguageKey, text));
    document.setCellContent(row, column, content);
}

std::string textOf(ITabraDocument& document)
{
    std::u16string out;
    document.getTabSeparatedText(out, false);
    return core::utf16_to_utf8(out);
}

class XlsxImportCellStoreTest : public XlsxImportTest {
protected:
    void SetUp() override
    {
        XlsxImportTest::SetUp();
        import(workbookParts({{"Data", sheetXml(sheetFields())}}, sharedStringsXml()));
        // The same cells made one by one from text: no shared texts, rows grown as edits grow them.
        ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, plain.putVoid()), S_OK);
        plain->setFromTabSeparatedText(core::utf8_to_utf16(linesOf(sheetFields())).c_str());
    }
    // Edits both documents alike.
    template <class Edit>
    void editBoth(Edit edit)
    {
        edit(*document);
        edit(*plain);
    }

    core::ComPtr<ITabraDocument> plain;
};

TEST_F(XlsxImportCellStoreTest, RepeatedTextsReadBackAndChangeCellByCell)
{
    EXPECT_EQ(text(), linesOf(sheetFields()));
    // Rows 0 and 5000 show the same number, every row the same last text: a change of one cell
    // leaves the others as they were.
    editBoth([](ITabraDocument& d) {
        setText(d, 0, 0, u"changed");
        setText(d, 1, 3, u"other");
    });
    EXPECT_EQ(text(), textOf(*plain));
    EXPECT_NE(text(), linesOf(sheetFields()));
}

TEST_F(XlsxImportCellStoreTest, RowsKeepNoSpareRecordsAndTakeEditsAsBefore)
{
    size_t rows = 0;
    for (const auto& [row, entry] : document->getRowMap()) {
        if (!entry.cells) continue;
        ++rows;
        EXPECT_EQ(entry.cells->records().capacity(), entry.cells->records().size()) << row;
    }
    EXPECT_EQ(rows, size_t(kRows));

    // Rows deleted and inserted, compacted rows growing at their end and in their middle, rows
    // added after the last and far below it.
    editBoth([](ITabraDocument& d) {
        d.deleteAreaVertically(AreaRef(10, 19, ownerOf(d)));
        d.insertAreaVertically(AreaRef(3, 4, ownerOf(d)), true);
        setText(d, 0, 5, u"end");
        d.removeCell(2, 1);
        setText(d, 2, 1, u"middle");
        setText(d, kRows + 5, 2, u"after");
        setText(d, 50000, 0, u"far");
        setText(d, 7, 0, u"inside");
    });
    EXPECT_EQ(text(), textOf(*plain));
    EXPECT_NE(text().find("inside"), std::string::npos);
}

}  // namespace
}  // namespace tabra::xlsx::test
