// The XLS importer on a storage that a host hands over (a copied range): each sheet anchored at its
// first used cell, no named areas, texts cut to 255 characters completed by the host.
#include <gtest/gtest.h>

#include "import/xls/XlsImportFixture.h"
#include "import/xlsx/DocumentDump.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/sheet/ColumnSet.h"
#include "model/content/FormatPairView.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IXlsImporter.h"

namespace tabra::xls::test {
namespace {

constexpr uint16_t kLabel = 0x0204, kNumber = 0x0203, kRow = 0x0208, kDimensions = 0x0200, kMergedCells = 0x00E5, kSelection = 0x001D;
constexpr core::Rect kNoTarget{-1, -1, -1, -1};

std::vector<uint8_t> label(uint16_t row, uint16_t column, const std::string& text) { return Body().u16(row).u16(column).u16(16).text(text); }
std::vector<uint8_t> dimensions(uint32_t firstRow, uint32_t rowEnd, uint16_t firstColumn, uint16_t columnEnd)
{
    return Body().u32(firstRow).u32(rowEnd).u16(firstColumn).u16(columnEnd).u16(0);
}

// Answers one long text for every cell it is asked about, and counts the questions.
class LongTexts : public core::ObjectRoot, public IXlsCellTexts {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IXlsCellTexts>(this, iid); }
    bool cellText(int32_t row, int32_t column, core::LocalWString& out) override
    {
        asked.emplace_back(row, column);
        if (!texts) return false;
        texts->setLocalText(out, whole);
        return true;
    }
    core::ComPtr<IDocumentText> texts;
    std::u16string whole;
    std::vector<std::pair<int32_t, int32_t>> asked;
};

using XlsStorageImportTest = XlsImportTest;

TEST_F(XlsStorageImportTest, TheFirstUsedCellLandsAtTheSheetsFirstRowAndColumnZero)
{
    importStorage(workbookOf(sheetOf({{kDimensions, dimensions(5, 8, 2, 5)},
                                      {kRow, Body().u16(6).u16(2).u16(5).u16(600).u16(0).u16(0).u16(0x0040).u16(15)},
                                      {kLabel, label(5, 2, "first")},
                                      {kNumber, Body().u16(6).u16(4).u16(16).f64(42)},
                                      {kLabel, label(7, 3, "merged")},
                                      {kMergedCells, Body().u16(1).u16(7).u16(7).u16(3).u16(4)}})));
    EXPECT_EQ(text(), "first\t\t\n\t\t42\n\tmerged\t");
    const std::string layout = xlsx::test::DocumentDump(*document).layout();
    EXPECT_NE(layout.find("merge\t2\t1\t2\t2"), std::string::npos) << layout;
    // The sheet's row 6, 30 points high, is the document's row 1.
    EXPECT_NE(layout.find("row\t1\t120\t0"), std::string::npos) << layout;
    EXPECT_EQ(layout.find("area\t"), std::string::npos) << layout;
}

TEST_F(XlsStorageImportTest, SeveralSheetsGetPageEndsAndNoNamedAreas)
{
    importStorage(workbookOf({sheetOf({{kDimensions, dimensions(3, 5, 1, 2)}, {kLabel, label(3, 1, "one")}, {kLabel, label(4, 1, "two")}}),
                              sheetOf({{kDimensions, dimensions(0, 1, 0, 1)},
                                       {kSelection, Body().u8(3).u16(0).u16(0).u16(0).u16(1).u16(0).u16(0).u8(0).u8(3)},
                                       {kLabel, label(0, 0, "three")}})}));
    EXPECT_EQ(text(), "one\ntwo\nthree\t\t\t");
    const std::string layout = xlsx::test::DocumentDump(*document).layout();
    EXPECT_EQ(layout.find("area\t"), std::string::npos) << layout;
    // Each sheet ends a page: the first at its rows 3 and 4, now rows 0 and 1.
    for (int32_t row : {1, 2}) {
        core::ComPtr<ColumnSet> set = document->getColumnSetOfRow(row);
        const AreaOwner owner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set.get())));
        EXPECT_EQ(document->getPageBottom(AreaRef(row, row, owner)), 1u) << row;
    }
    // The second sheet's column set spans its selection.
    EXPECT_GE(document->getColumnCountOfRow(2), 4u);
}

TEST_F(XlsStorageImportTest, ATextCutTo255CharactersIsCompletedByTheHost)
{
    core::ComPtr<core::Object<LongTexts>> texts(new core::Object<LongTexts>());
    texts->texts = core::query<IDocumentText>(document.get());
    texts->whole = std::u16string(300, u'x');
    importStorage(workbookOf(sheetOf({{kDimensions, dimensions(2, 4, 1, 2)},
                                      {kLabel, label(2, 1, std::string(255, 'x'))},
                                      {kLabel, label(3, 1, std::string(254, 'y'))}})),
                  kNoTarget, texts.get());
    ASSERT_EQ(texts->asked.size(), 1u);
    EXPECT_EQ(texts->asked[0], std::make_pair(0, 0));
    EXPECT_EQ(text(), std::string(300, 'x') + "\n" + std::string(254, 'y'));
    // A host without a longer text leaves the cut one.
    SetUp();
    texts->texts = nullptr;
    importStorage(workbookOf(sheetOf({{kLabel, label(0, 0, std::string(255, 'z'))}})), kNoTarget, texts.get());
    EXPECT_EQ(text(), std::string(255, 'z'));
}

}  // namespace
}  // namespace tabra::xls::test
