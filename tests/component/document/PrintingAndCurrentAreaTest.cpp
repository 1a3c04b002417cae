// Print, Show, Hide and the printer margins of SpreadsheetDocument, which reach the host's
// document extension or refuse without one, and CurrentArea with and without a view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/registration/DocumentExtensionDouble.h"
#include "component/scripting/ContextExceptions.h"
#include "component/support/ContextCalls.h"
#include "core/ArgumentErrors.h"
#include "core/Numeric.h"
#include "core/Settings.h"
#include "core/Value.h"
#include "model/settings/ViewSettings.h"

namespace {

using tabra::test::callMethod;
using tabra::test::readProperty;
using tabra::test::refusalOf;

// Sets the compatibility version for its lifetime.
class CompatibilityScope {
public:
    // The old version is read in the initializer, before the body replaces it; the other way
    // round, the scope would restore its own value.
    explicit CompatibilityScope(int32_t version) : saved_(core::settings().compatibilityVersion())
    {
        core::settings().setCompatibilityVersion(version);
    }
    // Runs on every way out of the block, including the early return of a failed ASSERT, so later
    // tests do not inherit the version.
    ~CompatibilityScope() { core::settings().setCompatibilityVersion(saved_); }
    // A copy would hold the same saved version and restore it a second time, at the end of its own
    // life.
    CompatibilityScope(const CompatibilityScope&) = delete;
    CompatibilityScope& operator=(const CompatibilityScope&) = delete;

private:
    int32_t saved_;
};

// The view of a window showing the document: it keeps the current area or drawing it is given.
class ViewDouble : public core::ObjectRoot, public tabra::IDocumentCurrentView {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::IDocumentCurrentView>(this, iid); }
    bool holdsOwnViewSettings() override { return false; }
    void readViewSettings(tabra::ViewSettings&) override {}
    void writeViewSettings(const tabra::ViewSettings&) override {}
    void applyFixedAreas() override {}
    void readOnlyChanged(bool) override {}
    // The number 0 means that no drawing is current.
    bool isDrawingCurrent() override { return drawingId != 0; }
    uint32_t currentDrawingId() override { return drawingId; }
    // Answers false and leaves out untouched until an area has been selected; the first-cell check
    // relies on that state.
    bool currentArea(tabra::CurrentAreaRecord& out) override
    {
        if (!hasArea) return false;
        out = area;
        return true;
    }
    // Keeps the stored area, so currentArea still answers it while a drawing is current.
    // selectArea, in contrast, clears the drawing.
    void selectDrawing(uint32_t id) override { drawingId = id; }
    void selectArea(const tabra::AreaRef& selected) override
    {
        hasArea = true;
        drawingId = 0;
        area.kind = selected.kind();
        // The kind and the bounds are copied into the record, so the view does not hold on to the
        // AreaRef, which is borrowed for the call.
        area.rectangle = selected.normalizedRect();
    }
    void selectedObjects(std::vector<core::ComPtr<IUnknown>>&) override {}

    uint32_t drawingId = 0;
    bool hasArea = false;
    tabra::CurrentAreaRecord area;
};

class PrintingAndCurrentAreaTest : public tabra::testing::ComponentProcessTest {
protected:
    static core::ComPtr<core::IContext> newDocument()
    {
        const core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
        // The local pointer releases the document on return; the interface returned holds a
        // reference of its own and keeps the object alive.
        return core::query<core::IContext>(document.get());
    }
    // Raises the expected error itself and returns its text, so the tests compare two messages
    // made the same way and hold no wording. The argument is counted from 0: the second argument
    // of Show is 1.
    static std::u16string mismatch(int argument)
    {
        return refusalOf([argument] { core::parameter_type_mismatch(argument); });
    }
    // Does the same for a script error named by its resource id.
    static std::u16string refusal(const char* textId)
    {
        return refusalOf([textId] { tabra::raiseScriptError(textId); });
    }
    static long number(const core::Value& value) { return static_cast<long>(value.getNumeric().toInt64()); }
    // Top, left, bottom and right of a range, one-based.
    static std::vector<long> cornersOf(const core::Value& range)
    {
        const core::ComPtr<core::IContext> r = tabra::test::contextOf(range);
        // A value that is no object gives an empty list. It equals no list of four corners, so the
        // comparison fails and nothing is dereferenced.
        if (!r) return {};
        return {number(readProperty(*r, u"Top")), number(readProperty(*r, u"Left")), number(readProperty(*r, u"Bottom")),
                number(readProperty(*r, u"Right"))};
    }
};

// Covers the calls that must reach the extension and those that must be stopped by their argument
// types before it.
TEST_F(PrintingAndCurrentAreaTest, PrintShowAndHideGoToTheExtension)
{
    // Has to precede newDocument(), which is where the document gets the extension that
    // extensionOf then finds.
    tabra::testing::registerDocumentExtensionDouble(process);
    const core::ComPtr<core::IContext> d = newDocument();
    tabra::testing::DocumentExtensionDouble* extension = tabra::testing::extensionOf(d.get());
    ASSERT_NE(extension, nullptr);
    struct Call {
        const char16_t* method;
        std::vector<core::Value> arguments;
        const char* reaches;
    };
    // The flag of Print arrives inverted: Print(true) reaches the extension as print(false), and
    // Print(false) as print(true). Print without an argument acts like Print(true).
    const Call calls[] = {
        {u"Print", {}, "print(false)"},
        {u"Print", {core::Value(true)}, "print(false)"},
        {u"Print", {core::Value(false)}, "print(true)"},
        {u"Show", {}, "show"},
        {u"Show", {core::Value(u"title"), core::Value(u"file.tbr"), core::Value(false)}, "show"},
        {u"Hide", {}, "hide"},
    };
    for (const Call& c : calls) {
        // Emptied for each row, so that the comparison with a list of one string proves a single
        // call and not just a last one.
        extension->calls.clear();
        callMethod(*d, c.method, c.arguments);
        EXPECT_EQ(extension->calls, std::vector<std::string>{c.reaches}) << core::utf16_to_utf8(c.method);
    }
    extension->calls.clear();
    // The number 1 is not taken for a boolean. In the Show calls below, the arguments before the
    // wrong one are valid, so the index in the message points at the one under test.
    EXPECT_EQ(refusalOf([&] { callMethod(*d, u"Print", {core::Value(core::Numeric(1))}); }), mismatch(0));
    EXPECT_EQ(refusalOf([&] { callMethod(*d, u"Show", {core::Value(u"t"), core::Value(core::Numeric(1))}); }), mismatch(1));
    EXPECT_EQ(refusalOf([&] { callMethod(*d, u"Show", {core::Value(u"t"), core::Value(u"f"), core::Value(u"yes")}); }),
              mismatch(2));
    // The types are checked before the extension is called, so none of the three refused calls has
    // left a record.
    EXPECT_TRUE(extension->calls.empty());
}

TEST_F(PrintingAndCurrentAreaTest, PrinterMarginsAreRoundedUp)
{
    tabra::testing::registerDocumentExtensionDouble(process);
    const core::ComPtr<core::IContext> d = newDocument();
    tabra::testing::DocumentExtensionDouble* extension = tabra::testing::extensionOf(d.get());
    ASSERT_NE(extension, nullptr);
    // Each pair holds the horizontal margin first and the vertical one second: left 4.2 and top
    // 5.01, right 3.0 and bottom 0.5. Rounded up they give 5, 6, 3 and 1. 5.01 tells rounding up
    // from rounding to the nearest, and 3.0 shows that a whole number stays as it is.
    extension->leftTopMargins = {4.2, 5.01};
    extension->rightBottomMargins = {3.0, 0.5};
    EXPECT_EQ(number(callMethod(*d, u"GetPrinterTopMarginSize")), 6);
    EXPECT_EQ(number(callMethod(*d, u"GetPrinterLeftMarginSize")), 5);
    EXPECT_EQ(number(callMethod(*d, u"GetPrinterRightMarginSize")), 3);
    EXPECT_EQ(number(callMethod(*d, u"GetPrinterBottomMarginSize")), 1);
}

TEST_F(PrintingAndCurrentAreaTest, WithoutAnExtensionTheyRefuseOrInOldVersionsDoNothing)
{
    // No extension is registered in this test, so the document has nothing to pass the calls on
    // to.
    const core::ComPtr<core::IContext> d = newDocument();
    const std::u16string server = refusal("IDS_TABRA_METHODNOTAVAILABLEONSERVER");
    const char16_t* const margins[] = {u"GetPrinterTopMarginSize", u"GetPrinterRightMarginSize", u"GetPrinterBottomMarginSize",
                                       u"GetPrinterLeftMarginSize"};
    for (const char16_t* method : {u"Print", u"Show", u"Hide"})
        EXPECT_EQ(refusalOf([&] { callMethod(*d, method); }), server) << core::utf16_to_utf8(method);
    for (const char16_t* method : margins) EXPECT_EQ(refusalOf([&] { callMethod(*d, method); }), server);
    // Holds to the end of the test. The document was created before it, so the version that counts
    // is the one in force when a method is called.
    CompatibilityScope old(80214);
    // refusalOf gives \"<no error>\" when the call throws nothing. Under the old version these
    // three return quietly, while the margin methods below still refuse.
    for (const char16_t* method : {u"Print", u"Show", u"Hide"})
        EXPECT_EQ(refusalOf([&] { callMethod(*d, method); }), u"<no error>") << core::utf16_to_utf8(method);
    for (const char16_t* method : margins) EXPECT_EQ(refusalOf([&] { callMethod(*d, method); }), server);
}

TEST_F(PrintingAndCurrentAreaTest, CurrentAreaWithoutAViewIsKeptInTheSelection)
{
    const core::ComPtr<core::IContext> d = newDocument();
    // A new document has no selection, and the property then shows the first cell.
    EXPECT_EQ(cornersOf(readProperty(*d, u"CurrentArea")), (std::vector<long>{1, 1, 1, 1}));
    // The arguments of Area are top, left, bottom and right, the same order that cornersOf
    // returns. Four different numbers make a swap of two sides visible.
    const core::Value area = callMethod(*d, u"Area", {core::Value(core::Numeric(2)), core::Value(core::Numeric(3)),
                                                      core::Value(core::Numeric(4)), core::Value(core::Numeric(5))});
    ASSERT_TRUE(tabra::test::writeProperty(*d, u"CurrentArea", area));
    EXPECT_EQ(cornersOf(readProperty(*d, u"CurrentArea")), (std::vector<long>{2, 3, 4, 5}));
    tabra::DocumentScriptObject& document = *tabra::DocumentScriptObject::from(d.get());
    tabra::ViewSettings settings;
    // Looks below the script property at the model's view settings: the assigned range is stored
    // there as a single selection entry, with no drawing beside it.
    document.model().getViewSettings(settings);
    ASSERT_EQ(settings.selection.size(), 1u);
    EXPECT_TRUE(settings.selectedDrawing.empty());
    tabra::ObjectList selected;
    document.getCurrentAreaObjects(selected);
    EXPECT_EQ(selected.size(), 1u);
    // Something that is neither a range nor a drawing is refused and changes nothing.
    EXPECT_NE(refusalOf([&] { tabra::test::writeProperty(*d, u"CurrentArea", core::Value(core::Numeric(1))); }),
              u"<no error>");
    // Reading the property again shows that the refused assignment did not clear or replace the
    // earlier range.
    EXPECT_EQ(cornersOf(readProperty(*d, u"CurrentArea")), (std::vector<long>{2, 3, 4, 5}));
}

TEST_F(PrintingAndCurrentAreaTest, CurrentAreaWithAViewIsTheViews)
{
    tabra::testing::registerDocumentExtensionDouble(process);
    const core::ComPtr<core::IContext> d = newDocument();
    tabra::testing::DocumentExtensionDouble* extension = tabra::testing::extensionOf(d.get());
    ASSERT_NE(extension, nullptr);
    const core::ComPtr<tabra::IDocumentCurrentView> view(new core::Object<ViewDouble>());
    // The view is attached after the document was created, so the document has to ask the
    // extension for it when CurrentArea is used.
    extension->view = view;
    // The static_cast is valid because the object was created as a ViewDouble just above; it opens
    // the public fields, which the interface does not have.
    auto& shown = static_cast<ViewDouble&>(*view.get());
    // A view without a current area shows the first cell.
    EXPECT_EQ(cornersOf(readProperty(*d, u"CurrentArea")), (std::vector<long>{1, 1, 1, 1}));
    const core::Value area = callMethod(*d, u"Area", {core::Value(core::Numeric(3)), core::Value(core::Numeric(1)),
                                                      core::Value(core::Numeric(3)), core::Value(core::Numeric(2))});
    ASSERT_TRUE(tabra::test::writeProperty(*d, u"CurrentArea", area));
    // hasArea is set in selectArea alone, so this proves that the assignment reached the view. The
    // read below then goes the other way, through currentArea.
    EXPECT_TRUE(shown.hasArea);
    EXPECT_EQ(cornersOf(readProperty(*d, u"CurrentArea")), (std::vector<long>{3, 1, 3, 2}));
    // The document's stored selection is left alone.
    tabra::ViewSettings settings;
    tabra::DocumentScriptObject::from(d.get())->model().getViewSettings(settings);
    // Without a view the same assignment leaves one entry here; with a view the range lives in the
    // view.
    EXPECT_TRUE(settings.selection.empty());
}

}  // namespace
