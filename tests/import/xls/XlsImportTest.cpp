// The XLS importer on workbook streams written record by record: cell records of every kind,
// strings over CONTINUE records, the date system, and streams that are cut, malformed or hostile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

#include "core/LocalWString.h"
#include "import/xls/XlsImportFixture.h"
#include "import/xlsx/DocumentDump.h"
#include "model/common/ResourceText.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/RowStorage.h"
#include "support/HeldText.h"

namespace tabra::xls::test {
namespace {

using tabra::test::heldText;

using Records = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

// Record ids, which BiffStream::record writes low byte first. kContinue is used only among the
// globals here, to carry on a shared string table.
constexpr uint16_t kLabel = 0x0204, kNumber = 0x0203, kRk = 0x027E, kMulRk = 0x00BD, kBoolErr = 0x0205, kFormula = 0x0006,
                   kString = 0x0207, kLabelSst = 0x00FD, kMergedCells = 0x00E5, kMulBlank = 0x00BE, kContinue = 0x003C;

// XF 16 is the only cell XF that workbookOf writes by itself, since 0 to 15 are style XFs. A test
// that needs another format adds an XF record to the globals and refers to it as 17.
std::vector<uint8_t> label(uint16_t row, uint16_t column, const std::string& text) { return Body().u16(row).u16(column).u16(16).text(text); }
// The body is 14 bytes: three 16-bit fields and the 8-byte value. The shortRecord case below
// builds its NUMBER by hand because this helper can't make a short one.
std::vector<uint8_t> number(uint16_t row, uint16_t column, double value) { return Body().u16(row).u16(column).u16(16).f64(value); }
// A FORMULA with its cached result bytes and no formula.
std::vector<uint8_t> formula(uint16_t row, uint16_t column, std::array<uint8_t, 8> result)
{
    // The result is eight raw bytes because a FORMULA keeps either a double there or, when the
    // last two bytes are 0xFF, a tagged value. The first byte is then the kind: 0 a text, 1 a
    // boolean, 2 an error, with the boolean or error code in the third byte.
    Body body;
    body.u16(row).u16(column).u16(16);
    for (uint8_t b : result) body.u8(b);
    // Options, a reserved field and a token length of 0. With no tokens to work from, the cell's
    // text can come only from the cached result.
    return body.u16(0).u32(0).u16(0);
}

// Taken from the resources, as the importer's text for a boolean is a localised word and not a
// fixed "TRUE".
std::string trueText() { return core::utf16_to_utf8(loadResourceString("IDS_TABRA_TRUE_STATEMENT")); }
std::string falseText() { return core::utf16_to_utf8(loadResourceString("IDS_TABRA_FALSE_STATEMENT")); }

TEST_F(XlsImportTest, CellRecordsOfEveryKindGiveTheirTexts)
{
    // An RK keeps its number in the upper 30 bits; bit 1 marks an integer and bit 0 a division by
    // 100. So 0x192 is 100 << 2 | 2, which reads as 100, and 0x193 is the same with bit 0 set,
    // which reads as 1. In a BOOLERR the last byte tells an error code (1) from a boolean (0). The
    // STRING must directly follow the FORMULA whose text it holds.
    importStream(workbookOf(sheetOf({
        {kLabel, label(0, 0, "text")},
        {kNumber, number(0, 1, 2.5)},
        {kRk, Body().u16(0).u16(2).u16(16).u32(0x192)},              // 100, an integer
        {kRk, Body().u16(0).u16(3).u16(16).u32(0x193)},              // 100 / 100
        {kRk, Body().u16(0).u16(4).u16(16).u32(uint32_t(-8) << 2 | 2)},  // -8
        {kBoolErr, Body().u16(1).u16(0).u16(16).u8(1).u8(0)},
        {kBoolErr, Body().u16(1).u16(1).u16(16).u8(0).u8(0)},
        {kBoolErr, Body().u16(1).u16(2).u16(16).u8(0x07).u8(1)},
        {kBoolErr, Body().u16(1).u16(3).u16(16).u8(0x2A).u8(1)},
        {kFormula, formula(2, 0, {0, 0, 0, 0, 0, 0, 0x0C, 0x40})},  // 3.5
        {kFormula, formula(2, 1, {1, 0, 1, 0, 0, 0, 0xFF, 0xFF})},  // TRUE
        {kFormula, formula(2, 2, {2, 0, 0x0F, 0, 0, 0, 0xFF, 0xFF})},  // #VALUE!
        {kFormula, formula(2, 3, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF})},  // a text, in the STRING after it
        {kString, Body().text("computed")},
    })));
    // The widest row has five cells, so the two shorter ones are filled up with an empty fifth,
    // seen as the tab at their end. No line break follows the last row.
    EXPECT_EQ(text(), "text\t2.5\t100\t1\t-8\n" + trueText() + "\t" + falseText() + "\t#DIV/0!\t#N/A\t\n3.5\t" + trueText() +
                          "\t#VALUE!\tcomputed\t");
}

TEST_F(XlsImportTest, MulRkAndMulBlankWriteNoMoreCellsThanTheyHoldValues)
{
    // Two values, but the last column says ten.
    importStream(workbookOf(sheetOf({
        {kMulRk, Body().u16(0).u16(0).u16(16).u32(0x192).u16(16).u32(0x196).u16(9)},
        {kMulBlank, Body().u16(1).u16(0).u16(16).u16(16).u16(200)},
    })));
    EXPECT_EQ(text(), "100\t101\n\t");
}

TEST_F(XlsImportTest, SharedStringsContinueOverRecordsAndSwitchCharacterWidths)
{
    // "abcdef": three 8-bit characters in the SST record, three 16-bit ones in its CONTINUE.
    Body sst;
    // Total and distinct counts of 2, then a string that announces six characters but has only
    // three before the record ends.
    sst.u32(2).u32(2).u16(6).u8(0).u8('a').u8('b').u8('c');
    Body more;
    // A CONTINUE that breaks into a string's characters starts with a new flags byte. Here 1
    // switches to 16-bit characters: d, U+00E9 and U+0416.
    more.u8(1).u16(0x0064).u16(0x00E9).u16(0x0416);
    // The next string's count is the first thing of a second CONTINUE.
    Body last;
    // Between two strings there is no such extra flags byte: the 2 is the count, and the 0 after
    // it the string's own flags.
    last.u16(2).u8(0).u8('x').u8('y');
    // The two CONTINUE records must come straight after the SST in the globals, since they belong
    // to the record before them. Index 7 lies past the two strings and gives an empty cell, not an
    // error.
    importStream(workbookOf(sheetOf({{kLabelSst, Body().u16(0).u16(0).u16(16).u32(0)}, {kLabelSst, Body().u16(0).u16(1).u16(16).u32(1)},
                                     {kLabelSst, Body().u16(0).u16(2).u16(16).u32(7)}}),
                            {globalsRecord(0x00FC, sst), globalsRecord(kContinue, more), globalsRecord(kContinue, last)}));
    EXPECT_EQ(text(), "abcd\xC3\xA9\xD0\x96\txy\t");
}

TEST_F(XlsImportTest, CompressedCharactersAreLatin1)
{
    // Each 8-bit character is the low byte of a UTF-16 unit, so 0xE4 and 0xFF are U+00E4 and
    // U+00FF. The text expected is their UTF-8 form, two bytes each.
    importStream(workbookOf(sheetOf({{kLabel, Body().u16(0).u16(0).u16(16).u16(2).u8(0).u8(0xE4).u8(0xFF)}})));
    EXPECT_EQ(text(), "\xC3\xA4\xC3\xBF");
}

TEST_F(XlsImportTest, ASharedStringCountPastTheRecordsReadsWhatTheyHold)
{
    Body sst;
    // Both counts are 4294967295 while the record holds a single string. The reader has to stop at
    // the end of the data and must not rely on the count, for instance to reserve memory. Index 5
    // is below the count but past the strings read, so its cell is empty.
    sst.u32(0xFFFFFFFF).u32(0xFFFFFFFF).u16(1).u8(0).u8('z');
    importStream(workbookOf(sheetOf({{kLabelSst, Body().u16(0).u16(0).u16(16).u32(0)}, {kLabelSst, Body().u16(0).u16(1).u16(16).u32(5)}}),
                            {globalsRecord(0x00FC, sst)}));
    EXPECT_EQ(text(), "z\t");
}

TEST_F(XlsImportTest, SerialsOfA1904WorkbookCountFromItsFirstDay)
{
    Body format;
    // The number format gets the id 164, which the XF below names in its second field.
    format.u16(164).text("yyyy-mm-dd");
    const std::vector<uint8_t> xf = Body().u16(0).u16(164).u16(0).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0).u16(0x20C0);
    for (const bool date1904 : {false, true}) {
        // Run again by hand so that each pass imports into a new document; otherwise the second
        // would meet the cells of the first.
        SetUp();
        std::vector<std::vector<uint8_t>> globals{globalsRecord(0x041E, format), globalsRecord(0x00E0, xf)};
        if (date1904) globals.push_back(globalsRecord(0x0022, Body().u16(1)));
        // The added XF follows the 17 of workbookOf and so has index 17. Serial 366 is 1900-12-31
        // in the 1900 system, which starts at 1 and counts a 29 February 1900. In the 1904 system
        // day 0 is 1904-01-01 and that leap year has 366 days, which leads to 1905-01-01.
        importStream(workbookOf(sheetOf({{kNumber, Body().u16(0).u16(0).u16(17).f64(366)}}), globals));
        EXPECT_EQ(text(), date1904 ? "1905-01-01" : "1900-12-31");
    }
}

TEST_F(XlsImportTest, AChartInsideASheetIsSkippedToItsEndAndTheSheetGoesOn)
{
    // The chart is a BOF and EOF pair nested among the sheet's records. Its EOF must close only
    // the chart, or "after" would be lost, and its label at row 5 must not become a cell. The
    // merge spans rows 2 to 3 and columns 0 to 1, which accounts for the two empty rows at the end
    // of the text.
    importStream(workbookOf(sheetOf({
        {kLabel, label(0, 0, "before")},
        {0x0809, bof(0x0020)},
        {kLabel, label(5, 5, "in the chart")},
        {0x000A, {}},
        {kLabel, label(1, 0, "after")},
        {kMergedCells, Body().u16(1).u16(2).u16(3).u16(0).u16(1)},
    })));
    EXPECT_EQ(text(), "before\t\nafter\t\n\n");
    EXPECT_FALSE(document->getMergedCells().empty());
}

// A cell XF (index 17) with the rotation byte given.
std::vector<uint8_t> rotatedXf(uint8_t rotation)
{
    return Body().u16(0).u16(0).u16(0).u8(0x20).u8(rotation).u8(0).u8(0).u32(0).u32(0).u16(0x20C0);
}

TEST_F(XlsImportTest, RotationsTurnTextUpwardAndStackedTextStandsUpright)
{
    // Up to 90 the byte is an angle upward in degrees, and the property holds tenths: 45 becomes
    // 450. 255 marks stacked text, which gets the same 900 as upright text. Values over 90 turn
    // downward, so 135 is 45 degrees down, and for it no orientation is set. The -1 stands for
    // that absence; the 64-bit type keeps it apart from any 32-bit property value.
    for (const auto& [rotation, orientation] : std::vector<std::pair<uint8_t, int64_t>>{{45, 450}, {90, 900}, {255, 900}, {135, -1}}) {
        SetUp();
        importStream(workbookOf(sheetOf({{kLabel, Body().u16(0).u16(0).u16(17).text("turned")}}), {globalsRecord(0x00E0, rotatedXf(rotation))}));
        FormatPairView view;
        ASSERT_TRUE(document->findCell(0, 0, view) && view.second());
        uint32_t value = 0;
        const bool has = view.second()->getProperty(kPropTextOrientation, value);
        EXPECT_EQ(has ? int64_t(value) : -1, orientation) << int(rotation);
    }
}

TEST_F(XlsImportTest, RowsOfADeeperLevelGetTheGroupsAroundThem)
{
    constexpr uint16_t kRow = 0x0208;
    Records records;
    // The low three bits of the options, here 2, are the outline level. The label below puts
    // content only in row 3; rows 1 and 2 exist through their ROW records alone.
    for (uint16_t row = 1; row <= 3; ++row) records.push_back({kRow, Body().u16(row).u16(0).u16(1).u16(255).u16(0).u16(0).u16(2).u16(15)});
    records.push_back({kLabel, label(3, 0, "detail")});
    importStream(workbookOf(sheetOf(records)));
    const GroupTree& groups = document->getRowGroupsAlias();
    // Level 2 means two nested groups, numbered 0 and 1, and as no row has level 1 alone, both
    // cover rows 1 to 3. The order of the nodes isn't tested, hence the set.
    ASSERT_EQ(groups.size(), 2u);
    std::set<uint32_t> levels;
    for (size_t i = 0; i < groups.size(); ++i) {
        const GroupNode& node = groups.at(int64_t(i));
        EXPECT_EQ(node.begin, 1);
        EXPECT_EQ(node.end, 3);
        levels.insert(uint32_t(node.level));
    }
    EXPECT_EQ(levels, (std::set<uint32_t>{0, 1}));
}

TEST_F(XlsImportTest, RowsOfASheetStackedPastRow65535LandWhereTheyBelong)
{
    constexpr uint16_t kRow = 0x0208, kBlank = 0x0201;
    // A cell in row 65535 makes the first sheet as tall as BIFF8 allows, so the second starts at
    // document row 65536.
    const BiffStream first = sheetOf({{kLabel, label(65535, 0, "last row")}});
    // One record of each kind that carries a row number of its own, as each has to be moved by the
    // first sheet's height. Option bit 0x20 hides the row.
    const BiffStream second = sheetOf({{kRow, Body().u16(1).u16(0).u16(1).u16(255).u16(0).u16(0).u16(0x20).u16(15)},
                                       {kBlank, Body().u16(1).u16(1).u16(16)},
                                       {kMulBlank, Body().u16(2).u16(0).u16(16).u16(16).u16(1)},
                                       {kLabel, label(3, 0, "second sheet")}});
    importStream(workbookOf(std::vector<BiffStream>{first, second}));
    FormatPairView view;
    ASSERT_TRUE(document->findCell(65535, 0, view) && view.first());
    EXPECT_EQ(view.first()->getTextString(), u"last row");
    ASSERT_TRUE(document->findCell(65536 + 3, 0, view) && view.first());
    EXPECT_EQ(view.first()->getTextString(), u"second sheet");
    EXPECT_TRUE(document->findCell(65536 + 1, 1, view));
    EXPECT_TRUE(document->findCell(65536 + 2, 1, view));
    // A row number kept in 16 bits would wrap, and 65537 would land here on row 1.
    EXPECT_FALSE(document->findCell(1, 1, view));
    const std::string layout = xlsx::test::DocumentDump(*document).layout();
    // Row 1 of the second sheet is 65536 + 1, and the hidden flag must have moved with it.
    EXPECT_NE(layout.find("row\t65537\t-\t1\n"), std::string::npos) << layout;
}

TEST_F(XlsImportTest, TheDefaultColumnWidthCountsItsCharactersWithTheirPadding)
{
    constexpr uint16_t kDefColWidth = 0x0055;
    // This record gives whole characters, unlike COLINFO, which counts in 1/256 of one. The width
    // is looked for in the document's default format, not in a column's.
    importStream(workbookOf(sheetOf({{kDefColWidth, Body().u16(8)}, {kLabel, label(0, 0, "x")}})));
    CellFormat format;
    document->getDefaultFormat(format);
    uint32_t width = 0;
    ASSERT_TRUE(format.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 67u);
}

// Streams that are refused: each raises core::FileException code 8 with the text given.
struct RefusedStream {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<uint8_t> bytes;
    // The resource whose text the message starts with.
    const char* textId;
};

class XlsRefusedStreamTest : public XlsImportTest, public ::testing::WithParamInterface<RefusedStream> {};

std::vector<uint8_t> cut(BiffStream stream, size_t bytes)
{
    // The count must not exceed the stream's size, or the subtraction wraps around. The stream is
    // a copy, so the caller's stays whole.
    stream.bytes().resize(stream.size() - bytes);
    return stream.bytes();
}

std::vector<uint8_t> biff5()
{
    BiffStream stream;
    stream.record(0x0809, bof(0x0005, 0x0500)).record(0x000A, {});
    return stream.bytes();
}

std::vector<uint8_t> encrypted()
{
    BiffStream stream;
    stream.record(0x0809, bof(0x0005)).record(0x002F, Body().u16(1).u32(0)).record(0x000A, {});
    return stream.bytes();
}

// The cuts count back from the end. cutRecord loses the 4 bytes of the sheet's EOF and 3 of the
// label's 17-byte body. globalsWithoutEnd loses the sheet (24 bytes), the globals' EOF (4), the
// BOUNDSHEET (18) and 54 bytes of XFs at 24 each, so the stream ends inside an XF. In xfIndex only
// 0 to 16 exist.
INSTANTIATE_TEST_SUITE_P(
    Hostile, XlsRefusedStreamTest,
    ::testing::Values(RefusedStream{"empty", {}, "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                      RefusedStream{"biff5", biff5(), "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                      RefusedStream{"encrypted", encrypted(), "IDS_TABRAEXCEPTION_IMPORT_FILE_NOT_FOUND"},
                      // The last record of the sheet cut in its body.
                      RefusedStream{"cutRecord", cut(workbookOf(sheetOf({{kLabel, label(0, 0, "cut here")}})), 7),
                                    "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                      // A NUMBER too short for its value.
                      RefusedStream{"shortRecord", workbookOf(sheetOf({{kNumber, Body().u16(0).u16(0).u16(16).u32(1)}})).bytes(),
                                    "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                      // An XF index past the records.
                      RefusedStream{"xfIndex", workbookOf(sheetOf({{kNumber, Body().u16(0).u16(0).u16(99).f64(1)}})).bytes(),
                                    "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                      RefusedStream{"globalsWithoutEnd", cut(workbookOf(sheetOf({})), 100), "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"}),
    [](const ::testing::TestParamInfo<RefusedStream>& row) { return std::string(row.param.name); });

TEST_P(XlsRefusedStreamTest, RaisesFileExceptionCode8)
{
    BiffStream stream;
    stream.bytes() = GetParam().bytes;
    try {
        importStream(stream);
        FAIL() << "imported";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_EQ(e.sourceFile(), u"ImportXLS");
        // The code is the same for every case, so only the text tells an encrypted workbook from a
        // malformed one. The message may go on after it, hence the comparison of its start.
        EXPECT_TRUE(e.message().starts_with(loadResourceString(GetParam().textId))) << core::utf16_to_utf8(e.message());
    }
}

// Files that are refused, and a file read by its path.
TEST_F(XlsImportTest, FilesThatAreNoBiff8WorkbooksAreRefusedWithTheirTexts)
{
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* textId;
    };
    // The local text hides the fixture's text(), which is why the end of the test calls it through
    // this.
    const std::filesystem::path text = folder / "text.xls", empty = folder / "empty.xls";
    // The temporary closes the file at the end of the statement, so the content is on disk before
    // the import.
    std::ofstream(text) << "name\tvalue\n";
    // The braces matter: with parentheses this would declare a variable named empty instead of
    // creating the file.
    std::ofstream{empty};
    const BiffStream workbook = workbookOf(sheetOf({{kLabel, label(0, 0, "in a Book")}}));
    // The bytes are a valid workbook, which the end of the test imports from a stream named
    // "Workbook". The refusal thus comes from the stream's name alone.
    const std::filesystem::path book = compoundFile(workbook.bytes(), u"Book");
    for (const Case& c : {Case{"missing", folder / "missing.xls", "IDS_TABRAEXCEPTION_IMPORT_FILE_NOT_FOUND"},
                          Case{"text", text, "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                          Case{"empty", empty, "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"},
                          Case{"book stream", book, "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT"}}) {
        try {
            importFile(c.path);
            // Records the failure and goes on with the next case, where FAIL() would leave the
            // test.
            ADD_FAILURE() << c.name << " imported";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << c.name;
            EXPECT_TRUE(e.message().starts_with(loadResourceString(c.textId))) << c.name << ": " << core::utf16_to_utf8(e.message());
            EXPECT_FALSE(e.url().empty()) << c.name;
        }
    }
    // compoundFile writes to the same book.xls each time, so this replaces the "Book" file and has
    // to come after the loop.
    importFile(compoundFile(workbook.bytes()));
    EXPECT_EQ(this->text(), "in a Book");
}

TEST_F(XlsImportTest, AColumnRecordToTheRightEdgeIsTheSheetsDefaultFormat)
{
    constexpr uint16_t kColInfo = 0x007D, kXf = 0x00E0, kFont = 0x0031;
    // XF 17: a solid red fill, for columns 1 to 255 (20 characters wide); column 0 has its own
    // record of XF 16, 10 characters wide. A red first font colours the default format's text.
    const std::vector<uint8_t> filled = Body().u16(0).u16(0).u16(0).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(1u << 26).u16(0x2000 | 10);
    // Column widths are in 1/256 of a character, so 20 characters are 5120. The second range ends
    // at 255, the last column of a BIFF8 sheet, and that makes it the default format rather than
    // 255 separate column formats.
    BiffStream stream = workbookOf(sheetOf({{kColInfo, Body().u16(0).u16(0).u16(10 * 256).u16(16).u16(0).u16(0)},
                                            {kColInfo, Body().u16(1).u16(255).u16(20 * 256).u16(17).u16(0).u16(0)},
                                            {kLabel, label(0, 0, "own")},
                                            {kLabel, label(0, 2, "edge")}}),
                                   {globalsRecord(kXf, filled)});
    // The first FONT record's colour (its body's third field): palette index 10.
    std::vector<uint8_t>& bytes = stream.bytes();
    const uint8_t fontId[] = {uint8_t(kFont), uint8_t(kFont >> 8)};
    // Only the globals' BOF comes before the FONT record, and its bytes don't contain 31 00, so
    // the first match is the record's id.
    const size_t font = size_t(std::search(bytes.begin(), bytes.end(), std::begin(fontId), std::end(fontId)) - bytes.begin());
    // Also fails if the id isn't found, as font is then the size of the stream.
    ASSERT_LT(font + 9, bytes.size());
    // Four bytes of record header, then height and options of two bytes each, put the colour at
    // offset 8. It was 0x7FFF.
    bytes[font + 8] = 10;
    bytes[font + 9] = 0;
    importStream(stream);

    CellFormat defaults;
    document->getDefaultFormat(defaults);
    uint32_t width = 0, back = 0, color = 0;
    ASSERT_TRUE(defaults.getProperty(kPropWidth, width));
    ASSERT_TRUE(defaults.getProperty(kPropBackColor, back));
    // The low byte of rgb() is red.
    EXPECT_EQ(document->getColor(int32_t(back)).rgb(), 0x0000FFu);
    ASSERT_TRUE(defaults.getProperty(kPropTextColor, color));
    EXPECT_EQ(document->getColor(int32_t(color)).rgb(), 0x0000FFu);
    // Column 0 keeps its own width and none of the default format's fill; column 2 has no format
    // of its own.
    const CellFormat* own = nullptr;
    ASSERT_TRUE(document->findColumnFormatOfRow(0, 0, own) && own);
    uint32_t ownWidth = 0, ownBack = 0;
    ASSERT_TRUE(own->getProperty(kPropWidth, ownWidth));
    EXPECT_LT(ownWidth, width);
    ASSERT_TRUE(own->getProperty(kPropBackColor, ownBack));
    // The column must state a back colour, here a style colour, because a missing one would leave
    // the default format's red in force.
    EXPECT_TRUE(document->getColor(int32_t(ownBack)).isStyle());
    const CellFormat* edge = nullptr;
    EXPECT_FALSE(document->findColumnFormatOfRow(0, 2, edge) && edge);
}

TEST_F(XlsImportTest, AStreamManyBuffersLongIsReadFromItsFileAndCellsOfOneTextShareIt)
{
    // Texts of their own of every length, so that records straddle the reader's buffer at every
    // offset, beside shared strings and numbers that repeat.
    constexpr int kRows = 8000;
    Body sst;
    sst.u32(kRows).u32(3).text("north").text("south").text("east");
    const std::string shared[] = {"north", "south", "east"};
    Records records;
    std::vector<std::array<std::string, 3>> lines;
    for (int r = 0; r < kRows; ++r) {
        // The padding runs from 0 to 40 characters, so the record lengths keep changing and don't
        // settle into step with a buffer.
        const std::string own = "r" + std::to_string(r) + std::string(size_t(r % 41), 'x');
        records.push_back({kLabel, label(uint16_t(r), 0, own)});
        records.push_back({kLabelSst, Body().u16(uint16_t(r)).u16(1).u16(16).u32(uint32_t(r % 3))});
        records.push_back({kNumber, number(uint16_t(r), 2, r % 7)});
        lines.push_back({own, shared[r % 3], std::to_string(r % 7)});
    }
    // Reads lines when called, so the same function also gives the text expected after the change
    // at the end.
    const auto expected = [&] {
        std::string out;
        for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line[0] + "\t" + line[1] + "\t" + line[2];
        return out;
    };
    const BiffStream stream = workbookOf(sheetOf(records), {globalsRecord(0x00FC, sst)});
    // Keeps the test meaningful: with fewer rows the stream could fit into a few buffers and no
    // longer test the refilling.
    ASSERT_GT(stream.size(), size_t{4} * 64 * 1024);
    importFile(compoundFile(stream.bytes()));
    EXPECT_EQ(text(), expected());

    // Rows 21 and 147 show row 0's shared string and number, row 1 others.
    for (const int32_t column : {1, 2}) {
        SCOPED_TRACE(column);
        // Two missing texts would compare equal below, so there has to be one.
        ASSERT_NE(heldText(*document, 0, column), nullptr);
        // The shared string repeats every 3 rows and the number every 7, so both are back at row
        // 0's value in rows 21 and 147, multiples of 21. The comparison is of the held objects,
        // not of their characters.
        EXPECT_EQ(heldText(*document, 21, column), heldText(*document, 0, column));
        EXPECT_EQ(heldText(*document, 147, column), heldText(*document, 0, column));
        EXPECT_NE(heldText(*document, 1, column), heldText(*document, 0, column));
    }
    // Rows keep no spare records, and a change of one cell reaches no other.
    for (const auto& [row, entry] : document->getRowMap()) {
        if (entry.cells) {
            EXPECT_EQ(entry.cells->records().capacity(), entry.cells->records().size()) << row;
        }
    }
    ContentRecord changed;
    changed.setText(core::LocalWString(core::kNeutralLanguageKey, u"changed"));
    // Row 21 shares both texts with row 0 and many others. If the change wrote into the shared
    // text, those rows would show "changed" too and the comparison of the whole document would
    // fail.
    document->setCellContent(21, 1, changed);
    document->setCellContent(21, 2, changed);
    lines[21][1] = lines[21][2] = "changed";
    EXPECT_EQ(text(), expected());
}

}  // namespace
}  // namespace tabra::xls::test
