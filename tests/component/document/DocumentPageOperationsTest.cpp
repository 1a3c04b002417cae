// The page and print-setting operations of the document-operations interface: the settings and
// their defaults, the paper, the repeated rows and columns, the print area, and which changes an
// undo step takes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/range/RangeFactory.h"
#include "core/PrintSettings.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/interface/IDocumentOperations.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/undo/IChangeLog.h"

namespace {

using tabra::AreaKind;
using tabra::AreaRef;

// Sets the compatibility version for its lifetime.
class VersionScope {
public:
    // The member initializer reads the old version before the body sets the new one; in the other
    // order the destructor would restore the wrong value.
    explicit VersionScope(int32_t version) : previous_(core::settings().compatibilityVersion())
    {
        core::settings().setCompatibilityVersion(version);
    }
    // Restoring in the destructor also covers a test that returns early from a failed ASSERT, so
    // the process-wide setting does not leak into later tests.
    ~VersionScope() { core::settings().setCompatibilityVersion(previous_); }
    // A copy would restore the version a second time, at the end of its own lifetime.
    VersionScope(const VersionScope&) = delete;
    VersionScope& operator=(const VersionScope&) = delete;

private:
    int32_t previous_;
};

// The tests change the document mostly through the operations interface and read the result back
// from the model interface, or the other way round, so a setter and a getter that share the same
// mistake do not hide each other.
class DocumentPageOperationsTest : public tabra::testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        core::register_print_settings(process);
        document = tabra::newTabraDocument();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(document);
        operations = core::query<tabra::IDocumentOperations>(document);
        ASSERT_TRUE(operations);
    }
    void TearDown() override
    {
        // Both references to the document are released before the base class tears down the
        // process the document was created in.
        operations.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }

    // A range of the document over the area.
    core::ComPtr<IUnknown> range(const AreaRef& area)
    {
        // A range object is bound to the document and the area and handed out as IUnknown, the
        // form in which the setters for repeated rows and columns and the print area take their
        // argument.
        const core::ComPtr<tabra::RangeFactory> factory = tabra::createRangeObject();
        EXPECT_TRUE(factory);
        factory->bind(*document, area, true);
        return core::query<IUnknown>(factory.get());
    }

    AreaRef printArea()
    {
        // This reads the model directly, past the operations interface. An area of kind Table
        // means that no print area is set.
        AreaRef area;
        document->getPrintArea(area);
        return area;
    }

    // Runs the change in an undo step of its own.
    void inStep(const std::function<void()>& change)
    {
        // The change has to run between begin and endRecording to belong to the step; a following
        // undo(nullptr) then takes back just this step.
        const core::ComPtr<tabra::IChangeLog> step = document->beginUndoRecord();
        step->begin(1, nullptr);
        change();
        step->endRecording();
    }

    // The area a range handed out stands for.
    static AreaRef areaOf(const core::ComPtr<IUnknown>& object)
    {
        AreaRef area;
        const auto handle = core::query<tabra::ITabraDocumentHandle>(object);
        EXPECT_TRUE(handle);
        // Without a handle the area stays as constructed, so the test reports the failed check and
        // continues instead of calling through a null pointer.
        if (handle) handle->getDescriptor(area);
        return area;
    }

    // Both pointers refer to one document: operations is queried from document, so what is set
    // through one can be read through the other.
    core::ComPtr<tabra::ITabraDocument> document;
    core::ComPtr<tabra::IDocumentOperations> operations;
};

TEST_F(DocumentPageOperationsTest, SettingsReadTheirDefaultsUntilSet)
{
    // What the model sets up: margins and header and footer sizes of 10 mm.
    EXPECT_EQ(operations->getPageMargin(), (core::Rect{1000, 1000, 1000, 1000}));
    EXPECT_EQ(operations->getHeaderSize(), 1000);
    EXPECT_EQ(operations->getPageOrientation(), 0);
    EXPECT_EQ(operations->getPrintScale(), 100);
    EXPECT_FALSE(operations->getCollate());
    EXPECT_EQ(operations->getCopies(), 1);
    EXPECT_EQ(operations->getPerPage(), 1);
    EXPECT_TRUE(operations->getFitToPage());
    EXPECT_FALSE(operations->getBlackAndWhite());
    EXPECT_EQ(operations->getPrinterName(), u"");
    EXPECT_EQ(operations->getPrintAccuracy(), 0);
    EXPECT_EQ(operations->getPagePlacementAlternation(), 0);
    // A setting that holds no number reads its default; one beyond 32 bits too.
    document->setPrintSetting(tabra::kPrintLeftMargin, core::Value(u"wide"));
    // The number 1e20 does not fit into 32 bits, so the scale reads as 100 again instead of a
    // truncated value. For the left margin the getter's own default is 10, not the 1000 that the
    // model sets up.
    document->setPrintSetting(tabra::kPrintScale, core::Value(core::Numeric::fromString(u"1e20")));
    EXPECT_EQ(operations->getPageMargin().left, 10);
    EXPECT_EQ(operations->getPrintScale(), 100);
}

TEST_F(DocumentPageOperationsTest, SettersStoreInTheirSettings)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        int32_t setting;
        int32_t stored;
    };
    // The lambdas run only in the loop below, one after another on the same document, so a later
    // case for the same setting replaces the earlier one. Orientation is stored as 1 for portrait
    // and 2 for landscape: 0 is kept as 1, and 7 as 2. Flags are stored as the numbers 0 and 1.
    // The other numbers are stored as given, without limits: a header size of -5 and 0 copies stay
    // as they are.
    const Case cases[] = {
        {"landscape", [&] { operations->setPageOrientation(7); }, tabra::kPrintPageOrientation, 2},
        {"portrait", [&] { operations->setPageOrientation(0); }, tabra::kPrintPageOrientation, 1},
        {"scale", [&] { operations->setPrintScale(250); }, tabra::kPrintScale, 250},
        {"collate", [&] { operations->setCollate(true); }, tabra::kPrintCollate, 1},
        {"header", [&] { operations->setHeaderSize(-5); }, tabra::kPrintHeaderSize, -5},
        {"footer", [&] { operations->setFooterSize(700); }, tabra::kPrintFooterSize, 700},
        {"fit", [&] { operations->setFitToPage(false); }, tabra::kPrintFitToPage, 0},
        {"black and white", [&] { operations->setBlackAndWhite(true); }, tabra::kPrintBlackAndWhite, 1},
        {"per page", [&] { operations->setPerPage(4); }, tabra::kPrintPerPage, 4},
        {"copies", [&] { operations->setCopies(0); }, tabra::kPrintCopies, 0},
        {"accuracy", [&] { operations->setPrintAccuracy(1); }, tabra::kPrintAccuracy, 1},
        {"duplex", [&] { operations->setDuplexPrinting(2); }, tabra::kPrintDuplexType, 2},
        {"alternation", [&] { operations->setPagePlacementAlternation(3); }, tabra::kPrintPagePlacementAlternation, 3},
    };
    for (const Case& c : cases) {
        c.set();
        core::Value stored;
        document->getPrintSetting(stored, c.setting);
        // The assertion comes first because the next line reads the value as a number.
        ASSERT_TRUE(stored.isNumber()) << c.name;
        EXPECT_EQ(stored.getNumeric(), core::Numeric(c.stored)) << c.name;
    }
    // Four different numbers show that each side is stored and read in its own place; equal ones
    // would not reveal two sides that were swapped.
    operations->setPageMargin({1, 2, 3, 4});
    EXPECT_EQ(operations->getPageMargin(), (core::Rect{1, 2, 3, 4}));
    operations->setPrinterName(u"Office");
    EXPECT_EQ(operations->getPrinterName(), u"Office");
    // The portrait case ran after the landscape one, so the orientation reads 0. Both lines also
    // show that the later setters left these settings alone.
    EXPECT_EQ(operations->getPageOrientation(), 0);
    EXPECT_TRUE(operations->getCollate());
}

TEST_F(DocumentPageOperationsTest, DuplexPrintingDefaultsByTheCompatibilityVersion)
{
    // The values lie on both sides of each change: the default is 4 up to 80214, 1 from 80215 to
    // 80308, and 4 again from 80309.
    const std::pair<int32_t, int32_t> cases[] = {{80214, 4}, {80215, 1}, {80300, 1}, {80308, 1}, {80309, 4}, {80315, 4}};
    for (const auto& [version, expected] : cases) {
        // The scope needs a name. An unnamed temporary would end with its own statement and
        // restore the version before the getter runs. No duplex setting is stored in this test, so
        // the getter works out its default at each call from the version then in force.
        VersionScope scope(version);
        EXPECT_EQ(operations->getDuplexPrinting(), expected) << version;
    }
}

TEST_F(DocumentPageOperationsTest, UndoTakesBackPageSetupButNotCollatingAndCopies)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<int32_t()> get;
        bool undone;
    };
    // The getters convert flags to int32_t so that one function type fits all settings. For duplex
    // the value 2 differs from both possible defaults, 1 and 4, whatever compatibility version is
    // in force.
    const Case cases[] = {
        {"orientation", [&] { operations->setPageOrientation(1); }, [&] { return operations->getPageOrientation(); }, true},
        {"scale", [&] { operations->setPrintScale(40); }, [&] { return operations->getPrintScale(); }, true},
        {"margins", [&] { operations->setPageMargin({5, 5, 5, 5}); }, [&] { return operations->getPageMargin().left; }, true},
        {"header", [&] { operations->setHeaderSize(3); }, [&] { return operations->getHeaderSize(); }, true},
        {"fit", [&] { operations->setFitToPage(false); }, [&] { return int32_t(operations->getFitToPage()); }, true},
        {"per page", [&] { operations->setPerPage(2); }, [&] { return operations->getPerPage(); }, true},
        {"duplex", [&] { operations->setDuplexPrinting(2); }, [&] { return operations->getDuplexPrinting(); }, true},
        {"collate", [&] { operations->setCollate(true); }, [&] { return int32_t(operations->getCollate()); }, false},
        {"copies", [&] { operations->setCopies(3); }, [&] { return operations->getCopies(); }, false},
    };
    for (const Case& c : cases) {
        const int32_t before = c.get();
        inStep(c.set);
        const int32_t after = c.get();
        // A setter that changed nothing would make the check after undo meaningless, so the new
        // value has to differ first. The scale goes from 100 to 40 and back to 100, while the
        // copies go from 1 to 3 and stay at 3.
        ASSERT_NE(after, before) << c.name;
        document->undo(nullptr);
        EXPECT_EQ(c.get(), c.undone ? before : after) << c.name;
    }
}

TEST_F(DocumentPageOperationsTest, ANewDocumentHasNoPaperNameAndTheDefaultPaper)
{
    // The name starts with a text so that the test can tell an empty name written by the call from
    // a parameter it never touched.
    std::u16string name = u"unset";
    core::Numeric width;
    core::Numeric height;
    operations->getPageSize(name, width, height);
    EXPECT_EQ(name, u"");
    // The platform's default paper is ISO A4, 210 by 297 mm.
    EXPECT_EQ(width, core::Numeric(210));
    EXPECT_EQ(height, core::Numeric(297));
}

TEST_F(DocumentPageOperationsTest, PaperByNameCustomSizeAndCode)
{
    std::u16string name;
    core::Numeric width;
    core::Numeric height;

    // An empty name selects a custom paper, and only then do the width and height passed in count.
    // They are whole millimetres here.
    EXPECT_TRUE(operations->setPageSize(u"", core::Numeric(100), core::Numeric(150)));
    operations->getPageSize(name, width, height);
    EXPECT_EQ(name, u"");
    EXPECT_EQ(width, core::Numeric(100));
    EXPECT_EQ(height, core::Numeric(150));

    // A known name is stored as the name; the code found for it gives the size (ISO A5).
    EXPECT_TRUE(operations->setPageSize(u"a5", core::Numeric(1), core::Numeric(1)));
    core::Value paper;
    document->getPrintSetting(paper, tabra::kPrintPaper);
    EXPECT_EQ(paper.getString(), u"a5");
    int32_t code = 0;
    int32_t tenthsWide = 0;
    int32_t tenthsHigh = 0;
    // The model gives the paper in tenths of a millimetre: 1480 by 2100 is the 148 by 210 mm of
    // the format, and getPageSize converts this back to millimetres.
    document->getPaperSize(code, tenthsWide, tenthsHigh);
    EXPECT_EQ(code, 11);
    EXPECT_EQ(tenthsWide, 1480);
    EXPECT_EQ(tenthsHigh, 2100);
    operations->getPageSize(name, width, height);
    EXPECT_EQ(name, u"a5");
    EXPECT_EQ(width, core::Numeric(148));

    // An unknown name changes nothing.
    EXPECT_FALSE(operations->setPageSize(u"Napkin", core::Numeric(1), core::Numeric(1)));
    document->getPrintSetting(paper, tabra::kPrintPaper);
    EXPECT_EQ(paper.getString(), u"a5");

    // A code: custom (0) takes the size given, in tenths of a millimetre; A4 (9) its own.
    document->setPaperSize(0, 1500, 2000);
    operations->getPageSize(name, width, height);
    EXPECT_EQ(name, u"");
    EXPECT_EQ(width, core::Numeric(150));
    EXPECT_EQ(height, core::Numeric(200));
    document->setPaperSize(9, 1, 1);
    operations->getPageSize(name, width, height);
    EXPECT_EQ(name, u"A4");
    EXPECT_EQ(height, core::Numeric(297));
}

TEST_F(DocumentPageOperationsTest, RepeatedRowsAndColumnsComeFromAreasOfTheirKind)
{
    core::ComPtr<IUnknown> out;
    operations->getRepeatOnRowPrint(out);
    EXPECT_FALSE(out);

    // The bounds are given in reverse and put in order, so 7 and 3 become rows 3 to 7. The model
    // keeps the end as one past the last row, hence 8. The temporary range lives until the end of
    // the whole statement, so the raw pointer stays valid during the call.
    operations->setRepeatOnRowPrint(range(AreaRef(7, 3, document->getDefaultColumnSet())).get());
    EXPECT_EQ(document->getRepeatRowsBegin(), 3);
    EXPECT_EQ(document->getRepeatRowsEnd(), 8);
    operations->getRepeatOnRowPrint(out);
    const AreaRef rows = areaOf(out);
    EXPECT_EQ(rows.kind(), AreaKind::Rows);
    EXPECT_EQ(rows.top(), 3);
    EXPECT_EQ(rows.bottom(), 7);

    // An area of another kind leaves them as they were; something that is no area clears them.
    operations->setRepeatOnRowPrint(range(AreaRef::makeRect(0, 0, 1, 1, document->getDefaultColumnSet())).get());
    EXPECT_EQ(document->getRepeatRowsEnd(), 8);
    // Columns follow the same rule: 5 and 2 become 2 to 5, stored with the end 6.
    operations->setRepeatOnColumnPrint(range(AreaRef::makeColumns(5, 2, document->getDefaultColumnSet())).get());
    EXPECT_EQ(document->getRepeatColumnsBegin(), 2);
    EXPECT_EQ(document->getRepeatColumnsEnd(), 6);
    operations->getRepeatOnColumnPrint(out);
    EXPECT_EQ(areaOf(out).kind(), AreaKind::Columns);
    operations->setRepeatOnRowPrint(nullptr);
    // Equal begin and end form an empty range, which is how the model shows that no rows are
    // repeated.
    EXPECT_EQ(document->getRepeatRowsBegin(), document->getRepeatRowsEnd());
    operations->clearRepeatOnColumnPrint();
    // The pointer still holds the column range from before, so the getter has to reset it to null
    // when nothing is repeated, not just leave it alone.
    operations->getRepeatOnColumnPrint(out);
    EXPECT_FALSE(out);
}

// The print area is recorded with its own change kind, so that undo restores the area itself,
// whether it was cleared, cleared by an argument that is no area, or replaced.
TEST_F(DocumentPageOperationsTest, PrintAreaChangesAreUndone)
{
    // The area differs from the whole table and from the rows used later, so each comparison shows
    // exactly which state an undo or redo brought back.
    const AreaRef first = AreaRef::makeRect(1, 2, 3, 4, document->getDefaultColumnSet());
    inStep([&] { operations->setPrintArea(range(first).get()); });
    EXPECT_TRUE(AreaRef::equals(printArea(), first));
    core::ComPtr<IUnknown> out;
    operations->getPrintArea(out);
    EXPECT_TRUE(AreaRef::equals(areaOf(out), first));

    inStep([&] { operations->clearPrintArea(); });
    // A cleared print area is the whole table in the model, while the operations interface reports
    // it as a null object.
    EXPECT_EQ(printArea().kind(), AreaKind::Table);
    operations->getPrintArea(out);
    EXPECT_FALSE(out);
    document->undo(nullptr);
    EXPECT_TRUE(AreaRef::equals(printArea(), first));

    // A null argument clears the area like clearPrintArea does, and it has to be recorded the same
    // way, so that undo brings the rectangle back.
    inStep([&] { operations->setPrintArea(nullptr); });
    EXPECT_EQ(printArea().kind(), AreaKind::Table);
    document->undo(nullptr);
    EXPECT_TRUE(AreaRef::equals(printArea(), first));

    const AreaRef rows(5, 6, document->getDefaultColumnSet());
    inStep([&] { operations->setPrintArea(range(rows).get()); });
    EXPECT_TRUE(AreaRef::equals(printArea(), rows));
    // Undoing the replacement restores the rectangle and not an empty print area, and the redo
    // then applies the rows again from the same step.
    document->undo(nullptr);
    EXPECT_TRUE(AreaRef::equals(printArea(), first));
    document->redo(nullptr);
    EXPECT_TRUE(AreaRef::equals(printArea(), rows));
}

TEST_F(DocumentPageOperationsTest, ThePrintParametersKeyIsTheDocumentsPrintSettingsName)
{
    // The key is read back through both interfaces, because it is kept as the document's print
    // settings name and not as a separate value.
    operations->setPrintParametersKey(u"Invoice");
    std::u16string key;
    operations->getPrintParametersKey(key);
    EXPECT_EQ(key, u"Invoice");
    EXPECT_EQ(document->getPrintSettingsName(), u"Invoice");
}

}  // namespace
