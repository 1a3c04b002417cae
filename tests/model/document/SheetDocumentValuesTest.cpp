// Values of cells and their display texts: assigning values with and without a value type, the
// format string taken from the cell, row, column or default format, areas, the template cases, a
// number typed as text, and the parameter names of template cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/NumericFormat.h"
#include "core/TypeIds.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeTracking.h"

namespace tabra {
namespace {

// Gives cells of a test document values and formats and compares the display texts that come out.
// The value tests typically build a CellFormat from property pairs, store it with cellWith, run
// assignCellValue or one of the refresh calls, and read the text back with textOf or textAt.
// Format strings and value types live in the document and enter a CellFormat only as numbers the
// document handed out, so they are registered before the format that names them. The document is
// new for each test, but the default number format belongs to the process and has to be put back
// by the test that changes it.
class SheetDocumentValuesTest : public testing::Test {
protected:
    CellFormat format(std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat result;
        for (const auto& [property, value] : properties) result.setProperty(property, value);
        return result;
    }
    // The text is stored under the neutral language key. A test that needs one text per language
    // passes its own LocalWString to addFormatString instead.
    uint32_t formatString(const char16_t* text)
    {
        return static_cast<uint32_t>(document.addFormatString(core::LocalWString(core::kNeutralLanguageKey, text)));
    }
    // The pattern carries nothing but the type, so the domain puts no further limit on the values.
    uint32_t typeOf(const GUID& type)
    {
        return static_cast<uint32_t>(document.addTypePattern(core::TypeDomainPattern(type)));
    }
    // The cell with the format stored, its handle's working copy set to it.
    CellFormatRef& cellWith(CellFormatRef& cell, int32_t row, int32_t column, const CellFormat& cellFormat)
    {
        // The handle has to refer to the cell before its working copy is set, and
        // applyRecordFormat then stores that copy with the record. The returned reference is the
        // caller's own handle, so it lives no longer than that.
        document.getOrAddCell(cell, row, column);
        cell.format() = cellFormat;
        document.applyRecordFormat(cell);
        return cell;
    }
    std::u16string textOf(const ContentRecord& record)
    {
        // The buffer is local, so the text is returned by value and stays valid after the call.
        std::u16string out;
        return document.getText(out, record);
    }
    std::u16string textAt(int32_t row, int32_t column)
    {
        FormatPairView cell;
        // The marker keeps a missing cell apart from a cell whose text is empty, which gives "".
        return document.findCell(row, column, cell) ? textOf(*cell.first()) : u"<none>";
    }

    // Members are built in this order: the platform version is set before the document is made,
    // and the reference below is taken from a handle that already exists.
    test::PlatformVersion version{80316};
    test::TextDocumentHandle handle = test::newTextDocument();
    test::TextTestDocument& document = *handle.document;
};

TEST_F(SheetDocumentValuesTest, ANumberWithoutValueTypeBecomesFormattedTextAlignedToTheTextDirection)
{
    for (const uint32_t direction : {0u, SheetDocument::kRightToLeftText}) {
        // The direction is set before the value, because the alignment is picked while the value
        // is assigned.
        document.setTextDirection(direction);
        CellFormatRef cell(nullptr, nullptr);
        // Both passes use cell (0, 0). Storing a format without alignment again removes what the
        // first pass picked, which would otherwise count as explicit in the second.
        cellWith(cell, 0, 0, format({{kPropFormat, formatString(u"NFD=2")}}));
        document.assignCellValue(cell, core::Value(core::Numeric(5)), nullptr);
        EXPECT_EQ(textOf(*cell.owner()), u"5.00");
        // The format lacks kPropContainsValue, so the number 5 survives only as the text "5.00".
        EXPECT_FALSE(cell.owner()->hasProperty(ContentRecord::kTypedValue));
        // 99 is neither of the expected answers 2 and 0, so a variable left untouched cannot pass.
        uint32_t alignment = 99;
        ASSERT_TRUE(cell.format().getProperty(kPropHorizontalAlignment, alignment));
        EXPECT_EQ(alignment, direction == 0 ? 2u : 0u);
    }
    // A text keeps the format's alignment as it is; an explicit alignment stays.
    CellFormatRef text(nullptr, nullptr);
    cellWith(text, 1, 0, format({}));
    document.assignCellValue(text, core::Value(u"words"), nullptr);
    EXPECT_FALSE(text.format().hasProperty(kPropHorizontalAlignment));
    CellFormatRef centred(nullptr, nullptr);
    cellWith(centred, 2, 0, format({{kPropHorizontalAlignment, 1}}));
    document.assignCellValue(centred, core::Value(core::Numeric(1)), nullptr);
    // The loop left the document in right-to-left direction, where a number without alignment gets
    // 0. The 1 shows that the explicit setting won.
    EXPECT_EQ(centred.format().horizontalAlignment(), 1);
}

TEST_F(SheetDocumentValuesTest, AValueCellHoldsTheConvertedValueAndTakesTheRowsFormatString)
{
    // Only the row has a format string; the cell's own format below names just the value type.
    document.setRowFormat(3, format({{kPropFormat, formatString(u"NFD=2; NGS=' '")}}));
    CellFormatRef cell(nullptr, nullptr);
    cellWith(cell, 3, 1, format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kNumberTypeId)}}));
    // A position is column first, then row: {1, 3} is the cell that cellWith addresses as row 3,
    // column 1. Swapped, the lookup would miss the format of row 3.
    const int32_t position[2] = {1, 3};
    // The value arrives as text and is converted because the cell's type is the number type, so
    // the typed value read back below is a number.
    document.assignCellValue(cell, core::Value(u"12345.5"), position);
    core::TypedValue value;
    ASSERT_TRUE(document.getCellValue(FormatPairView(cell.owner(), &cell.format()), value));
    EXPECT_TRUE(value.value().isNumber());
    EXPECT_TRUE(value.equals(core::Value(core::Numeric::fromString(u"12345.5"))));
    // NFD=2 pads 12345.5 to two decimals and NGS puts a space between the groups.
    EXPECT_EQ(textOf(*cell.owner()), u"12 345.50");
    // Without a position the domain's own presentation.
    document.refreshCellValueText(*cell.owner(), cell.format(), nullptr);
    // The row cannot be found without a position, so its two decimals and its space are gone,
    // while the stored 12345.5 is the same.
    EXPECT_EQ(textOf(*cell.owner()), u"12,345.5");
    // A value the domain refuses leaves value and text.
    EXPECT_THROW(document.assignCellValue(cell, core::Value(u"not a number"), position), core::Exception);
    // The text still has the form of the refresh without position, so it is computed again with
    // the position. Getting "12 345.50" shows that the refused text did not replace the stored
    // number.
    document.refreshCellValueText(*cell.owner(), cell.format(), position);
    EXPECT_EQ(textOf(*cell.owner()), u"12 345.50");
}

TEST_F(SheetDocumentValuesTest, TheFormatStringComesFromTheCellRowColumnOrDefaultFormat)
{
    const CellFormat dateCell = format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kDateTypeId)}});
    // The three levels are given different patterns, so the text alone tells which one was used.
    document.setDefaultFormat(format({{kPropFormat, formatString(u"DF=yyyy")}}));
    document.setColumnFormat(1, nullptr, format({{kPropFormat, formatString(u"DF=MM.yyyy")}}));
    document.setRowFormat(2, format({{kPropFormat, formatString(u"DF=dd.MM.yyyy")}}));
    // Cell (0, 0) has neither row 2 nor column 1 and falls back to the default, "2024". Cell (0,
    // 1) takes the column's pattern, "03.2024". Cell (2, 1) lies in both, and the row goes before
    // the column: "05.03.2024".
    struct Case {
        int32_t row, column;
        const char16_t* text;
    } cases[] = {{0, 0, u"2024"}, {0, 1, u"03.2024"}, {2, 1, u"05.03.2024"}};
    for (const Case& c : cases) {
        CellFormatRef cell(nullptr, nullptr);
        cellWith(cell, c.row, c.column, dateCell);
        const int32_t position[2] = {c.column, c.row};
        document.assignCellValue(cell, core::Value(core::Date(2024, 3, 5)), position);
        EXPECT_EQ(textOf(*cell.owner()), c.text) << c.row << "," << c.column;
    }
    CellFormatRef own(nullptr, nullptr);
    CellFormat withOwn = dateCell;
    // The cell's own format string goes before all three levels: at (2, 1), where the row's
    // pattern applied a moment ago, the text is now "5 March".
    withOwn.setProperty(kPropFormat, formatString(u"L=en_US; DF='d MMMM'"));
    cellWith(own, 2, 1, withOwn);
    const int32_t position[2] = {1, 2};
    document.assignCellValue(own, core::Value(core::Date(2024, 3, 5)), position);
    EXPECT_EQ(textOf(*own.owner()), u"5 March");
}

TEST_F(SheetDocumentValuesTest, ValueTextsFollowTheFormatStringOfTheDocumentsLanguage)
{
    LanguageList languages = {{u"en", u"en", u"English"}, {u"ru", u"ru", u"Russian"}};
    // The languages are listed before one of them is made current.
    document.getLanguageSettings()->setLanguages(languages);
    document.setCurrentLanguage(u"en");
    // One LocalWString carries both languages, so the cell keeps a single format string entry and
    // the current language selects the text in it.
    core::LocalWString numbers(u"en", u"L=en_US; NFD=2");
    numbers.setString(u"ru", u"L=ru_RU; NFD=2");
    core::LocalWString dates(u"en", u"L=en_US; DF='d MMMM yyyy'");
    dates.setString(u"ru", u"L=ru_RU; DF='d MMMM yyyy'");
    core::LocalWString booleans(u"en", u"BF=No; BT=Yes");
    booleans.setString(u"ru", u"BF=Нет; BT=Да");
    const struct {
        GUID type;
        core::LocalWString formatString;
        core::Value value;
        const char16_t* english;
        const char16_t* russian;
    } cases[] = {
        {core::kNumberTypeId, numbers, core::Value(core::Numeric::fromString(u"1234.5")), u"1,234.50", u"1\u00A0234,50"},
        {core::kDateTypeId, dates, core::Value(core::Date(2024, 3, 5)), u"5 March 2024", u"5 марта 2024"},
        {core::kBooleanTypeId, booleans, core::Value(true), u"Yes", u"Да"},
    };
    // Counts the rows up while the cells are filled, so row r holds cases[r] and the checks below
    // can use one index for both.
    int32_t row = 0;
    for (const auto& c : cases) {
        CellFormatRef cell(nullptr, nullptr);
        cellWith(cell, row, 0,
                 format({{kPropContainsValue, 1},
                         {kPropValueType, typeOf(c.type)},
                         {kPropFormat, static_cast<uint32_t>(document.addFormatString(c.formatString))}}));
        const int32_t position[2] = {0, row};
        document.assignCellValue(cell, c.value, position);
        ++row;
    }
    for (int32_t r = 0; r < row; ++r) EXPECT_EQ(textAt(r, 0), cases[r].english) << r;
    document.setCurrentLanguage(u"ru");
    // No value is assigned after the switch. The Russian texts therefore come from the stored
    // values: 1234.5 changes from "1,234.50" to "1 234,50" with a no-break space between the
    // groups.
    for (int32_t r = 0; r < row; ++r) EXPECT_EQ(textAt(r, 0), cases[r].russian) << r;
}

TEST_F(SheetDocumentValuesTest, TemplateModeAndParameterCellsKeepTheirTexts)
{
    const CellFormat valueCell = format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kNumberTypeId)}});
    CellFormat parameterCell = valueCell;
    // Fill type 1 marks a parameter cell. It differs from valueCell in this property alone, so the
    // kept text is due to it.
    parameterCell.setProperty(kPropFillType, 1);
    ContentRecord record;
    record.setText(core::LocalWString(core::kNeutralLanguageKey, u"as it was"));
    document.refreshCellValueText(record, parameterCell, nullptr);
    EXPECT_EQ(textOf(record), u"as it was");
    document.setTemplateMode(true);
    // The same call with the same format rewrites the text once template mode is off, so here the
    // mode alone holds it back.
    document.refreshCellValueText(record, valueCell, nullptr);
    EXPECT_EQ(textOf(record), u"as it was");
    document.setTemplateMode(false);
    document.refreshCellValueText(record, valueCell, nullptr);
    // The record never got a typed value, so the number type's empty value 0 is shown in place of
    // the old text.
    EXPECT_EQ(textOf(record), u"0");
    // A format that holds no value is no value cell.
    record.setText(core::LocalWString(core::kNeutralLanguageKey, u"plain"));
    document.refreshCellValueText(record, format({{kPropContainsValue, 0}}), nullptr);
    EXPECT_EQ(textOf(record), u"plain");
}

TEST_F(SheetDocumentValuesTest, AnAreaValueChangesOnlyCellsThatHoldAnotherValue)
{
    const CellFormat valueCell = format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kNumberTypeId)}});
    for (int32_t column = 0; column < 3; ++column) {
        CellFormatRef cell(nullptr, nullptr);
        cellWith(cell, 0, column, valueCell);
    }
    const core::Value seven(core::Numeric(7));
    CellFormatRef held(nullptr, nullptr);
    document.getOrAddCell(held, 0, 1);
    const int32_t position[2] = {1, 0};
    // Column 1 gets its 7 before the change tracking is reset, so this assignment is not counted
    // below.
    document.assignCellValue(held, seven, position);
    // Making the cells has changed the document too. Without the reset, those changes would mix
    // with the ones under test.
    core::query<IDocumentChangeTracking>(handle.reference)->resetChangeTracking();

    const AreaRef area = AreaRef::makeRect(0, 0, 0, 2, AreaOwner(document.getDefaultColumnSet()));
    document.setAreaValue(area, seven);
    for (int32_t column = 0; column < 3; ++column) EXPECT_EQ(textAt(0, column), u"7") << column;
    // Row 0 lists columns 0 and 2. Column 1 already held 7 and is left out, although its text
    // reads "7" like the others.
    const ChangedCells expected = {{0, {0, 2}}};
    EXPECT_EQ(document.getChangedCells(), expected);
    // One entry for the whole rectangle, not one for each changed cell.
    ASSERT_EQ(document.clippedAreas.size(), 1u);
    EXPECT_TRUE(AreaRef::equals(document.clippedAreas[0], area));

    // The empty value of the domain counts as held by a cell without a value.
    CellFormatRef empty(nullptr, nullptr);
    cellWith(empty, 1, 0, valueCell);
    core::query<IDocumentChangeTracking>(handle.reference)->resetChangeTracking();
    // The cell was given a format but no value, so assigning 0 is no change and nothing is
    // recorded.
    document.setAreaValue(AreaRef::makeRect(1, 0, 1, 0, AreaOwner(document.getDefaultColumnSet())), core::Value(core::Numeric(0)));
    EXPECT_TRUE(document.getChangedCells().empty());
}

TEST_F(SheetDocumentValuesTest, AnAreaValueForTooManyCellsIsRefusedBeforeAnyChange)
{
    // Column 67108864 together with a second row makes the document's extent huge with only two
    // records stored. The limit thus goes by the extent of the area, not by the number of stored
    // cells.
    test::cellRecord(document, 0, 1 << 26);
    test::cellRecord(document, 1, 0);
    core::query<IDocumentChangeTracking>(handle.reference)->resetChangeTracking();
    EXPECT_THROW(document.setAreaValue(AreaRef(), core::Value(core::Numeric(1))), TabraException);
    EXPECT_TRUE(document.getChangedCells().empty());
    // The state is still 0 after the reset, so the size is checked before the first cell is
    // touched.
    EXPECT_EQ(document.getChangeState(), 0u);
}

TEST_F(SheetDocumentValuesTest, RefreshingAnAreaRecomputesItsValueCellsOnly)
{
    const uint32_t plain = formatString(u"NFD=1");
    CellFormatRef cell(nullptr, nullptr);
    cellWith(cell, 0, 0, format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kNumberTypeId)}, {kPropFormat, plain}}));
    // With no typed value the refresh has to fall back on the empty value 0, shown as "0.0" by
    // NFD=1.
    cell.owner()->setTypedValue(nullptr);
    CellFormatRef other(nullptr, nullptr);
    cellWith(other, 0, 1, format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kNumberTypeId)}, {kPropFormat, plain}}));
    document.refreshAreaValueTexts(AreaRef::makeRect(0, 0, 0, 0, AreaOwner(document.getDefaultColumnSet())));
    EXPECT_EQ(textAt(0, 0), u"0.0");
    // Column 1 has the same format but lies outside the area, so its text is not computed yet.
    EXPECT_EQ(textAt(0, 1), u"");
    // Every value cell, and the drawings without a position: the domain's own presentation.
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    // A drawing's content refers to its format by the index that addFormat returns, so the format
    // is added to the document first.
    drawing->getContent().setFormatIndex(static_cast<uint64_t>(
        document.addFormat(format({{kPropContainsValue, 1}, {kPropValueType, typeOf(core::kBooleanTypeId)}}))));
    document.getDrawings().push_back(drawing);
    document.refreshAllValueTexts();
    EXPECT_EQ(textAt(0, 1), u"0.0");
    // False is the empty value of the boolean type, and with no format string it shows as the
    // type's own word.
    EXPECT_EQ(textOf(drawing->getContent()), u"false");
}

TEST_F(SheetDocumentValuesTest, ANumberTypedAsTextIsRewrittenInCanonicalForm)
{
    // The default holds for the whole process. It is saved here and restored at the end, because
    // later tests would otherwise format numbers with a decimal comma.
    const core::NumericFormat saved = core::NumericFormat::getProcessDefault();
    core::NumericFormat::setProcessDefault(core::NumericFormat(u",", u" ", 3));
    // An empty answer means there is nothing to rewrite. In the fourth case "1.5" is read, written
    // with the decimal comma as "1,5", and put back between one leading and two trailing spaces.
    // Under 80308 the decimal point stays although the default is a comma: " 12.50" only loses its
    // last zero.
    const struct {
        int32_t version;
        const char16_t* text;
        const char16_t* answer;
    } cases[] = {
        {80316, u"", u""},
        {80316, u"abc", u""},
        {80316, u"1,5", u""},        // already canonical
        {80316, u" 1.5  ", u" 1,5  "},  // spaces kept around the rewritten number
        {80316, u"-2.25", u"-2,25"},
        {80316, u"12x", u""},          // not a number
        {80308, u"007", u""},          // a leading zero is left alone in older versions
        {80308, u" 12.50", u" 12.5"},  // the plain form in older versions
        {80308, u"12.5", u""},
    };
    for (const auto& c : cases) {
        version.set(c.version);
        // Old content in the buffer must not show up in the answer, least of all where the answer
        // is empty.
        std::u16string out = u"stale";
        EXPECT_EQ(document.normalizeNumberText(out, c.text), c.answer) << c.version << " " << core::utf16_to_utf8(c.text);
    }
    core::NumericFormat::setProcessDefault(saved);
}

TEST_F(SheetDocumentValuesTest, TemplateCellsGiveTheirParameterNamesInTextOrder)
{
    std::vector<std::u16string> names;
    // The callback receives a view, so each name is copied into the list.
    const auto add = [&](std::u16string_view name) { names.emplace_back(name); };
    CellFormatRef cell(nullptr, nullptr);
    cellWith(cell, 0, 0, format({{kPropFillType, 2}}));
    // [name] and [total] are parameters. The doubled bracket in "[[not]" opens none, and the empty
    // "[]" at the end gives no name.
    core::LocalWString texts(u"en", u"Dear [name], [[not] total [total] []");
    cell.owner()->setText(texts);
    cell.owner()->setDetailParameter(u"detail");
    ContentRecord::setPictureParameter(*cell.owner(), u"picture");
    document.collectTemplateParameterNames(*cell.owner(), add);
    // The names from the text come first, in reading order, followed by the detail and the picture
    // parameter.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"name", u"total", u"detail", u"picture"}));

    names.clear();
    CellFormatRef parameter(nullptr, nullptr);
    // With fill type 1 the whole text is the name, so "Amount" needs no brackets.
    cellWith(parameter, 0, 1, format({{kPropFillType, 1}}));
    parameter.owner()->setTextString(u"Amount");
    document.collectTemplateParameterNames(*parameter.owner(), add);
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Amount"}));
}

}  // namespace
}  // namespace tabra
