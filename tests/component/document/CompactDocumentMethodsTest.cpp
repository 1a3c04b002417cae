// The compact-document methods of SpreadsheetDocument: GetCompactDocument builds a new document
// through the component environment, ConvertToCompactDocument and RevertToDefaultDocument switch
// the document itself and back, SetHorizontalStretch marks every column; and their refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ProcessObjects.h"
#include "component/support/ContextCalls.h"
#include "core/EnumValues.h"
#include "core/Numeric.h"
#include "core/ScriptingInterfaces.h"
#include "model/area/AreaRef.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IPeerEquality.h"
#include "model/services/ComponentServices.h"
#include "model/undo/ChangeState.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

using test::callMethod;

// Six columns of 200 make 1200 across.
constexpr uint32_t kColumnWidth = 200;
constexpr int32_t kColumns = 6;

// Results are compared in two ways: by shape, when only rows, columns and widths matter, and by
// the document's own equality, when nothing at all may differ.
class CompactDocumentMethodsTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    // A document of two rows of six columns, each much wider than its text.
    static core::ComPtr<ITabraDocument> wideDocument()
    {
        core::ComPtr<ITabraDocument> document = newTabraDocument();
        document->setFromTabSeparatedText(u"a1\tb1\tc1\td1\te1\tf1\na2\tb2\tc2\td2\te2\tf2\n");
        // Both column bounds are inclusive, hence kColumns - 1: columns 0 to 5 get the width.
        EXPECT_TRUE(document->setAreaColumnWidth(AreaRef::makeColumns(0, kColumns - 1, document->getDefaultColumnSet()),
                                                 false, kColumnWidth));
        return document;
    }
    static core::ComPtr<core::IContext> contextOf(const core::ComPtr<ITabraDocument>& document)
    {
        return core::query<core::IContext>(document);
    }
    static core::Value number(int64_t n) { return core::Value(core::Numeric(n)); }
    // Makes the enumeration value a script would pass, from its numeric code. Without a manager
    // the test fails, but the call still returns an empty value instead of going through a null
    // pointer.
    static core::Value widthUse(int32_t code)
    {
        core::Value value;
        const auto manager = createEnumValueManager(enums::kUseSpreadsheetDocumentWidthReductionIds.manager);
        EXPECT_TRUE(manager);
        if (manager) manager->valueFromCode(value, code);
        return value;
    }
    static bool equal(ITabraDocument& a, ITabraDocument& b)
    {
        return core::query<IPeerEquality>(&a)->isEqualTo(&b, 0, 0);
    }
    // Used rows, then per row the column count and the widths.
    static std::vector<int32_t> shape(ITabraDocument& document)
    {
        // Two rows of six columns give 2, then 6 and six widths for each row, 15 numbers in all.
        // The counts keep different layouts from flattening into the same list.
        std::vector<int32_t> out{document.getUsedRowCount()};
        for (int32_t row = 0; row < document.getUsedRowCount(); ++row) {
            const auto columns = static_cast<int32_t>(document.getColumnCountOfRow(row));
            out.push_back(columns);
            for (int32_t column = 0; column < columns; ++column) out.push_back(document.getColumnWidthOfRow(row, column));
        }
        return out;
    }
    IComponentServices& environment() { return *getTabraEnvironment(); }
};

TEST_F(CompactDocumentMethodsTest, GetCompactDocumentBuildsANewDocumentForTheWidthInCharacters)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    const core::ComPtr<ITabraDocument> before = wideDocument();
    // A character counts as 8 units of width: 10 gives 80 and 30 gives 240. The fraction is
    // multiplied before any rounding, as 12.5 gives 100 where 12 would give 96. Mode 2 is used
    // when the second argument is left out; otherwise the mode is the code of the value passed.
    const struct {
        std::vector<core::Value> arguments;
        int32_t width;
        int32_t mode;
    } cases[] = {
        {{number(10)}, 80, 2},
        {{number(10), widthUse(1)}, 80, 1},
        {{number(30), widthUse(3)}, 240, 3},
        {{core::Value(core::Numeric::fromString(u"12.5"))}, 100, 2},
    };
    for (const auto& c : cases) {
        const core::Value result = callMethod(*contextOf(document), u"GetCompactDocument", c.arguments);
        const core::ComPtr<ITabraDocument> compact = core::query<ITabraDocument>(result.getIValue());
        ASSERT_TRUE(compact) << c.width;
        // The expected document comes from calling the environment directly, so this checks how
        // arguments are translated, not how the compacting itself works.
        const core::ComPtr<ITabraDocument> expected = environment().createCompactDocument(document.get(), c.width, c.mode);
        EXPECT_EQ(shape(*compact), shape(*expected)) << c.width;
        // Without this, a method and a builder that both returned a plain copy would pass the
        // comparison above.
        EXPECT_NE(shape(*compact), shape(*document)) << c.width;
    }
    // The document itself does not change.
    EXPECT_TRUE(equal(*document, *before));
    EXPECT_FALSE(document->isCompactMode());
}

TEST_F(CompactDocumentMethodsTest, GetCompactDocumentWithoutWantingAResultDoesNothing)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    const core::ComPtr<core::IContext> context = contextOf(document);
    const int method = context->findMethod(u"GetCompactDocument");
    // A text is no valid width, yet the call succeeds: with no place for a result, the arguments
    // are not refused.
    core::GenericValue width(core::Value(u"not a width"));
    core::GenericValue use;
    const core::ArgumentList arguments{&width, &use};
    // The null pointer stands where the result would go.
    EXPECT_TRUE(context->call(method, nullptr, arguments));
    EXPECT_FALSE(document->isCompactMode());
}

TEST_F(CompactDocumentMethodsTest, ANegativeWidthIsRefusedByTheBuilder)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    // -1 is a proper number and passes the argument check, so the refusal has the builder's
    // wording and not the parameter text of the wrong type cases.
    const std::u16string refusal =
        test::refusalOf([&] { callMethod(*contextOf(document), u"GetCompactDocument", {number(-1)}); });
    EXPECT_NE(refusal.find(u"width of at least 0"), std::u16string::npos) << core::utf16_to_utf8(refusal);
}

TEST_F(CompactDocumentMethodsTest, GetCompactDocumentWithoutAWidthTakesTheEnvironmentsWidth)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    // This width is already in the builder's units: 120 is passed on as it is, not multiplied by 8
    // as an argument would be.
    environment().setCompactWidth(120);
    const core::Value result = callMethod(*contextOf(document), u"GetCompactDocument");
    const core::ComPtr<ITabraDocument> compact = core::query<ITabraDocument>(result.getIValue());
    ASSERT_TRUE(compact);
    EXPECT_EQ(shape(*compact), shape(*environment().createCompactDocument(document.get(), 120, 2)));
    // Takes the 120 out again, since the environment is not a member of the fixture.
    environment().setCompactWidth(-1);
}

TEST_F(CompactDocumentMethodsTest, ConvertingAndRevertingGivesTheOriginalBack)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    // A second, equal document is needed because the first is changed in place.
    const core::ComPtr<ITabraDocument> original = wideDocument();
    callMethod(*contextOf(document), u"ConvertToCompactDocument", {number(10)});
    EXPECT_TRUE(document->isCompactMode());
    // Converting without a second argument uses mode 0, unlike GetCompactDocument, which uses 2.
    // The builder returns a new document, so the original stays fit for the comparison at the end.
    EXPECT_EQ(shape(*document), shape(*environment().createCompactDocument(original.get(), 80, 0)));
    callMethod(*contextOf(document), u"RevertToDefaultDocument");
    EXPECT_FALSE(document->isCompactMode());
    EXPECT_TRUE(equal(*document, *original));
}

TEST_F(CompactDocumentMethodsTest, RevertingADocumentThatIsNotCompactChangesNothing)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    const core::ComPtr<ITabraDocument> original = wideDocument();
    // Read before the call, to show that a needless revert does not even mark the document as
    // changed.
    const uint32_t state = document->getChangeState();
    callMethod(*contextOf(document), u"RevertToDefaultDocument");
    EXPECT_TRUE(equal(*document, *original));
    EXPECT_EQ(document->getChangeState(), state);
}

TEST_F(CompactDocumentMethodsTest, HorizontalStretchWeighsEveryColumnByItsWidth)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    // One column gets a different width, so that a weight taken from a common value instead of the
    // column's own would show.
    EXPECT_TRUE(document->setAreaColumnWidth(AreaRef::makeColumns(2, 2, document->getDefaultColumnSet()), false, 96));
    callMethod(*contextOf(document), u"SetHorizontalStretch", {core::Value(true)});
    for (int32_t column = 0; column < kColumns; ++column) {
        CellFormat format;
        // Formats are read at row 1, the second row, so the marks must be visible beyond the
        // first.
        document->getColumnFormatOfRow(1, column, format);
        uint32_t stretch = 0;
        uint32_t weight = 0;
        EXPECT_TRUE(format.getProperty(kPropAutoWidthCalculation, stretch) && stretch != 0) << column;
        EXPECT_TRUE(format.getProperty(kPropWidthWeightFactor, weight)) << column;
        EXPECT_EQ(weight, column == 2 ? 96u : kColumnWidth) << column;
    }
    // Asked with the same default area before and after switching off, so the two answers differ
    // only through the second call.
    EXPECT_TRUE(document->getAreaHorizontalStretch(AreaRef()));
    callMethod(*contextOf(document), u"SetHorizontalStretch", {core::Value(false)});
    EXPECT_FALSE(document->getAreaHorizontalStretch(AreaRef()));
}

TEST_F(CompactDocumentMethodsTest, HorizontalStretchOfAnEmptyDocumentStillMarksItChanged)
{
    // Nothing changed, and only cells changed: the change beyond cells is added.
    const struct {
        bool changeCell;
        uint32_t after;
    } cases[] = {{false, kChangedBeyondCells}, {true, kChangedCellsAndMore}};
    // The new kind of change adds to what was recorded and does not replace it: after a cell
    // change the state holds both.
    for (const auto& c : cases) {
        const core::ComPtr<ITabraDocument> document = newTabraDocument();
        const core::ComPtr<ITabraDocument> original = newTabraDocument();
        // Starts from a cleared state, so that the final one comes only from the calls below.
        core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
        if (c.changeCell) document->recordChangeKind(kMarkCellsChanged);
        callMethod(*contextOf(document), u"SetHorizontalStretch", {core::Value(true)});
        EXPECT_EQ(document->getChangeState(), c.after) << c.changeCell;
        // The state moves although the contents still equal those of an untouched document.
        EXPECT_TRUE(equal(*document, *original));
    }
}

TEST_F(CompactDocumentMethodsTest, RefusesArgumentsOfTheWrongType)
{
    const core::ComPtr<ITabraDocument> document = wideDocument();
    const core::ComPtr<core::IContext> context = contextOf(document);
    // The argument index counts from 0. A plain 1 is refused where the enumeration value with code
    // 1 is accepted, and so are a value's name as text and a number in place of a boolean. 1e20 is
    // numeric but far beyond 32 bits, and gets the same refusal as a wrong type.
    const struct {
        const char16_t* method;
        std::vector<core::Value> arguments;
        int argument;
    } cases[] = {
        {u"GetCompactDocument", {core::Value(u"ten")}, 0},
        {u"GetCompactDocument", {number(10), number(1)}, 1},
        {u"GetCompactDocument", {core::Value(core::Numeric::fromString(u"1e20"))}, 0},
        {u"ConvertToCompactDocument", {core::Value(true)}, 0},
        {u"ConvertToCompactDocument", {number(10), core::Value(u"ReduceAlways")}, 1},
        {u"SetHorizontalStretch", {number(1)}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::refusalOf([&] { callMethod(*context, c.method, c.arguments); }),
                  test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", c.argument))
            << core::utf16_to_utf8(c.method) << " " << c.arguments.size();
    }
    // One refused conversion had a valid width of 10 first, so a bad second argument must stop the
    // call before the document is switched.
    EXPECT_FALSE(document->isCompactMode());
}

}  // namespace
}  // namespace tabra
