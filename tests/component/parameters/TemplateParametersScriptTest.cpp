// The document's Parameters as scripts see them: the names its cells and drawings use, reading
// and assigning them as properties, Count, Get, Set and Fill with their refusals, the refresh after
// a change of content and the refusals of a document in compact mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/ContextCalls.h"
#include "component/support/KeyedItems.h"
#include "core/LocalWString.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/text/ITemplateParameterLookup.h"
#include "model/text/ITemplateParameters.h"
#include "support/ScriptRun.h"

namespace tabra {
namespace {

using test::callMethod;
using test::readProperty;
using test::refusalOf;
using test::writeProperty;
using Names = std::vector<std::u16string>;

// Each test gets a new document whose compact mode it can switch, fills cells through putCell and
// then reads Parameters from the document's script context, so names, assignments and refusals
// take the route that a script's calls take. The members switchable, document and context all
// refer to one document. The parameter object catches up with changed cells or a changed mode when
// Parameters is read again, so the tests call parameters() after a change even where they already
// hold the object.
class TemplateParametersScriptTest : public testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The call also sets switchable, which is null until then and which the compact mode tests
        // write through.
        document = test::newCompactSwitchDocument(switchable);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null document.
        ASSERT_TRUE(document);
        context = core::query<core::IContext>(document);
    }
    void TearDown() override
    {
        // The references go in the reverse order of SetUp, before the base class takes down its
        // own state. From here on switchable must not be used.
        context.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }

    // The format is added to this test's document and the record keeps only its index, so a record
    // made here has meaning only within that document. The fill type decides how the text is read:
    // as a template with bracketed names, as one parameter name or as plain text.
    ContentRecord record(std::u16string_view text, uint32_t fillType)
    {
        ContentRecord r;
        r.setText(core::LocalWString(core::kNeutralLanguageKey, text));
        CellFormat format;
        format.setProperty(kPropFillType, fillType);
        r.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        return r;
    }
    // The refresh after the change is part of the helper, so a test that replaces a cell's content
    // does what an edit followed by a view update does.
    void putCell(int32_t row, int32_t column, std::u16string_view text, uint32_t fillType)
    {
        document->setCellContent(row, column, record(text, fillType));
        document->refreshViewsFromRow(row);
    }
    // The property is read anew at each call. That read has an effect: an object obtained earlier
    // shows the new names and the new mode afterwards.
    core::ComPtr<core::IContext> parameters() { return test::contextOf(readProperty(*context, u"Parameters")); }
    Names names(core::IContext& p)
    {
        Names out;
        // The second argument picks the language of the name, 0 here. Each position must have a
        // name in it, since the string is built straight from the returned pointer and a null has
        // no text to copy.
        for (int i = 0; i < p.getNProps(); ++i) out.emplace_back(p.getPropName(i, 0));
        return out;
    }

    // Does not own the document; the reference in the document member keeps the object alive.
    test::CompactSwitchDocument* switchable = nullptr;
    core::ComPtr<ITabraDocument> document;
    core::ComPtr<core::IContext> context;
};

// Of the bracketed names, those in template content count and those in plain text do not. Sum and
// Count come from the first cell, Detail from a plain cell's detail parameter and Caption from the
// drawing, which makes four.
TEST_F(TemplateParametersScriptTest, NamesComeFromTemplateAndParameterCellsThenDrawings)
{
    putCell(0, 0, u"Total [Sum] of [Count]", kFillTemplate);
    putCell(0, 1, u"[[Hidden] is literal, [] is nothing", kFillTemplate);
    // In a parameter cell the whole text is the name. As names are compared without regard to
    // case, sum adds nothing to Sum, and the spelling met first stays.
    putCell(1, 0, u"sum", kFillParameter);
    putCell(2, 0, u"[Plain] text", kFillText);
    // The text is empty and the fill is plain, so the detail parameter is the only thing this cell
    // can contribute.
    ContentRecord detailed = record(u"", kFillText);
    detailed.setDetailParameter(u"Detail");
    // Set directly and not through putCell, so no view refresh follows. The name is still found,
    // because Parameters is first read after this.
    document->setCellContent(3, 0, detailed);
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->getContent() = record(u"[Caption]", kFillTemplate);
    document->insertDrawing(drawing.get(), nullptr, false);

    const core::ComPtr<core::IContext> p = parameters();
    ASSERT_TRUE(p);
    // The order is part of the check: cells by row and column first, the drawing last.
    EXPECT_EQ(names(*p), (Names{u"Sum", u"Count", u"Detail", u"Caption"}));
    EXPECT_EQ(callMethod(*p, u"Count").getNumeric(), core::Numeric(4));
    EXPECT_EQ(callMethod(*p, u"Количество").getNumeric(), core::Numeric(4));
    // No Russian names: a parameter is a name of the document's own.
    EXPECT_EQ(p->getPropName(0, 1), nullptr);
    // The same object at every read.
    EXPECT_EQ(parameters().get(), p.get());
}

TEST_F(TemplateParametersScriptTest, ParametersAreAssignedAndReadAsPropertiesAndByPosition)
{
    putCell(0, 0, u"[Sum] [Name]", kFillTemplate);
    const core::ComPtr<core::IContext> p = parameters();
    EXPECT_TRUE(writeProperty(*p, u"SUM", core::Value(core::Numeric(12))));
    // Set gives no result, so the call returns Undefined. Position 1 is Name, as positions count
    // from 0 in the order of the names.
    EXPECT_TRUE(callMethod(*p, u"Установить", {core::Value(core::Numeric(1)), core::Value(u"Ann")}).isUndefined());
    EXPECT_EQ(readProperty(*p, u"sum").getNumeric(), core::Numeric(12));
    EXPECT_EQ(callMethod(*p, u"Get", {core::Value(core::Numeric(1))}).getString(), u"Ann");
    // A fraction stands for its integer part.
    EXPECT_EQ(callMethod(*p, u"Получить", {core::Value(core::Numeric::fromString(u"0.9"))}).getNumeric(), core::Numeric(12));
    EXPECT_EQ(p->findProp(u"Other"), core::kNotFound);
    // Template output reads the values by name.
    const core::ComPtr<ITemplateParameterLookup> lookup = core::query<ITemplateParameterLookup>(p);
    core::Value value;
    EXPECT_TRUE(lookup->getParameterValue(u"name", &value));
    EXPECT_EQ(value.getString(), u"Ann");
    // The variable still holds Ann from the lookup before, so the next check shows that a failed
    // lookup clears its output to Undefined and does not leave the old value.
    EXPECT_FALSE(lookup->getParameterValue(u"Other", &value));
    EXPECT_TRUE(value.isUndefined());
}

// With the two names A and B only positions 0 and 1 exist. A number outside them gives the
// collection's index refusal, while a value that is no number gives a type refusal naming
// parameter 0.
TEST_F(TemplateParametersScriptTest, PositionsOutOfRangeAndWrongTypesAreRefused)
{
    putCell(0, 0, u"[A][B]", kFillTemplate);
    const core::ComPtr<core::IContext> p = parameters();
    const std::u16string badIndex = test::platformText("IDS_COLLECTION_BAD_INDEX");
    struct Case {
        const char16_t* method;
        std::vector<core::Value> arguments;
        std::u16string refusal;
    };
    // The edge cases are -0.5, refused although dropping its fraction would give 0, and 1e30,
    // which fits no integer type and must not wrap round to a valid position. The string 1 is not
    // converted to a number.
    const Case cases[] = {
        {u"Get", {core::Value(core::Numeric(2))}, badIndex},
        {u"Get", {core::Value(core::Numeric(-1))}, badIndex},
        {u"Get", {core::Value(core::Numeric::fromString(u"-0.5"))}, badIndex},
        {u"Get", {core::Value(core::Numeric::fromString(u"1e30"))}, badIndex},
        {u"Get", {core::Value(u"1")}, test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0)},
        {u"Get", {core::Value()}, test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0)},
        {u"Set", {core::Value(core::Numeric(2)), core::Value(u"x")}, badIndex},
        {u"Set", {core::Value(true), core::Value(u"x")}, test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0)},
        {u"Fill", {core::Value(u"not an object")}, test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0)},
        {u"Fill", {core::Value(core::Numeric(1))}, test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalOf([&] { callMethod(*p, c.method, c.arguments); }), c.refusal) << core::utf16_to_utf8(c.method);
    // Nothing changed on the way.
    EXPECT_TRUE(readProperty(*p, u"A").isUndefined());
    EXPECT_TRUE(readProperty(*p, u"B").isUndefined());
    core::GenericValue out;
    // The inner interface answers a position past the end with false and raises no refusal, unlike
    // Get and Set.
    EXPECT_FALSE(p->getPropVal(2, out));
    EXPECT_FALSE(p->setPropVal(2, core::GenericValue(core::Value(u"x"))));
}

// Fill goes by the names of the parameters: a property that the source lacks or that cannot be
// read leaves the parameter as it was.
TEST_F(TemplateParametersScriptTest, FillTakesReadablePropertiesOfTheSameNames)
{
    // Another document is an object with properties: TableHeight reads its used row count, and
    // GroupBackColor is not readable outside the compatibility mode.
    putCell(0, 0, u"[TableHeight][GroupBackColor][Missing]", kFillTemplate);
    const core::ComPtr<core::IContext> p = parameters();
    // Both parameters get a value first, so a Fill that overwrote them with Undefined would show.
    writeProperty(*p, u"GroupBackColor", core::Value(u"kept"));
    writeProperty(*p, u"Missing", core::Value(u"kept too"));
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    // Rows count from 0, so adding row 6 makes seven rows and TableHeight reads 7.
    source->getOrAddRow(6);
    callMethod(*p, u"Заполнить", {core::Value(core::query<core::IValue>(source).get())});
    EXPECT_EQ(readProperty(*p, u"TableHeight").getNumeric(), core::Numeric(7));
    EXPECT_EQ(readProperty(*p, u"GroupBackColor").getString(), u"kept");
    EXPECT_EQ(readProperty(*p, u"Missing").getString(), u"kept too");
}

// Names that are still in use keep their place and value, vanished ones go, and new ones are
// appended. Replacing B by A gives Kept, A, although a first reading of the same cells would put A
// before Kept.
TEST_F(TemplateParametersScriptTest, ARefreshKeepsSurvivorsAndTheirValuesThenAddsNewNames)
{
    putCell(0, 0, u"[B]", kFillTemplate);
    putCell(1, 0, u"[Kept]", kFillTemplate);
    const core::ComPtr<core::IContext> p = parameters();
    EXPECT_EQ(names(*p), (Names{u"B", u"Kept"}));
    writeProperty(*p, u"Kept", core::Value(u"value"));
    putCell(0, 0, u"[A]", kFillTemplate);
    EXPECT_EQ(names(*parameters()), (Names{u"Kept", u"A"}));
    EXPECT_EQ(readProperty(*p, u"Kept").getString(), u"value");
    EXPECT_EQ(p->findProp(u"B"), core::kNotFound);
}

TEST_F(TemplateParametersScriptTest, CompactModeRefusesTheMethodsButNotPropertyAssignment)
{
    putCell(0, 0, u"[Sum]", kFillTemplate);
    const core::ComPtr<core::IContext> p = parameters();
    // The flag alone does not reach the parameter object that p holds; the read in the check below
    // passes it on.
    switchable->compact = true;
    // Each read of Parameters takes the document's mode over.
    ASSERT_EQ(parameters().get(), p.get());
    const std::u16string refusal = test::componentText("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
    // The document is an object and so a valid argument for Fill, which leaves the mode as the
    // only ground for a refusal.
    const core::Value self(core::query<core::IValue>(document).get());
    EXPECT_EQ(refusalOf([&] { callMethod(*p, u"Fill", {self}); }), refusal);
    EXPECT_EQ(refusalOf([&] { callMethod(*p, u"Set", {core::Value(core::Numeric(0)), core::Value(u"x")}); }), refusal);
    // The refusal comes before the arguments are looked at.
    EXPECT_EQ(refusalOf([&] { callMethod(*p, u"Set", {core::Value(u"no number")}); }), refusal);
    EXPECT_TRUE(readProperty(*p, u"Sum").isUndefined());
    EXPECT_TRUE(writeProperty(*p, u"Sum", core::Value(u"assigned")));
    // Get only reads, so it works in compact mode too.
    EXPECT_EQ(callMethod(*p, u"Get", {core::Value(core::Numeric(0))}).getString(), u"assigned");
    switchable->compact = false;
    // Parameters is read again here and p is not used directly, because that read brings the end
    // of compact mode to the object.
    callMethod(*parameters(), u"Set", {core::Value(core::Numeric(0)), core::Value(u"set")});
    EXPECT_EQ(readProperty(*p, u"Sum").getString(), u"set");
}

TEST_F(TemplateParametersScriptTest, TheKeyedFormsReadAndAssignParametersByName)
{
    // Registered before the first keyed read, since such a read hands out its result as a key and
    // value pair.
    core::register_key_value_pair(process);
    putCell(0, 0, u"[Sum] [Name]", kFillTemplate);
    const core::ComPtr<core::IContext> p = parameters();
    const core::ComPtr<core::IWritableKeyedCollection> keyed = core::query<core::IWritableKeyedCollection>(p);
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->getCount(), 2);
    // A parameter never assigned is still found: its pair holds Undefined.
    const auto unassigned = test::itemByKey(p.get(), core::Value(u"name"));
    ASSERT_TRUE(unassigned);
    // The pair carries the key as it was asked for, name, and not the document's spelling Name.
    EXPECT_EQ(unassigned->key.getString(), u"name");
    EXPECT_TRUE(unassigned->item.isUndefined());
    // The keyed set assigns even in compact mode; a key naming no parameter changes nothing.
    switchable->compact = true;
    ASSERT_EQ(parameters().get(), p.get());
    keyed->setItemByKey(core::Value(u"SUM"), core::Value(core::Numeric(7)));
    keyed->setItemByKey(core::Value(u"Other"), core::Value(core::Numeric(8)));
    EXPECT_EQ(test::itemByKey(p.get(), core::Value(u"Sum"))->item.getNumeric(), core::Numeric(7));
    EXPECT_EQ(readProperty(*p, u"sum").getNumeric(), core::Numeric(7));
    EXPECT_EQ(p->findProp(u"Other"), core::kNotFound);
    EXPECT_FALSE(test::itemByKey(p.get(), core::Value(u"Other")));
    // A key with no string form names nothing.
    EXPECT_FALSE(test::itemByKey(p.get(), core::Value(core::query<core::IValue>(document).get())));
}

// An empty document has no parameters, so filling them from the document itself changes nothing
// and both counts are 0. Count works with and without parentheses, and printing the object gives
// its type's text.
TEST_F(TemplateParametersScriptTest, ScriptsReachTheParametersInBothLanguages)
{
    struct Case {
        int language;
        const char* script;
        const char* output;
    };
    const Case cases[] = {
        {core::kLanguageEnglish,
         "d = new SpreadsheetDocument\np = d.Parameters\nprint p.Count\np.Fill(d)\nprint d.Parameters.Count()\nprint p\n",
         "0\n0\nSpreadsheet document template parameters\n"},
        {core::kLanguageRussian, "д = Новый ТабличныйДокумент\nп = д.Параметры\nп.Заполнить(д)\nprint п.Количество\n", "0\n"},
    };
    for (const Case& c : cases) {
        // The scope sets the language for one case only and restores it at the end of the loop
        // body.
        testing::LanguageScope scope(c.language);
        EXPECT_EQ(test::runScript(process, c.script), c.output) << c.script;
    }
}

}  // namespace
}  // namespace tabra
