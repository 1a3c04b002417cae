// Find and replace in a document: one small sheet with texts, a note, a multilingual text, a
// detail parameter, a value and a drawing with text, searched in every order with the outputs of
// each match handed back in; the parts of one cell; replacing; the next marked object; refusals.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/PrintSettings.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"
#include "model/search/SearchFlags.h"

namespace tabra {
namespace {

// Cell protection is the document's flags' part; the searches only ask for it.
class FindTestDocument : public SheetDocument {
public:
    // A test fills this set to choose which cells count as protected; while it is empty, no cell
    // does.
    std::set<std::pair<int32_t, int32_t>> protectedCells;  // (column, row)

    // The arguments come row first but the set is keyed column first, so they are swapped for the
    // lookup.
    bool isCellProtected(int32_t row, int32_t column) override { return protectedCells.count({column, row}) != 0; }
};

// Leaves out values and format strings, which the tests ask for separately. Because
// kSearchByLanguage is included, all languages of a text are searched, not just the current one.
constexpr uint32_t kEveryTextPart = kSearchTexts | kSearchNotes | kSearchDetailParameters | kSearchByLanguage;

// The fixture builds one small sheet and a Cursor that carries the outputs of a match into the
// next search. Tests go through next for whole searches and call the document directly for single
// cells, replacements and refusals.
class SheetDocumentFindReplaceTest : public testing::Test {
protected:
    SheetDocumentFindReplaceTest()
    {
        // Print settings and the drawing class are registered before the document is made and
        // before the first drawing is created.
        core::register_print_settings(process_.process());
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<FindTestDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        // create_plain hands over a reference, and adopt takes it without adding another. doc is a
        // plain pointer to the same object and is valid as long as reference_ holds it.
        reference_ = core::ComPtr<ITabraDocument>::adopt(main);
        doc = static_cast<FindTestDocument*>(static_cast<SheetDocument*>(main));
        // The getter returns a reference, and the language is set through it. It decides which
        // text of a multilingual cell is searched when kSearchByLanguage is absent.
        doc->getCurrentLanguage() = u"en";

        // Columns 0 to 2, rows 0 to 2 (the walk covers columns and rows 0 to 3):
        //   (0,0) "apple pie"          (1,0) drawing "apple drawing"   (2,0) "green apple", note "apple note"
        //                              (1,1) en "red apple", de "roter Apfel"
        //   (0,2) value 42                                             (2,2) detail parameter "appleParam"
        record(0, 0).setText(core::LocalWString(u"#", u"apple pie"));
        record(2, 0).setText(core::LocalWString(u"#", u"green apple"));
        record(2, 0).setNote(core::LocalWString(u"#", u"apple note"));
        core::LocalWString multilingual;
        multilingual.setString(u"en", u"red apple");
        multilingual.setString(u"de", u"roter Apfel");
        record(1, 1).setText(multilingual);
        // A plain number, so that a value is present that the text searches must pass over and
        // findValue can find.
        record(0, 2).setValue(core::Value(core::Numeric(42)));
        record(2, 2).setDetailParameter(u"appleParam");
        drawing = DrawingItem::create();
        drawing->initialize(nullptr, 1);
        // The anchor runs from column 1, row 0 to column 2, row 1. Searches meet the drawing at
        // its first corner, which is why it comes between cells (0,0) and (2,0) by rows.
        drawing->setAnchor({{1, 0, 10, 10}, {2, 1, 0, 0}});
        drawing->getContent().setText(core::LocalWString(u"#", u"apple drawing"));
        doc->insertDrawing(drawing.get(), nullptr, false);
    }

    // Takes column before row, as in the table above, and swaps them for getOrAddCell. The record
    // belongs to the document, so writing through the reference changes the sheet.
    ContentRecord& record(int32_t column, int32_t row)
    {
        CellFormatRef cell(nullptr, nullptr);
        doc->getOrAddCell(cell, row, column);
        return *cell.owner();
    }

    // One search's arguments, handed back in from match to match.
    struct Cursor {
        // The position (-1,-1) means that no start is given, so the search begins at the first
        // cell in its order.
        core::Point position{-1, -1};
        uint32_t drawingId = 0;
        // The part of the last match in the cell; 0 means none, so that the whole cell is searched
        // again.
        int32_t part = 0;
        std::u16string language;
    };
    // The next match as "c,r part p" or "drawing", or "none".
    std::string next(Cursor& at, uint32_t flags, std::u16string_view pattern = u"apple", bool withDrawings = true)
    {
        std::u16string output;
        // The language to continue after and the language of the new match are separate arguments,
        // so the old one is copied. The cursor takes the new one only after a match.
        std::u16string start = at.language;
        if (!doc->findText(pattern, flags, &at.position, nullptr, withDrawings ? &at.drawingId : nullptr, nullptr, &output,
                           &start, &at.part, u""))
            return "none";
        at.language = output;
        // A nonzero id marks a match in a drawing. The position then still names the last cell and
        // must not be reported.
        if (at.drawingId != 0) {
            EXPECT_EQ(at.drawingId, drawing->getId());
            EXPECT_EQ(at.part, 0);
            return "drawing";
        }
        return std::to_string(at.position.x) + "," + std::to_string(at.position.y) + " part " + std::to_string(at.part);
    }

    // Declared first, so the process outlives the document and the drawing that depend on its
    // registrations.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> reference_;
    FindTestDocument* doc = nullptr;
    core::ComPtr<DrawingItem> drawing;
};

struct OrderCase {
    const char* name;
    uint32_t flags;
    std::vector<std::string> matches;  // one full round, from no start position
};

class SheetDocumentFindTextOrderTest : public SheetDocumentFindReplaceTest, public testing::WithParamInterface<OrderCase> {};

// Makes as many searches as there are matches expected, then one more that must start the round
// over.
TEST_P(SheetDocumentFindTextOrderTest, FindsEveryMatchInOrderAndWrapsAround)
{
    Cursor at;
    std::vector<std::string> found;
    for (size_t i = 0; i < GetParam().matches.size(); ++i) found.push_back(next(at, kEveryTextPart | GetParam().flags));
    EXPECT_EQ(found, GetParam().matches);
    EXPECT_EQ(next(at, kEveryTextPart | GetParam().flags), GetParam().matches.front()) << "wraps around";
}

TEST_P(SheetDocumentFindTextOrderTest, StopsAtTheEndWithoutWrapping)
{
    Cursor at;
    // The results are dropped here because the test above already checks the order; what counts is
    // that the cursor stands on the last match.
    for (size_t i = 0; i < GetParam().matches.size(); ++i) next(at, kEveryTextPart | GetParam().flags | kSearchNoWrap);
    EXPECT_EQ(next(at, kEveryTextPart | GetParam().flags | kSearchNoWrap), "none");
}

// By rows, row 0 gives the cell, the drawing and the cell with its note before row 1 is reached.
// By columns, (1,1) comes before (2,0). Going backwards reverses the order of cells and drawings
// but not of the parts in a cell: the text of (2,0), part 1, still comes before its note, part 2.
INSTANTIATE_TEST_SUITE_P(
    Orders, SheetDocumentFindTextOrderTest,
    testing::Values(
        OrderCase{"ForwardsByRows", kSearchByRows,
                  {"0,0 part 1", "drawing", "2,0 part 1", "2,0 part 2", "1,1 part 1", "2,2 part 6"}},
        OrderCase{"BackwardsByRows", kSearchByRows | kSearchBackwards,
                  {"2,2 part 6", "1,1 part 1", "2,0 part 1", "2,0 part 2", "drawing", "0,0 part 1"}},
        OrderCase{"ForwardsByColumns", 0, {"0,0 part 1", "drawing", "1,1 part 1", "2,0 part 1", "2,0 part 2", "2,2 part 6"}},
        OrderCase{"BackwardsByColumns", kSearchBackwards,
                  {"2,2 part 6", "2,0 part 1", "2,0 part 2", "1,1 part 1", "drawing", "0,0 part 1"}}),
    [](const testing::TestParamInfo<OrderCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentFindReplaceTest, WithoutADrawingIdArgumentDrawingsAreNeverFound)
{
    Cursor at;
    std::vector<std::string> found;
    // Five cells and parts match without the drawing, so the sixth search shows the wrap back to
    // the first one.
    for (int i = 0; i < 6; ++i) found.push_back(next(at, kEveryTextPart | kSearchByRows, u"apple", false));
    EXPECT_EQ(found, (std::vector<std::string>{"0,0 part 1", "2,0 part 1", "2,0 part 2", "1,1 part 1", "2,2 part 6",
                                                "0,0 part 1"}));
}

TEST_F(SheetDocumentFindReplaceTest, TheFlagsChooseThePartsSearched)
{
    Cursor notes;
    EXPECT_EQ(next(notes, kSearchNotes | kSearchByRows), "2,0 part 2");
    // The same cursor comes round to cell (2,0) and skips the parts up to 2, the one it was given,
    // so nothing is left to find.
    EXPECT_EQ(next(notes, kSearchNotes | kSearchByRows), "none") << "the only match is not found again in its own part";
    Cursor values;
    EXPECT_EQ(next(values, kSearchNotes | kSearchByRows), "2,0 part 2");
    // The position stays on (2,0); clearing the part alone is enough to let the same note match
    // again.
    values.part = 0;
    EXPECT_EQ(next(values, kSearchNotes | kSearchByRows), "2,0 part 2") << "without its part, the match counts again";
    Cursor details;
    EXPECT_EQ(next(details, kSearchDetailParameters | kSearchByRows), "2,2 part 6");
    Cursor entire;
    // The cell holds the text in small letters, so it fails on case alone; the searches below
    // leave kSearchMatchCase out.
    EXPECT_EQ(next(entire, kSearchTexts | kSearchEntireCell | kSearchByRows | kSearchMatchCase, u"RED APPLE"), "none");
    EXPECT_EQ(next(entire, kSearchTexts | kSearchEntireCell | kSearchByRows, u"roter apfel"), "none")
        << "only the current language's text";
    // This text is stored under the language # and is found although the current language is en.
    EXPECT_EQ(next(entire, kSearchTexts | kSearchEntireCell | kSearchByRows, u"apple pie"), "0,0 part 1");
}

TEST_F(SheetDocumentFindReplaceTest, LanguageByLanguageTheStartLanguageContinuesACell)
{
    Cursor at;
    // Cell (0,0) holds "apple pie", which has no r, so the drawing's text is the first match.
    EXPECT_EQ(next(at, kSearchTexts | kSearchByLanguage | kSearchByRows, u"r"), "drawing");
    EXPECT_EQ(next(at, kSearchTexts | kSearchByLanguage | kSearchByRows, u"r"), "2,0 part 1");  // "green apple"
    EXPECT_EQ(at.language, u"#");
    EXPECT_EQ(next(at, kSearchTexts | kSearchByLanguage | kSearchByRows, u"r"), "1,1 part 1");
    EXPECT_EQ(at.language, u"en");
    // Handing en back in resumes in the same cell after that language, so the position and part
    // are unchanged and the language alone tells the two matches apart.
    EXPECT_EQ(next(at, kSearchTexts | kSearchByLanguage | kSearchByRows, u"r"), "1,1 part 1");
    EXPECT_EQ(at.language, u"de") << "the same cell's next language";
    // Both languages of (1,1) are used up and no later text has an r, so the search wraps to the
    // drawing.
    EXPECT_EQ(next(at, kSearchTexts | kSearchByLanguage | kSearchByRows, u"r"), "drawing");
    Cursor german;
    EXPECT_EQ(next(german, kSearchTexts | kSearchByRows, u"Apfel"), "none") << "only the current language without the flag";
    // The failed search left the cursor usable; with the flag added, the German text is reached
    // and its language reported.
    EXPECT_EQ(next(german, kSearchTexts | kSearchByLanguage | kSearchByRows, u"Apfel"), "1,1 part 1");
    EXPECT_EQ(german.language, u"de");
}

TEST_F(SheetDocumentFindReplaceTest, ADrawingsFurtherLanguagesComeBeforeTheNextItem)
{
    core::LocalWString texts;
    // Two languages in one drawing, both containing the pattern, so it has to be found twice.
    texts.setString(u"en", u"apple drawing");
    texts.setString(u"de", u"apple Zeichnung");
    drawing->getContent().setText(texts);
    Cursor at;  // as just found in cell (0,0)
    // The cursor is filled by hand instead of by a search, which makes the drawing the next item
    // by rows.
    at.position = {0, 0};
    at.part = kPartText;
    at.language = u"#";
    const uint32_t flags = kSearchTexts | kSearchByLanguage | kSearchByRows;
    EXPECT_EQ(next(at, flags), "drawing");
    EXPECT_EQ(at.language, u"en");
    EXPECT_EQ(next(at, flags), "drawing");
    EXPECT_EQ(at.language, u"de");
    EXPECT_EQ(at.position, (core::Point{0, 0})) << "a drawing's match leaves the position as it was";
    // The position was still (0,0), so it is the drawing id handed back in that lets the search go
    // on past the drawing.
    EXPECT_EQ(next(at, flags), "2,0 part 1");
    EXPECT_EQ(at.position, (core::Point{2, 0}));
}

TEST_F(SheetDocumentFindReplaceTest, AnAreaLimitsTheSearchAndAHugeOneIsClippedToTheSheet)
{
    core::Point position{-1, -1};
    // Row 2 alone. Its first cell holds the number 42, so the match is the detail parameter in
    // column 2.
    const AreaRef rowTwo(2, 2, nullptr);
    EXPECT_TRUE(doc->findText(u"apple", kEveryTextPart | kSearchByRows, &position, &rowTwo, nullptr, nullptr, nullptr,
                              nullptr, nullptr, u""));
    EXPECT_EQ(position, (core::Point{2, 2}));
    // Starts at (1,1) and reaches to the last possible row and column. The search has to be cut
    // down to the cells in use, or it would walk the whole index range.
    const AreaRef huge = AreaRef::makeRect(1, 1, SheetDocument::kMaxRowIndex, SheetDocument::kMaxColumnIndex, nullptr);
    position = {-1, -1};
    EXPECT_TRUE(doc->findText(u"apple", kEveryTextPart | kSearchByRows, &position, &huge, nullptr, nullptr, nullptr, nullptr,
                              nullptr, u""));
    EXPECT_EQ(position, (core::Point{1, 1}));
    // Column 0 holds "apple pie" and 42, while appleParam lies in column 2. The null position
    // means that there is no start cell and none is reported.
    const AreaRef columnZero = AreaRef::makeColumns(0, 0, nullptr);
    EXPECT_FALSE(doc->findText(u"appleParam", kEveryTextPart, nullptr, &columnZero, nullptr, nullptr, nullptr, nullptr,
                               nullptr, u""));
}

TEST_F(SheetDocumentFindReplaceTest, BadArgumentsAreRefused)
{
    // The top row is -2, which both findText and findValue must refuse.
    const AreaRef belowMinusOne = AreaRef::makeRect(-2, 0, 3, 3, nullptr);
    EXPECT_THROW(doc->findText(u"apple", kEveryTextPart, nullptr, &belowMinusOne, nullptr, nullptr, nullptr, nullptr, nullptr,
                               u""),
                 core::IllegalArgumentException);
    EXPECT_THROW(doc->findValue(core::Value(core::Numeric(42)), 0, nullptr, &belowMinusOne, nullptr),
                 core::IllegalArgumentException);
    // A drawing item is a valid object but cannot act as the presenter, so the argument is refused
    // rather than ignored.
    core::ComPtr<DrawingItem> notAPresenter = DrawingItem::create();
    EXPECT_THROW(doc->findText(u"apple", kSearchTexts, nullptr, nullptr, nullptr, static_cast<IDrawingItem*>(notAPresenter.get()),
                               nullptr, nullptr, nullptr, u""),
                 core::IllegalArgumentException);
    ContentRecord cell;
    cell.setText(core::LocalWString(u"#", u"apple"));
    // Without kSearchByLanguage the current language must come from a presenter, and here there is
    // none. The call raises before it touches the text, as the next check shows.
    EXPECT_THROW(doc->replaceTextInCell(cell, u"apple", kSearchTexts, u"pear", nullptr, nullptr, nullptr, u""),
                 core::IllegalArgumentException)
        << "the current language needs a presenter";
    EXPECT_EQ(cell.getLocalString().getString(u"#"), u"apple");
    // A view with neither a record nor a format has nothing to search and answers false without
    // raising.
    EXPECT_FALSE(doc->findTextInCell(FormatPairView(nullptr, nullptr), u"apple", kSearchTexts, nullptr, nullptr, nullptr,
                                     nullptr, u""));
}

TEST_F(SheetDocumentFindReplaceTest, FindValueFindsValuesTypedValuesAndDrawings)
{
    const core::Value fortyTwo(core::Numeric(42));
    // It matters that the property is set at all, even to 0. Cell (1,2) gets this format and is
    // found; (2,1) holds the same typed value without it and is passed over.
    CellFormat holdsValue;
    holdsValue.setProperty(kPropContainsValue, 0);
    const core::TypedValue typed(core::TypeDomain{}, fortyTwo);
    record(1, 2).setTypedValue(&typed);
    // The record stores the index of a format pooled in the document, not the format itself.
    record(1, 2).setFormatIndex(static_cast<uint64_t>(doc->addFormat(holdsValue)));
    record(2, 1).setTypedValue(&typed);  // no containsValue: not a value cell
    drawing->getContent().setValue(fortyTwo);

    core::Point position{-1, -1};
    uint32_t id = 0;
    std::vector<std::string> found;
    // Three matches and one more search for the wrap: the drawing in row 0, then (0,2) and (1,2),
    // then the drawing again.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(doc->findValue(fortyTwo, kSearchByRows, &position, nullptr, &id));
        found.push_back(id ? "drawing" : std::to_string(position.x) + "," + std::to_string(position.y));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"drawing", "0,2", "1,2", "drawing"}));
    position = {-1, -1};
    EXPECT_FALSE(doc->findValue(core::Value(core::Numeric(7)), kSearchByRows, &position, nullptr, &id));
    // Backwards by columns, column 2 offers no value cell, so the match is the lowest one in
    // column 1. Drawings are left out because no id argument is given.
    EXPECT_TRUE(doc->findValue(fortyTwo, kSearchBackwards, &position, nullptr, nullptr));
    EXPECT_EQ(position, (core::Point{1, 2}));
}

// One cell matches in five places, and handing the part back in must step through them without
// repeating one.
TEST_F(SheetDocumentFindReplaceTest, FindTextInCellSkipsThePartsUpToTheOneHandedIn)
{
    ContentRecord cell;
    cell.setText(core::LocalWString(u"#", u"apple"));
    cell.setNote(core::LocalWString(u"#", u"apple"));
    cell.setDetailParameter(u"apple");
    CellFormat format;
    // The format keeps the index of a pooled string, so the search has to fetch the text from the
    // document's pool.
    format.setProperty(kPropFormat, static_cast<uint32_t>(doc->addFormatString(core::LocalWString(u"#", u"apple"))));
    format.setProperty(kPropMask, static_cast<uint32_t>(doc->addMaskString(core::LocalWString(u"#", u"apple"))));
    const FormatPairView view(&cell, &format);
    const uint32_t flags = kEveryTextPart | kSearchFormatStrings;
    std::vector<int32_t> parts;
    int32_t part = 0;
    for (int i = 0; i < 6; ++i) {
        // Empty in each round, so that the part alone decides where the search resumes.
        std::u16string language;
        doc->findTextInCell(view, u"apple", flags, nullptr, &language, nullptr, &part, u"");
        parts.push_back(part);
    }
    // The order searched is not numeric: text 1, note 2, detail parameter 6, format string 3, mask
    // 5. The sixth call finds nothing and sets the part back to 0.
    EXPECT_EQ(parts, (std::vector<int32_t>{1, 2, 6, 3, 5, 0})) << "in search order, then none";
    part = 0;
    // With the format flag alone, the matching text, note and detail parameter are passed over and
    // the first hit is part 3.
    EXPECT_TRUE(doc->findTextInCell(view, u"apple", kSearchFormatStrings, nullptr, nullptr, nullptr, &part, u""));
    EXPECT_EQ(part, 3);
}

TEST_F(SheetDocumentFindReplaceTest, TypedValuesAndParameterNamesAreSearchedAsText)
{
    ContentRecord typed;
    // A typed value that holds text. It is searched under kSearchValues and reported as part 1,
    // the same number as a cell's text.
    const core::TypedValue value(core::TypeDomain{}, core::Value(u"apple"));
    typed.setTypedValue(&value);
    int32_t part = 0;
    EXPECT_TRUE(doc->findTextInCell(FormatPairView(&typed, nullptr), u"apple", kSearchValues, nullptr, nullptr, nullptr, &part,
                                    u""));
    EXPECT_EQ(part, 1);
    EXPECT_FALSE(doc->findTextInCell(FormatPairView(&typed, nullptr), u"apple", kSearchValues, nullptr, nullptr, nullptr, &part,
                                     u""))
        << "not found again after its part";

    ContentRecord parameter;
    parameter.setTextString(u"Apple.Price");
    CellFormat fill;
    // The fill type makes the cell's text a parameter name, which is then searched under
    // kSearchValues. "price" matches in "Apple.Price" because case is not asked for.
    fill.setProperty(kPropFillType, kFillParameter);
    part = 0;
    EXPECT_TRUE(doc->findTextInCell(FormatPairView(&parameter, &fill), u"price", kSearchValues, nullptr, nullptr, nullptr, &part,
                                    u""));
    // part still holds the match from the call above, so the name is not found a second time.
    EXPECT_FALSE(doc->findTextInCell(FormatPairView(&parameter, &fill), u"price", kSearchValues, nullptr, nullptr, nullptr, &part,
                                     u""));
}

TEST_F(SheetDocumentFindReplaceTest, ReplaceTextInCellReplacesInTheChosenPartsAndLanguages)
{
    // The document itself serves as presenter, given through its IDocumentText interface; it
    // supplies the current language, en.
    IUnknown* presenter = static_cast<IDocumentText*>(doc);
    ContentRecord& multilingual = record(1, 1);
    doc->replaceTextInCell(multilingual, u"r", kSearchTexts, u"R", presenter, nullptr, nullptr, u"");
    EXPECT_EQ(multilingual.getLocalString().getString(u"en"), u"Red apple") << "the current language";
    EXPECT_EQ(multilingual.getLocalString().getString(u"de"), u"roter Apfel");
    const std::u16string de = u"de";
    // The start language restricts the replacement to the German text, so no presenter is needed.
    doc->replaceTextInCell(multilingual, u"Apfel", kSearchTexts | kSearchByLanguage, u"Birne", nullptr, &de, nullptr, u"");
    EXPECT_EQ(multilingual.getLocalString().getString(u"de"), u"roter Birne");
    // With no language given and the flag set, the replacement covers both languages and each
    // place in them: "red apple" becomes "REd applE".
    doc->replaceTextInCell(multilingual, u"e", kSearchTexts | kSearchByLanguage, u"E", nullptr, nullptr, nullptr, u"");
    EXPECT_EQ(multilingual.getLocalString().getString(u"en"), u"REd applE");
    EXPECT_EQ(multilingual.getLocalString().getString(u"de"), u"rotEr BirnE");

    ContentRecord& both = record(2, 0);
    // Both the text and the note contain the pattern; naming the part confines the replacement to
    // the note.
    int32_t notePart = kPartNote;
    doc->replaceTextInCell(both, u"apple", kEveryTextPart, u"pear", nullptr, nullptr, &notePart, u"");
    EXPECT_EQ(both.getNote().getString(u"#"), u"pear note");
    EXPECT_EQ(both.getLocalString().getString(u"#"), u"green apple") << "only the part given";

    ContentRecord& detail = record(2, 2);
    doc->replaceTextInCell(detail, u"apple", kSearchDetailParameters, u"pear", presenter, nullptr, nullptr, u"");
    EXPECT_EQ(detail.getDetailParameter(), u"pearParam");

    ContentRecord parameter;
    parameter.setTextString(u"Apple.Price");
    CellFormat fill;
    fill.setProperty(kPropFillType, kFillParameter);
    // replaceTextInCell gets a record without a view, so the parameter fill has to be reachable
    // through the record's format index.
    parameter.setFormatIndex(static_cast<uint64_t>(doc->addFormat(fill)));
    doc->replaceTextInCell(parameter, u"Apple", kSearchValues, u"Pear", presenter, nullptr, nullptr, u"");
    EXPECT_EQ(SheetDocument::parameterName(parameter), u"Pear.Price");
}

TEST_F(SheetDocumentFindReplaceTest, ReplacingAFormatStringPoolsTheNewStringAndFormat)
{
    CellFormat format;
    // One pooled string serves as both the display format and the edit format, so changing it in
    // place would alter both.
    const int32_t original = doc->addFormatString(core::LocalWString(u"#", u"ND=2"));
    format.setProperty(kPropFormat, static_cast<uint32_t>(original));
    format.setProperty(kPropEditFormat, static_cast<uint32_t>(original));
    ContentRecord cell;
    const uint64_t before = static_cast<uint64_t>(doc->addFormat(format));
    cell.setFormatIndex(before);
    int32_t editPart = kPartEditFormatString;
    // Limits the replacement to the edit format, although the display format contains the same 2.
    doc->replaceTextInCell(cell, u"2", kSearchFormatStrings | kSearchByLanguage, u"3", nullptr, nullptr, &editPart, u"");
    // The cell must now point to another format. Changing the pooled one would affect whatever
    // else uses that index.
    ASSERT_NE(cell.getFormatIndex(), before);
    const CellFormat& changed = *doc->getFormat(cell.getFormatIndex());
    EXPECT_EQ(changed.storedValue(kPropFormat), static_cast<uint32_t>(original)) << "only the edit format";
    core::LocalWString edit;
    EXPECT_EQ(doc->getFormatString(edit, changed.storedValue(kPropEditFormat)).getString(u"#"), u"ND=3");
    core::LocalWString kept;
    EXPECT_EQ(doc->getFormatString(kept, static_cast<uint64_t>(original)).getString(u"#"), u"ND=2") << "pooled strings stay";
    // "ND=3" has no x. No part is named either, so neither format string may change.
    doc->replaceTextInCell(cell, u"x", kSearchFormatStrings | kSearchByLanguage, u"y", nullptr, nullptr, nullptr, u"");
    EXPECT_EQ(doc->getFormat(cell.getFormatIndex())->storedValue(kPropEditFormat), changed.storedValue(kPropEditFormat))
        << "nothing matches, nothing changes";
}

// Protects all cells of the walk except those in row 2, then hides that row, so that each stop
// found can be traced to a single reason.
TEST_F(SheetDocumentFindReplaceTest, FindNextMarkedDrawingStepsToEditableCellsAndDrawings)
{
    // Every cell of rows 0 and 1 and of row 3 is protected; row 2 is hidden.
    for (int32_t row : {0, 1, 3})
        for (int32_t column = 0; column <= 3; ++column) doc->protectedCells.insert({column, row});
    CellFormat hidden;
    hidden.setProperty(kPropHidden, 1);
    doc->setRowFormat(2, hidden);
    core::Point position{-1, -1};
    uint32_t id = 0;
    // The drawing comes earlier by rows but is passed over, because its content has no format yet
    // that makes it editable.
    EXPECT_TRUE(doc->findNextMarkedDrawing(kSearchByRows, &position, &id));
    EXPECT_EQ(position, (core::Point{0, 2})) << "a hidden cell marked by its value";

    CellFormat editable;
    // Set to 1 on the drawing's content, this property turns the drawing into a stop, and it is
    // now found before (0,2).
    editable.setProperty(kPropProtection, 1);
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(doc->addFormat(editable)));
    position = {-1, -1};
    EXPECT_TRUE(doc->findNextMarkedDrawing(kSearchByRows, &position, &id));
    EXPECT_EQ(id, drawing->getId());
    // Continues from the drawing through the id handed back in, and clears the id once the next
    // stop is a cell.
    EXPECT_TRUE(doc->findNextMarkedDrawing(kSearchByRows, &position, &id));
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(position, (core::Point{0, 2}));

    // A drawing whose rows are all hidden is skipped, whatever its format says.
    drawing->setAnchor({{1, 2, 0, 0}, {2, 2, 0, 0}});
    // The anchor was changed on the item itself, so the document has to be told that its index of
    // drawings no longer fits.
    doc->invalidateDrawingIndex();
    position = {-1, -1};
    EXPECT_TRUE(doc->findNextMarkedDrawing(kSearchByRows, &position, &id));
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(position, (core::Point{0, 2}));
}

}  // namespace
}  // namespace tabra
