// The auxiliary operations of the document-operations interface: unit conversions, outline
// levels, the objects of the document and template mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentOperations.h"
#include "model/sheet/GroupTree.h"
#include "model/undo/IChangeLog.h"

namespace {

// Drives the auxiliary part of IDocumentOperations against a real document and checks each result
// by value. The fixture makes a fresh document for a test and queries the operations interface
// from that same object, so state put in through the document is what the operations then read.
// The helpers setGroups and setCell build outline groups and formatted cells directly on the
// document, without going through the interface under test. Both references are dropped before the
// base fixture is torn down, since the document was made after the base was set up.
class DocumentAuxiliaryOperationsTest : public tabra::testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        document = tabra::newTabraDocument();
        ASSERT_TRUE(document);
        operations = core::query<tabra::IDocumentOperations>(document);
        ASSERT_TRUE(operations);
    }
    void TearDown() override
    {
        operations.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }

    // Row or column groups at the levels.
    void setGroups(bool columns, std::initializer_list<int32_t> levels)
    {
        tabra::GroupTree tree;
        // Groups start at rows 0, 3, 6 and so on, and each is given the end start + 1, so
        // neighbours never touch. The level is taken as passed: {0, 2} makes a group at level 2
        // with none at level 1.
        int32_t row = 0;
        for (int32_t level : levels) {
            auto node = tabra::makeRef<tabra::GroupNode>();
            node->init(core::LocalWString(), row, row + 1, level, document->getDefaultColumnSet());
            tree.insert(node);
            row += 3;
        }
        document->setGroupNodes(columns, tree);
    }

    // A cell with a text and a fill type.
    void setCell(int32_t row, int32_t column, std::u16string_view text, uint32_t fillType)
    {
        // The handle starts empty and getOrAddCell fills it, which has to happen before owner()
        // and format() are used.
        tabra::CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, row, column);
        // The cast is to a reference, so a document of another class would throw std::bad_cast
        // here.
        dynamic_cast<tabra::SheetDocument&>(*document).setRecordText(*handle.owner(), text);
        // The fill type goes into the handle's format first; applyRecordFormat then hands that
        // format to the document, so the order matters.
        handle.format().setProperty(tabra::kPropFillType, fillType);
        document->applyRecordFormat(handle);
    }

    core::ComPtr<tabra::ITabraDocument> document;
    core::ComPtr<tabra::IDocumentOperations> operations;
};

// The document unit is 1/288 inch: 288 per 25.4 mm, 4 per point, 3 per pixel of a 96-dpi screen.
TEST_F(DocumentAuxiliaryOperationsTest, ConversionsOfTheDocumentUnit)
{
    // 10 mm is 10 / 25.4 * 288 = 113.39 units, which gives 113; 25.4 mm is exactly 288.
    EXPECT_EQ(operations->millimetresToUnits({25.4, 10}), (core::Point{288, 113}));
    EXPECT_EQ(operations->millimetresToUnits({-25.4, -10}), (core::Point{-288, -113}));
    const tabra::MillimetrePoint millimetres = operations->unitsToMillimetres({288, 0});
    EXPECT_DOUBLE_EQ(millimetres.x, 25.4);
    EXPECT_DOUBLE_EQ(millimetres.y, 0);
    EXPECT_EQ(operations->screenPixelsToUnits({1, 2}), (core::Point{3, 6}));
    // Here the result goes to the nearest pixel: 4 / 3 = 1.33 gives 1, and 5 / 3 = 1.67 gives 2,
    // where truncation would give 1.
    EXPECT_EQ(operations->unitsToScreenPixels({4, 5}), (core::Point{1, 2}));

    struct Rounding {
        double value;
        int32_t units;
    };
    // Halves and more round up, less rounds down; negative values truncate toward zero.
    const Rounding points[] = {{10.5, 42}, {10.6, 42}, {10.7, 43}, {0.125, 1}, {0.12, 0}, {-10.7, -42}, {-0.2, 0}};
    // At 4 units per point, 10.6 is 42.4 and gives 42, 10.7 is 42.8 and gives 43, and 0.125 is
    // exactly 0.5 and gives 1. On the negative side -10.7 is -42.8 and gives -42, not -43.
    for (const Rounding& r : points) EXPECT_EQ(operations->pointsToUnits(r.value), r.units) << r.value;
    EXPECT_DOUBLE_EQ(operations->unitsToPoints(42), 10.5);
    // 2.5 * 21 = 52.5, a half that rounds up to 53.
    EXPECT_EQ(operations->scaleBy21(2.5), 53);
    EXPECT_EQ(operations->scaleBy21(2.0), 42);
    EXPECT_DOUBLE_EQ(operations->divideBy21(42), 2.0);
}

// Values beyond 32 bits stop at the limits instead of overflowing.
TEST_F(DocumentAuxiliaryOperationsTest, ConversionsOfHugeValuesStopAtTheLimits)
{
    const double huge = 1e300;
    // Converting a double that does not fit to int32_t is undefined in C++, so the range has to be
    // settled before the cast.
    EXPECT_EQ(operations->pointsToUnits(huge), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(operations->pointsToUnits(-huge), std::numeric_limits<int32_t>::min());
    // NaN compares false with both limits, so limiting alone does not catch it; the expected
    // result is 0.
    EXPECT_EQ(operations->pointsToUnits(std::nan("")), 0);
    // The coordinates are limited separately: x stops at the maximum while y stops at the minimum.
    EXPECT_EQ(operations->millimetresToUnits({huge, -huge}),
              (core::Point{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}));
}

TEST_F(DocumentAuxiliaryOperationsTest, OutlineLevelsCountTheDeepestLevelAndTheLevelWithoutGroups)
{
    EXPECT_EQ(operations->getRowGroupLevelCount(), 0);
    setGroups(false, {0});
    // The count is the deepest level plus two: level 0 gives 2, and {0, 2} gives 4 although level
    // 1 is absent. With no groups it is 0.
    EXPECT_EQ(operations->getRowGroupLevelCount(), 2);
    setGroups(false, {0, 2});
    EXPECT_EQ(operations->getRowGroupLevelCount(), 4);
    // Row groups exist by now, so this also shows that columns are counted apart from rows.
    EXPECT_EQ(operations->getColumnGroupLevelCount(), 0);
    setGroups(true, {1});
    EXPECT_EQ(operations->getColumnGroupLevelCount(), 3);
}

TEST_F(DocumentAuxiliaryOperationsTest, ShowingALevelCollapsesTheGroupsOfThatLevel)
{
    setGroups(false, {0, 1});
    // Showing level 1 leaves the level 0 group open and closes the one at level 1. Showing level 0
    // afterwards closes the outer group too.
    operations->showRowGroupLevel(1);
    EXPECT_FALSE(document->isGroupCollapsed(false, 0));
    EXPECT_TRUE(document->isGroupCollapsed(false, 1));
    operations->showRowGroupLevel(0);
    EXPECT_TRUE(document->isGroupCollapsed(false, 0));
}

// Every call makes a new object that shows this document.
TEST_F(DocumentAuxiliaryOperationsTest, ObjectsAreNewAtEveryCall)
{
    using Make = void (tabra::IDocumentOperations::*)(core::ComPtr<IUnknown>&);
    // These methods share one signature, so a table of member pointers lets a single loop check
    // them.
    const Make makers[] = {&tabra::IDocumentOperations::getDrawings, &tabra::IDocumentOperations::getAreas,
                           &tabra::IDocumentOperations::createEmbeddedTablesCollection,
                           &tabra::IDocumentOperations::getHeader, &tabra::IDocumentOperations::getFooter};
    for (Make make : makers) {
        // Both objects are held at the same time. If the first were released early, the second
        // could be given its address and the comparison would mean nothing.
        core::ComPtr<IUnknown> first;
        core::ComPtr<IUnknown> second;
        (operations.get()->*make)(first);
        (operations.get()->*make)(second);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
    }
    // The template parameters are the document's one object.
    core::ComPtr<IUnknown> parameters;
    core::ComPtr<IUnknown> again;
    operations->getTemplateParameters(parameters);
    operations->getTemplateParameters(again);
    ASSERT_TRUE(parameters);
    EXPECT_EQ(parameters.get(), again.get());
    core::ComPtr<IUnknown> extension;
    operations->getExtensionObject(extension);
    EXPECT_FALSE(extension);
}

TEST_F(DocumentAuxiliaryOperationsTest, TemplateModeIsSetAndUndone)
{
    EXPECT_FALSE(operations->isTemplateMode());
    const core::ComPtr<tabra::IChangeLog> step = document->beginUndoRecord();
    // The change has to fall between begin and endRecording to belong to the step that undo takes
    // back.
    step->begin(1, nullptr);
    operations->setTemplateModeThroughExtension(true);
    step->endRecording();
    EXPECT_TRUE(operations->isTemplateMode());
    EXPECT_TRUE(document->isTemplateMode());
    document->undo(nullptr);
    EXPECT_FALSE(operations->isTemplateMode());
}

// Parameter cells by their name; template texts by a name between single brackets, "[[" being a
// bracket of the text; after an opening bracket without its closing one, by the tail from the
// search position on.
TEST_F(DocumentAuxiliaryOperationsTest, ParameterCellsAreFoundByTheNamesTheyUse)
{
    // setCell takes the row first, while the expected rectangles start with the column: {2, 0, 2,
    // 0} is the cell at row 0, column 2.
    setCell(0, 0, u"Name", tabra::kFillParameter);
    setCell(0, 2, u"Dear [Name]!", tabra::kFillTemplate);
    setCell(1, 0, u"[[Name]", tabra::kFillTemplate);
    // The bracket is not closed and the search is still at the start, so the name used is the
    // whole "x [Name", which does not match "Name".
    setCell(1, 1, u"x [Name", tabra::kFillTemplate);
    // After "[]" and "[Sum]" the search stands behind the last closing bracket, so the unclosed
    // tail is " [Name" with its leading space. "Sum" finds this cell and "Name" does not.
    setCell(1, 2, u"[] [Sum] [Name", tabra::kFillTemplate);
    // The search position after "[a]" is the second opening bracket, so the tail "[Total" keeps
    // its bracket and matches the requested "[Total".
    setCell(2, 0, u"[a][Total", tabra::kFillTemplate);
    // The text would match as a template, but the fill type is plain text, so its brackets mean
    // nothing.
    setCell(2, 1, u"[Name]", tabra::kFillText);
    setCell(2, 2, u"Other", tabra::kFillParameter);
    // A lone bracket at the very end of the text is the shortest unclosed case.
    setCell(3, 0, u"[", tabra::kFillTemplate);
    std::vector<core::Rect> found;
    operations->findParameterCells({u"Name", u"[Total"}, found);
    const std::vector<core::Rect> expected = {{0, 0, 0, 0}, {2, 0, 2, 0}, {0, 2, 0, 2}};
    EXPECT_EQ(found, expected);
    // Emptied so that the second search is judged by its own results.
    found.clear();
    operations->findParameterCells({u"Sum"}, found);
    EXPECT_EQ(found, (std::vector<core::Rect>{{2, 1, 2, 1}}));
}

}  // namespace
