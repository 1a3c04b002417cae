/*
 * Imports small workbooks written as XML and checks what the document holds afterwards: the cells'
 * text, dates, the stacking of several sheets, styles, row and column sizes, outline groups,
 * merges and typed values. A test puts rows together with row(), wraps them with worksheet() and
 * workbookParts(), imports them through the fixture and reads the result back from the document.
 * Tests that run through a table of cases call SetUp() again before each import, so that a case
 * starts with an empty document. Rows and columns count from 1 in the XML and from 0 in the
 * document.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Font.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/area/AreaRef.h"
#include "model/common/ResourceText.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"

namespace tabra::xlsx::test {
namespace {

// attributes follows the row number directly, so text passed for it must begin with a space.
std::string row(const std::string& r, const std::string& cells, const std::string& attributes = "")
{
    return "<row r=\"" + r + "\"" + attributes + ">" + cells + "</row>";
}

// numFmtId 14 (a date) at style 1, 22 (date and time) at 2, a custom time at 3.
const std::string kDateStyles =
    "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"h:mm\"/></numFmts>"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"22\" fontId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"164\" fontId=\"0\" applyNumberFormat=\"1\"/></cellXfs>";

TEST_F(XlsxImportTest, EveryKindOfCellShowsItsText)
{
    // Row 1 has the kinds of text, row 2 numbers, row 3 booleans and ISO dates, row 4 cells with
    // little or odd content, row 5 serial dates with a number format. B1 needs its runs joined,
    // with the space after "line" kept.
    const std::string cells =
        row("1", "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><r><t>in</t></r><r><t xml:space=\"preserve\">line </t></r>"
                 "<r><t>runs</t></r></is></c><c r=\"C1\" t=\"str\"><f>A1</f><v>cached</v></c><c r=\"D1\" t=\"e\"><v>#N/A</v></c>") +
        row("2", "<c r=\"A2\"><v>42</v></c><c r=\"B2\"><v>1.5E+3</v></c><c r=\"C2\"><v>0.1</v></c><c r=\"D2\"><v>-7.25</v></c>") +
        row("3", "<c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" t=\"b\"><v>0</v></c><c r=\"C3\" t=\"d\"><v>2024-03-01T00:00:00</v></c>"
                 "<c r=\"D3\" t=\"d\"><v>2024-03-01T12:30:00</v></c>") +
        row("4", "<c r=\"A4\" t=\"s\"><v>99</v></c><c r=\"B4\"><f>1+1</f></c><c r=\"C4\" t=\"s\"><v>1</v></c>") +
        row("5", "<c r=\"A5\" s=\"1\"><v>45292</v></c><c r=\"B5\" s=\"2\"><v>45292.75</v></c><c r=\"C5\" s=\"3\"><v>0.5</v></c>");
    import(workbookParts({{"Data", worksheet("<sheetData>" + cells + "</sheetData>")}},
                         "<si><r><t>Rich </t></r><r><rPr><b/></rPr><t>text</t></r><rPh><t>phonetic</t></rPh></si>"
                         "<si><t>line_x000D_break</t></si>",
                         kDateStyles));
    // The words for true and false depend on the language of the resources, so they are loaded and
    // not written out.
    const std::string yes = core::utf16_to_utf8(loadResourceString("IDS_TABRA_TRUE_STATEMENT"));
    const std::string no = core::utf16_to_utf8(loadResourceString("IDS_TABRA_FALSE_STATEMENT"));
    // Built-in dates in the short date (and time) of the document's language; the custom time by
    // its code.
    EXPECT_EQ(text(), "Rich text\tinline runs\tcached\t#N/A\n"
                      "42\t1500\t0.1\t-7.25\n" +
                          yes + "\t" + no + "\t2024-03-01\t2024-03-01 12:30:00\n"
                                            "\t\t\"line\rbreak\"\t\n"
                                            "1/1/2024\t1/1/2024 18:00\t12:00\t");
}

TEST_F(XlsxImportTest, DatesFollowTheWorkbooksDateSystem)
{
    // The 1904 system starts 1462 days later, so 43830 there and 45292 in the default system are
    // the same day. Serials 59 and 61 lie on either side of 60, which the 1900 system gives to a
    // 29 February that did not exist; 61 must therefore be 1 March.
    const struct {
        const char* serial;
        const char* workbookPr;
        const char* text;
    } cases[] = {
        {"45292", "", "1/1/2024"},   {"43830", "<workbookPr date1904=\"1\"/>", "1/1/2024"},
        {"59", "", "2/28/1900"},     {"61", "", "3/1/1900"},
        {"0", "<workbookPr date1904=\"true\"/>", "1/1/1904"},
        {"99999999", "", "######"},  // past the year 9999: no date to show
    };
    for (const auto& c : cases) {
        SetUp();
        import(workbookParts({{"S", worksheet("<sheetData>" + row("1", std::string("<c r=\"A1\" s=\"1\"><v>") + c.serial + "</v></c>") +
                                             "</sheetData>")}},
                             "", kDateStyles, c.workbookPr));
        // The sheet has a single cell, so the whole text of the document is that date.
        EXPECT_EQ(text(), c.text) << c.serial << c.workbookPr;
    }
}

TEST_F(XlsxImportTest, VisibleSheetsLieOneBelowTheOtherEachANamedAreaFollowedByAPageBreak)
{
    import(workbookParts({{"First sheet", worksheet("<sheetData>" + row("1", "<c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c>") +
                                                    row("2", "<c r=\"B2\" t=\"inlineStr\"><is><t>b</t></is></c>") + "</sheetData>")},
                          {"Hidden", worksheet("<sheetData>" + row("1", "<c r=\"A1\" t=\"inlineStr\"><is><t>h</t></is></c>") + "</sheetData>"),
                           "hidden"},
                          {"Empty", worksheet("<sheetData/>")},
                          {"2nd", worksheet("<sheetData>" + row("3", "<c r=\"A3\" t=\"inlineStr\"><is><t>c</t></is></c>") + "</sheetData>"),
                           "veryHidden", "/xl/worksheets/sheet4.xml"}}));
    // Each sheet has its own column set, as wide as its cells.
    EXPECT_EQ(text(), "a\t\n\tb\n\n\nc");
    // Two rows of the first sheet are followed by three of the last, whose cell stands in its row
    // 3. The sheet with state hidden adds no rows, nor does the empty one; the sheet with state
    // veryHidden is read.
    NamedAreaRef first, second, hidden;
    // Area names come from sheet names: the space becomes an underscore, and a name that begins
    // with a digit gets an underscore in front.
    ASSERT_TRUE(document->findNamedArea(u"First_sheet", first));
    EXPECT_EQ(first.area.top(), 0);
    EXPECT_EQ(first.area.bottom(), 1);
    ASSERT_TRUE(document->findNamedArea(u"_2nd", second));
    // The second area begins right below the first, at row 2, and includes the two empty rows
    // above its cell.
    EXPECT_EQ(second.area.top(), 2);
    EXPECT_EQ(second.area.bottom(), 4);
    EXPECT_FALSE(document->findNamedArea(u"Hidden", hidden));
    EXPECT_FALSE(document->findNamedArea(u"Empty", hidden));
    // A break stands at the last row of both areas, rows 1 and 4, so the last sheet has one too.
    for (int32_t r = 0; r <= 4; ++r)
        EXPECT_EQ(document->getPageBottom(AreaRef(r, r, nullptr)) != 0, r == 1 || r == 4) << "row " << r;
}

TEST_F(XlsxImportTest, OneSheetOfContentHasNoPageBreak)
{
    import(workbookParts({{"Only", worksheet("<sheetData>" + row("2", "<c r=\"A2\"><v>1</v></c>") + "</sheetData>")},
                          {"Empty", worksheet("<sheetData/>")}}));
    // The file has no row 1, but row 2 keeps its place, so the text begins with an empty line.
    EXPECT_EQ(text(), "\n1");
    // The empty sheet doesn't count, which leaves one sheet with content and no page to separate.
    for (int32_t r = 0; r <= 1; ++r) EXPECT_EQ(document->getPageBottom(AreaRef(r, r, nullptr)), 0u) << r;
}

TEST_F(XlsxImportTest, CellStylesBecomeFontsBordersFillsAlignmentAndProtection)
{
    // Style 1 combines font 1, fill 2 and border 1 with alignment and protection. Styles 2 and 3
    // vary the font switches and the protection attributes. Fonts, fills and borders are referred
    // to by position, so inserting one shifts the ids used in cellXfs.
    const std::string styles =
        "<fonts count=\"3\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><b/><i val=\"0\"/><u val=\"none\"/><sz val=\"14\"/><color rgb=\"ff0000\"/><name val=\"Arial\"/></font>"
        "<font><b val=\"0\"/><u/><sz val=\"9\"/><color indexed=\"0\"/><name val=\"Arial\"/></font></fonts>"
        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF00FF00\"/></patternFill></fill></fills>"
        "<borders count=\"2\"><border/><border><left style=\"thin\"><color rgb=\"FF0000FF\"/></left><right style=\"double\"/>"
        "<top style=\"medium\"/><bottom/></border></borders>"
        "<cellXfs count=\"4\"><xf fontId=\"0\"/>"
        "<xf fontId=\"1\" fillId=\"2\" borderId=\"1\" applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\" applyProtection=\"1\">"
        "<alignment horizontal=\"center\" vertical=\"top\" wrapText=\"1\"/><protection locked=\"0\"/></xf>"
        "<xf fontId=\"2\" applyProtection=\"1\"><alignment horizontal=\"right\" textRotation=\"45\"/><protection locked=\"1\"/></xf>"
        "<xf fontId=\"0\" applyProtection=\"1\"><protection hidden=\"1\"/></xf></cellXfs>";
    import(workbookParts({{"S", worksheet("<sheetData>" +
                                          row("1", "<c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t>x</t></is></c>"
                                                   "<c r=\"B1\" s=\"2\" t=\"inlineStr\"><is><t>y</t></is></c>"
                                                   "<c r=\"C1\" s=\"3\" t=\"inlineStr\"><is><t>z</t></is></c>") +
                                          "</sheetData>")}},
                         "", styles));
    const CellFormat a = cellFormat(0, 0), b = cellFormat(0, 1), c = cellFormat(0, 2);
    const core::Font& fontA = document->getFont(property(a, kPropFont));
    // A bare b element switches bold on, while i with val 0 and u with val none switch theirs off.
    // The size of 14 points is stored in tenths, as 140.
    EXPECT_EQ(fontA.logFont().weight, 700);
    EXPECT_EQ(fontA.logFont().italic, 0);
    EXPECT_EQ(fontA.logFont().underline, 0);
    EXPECT_EQ(fontA.logFont().height, 140);
    EXPECT_TRUE(fontA.faceName() == u"Arial");
    // Lower-case hexadecimal is a colour like upper case.
    EXPECT_EQ(document->getColor(property(a, kPropTextColor)), core::Color(0xFF, 0, 0));
    EXPECT_EQ(document->getColor(property(a, kPropBackColor)), core::Color(0, 0xFF, 0));
    // This is the pattern value of a solid fill, whose colour is taken from fgColor into the back
    // colour checked above.
    EXPECT_EQ(property(a, kPropPattern), 0u);
    // thin and double show in the line's type, medium in its width. The bottom element without a
    // style still sets the property, with type 0.
    EXPECT_EQ(document->getLine(property(a, kPropLeftBorder)).type, 1u);
    EXPECT_EQ(document->getLine(property(a, kPropRightBorder)).type, 3u);
    EXPECT_EQ(document->getLine(property(a, kPropTopBorder)).width, 2u);
    EXPECT_EQ(document->getLine(property(a, kPropBottomBorder)).type, 0u);
    // The format has one border colour for its lines. Here it is the blue of the left line, the
    // one side that states a colour.
    EXPECT_EQ(document->getColor(property(a, kPropBorderColor)), core::Color(0, 0, 0xFF));
    EXPECT_EQ(property(a, kPropHorizontalAlignment), 6u);
    EXPECT_EQ(property(a, kPropVerticalAlignment), 0u);
    EXPECT_EQ(property(a, kPropTextPlacement), 3u);
    EXPECT_EQ(property(a, kPropProtection), 1u) << "locked=\"0\" is unlocked";

    // Style 2 has neither applyFont nor applyAlignment, yet its font and alignment take effect.
    const core::Font& fontB = document->getFont(property(b, kPropFont));
    // b with val 0 leaves the weight at the default of a new font record, so it is compared with
    // that and not with a number.
    EXPECT_EQ(fontB.logFont().weight, core::Y4LogFont().weight);
    EXPECT_EQ(fontB.logFont().underline, 1);
    // Indexed colour 0 is black, a colour like any other.
    EXPECT_EQ(document->getColor(property(b, kPropTextColor)), core::Color(0, 0, 0));
    EXPECT_EQ(property(b, kPropHorizontalAlignment), 2u);
    // The rotation of 45 degrees is stored in tenths of a degree.
    EXPECT_EQ(property(b, kPropTextOrientation), 450u);
    EXPECT_EQ(property(b, kPropProtection), 0u) << "locked=\"1\" is protected";
    EXPECT_FALSE(c.hasProperty(kPropProtection)) << "no locked attribute: the document's default";
}

TEST_F(XlsxImportTest, ColoursOutsideTheirTablesAreNoColourAndTheStylesPartsIndexedColoursApply)
{
    // Makes 70 colours whose blue part is their own index, so the colour found tells which entry
    // was read. Below 16 the index has one hexadecimal digit and needs the extra zero; the
    // largest, 69, is 45 in hexadecimal and fits the buffer with its end mark.
    std::string indexed;
    for (int i = 0; i < 70; ++i) indexed += "<rgbColor rgb=\"FF0000" + std::string(i < 16 ? "0" : "") + [&] {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%x", i);
        return std::string(hex);
    }() + "\"/>";
    // Fonts 0 to 3 have colours that can't be resolved: a malformed rgb, index 69, theme colour 12
    // where a theme numbers its twelve colours 0 to 11, and index -1. Font 4 has a valid colour in
    // lower case.
    const std::string styles =
        "<fonts><font><color rgb=\"#FFF\"/></font><font><color indexed=\"69\"/></font><font><color theme=\"12\"/></font>"
        "<font><color indexed=\"-1\"/></font><font><color rgb=\"ff00ff00\"/></font></fonts>"
        "<fills><fill><patternFill patternType=\"solid\"><fgColor indexed=\"2\"/></patternFill></fill></fills>"
        "<cellXfs><xf/><xf fontId=\"0\" fillId=\"0\"/><xf fontId=\"1\"/><xf fontId=\"2\"/><xf fontId=\"3\"/><xf fontId=\"4\"/></cellXfs>"
        "<colors><indexedColors>" + indexed + "</indexedColors></colors>";
    std::string cells;
    // Cell A1 gets style 1, B1 style 2 and so on to E1 with style 5, so column n shows font n.
    for (int s = 1; s <= 5; ++s) cells += "<c r=\"" + std::string(1, char('A' + s - 1)) + "1\" s=\"" + std::to_string(s) + "\"><v>1</v></c>";
    // A colour that can't be resolved must not stop the import either.
    ASSERT_NO_THROW(import(workbookParts({{"S", worksheet("<sheetData>" + row("1", cells) + "</sheetData>")}}, "", styles)));
    const CellFormat filled = cellFormat(0, 0);
    // Index 2 leads to the entry 000002 in the styles part and not to a built-in palette.
    EXPECT_EQ(document->getColor(static_cast<int32_t>(property(filled, kPropBackColor))), core::Color(0, 0, 2))
        << "the styles part's own indexed colour 2";
    // Index 69 stays without a colour although the list above has an entry at that position.
    for (int32_t column : {0, 1, 2, 3}) EXPECT_FALSE(cellFormat(0, column).hasProperty(kPropTextColor)) << column;
    const CellFormat green = cellFormat(0, 4);
    EXPECT_EQ(document->getColor(static_cast<int32_t>(property(green, kPropTextColor))), core::Color(0, 0xFF, 0));
}

TEST_F(XlsxImportTest, RowHeightsColumnWidthsHiddenLinesAndOutlineGroups)
{
    // The outline levels of rows 2 to 4 are 1, 2, 1, which makes one group inside another. Columns
    // B and C are hidden and share level 1. The last col runs to 16384, the end of the sheet,
    // while the cells end at column E.
    const std::string sheet = worksheet(
        "<sheetPr><outlinePr summaryBelow=\"0\"/></sheetPr><sheetFormatPr defaultRowHeight=\"15\" defaultColWidth=\"8.43\"/>"
        "<cols><col min=\"1\" max=\"1\" width=\"8.43\" customWidth=\"1\"/><col min=\"2\" max=\"3\" width=\"15.7109375\" hidden=\"1\" outlineLevel=\"1\"/>"
        "<col min=\"4\" max=\"16384\" width=\"10\"/></cols><sheetData>" +
        row("1", "<c r=\"A1\"><v>1</v></c><c r=\"E1\"><v>5</v></c>", " ht=\"30\" customHeight=\"1\"") +
        row("2", "<c r=\"A2\"><v>2</v></c>", " hidden=\"1\" outlineLevel=\"1\"") +
        row("3", "<c r=\"A3\"><v>3</v></c>", " outlineLevel=\"2\"") + row("4", "<c r=\"A4\"><v>4</v></c>", " outlineLevel=\"1\"") +
        row("5", "<c r=\"A5\"><v>5</v></c>") + "</sheetData>");
    import(workbookParts({{"S", sheet}}));
    int64_t* rowFormat = nullptr;
    ASSERT_TRUE(document->findRow(0, rowFormat));
    // Row heights are stored in quarters of a point, so 30 points give 120.
    EXPECT_EQ(property(*document->getFormat(static_cast<uint64_t>(*rowFormat)), kPropHeight), 120u);
    ASSERT_TRUE(document->findRow(1, rowFormat));
    EXPECT_EQ(property(*document->getFormat(static_cast<uint64_t>(*rowFormat)), kPropHidden), 1u);
    EXPECT_TRUE(document->isRowHidden(1));
    // Being in an outline group doesn't hide a row; row 2 of the document has no hidden attribute.
    EXPECT_FALSE(document->isRowHidden(2));

    // Widths are in eighths of a character, rounded: 8.43 * 8 = 67.44 gives 67, 15.7109375 * 8 =
    // 125.69 gives 126, and 10 * 8 gives 80.
    const struct {
        int32_t column;
        uint32_t width;
        bool hidden;
    } columns[] = {{0, 67, false}, {1, 126, true}, {2, 126, true}, {3, 80, false}, {4, 80, false}};
    for (const auto& c : columns) {
        const CellFormat* format = nullptr;
        ASSERT_TRUE(document->findColumnFormatOfRow(0, c.column, format)) << c.column;
        EXPECT_EQ(property(*format, kPropWidth), c.width) << c.column;
        EXPECT_EQ(property(*format, kPropHidden), c.hidden ? 1u : 0u) << c.column;
    }
    // Column 5 lies inside the col that starts at 4 and ends at 16384. Its width goes into the
    // default format instead of a record for each column.
    const CellFormat* beyond = nullptr;
    EXPECT_FALSE(document->findColumnFormatOfRow(0, 5, beyond)) << "columns past the last cell are not written";
    CellFormat defaults;
    document->getDefaultFormat(defaults);
    EXPECT_EQ(property(defaults, kPropWidth), 80u) << "the col over the rest of the sheet";
    // The default row height of 15 points, again in quarters of a point.
    EXPECT_EQ(property(defaults, kPropHeight), 60u);
    EXPECT_EQ(document->getColumnWidthOfRow(0, 20), 80);

    // The outer group covers rows 1 to 3 and the inner one row 2. Group levels count from 0, one
    // less than outlineLevel, and the inner group refers to the outer as its parent.
    const GroupTree& rows = document->getRowGroupsAlias();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0).begin, 1);
    EXPECT_EQ(rows.at(0).end, 3);
    EXPECT_EQ(rows.at(0).level, 0);
    // summaryBelow="0" puts the header of the row groups before them, which is 1. The column group
    // below has no such setting and gets 2.
    EXPECT_EQ(rows.at(0).headerPlacement, 1);
    EXPECT_EQ(rows.at(1).begin, 2);
    EXPECT_EQ(rows.at(1).end, 2);
    EXPECT_EQ(rows.at(1).level, 1);
    EXPECT_EQ(rows.at(1).parent(), &rows.at(0));
    const GroupTree& columnGroups = document->getColumnGroupsAlias();
    ASSERT_EQ(columnGroups.size(), 1u);
    EXPECT_EQ(columnGroups.at(0).begin, 1);
    EXPECT_EQ(columnGroups.at(0).end, 2);
    EXPECT_EQ(columnGroups.at(0).headerPlacement, 2);
}

TEST_F(XlsxImportTest, ARowHeightIsFixedUnlessTheFileSaysItIsNot)
{
    // The sheet's default height fixes every row without a height of its own; a row the file
    // fixes no height for gets height 0, as high as its content.
    const struct {
        const char* attributes;
        const char* sheetFormat;
        // An empty optional means the property must be absent, which differs from a stored height
        // of 0.
        std::optional<uint32_t> height;  // none: the row has no height property
    } cases[] = {
        {" ht=\"40\"", "", 160},
        {" ht=\"40\" customHeight=\"1\"", "", 160},
        {" ht=\"40\"", "<sheetFormatPr defaultRowHeight=\"15\"/>", 160},
        {" ht=\"40\" customHeight=\"0\"", "<sheetFormatPr defaultRowHeight=\"15\"/>", 0},
        {" ht=\"40\" customHeight=\"false\"", "<sheetFormatPr defaultRowHeight=\"15\"/>", 0},
        {"", "<sheetFormatPr defaultRowHeight=\"15\"/>", 0},
        {" hidden=\"1\"", "<sheetFormatPr defaultRowHeight=\"15\"/>", 0},
        {" ht=\"40\" customHeight=\"0\"", "", std::nullopt},
        {"", "<sheetFormatPr defaultColWidth=\"10\"/>", std::nullopt},
    };
    // The cases run over three inputs: ht, customHeight and the sheet's default height. ht without
    // customHeight counts as fixed. When the file denies a fixed height, the result is 0 if the
    // sheet has a default height and no property if it has none.
    for (const auto& c : cases) {
        SetUp();
        import(workbookParts({{"S", worksheet(std::string(c.sheetFormat) + "<sheetData>" + row("1", "<c r=\"A1\"><v>1</v></c>", c.attributes) +
                                              "</sheetData>")}}));
        int64_t* rowFormat = nullptr;
        ASSERT_TRUE(document->findRow(0, rowFormat)) << c.attributes;
        uint32_t height = 0;
        // getProperty is called directly because a missing height is a valid result in two cases;
        // the fixture's property() would report it as a failure.
        const bool hasHeight = document->getFormat(static_cast<uint64_t>(*rowFormat))->getProperty(kPropHeight, height);
        EXPECT_EQ(hasHeight ? std::optional<uint32_t>(height) : std::nullopt, c.height) << c.attributes << " " << c.sheetFormat;
    }
    // A row with nothing in it keeps the default height: it gets no record.
    SetUp();
    import(workbookParts({{"S", worksheet("<sheetFormatPr defaultRowHeight=\"15\"/><sheetData>" + row("1", "<c r=\"A1\"><v>1</v></c>") +
                                          row("2", "") + row("3", "<c r=\"A3\"><v>3</v></c>") + "</sheetData>")}}));
    int64_t* rowFormat = nullptr;
    // Row 2 of the file has neither cells nor attributes. The row after it is still found at its
    // own index, so leaving out the record moves nothing up.
    EXPECT_FALSE(document->findRow(1, rowFormat));
    EXPECT_TRUE(document->findRow(2, rowFormat));
}

TEST_F(XlsxImportTest, AColOverTheRestOfTheSheetGivesTheWidthOfTheColumnsPastTheLastCell)
{
    // A default width of 8.43 gives 64, while the same number on a col gives 67. With neither for
    // column 0 it is 72. A width of 20 on a col gives 160.
    const struct {
        const char* sheetFormatAndCols;
        int32_t first, beyond;  // eighths of column 0 and of column 30
    } cases[] = {
        {"<sheetFormatPr defaultColWidth=\"8.43\"/>", 64, 64},
        {"<cols><col min=\"1\" max=\"1\" width=\"8.43\"/><col min=\"2\" max=\"16384\" width=\"20\"/></cols>", 67, 160},
        {"<sheetFormatPr defaultColWidth=\"8.43\"/><cols><col min=\"5\" max=\"16384\" width=\"20\"/></cols>", 64, 160},
        {"<cols><col min=\"5\" max=\"16384\" width=\"20\"/></cols>", 72, 160},
        // Without a width, or short of the sheet's end, a col changes no default width.
        {"<sheetFormatPr defaultColWidth=\"8.43\"/><cols><col min=\"5\" max=\"16384\" hidden=\"1\"/></cols>", 64, 64},
        {"<sheetFormatPr defaultColWidth=\"8.43\"/><cols><col min=\"5\" max=\"10000\" width=\"20\"/></cols>", 64, 64},
    };
    // The cases run once with the sheet alone and once below another sheet, where the same widths
    // must apply to the columns of the second sheet.
    for (const bool twoSheets : {false, true}) {
        for (const auto& c : cases) {
            SetUp();
            const std::string sheet = worksheet(std::string(c.sheetFormatAndCols) + "<sheetData>" +
                                                row("1", "<c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c>") + "</sheetData>");
            std::vector<Sheet> sheets{{"S", sheet}};
            // The other sheet goes in front and has a single row, which moves the tested sheet's
            // first row to 1.
            if (twoSheets) sheets.insert(sheets.begin(), {"First", worksheet("<sheetData>" + row("1", "<c r=\"A1\"><v>0</v></c>") + "</sheetData>")});
            import(workbookParts(sheets));
            const int32_t row = twoSheets ? 1 : 0;  // the sheet's first row, below the other sheet
            EXPECT_EQ(document->getColumnWidthOfRow(row, 0), c.first) << c.sheetFormatAndCols << (twoSheets ? " of two" : "");
            // Column 30 is far past the last cell in column 1, so its width comes from the default
            // and not from a column record.
            EXPECT_EQ(document->getColumnWidthOfRow(row, 30), c.beyond) << c.sheetFormatAndCols << (twoSheets ? " of two" : "");
        }
    }
}

TEST_F(XlsxImportTest, MergedCellsAndTheDirectionOfTheFirstSheet)
{
    import(workbookParts({{"S", worksheet("<sheetViews><sheetView rightToLeft=\"1\" workbookViewId=\"0\"/></sheetViews><sheetData>" +
                                          row("1", "<c r=\"A1\"><v>1</v></c>") + row("3", "<c r=\"C3\"><v>2</v></c>") +
                                          "</sheetData><mergeCells><mergeCell ref=\"A1:B2\"/><mergeCell ref=\"C3\"/></mergeCells>")}}));
    const MergedRectangles& merges = document->getMergedCells();
    // The reference C3 covers one cell and is no merge, so A1:B2 alone is counted.
    EXPECT_EQ(merges.size(), 1u);
    // The direction is a property of the whole document, set here from rightToLeft in the sheet's
    // view.
    EXPECT_EQ(document->getTextDirection(), 1u);
}

TEST_F(XlsxImportTest, AMergeOnlySheetHasContent)
{
    import(workbookParts({{"M", worksheet("<sheetData/><mergeCells count=\"1\"><mergeCell ref=\"A1:C1\"/></mergeCells>")}}));
    NamedAreaRef area;
    // A sheet without content gets no named area, so finding one shows that the merge counted as
    // content although the sheet has no cells.
    EXPECT_TRUE(document->findNamedArea(u"M", area));
    EXPECT_EQ(document->getMergedCells().size(), 1u);
}

// Texts land in the cell store's compact form under the document's language, whatever their
// kind, and cells of one style and one kind of content share one format.
TEST_F(XlsxImportTest, CellsAreCompactAndShareTheFormatOfTheirStyle)
{
    import(workbookParts({{"S", worksheet("<sheetData>" +
                                          row("1", "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>0</v></c><c r=\"C1\" s=\"1\"><v>1.5</v></c>"
                                                   "<c r=\"D1\" s=\"1\"><v>2</v></c><c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\" t=\"b\"><v>1</v></c>") +
                                          row("2", "<c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"str\" s=\"1\"><v>x</v></c>"
                                                   "<c r=\"C2\" t=\"s\"><v>0</v></c>") +
                                          "</sheetData>")}},
                         "<si><t>North</t></si><si><t>South</t></si>",
                         "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
                         "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"2\" fontId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"));
    const std::string yes = core::utf16_to_utf8(loadResourceString("IDS_TABRA_TRUE_STATEMENT"));
    // Number format 2 shows two decimals, so 1.5 becomes 1.50 and 2 becomes 2.00. B2 has the same
    // style but is text and stays as it is. The second row ends in tabs because the sheet is six
    // columns wide.
    EXPECT_EQ(text(), "North\tNorth\t1.50\t2.00\t" + yes + "\t" + yes + "\nSouth\tx\tNorth\t\t\t");
    core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(document.get());
    ASSERT_TRUE(texts);
    std::u16string shown;
    // Returns a copy of the cell's content record. A missing cell is reported with its position
    // and gives an empty record, so the checks that follow don't use a null pointer.
    const auto record = [this](int32_t r, int32_t c) {
        FormatPairView view;
        EXPECT_TRUE(document->findCell(r, c, view) && view.first()) << r << "/" << c;
        return view.first() ? *view.first() : ContentRecord();
    };
    for (int32_t r : {0, 1}) {
        // The first row has six cells and the second three; the empty cells to the right have no
        // content to compare.
        for (int32_t c = 0; c < (r == 0 ? 6 : 3); ++c) {
            const ContentRecord cell = record(r, c);
            EXPECT_TRUE(cell.isInlineForm()) << r << "/" << c;
            core::LocalWString expected;
            // Builds the string the document itself would make from the shown text, so the
            // comparison covers the language key as well as the characters.
            texts->setLocalText(expected, texts->getText(shown, cell));
            EXPECT_EQ(cell.getLocalString(), expected) << r << "/" << c;
        }
    }
    // Cells A1, B1 and A2 are texts of style 0 and share a format across columns and rows. The
    // numbers C1 and D1 share one, and so do the booleans E1 and F1.
    EXPECT_EQ(record(0, 0).getFormatIndex(), record(0, 1).getFormatIndex());
    EXPECT_EQ(record(0, 0).getFormatIndex(), record(1, 0).getFormatIndex());
    EXPECT_EQ(record(0, 2).getFormatIndex(), record(0, 3).getFormatIndex());
    EXPECT_EQ(record(0, 4).getFormatIndex(), record(0, 5).getFormatIndex());
    EXPECT_NE(record(0, 0).getFormatIndex(), record(0, 2).getFormatIndex());
    // A text and a boolean of the same style 0 have different formats, so the kind of content
    // takes part in the choice as well as the style.
    EXPECT_NE(record(0, 0).getFormatIndex(), record(0, 4).getFormatIndex());
    EXPECT_NE(record(0, 2).getFormatIndex(), record(1, 1).getFormatIndex());  // a number and a text of one style
}

// The last argument of import, 1, is the option that asks for typed values; the other tests in
// this group import with 0.
TEST_F(XlsxImportTest, ValueModeGivesTypedValues)
{
    import(workbookParts({{"S", worksheet("<sheetData>" + row("1", "<c r=\"A1\"><v>42.5</v></c><c r=\"B1\" s=\"1\"><v>45292</v></c>"
                                                                 "<c r=\"C1\" t=\"inlineStr\"><is><t>t</t></is></c>") +
                                          "</sheetData>")}},
                         "", kDateStyles),
           1);
    // Column 0 is a plain number and column 1 a serial with a date style. Both must yield a value
    // and be marked as containing one.
    for (int32_t column : {0, 1}) {
        FormatPairView view;
        ASSERT_TRUE(document->findCell(0, column, view));
        core::TypedValue value;
        EXPECT_TRUE(document->getCellValue(view, value)) << column;
        EXPECT_EQ(property(*view.second(), kPropContainsValue), 1u);
    }
    FormatPairView number;
    ASSERT_TRUE(document->findCell(0, 0, number));
    core::TypedValue value;
    document->getCellValue(number, value);
    // 42.5 has an exact binary form, so comparing the doubles for equality is sound.
    EXPECT_EQ(value.value().getNumeric().toDouble(), 42.5);
    // A text cell isn't marked as containing a value, even when typed values are asked for.
    EXPECT_FALSE(cellFormat(0, 2).hasProperty(kPropContainsValue));
}

}  // namespace
}  // namespace tabra::xlsx::test
