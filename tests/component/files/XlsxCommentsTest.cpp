// The comments of XLSX worksheets: cell notes whose comment drawings take the first run's font
// and colour, and the boxes of the legacy VML drawing (place, size, fill, outline, alignment), in
// packages made here.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "component/files/XlsxCommentsFixture.h"
#include "core/Exception.h"
#include "core/Line.h"
#include "core/Utf.h"
#include "import/xlsx/XlsxTestPackages.h"
#include "import/xlsx/comments/SheetComments.h"
#include "import/xlsx/comments/VmlCommentBoxes.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {
namespace {

// The document tests put a workbook together from strings of XML, import it through the fixture
// and look up the note's text, its drawing item and that item's format by zero-based row and
// column. Formats hold indexes for fonts, colours and lines, so expected colours are first added
// to the same document and the indexes compared. The two tests at the end need no document and
// call the font and VML value functions directly.
class XlsxCommentsTest : public test::XlsxCommentsFixture {};

using xlsx::test::Parts;

// The common start of the relationship types; each use appends the last word, such as comments or
// vmlDrawing.
const std::string kRt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A one-sheet workbook whose sheet has the comments and VML parts given.
Parts commentedBook(const std::string& comments, const std::string& vml, const std::string& cells = "")
{
    // The rId2 of the legacyDrawing element has to match the Id of the VML relationship below.
    Parts parts = xlsx::test::workbookParts(
        {{"Sheet1", xlsx::test::worksheet("<sheetData>" + cells + "</sheetData><legacyDrawing r:id=\"rId2\"/>")}});
    // Targets are relative to the folder of the sheet part, so ../comments1.xml names
    // xl/comments1.xml, the part added next.
    parts.push_back({"xl/worksheets/_rels/sheet1.xml.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"" + kRt + "comments\" Target=\"../comments1.xml\"/>"
                     "<Relationship Id=\"rId2\" Type=\"" + kRt + "vmlDrawing\" Target=\"../drawings/vmlDrawing1.vml\"/>"
                     "</Relationships>"});
    // The list has one author, so comments passed in use authorId 0.
    parts.push_back({"xl/comments1.xml", "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                         "<authors><author>A</author></authors><commentList>" + comments + "</commentList></comments>"});
    // With empty VML the part is left out, though the sheet's relationship still names it.
    if (!vml.empty()) parts.push_back({"xl/drawings/vmlDrawing1.vml", vml});
    return parts;
}

// Declares the three prefixes that noteShape and the tests' extra elements draw on.
std::string vmlOf(const std::string& shapes)
{
    return "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">" + shapes + "</xml>";
}

// Row and column count from zero, so the note of C3 takes 2 and 2. The anchor goes in as given,
// which lets a test pass one that is too short. The br tag in the text box is never closed, so the
// part is not well-formed XML and a strict XML reader would reject it.
std::string noteShape(const std::string& attributes, const std::string& anchor, int row, int column, const std::string& extra = "")
{
    return "<v:shape type=\"#_x0000_t202\" " + attributes + "><v:textbox><div>a<br>b</div></v:textbox>" + extra +
           "<x:ClientData ObjectType=\"Note\"><x:Anchor>" + anchor + "</x:Anchor><x:Row>" + std::to_string(row) +
           "</x:Row><x:Column>" + std::to_string(column) + "</x:Column></x:ClientData></v:shape>";
}

TEST_F(XlsxCommentsTest, CommentBecomesNoteWithFirstRunFontAndVmlBox)
{
    // The two runs differ in weight, font name and colour, so the checks below can tell which run
    // the format was taken from.
    const std::string comment =
        "<comment ref=\"C3\" authorId=\"0\"><text><r><rPr><b/><sz val=\"9\"/><color rgb=\"FF000000\"/><rFont val=\"Tahoma\"/></rPr>"
        "<t>Author:</t></r><r><rPr><sz val=\"9\"/><color rgb=\"FFFF0000\"/></rPr><t xml:space=\"preserve\"> check this</t></r></text></comment>";
    const std::string vml = vmlOf(noteShape("fillcolor=\"#ffffe1\" strokecolor=\"#0000ff\" strokeweight=\"2pt\"", "3, 15, 1, 2, 5, 15, 5, 16", 2, 2,
                                            "<v:stroke dashstyle=\"dash\"/>"));
    const core::ComPtr<ITabraDocument> document = imported(commentedBook(comment, vml));
    // The texts of both runs are joined, and the blank that starts the second is kept.
    EXPECT_EQ(noteOf(*document, 2, 2), u"Author: check this");
    const core::ComPtr<DrawingItem> item = objectOf(*document, 2, 2);
    ASSERT_TRUE(item);
    const CellFormat format = formatOf(*document, *item);
    const core::Font font = document->getFont(format.storedValue(kPropFont));
    EXPECT_EQ(font.logFont().faceName(), u"Tahoma");
    // Heights are in tenths of a point: 9 points give 90.
    EXPECT_EQ(font.logFont().height, 90);
    EXPECT_EQ(font.logFont().weight, core::kBoldFontWeight);
    // The first run's black is a colour of its own, whatever pool index it has.
    EXPECT_EQ(format.storedValue(kPropTextColor), static_cast<uint32_t>(document->addColor(core::Color(0, 0, 0))));
    EXPECT_EQ(format.storedValue(kPropBackColor), static_cast<uint32_t>(document->addColor(core::Color(0xFF, 0xFF, 0xE1))));
    EXPECT_EQ(format.storedValue(kPropBorderColor), static_cast<uint32_t>(document->addColor(core::Color(0, 0, 0xFF))));
    // The stroke is given as 2pt and dashed, and both numbers are 2 here; a shape whose weight is
    // passed over and which has no dash has 1 and 1, as the next test shows.
    EXPECT_EQ(document->getLine(format.storedValue(kPropLeftBorder)), core::Y4Line(2, 2, core::kDrawingLineStyleClass));
    // The shape names no vertical alignment, and 0 is also what vmlVerticalAlignment returns for a
    // word it does not know.
    EXPECT_EQ(format.storedValue(kPropVerticalAlignment), 0u);
    // The numbers are pairs of a cell line and an offset: the box starts in column 3 at 15 and row
    // 1 at 2, and ends in column 5 at 15 and row 5 at 16.
    EXPECT_EQ(item->getStoredAnchor(), expectedBox(*document, 2, 2, {3, 15, 1, 2, 5, 15, 5, 16}));
}

TEST_F(XlsxCommentsTest, HostileVmlValuesFallBackToDefaults)
{
    // A 300 pt font stays 300 pt; a short colour, a short anchor and a unitless weight are passed over.
    const std::string comment = "<comment ref=\"B2\" authorId=\"0\"><text><r><rPr><sz val=\"300\"/></rPr><t>big</t></r></text></comment>";
    const std::string vml = vmlOf(noteShape("fillcolor=\"#fff\" strokecolor=\"#12\" strokeweight=\"1\"", "1, 2, 3", 1, 1));
    const core::ComPtr<ITabraDocument> document = imported(commentedBook(comment, vml));
    const core::ComPtr<DrawingItem> item = objectOf(*document, 1, 1);
    ASSERT_TRUE(item);
    const CellFormat format = formatOf(*document, *item);
    // The size is not cut down to a usual one: 300 points times ten is 3000.
    EXPECT_EQ(document->getFont(format.storedValue(kPropFont)).logFont().height, 3000);
    // The three-digit colour is not expanded, so the fill stays the style colour for note
    // backgrounds.
    EXPECT_EQ(format.storedValue(kPropBackColor),
              static_cast<uint32_t>(document->addColor(core::Color(core::CompositeID(core::kStyleColorNoteBack)))));
    // An unreadable stroke colour leaves the property unset; no substitute colour is stored.
    EXPECT_FALSE(format.hasProperty(kPropBorderColor));
    EXPECT_EQ(document->getLine(format.storedValue(kPropLeftBorder)), core::Y4Line(1, 1, core::kDrawingLineStyleClass));
    // Three numbers are not read as part of an anchor. The whole anchor is dropped and the box
    // stays where a new note's stands.
    EXPECT_EQ(item->getStoredAnchor(), (CellArea{{1, 1, 20, -20}, {0, 0, 300, 200}}));
}

TEST_F(XlsxCommentsTest, BoxesPastTheLinesAFormatCanNameKeepTheOutlineTheyHave)
{
    // 300 boxes of as many stroke weights (from 2 points, so that none is the note format's own
    // line) fill the line pool past the 256 lines a format's outline names.
    constexpr int kNotes = 300;
    std::string comments, shapes;
    for (int row = 0; row < kNotes; ++row) {
        // The comment's reference counts rows from one and the shape's row from zero, so both name
        // the same cell.
        comments +=
            "<comment ref=\"A" + std::to_string(row + 1) + "\" authorId=\"0\"><text><r><t>x</t></r></text></comment>";
        // Row 0 gets 2pt and row 299 gets 301pt, so no two boxes share a weight.
        shapes += noteShape("strokeweight=\"" + std::to_string(row + 2) + "pt\"", "1, 2, 3, 4, 5, 6, 7, 8", row, 0);
    }
    const core::ComPtr<ITabraDocument> document = imported(commentedBook(comments, vmlOf(shapes)));
    const core::ComPtr<DrawingItem> first = objectOf(*document, 0, 0), last = objectOf(*document, kNotes - 1, 0);
    ASSERT_TRUE(first && last);
    // The first box was handled while there was still room, so it has its own weight of 2.
    EXPECT_EQ(document->getLine(formatOf(*document, *first).storedValue(kPropLeftBorder)).width, 2u);
    // The last box would have width 301. The check asks just that this width was not stored, and
    // leaves open which line the box has instead.
    EXPECT_NE(document->getLine(formatOf(*document, *last).storedValue(kPropLeftBorder)).width, uint32_t{kNotes + 1});
}

TEST_F(XlsxCommentsTest, VmlWithEntityDeclarationsIsRefused)
{
    const std::string comment = "<comment ref=\"A1\" authorId=\"0\"><text><r><t>x</t></r></text></comment>";
    // Each entity repeats the one before it ten times: a has 10 characters, b 100, c 1000 and d
    // 10000, so the attribute would grow to 60000 characters if expanded.
    const std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE xml [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                               "<xml><v:shape fillcolor=\"&d;&d;&d;&d;&d;&d;\"/></xml>";
    // The refusal ends the whole import with an exception; the comments are not imported without
    // their boxes.
    EXPECT_THROW(imported(commentedBook(comment, laughs)), core::FileException);
}

TEST_F(XlsxCommentsTest, NotesOfALaterSheetLieOnItsRowsAndTheLastCommentOfACellWins)
{
    // The first sheet reaches down to row 5, which is index 4 in the document, and has no comments
    // of its own.
    const std::string first = xlsx::test::worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"5\"><c r=\"A5\"><v>5</v></c></row></sheetData>");
    const std::string second = xlsx::test::worksheet(
        "<sheetData><row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t>here</t></is></c></row></sheetData><legacyDrawing r:id=\"rId2\"/>");
    Parts parts = xlsx::test::workbookParts({{"First", first}, {"Second", second}});
    // Just the comments are related here. The sheet's rId2 leads to nothing, so the notes have to
    // arrive without any VML.
    parts.push_back({"xl/worksheets/_rels/sheet2.xml.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"" + kRt + "comments\" Target=\"../comments1.xml\"/></Relationships>"});
    // There is no author list and the comments name no author, so neither may be required.
    parts.push_back({"xl/comments1.xml", "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><commentList>"
                                         "<comment ref=\"B3\"><text><r><t>earlier</t></r></text></comment>"
                                         "<comment ref=\"B3\"><text><r><t>later</t></r></text></comment></commentList></comments>"});
    const core::ComPtr<ITabraDocument> document = imported(parts);
    const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(document.get());
    ASSERT_TRUE(texts);
    // Where the second sheet begins depends on the layout of the import, so the test searches
    // column B for the cell's text; -1 means not found.
    int32_t found = -1;
    for (int32_t row = 0; row < 40 && found < 0; ++row) {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, 1);
        std::u16string text;
        if (texts->getText(text, *cell.owner()) == u"here") found = row;
    }
    ASSERT_GT(found, 4) << "the second sheet's B3 lies below the first sheet";
    EXPECT_EQ(noteOf(*document, found, 1), u"later");
    // Index 2 is where B3 would lie if the sheet's offset were not added to the comment's row.
    EXPECT_EQ(noteOf(*document, 2, 1), u"");
}

TEST(NoteFont, SizesAreWholePointsHeldWithinTheFontSizes)
{
    // The half of 10.5 points is dropped before the size becomes tenths, giving 100 and not 105.
    // At the upper end 5000 points are held at 40950, which is 4095 points.
    for (const auto& [points, height] : std::vector<std::pair<double, int32_t>>{{10.5, 100}, {9, 90}, {300, 3000}, {5000, 40950}}) {
        excel::DifferentialFont run;
        run.size = points;
        // Strike-through is set on the run and yet expected to be off in the note's font.
        run.strike = true;
        const core::Y4LogFont font = xlsx::noteLogFont(run);
        EXPECT_EQ(font.height, height) << points;
        EXPECT_EQ(font.strikeOut, 0) << points;
    }
}

TEST(VmlValues, LengthsColoursAnchorsAndAlignments)
{
    // Results are in points, at 72 to the inch and 96 pixels to the inch: 24px is 24 * 72 / 96 =
    // 18. A length that is not parsed becomes -1 and so fails the comparison.
    for (const auto& [text, points] : std::vector<std::pair<std::u16string, double>>{{u"2pt", 2}, {u"24px", 18}, {u"1in", 72}, {u"2pc", 24}, {u"25.4mm", 72}})
        EXPECT_DOUBLE_EQ(xlsx::parseVmlLength(text).value_or(-1), points) << core::utf16_to_utf8(text);
    // A number without a unit is refused, as are an unknown unit and a unit without a number.
    for (const std::u16string text : {u"1", u"", u"3qq", u"xxpt"}) EXPECT_FALSE(xlsx::parseVmlLength(text)) << core::utf16_to_utf8(text);
    const excel::WorkbookColors colors;
    EXPECT_EQ(xlsx::parseVmlColor(u"#ffffe1", colors), 0xFFFFE1u);
    // The number in brackets picks the colour from the indexed palette, which for a fresh
    // WorkbookColors is the default one.
    EXPECT_EQ(xlsx::parseVmlColor(u"infoBackground [10]", colors), excel::defaultIndexedColors()[10]);
    // A colour name without a bracketed index is not looked up, and an index past the palette
    // gives no colour.
    for (const std::u16string text : {u"#fff", u"", u"black", u"#gg0000", u"x [900]"}) EXPECT_FALSE(xlsx::parseVmlColor(text, colors)) << core::utf16_to_utf8(text);
    EXPECT_EQ(xlsx::parseVmlAnchor(u"1, 15, 0, 2, 3, 15, 4, 16"), (std::array<int32_t, 8>{1, 15, 0, 2, 3, 15, 4, 16}));
    // Exactly eight numbers are accepted: seven, nine or a field that is no number give no anchor
    // at all.
    for (const std::u16string text : {u"1, 15, 0, 2, 3, 15, 4", u"", u"1,2,3,4,5,6,7,x", u"1,2,3,4,5,6,7,8,9"})
        EXPECT_FALSE(xlsx::parseVmlAnchor(text)) << core::utf16_to_utf8(text);
    EXPECT_EQ(xlsx::vmlHorizontalAlignment(u"Center"), 6u);
    EXPECT_EQ(xlsx::vmlHorizontalAlignment(u"Distributed"), 5u);
    EXPECT_EQ(xlsx::vmlVerticalAlignment(u"Bottom"), 8u);
    // An unknown word gives 0 and is no error.
    EXPECT_EQ(xlsx::vmlVerticalAlignment(u"other"), 0u);
}

}  // namespace
}  // namespace tabra
