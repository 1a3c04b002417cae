// The display and flag operations of the document-operations interface: the view settings they
// read and write, and which of their changes an undo step takes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Utf.h"
#include "model/interface/IDocumentOperations.h"
#include "model/undo/IChangeLog.h"

namespace {

// Changes display settings through IDocumentOperations and checks them both through the matching
// getters and in the document's own ViewSettings. The fixture keeps two references to one object,
// so a value set through the operations can be read back from the document. The undo test runs a
// table of setters, each inside its own undo step, and expects the value from before the step
// after undo. The remaining tests cover frozen panes, the window options key, the read-only flag
// and the table size.
class DocumentDisplayOperationsTest : public tabra::testing::ComponentProcessTest {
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
        // The operations interface belongs to the document, so both references are released before
        // the base fixture goes.
        operations.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }

    tabra::ViewSettings viewSettings()
    {
        // Each call reads the settings anew; a value taken before a change does not follow it.
        tabra::ViewSettings settings;
        document->getViewSettings(settings);
        return settings;
    }

    core::ComPtr<tabra::ITabraDocument> document;
    core::ComPtr<tabra::IDocumentOperations> operations;
};

TEST_F(DocumentDisplayOperationsTest, ViewFlagsAreTheDocumentsViewSettings)
{
    // These starting values matter: every setter below switches its flag to the opposite, so a
    // setter without effect would be noticed.
    EXPECT_TRUE(operations->getShowGrid());
    EXPECT_TRUE(operations->getShowHeaders());
    EXPECT_TRUE(operations->getShowGroups());
    EXPECT_FALSE(operations->getBlackAndWhiteView());
    operations->setShowGrid(false);
    operations->setShowHeaders(false);
    // The alias writes the same setting that getBlackAndWhiteView reads.
    operations->setBlackAndWhiteViewAlias(true);
    operations->setShowGroups(false);
    const tabra::ViewSettings settings = viewSettings();
    EXPECT_FALSE(settings.showGrid);
    EXPECT_FALSE(settings.showHeaders);
    EXPECT_TRUE(settings.blackAndWhite);
    EXPECT_FALSE(settings.showGroups);
    // Switching the groups off clears showGroupsText as well, although no call names it.
    EXPECT_FALSE(settings.showGroupsText);
    EXPECT_TRUE(operations->getBlackAndWhiteView());
    EXPECT_FALSE(operations->getShowGroups());
}

TEST_F(DocumentDisplayOperationsTest, FrozenColumnsKeepTheirRow)
{
    // One call stores two values, the left column count 3 and the row 7. The later setFixedTop(2)
    // must leave that row alone, so fixedColumnRow is still 7 and not 2.
    operations->setFixedLeftAndOffset(3, 7);
    operations->setFixedTop(2);
    EXPECT_EQ(operations->getFixedLeft(), 3);
    EXPECT_EQ(operations->getFixedTop(), 2);
    EXPECT_EQ(viewSettings().fixedColumnRow, 7);
}

TEST_F(DocumentDisplayOperationsTest, WindowOptionsKeysDifferInMoreThanLetterCase)
{
    operations->setWindowOptionsKey(u"Main");
    // Differs from the stored key in letter case alone, so it counts as the same key and the first
    // spelling stays. An exact comparison would have stored "mAIN".
    operations->setWindowOptionsKey(u"mAIN");
    std::u16string key;
    operations->getWindowOptionsKey(key);
    EXPECT_EQ(key, u"Main");
    operations->setWindowOptionsKey(u"Other");
    operations->getWindowOptionsKey(key);
    EXPECT_EQ(key, u"Other");
}

TEST_F(DocumentDisplayOperationsTest, UndoTakesBackFlagsColoursAndTheBackground)
{
    // Getters return text so that numbers, flags, colours and a picture's address can go through
    // the same comparison.
    struct Case {
        const char* name;
        // The lambdas capture by reference, so they are valid within this test body, where the
        // picture and the operations outlive the table.
        std::function<void()> set;
        std::function<std::string()> get;
    };
    const core::Y4Picture picture = core::Y4Picture::fromUrl(u"file:///background.png");
    const Case cases[] = {
        {"step direction", [&] { operations->setStepDirection(3); },
         [&] { return std::to_string(operations->getStepDirection()); }},
        {"fixed background", [&] { operations->setFixedBackground(true); },
         [&] { return std::to_string(operations->getFixedBackground()); }},
        {"save view", [&] { operations->setSaveViewProperties(true); },
         [&] { return std::to_string(operations->getSaveViewProperties()); }},
        {"group colour", [&] { operations->setGroupBackColor(core::Color::fromRgb(0x112233)); },
         [&] {
             core::Color color;
             operations->getGroupBackColor(color);
             // A colour is reduced to whether it equals the one being set: "0" before, "1" after
             // the change and "0" again after undo.
             return std::to_string(color == core::Color::fromRgb(0x112233));
         }},
        {"header text colour", [&] { operations->setHeaderTextColor(core::Color::fromRgb(0x445566)); },
         [&] {
             core::Color color;
             operations->getHeaderTextColor(color);
             return std::to_string(color == core::Color::fromRgb(0x445566));
         }},
        {"background", [&] { operations->setBackgroundPicture(picture); },
         [&] {
             core::Y4Picture current;
             operations->getBackgroundPicture(current);
             return core::utf16_to_utf8(current.url());
         }},
    };
    for (const Case& c : cases) {
        // Taken before recording starts, as the value that undo has to bring back.
        const std::string before = c.get();
        const core::ComPtr<tabra::IChangeLog> step = document->beginUndoRecord();
        step->begin(1, nullptr);
        c.set();
        step->endRecording();
        // If the setter changed nothing, the check after undo would pass without proving anything,
        // so the test stops here in that case.
        ASSERT_NE(c.get(), before) << c.name;
        // Each case undoes its own step before the next one starts, so the cases do not build on
        // each other.
        document->undo(nullptr);
        EXPECT_EQ(c.get(), before) << c.name;
    }
}

TEST_F(DocumentDisplayOperationsTest, TheReadOnlyFlagIsStored)
{
    operations->setReadOnly(true);
    EXPECT_TRUE(operations->getReadOnly());
    EXPECT_TRUE(document->getReadOnly());
}

TEST_F(DocumentDisplayOperationsTest, TableSizeIsTheUsedTable)
{
    document->getOrAddRow(4);
    // Rows count from zero: adding row 4 makes the table five rows high, although rows 0 to 3 were
    // never added by the test.
    EXPECT_EQ(operations->getTableHeight(), 5);
    // The first part of the table size is the width; the cast gives both sides of the comparison
    // the same signed type.
    EXPECT_EQ(operations->getTableWidth(), static_cast<int32_t>(document->getTableSize().first));
}

}  // namespace
