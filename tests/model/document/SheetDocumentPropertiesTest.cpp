// Document properties and flags: their defaults, whether setting them marks the document changed,
// the settings taken over from another document, the file name a view may keep, the cell
// queries answered from effective formats, and the holder the document hands out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Value.h"
#include "model/CountingListener.h"
#include "model/DocumentTestSupport.h"
#include "model/SettingsKeepingView.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "core/ListStreamPersist.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentHolder.h"
#include "model/interface/IDocumentNativeStream.h"
#include "model/merge/MergeEntry.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/DocumentSettingsChangeRecords.h"

namespace tabra {
namespace {

class SheetDocumentPropertiesTest : public testing::Test {
protected:
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }
    // Gives the class behind the interface, for getCurrentPosition and setWindowOptionsKey, which
    // the tests call on it directly. The cast holds as long as test::newDocument makes a
    // SheetDocument.
    SheetDocument& doc() { return *dynamic_cast<SheetDocument*>(document.get()); }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentPropertiesTest, ANewDocumentHasTheDefaults)
{
    ITabraDocument& d = *document;
    EXPECT_FALSE(d.getReadOnly());
    EXPECT_FALSE(d.getProtection());
    EXPECT_FALSE(d.getAuxFlag());
    EXPECT_EQ(d.getStepDirection(), 2u);
    EXPECT_FALSE(d.getTotalsBelow());
    EXPECT_FALSE(d.getTotalsRight());
    EXPECT_FALSE(d.getFixedBackground());
    EXPECT_FALSE(d.getSaveViewSettings());
    EXPECT_EQ(d.getWindowOptionsKey(), u"");
    EXPECT_EQ(d.getUsedFileName(), u"");
    EXPECT_EQ(d.getHostValue(), 0u);
    EXPECT_FALSE(d.getLinkFactory());
    EXPECT_EQ(core::ComPtr<IUnknown>(d.getStyleDesign()), core::ComPtr<IUnknown>());
}

// A setter, whether its value reads back, and the change state it leaves after a reset to 0.
struct PropertyCase {
    const char* name;
    std::function<void(ITabraDocument&)> set;
    std::function<bool(ITabraDocument&)> readsBack;
    uint32_t stateAfter;
};

class PropertySetterTest : public SheetDocumentPropertiesTest, public testing::WithParamInterface<PropertyCase> {};

// The reset is needed because a new document does not start at state 0. There is no second reset
// before the repeated call, so that call must also leave the state alone when the first one set it
// to 1.
TEST_P(PropertySetterTest, ReadsBackAndMarksTheDocumentChangedOrNot)
{
    resetChanges();
    GetParam().set(*document);
    EXPECT_TRUE(GetParam().readsBack(*document));
    EXPECT_EQ(document->getChangeState(), GetParam().stateAfter);
    // A second equal call leaves what the first left.
    GetParam().set(*document);
    EXPECT_TRUE(GetParam().readsBack(*document));
    EXPECT_EQ(document->getChangeState(), GetParam().stateAfter);
}

// Three kinds of setter show here. Read-only and protection compare with the present value and
// mark the document only on a real change. Step direction, totals, fixed background, save view
// settings and the used file name mark it on the first call; for step direction, totals below and
// save view settings that holds even with the default value. The aux flag, host value and style
// source leave the state at 0.
INSTANTIATE_TEST_SUITE_P(
    Setters, PropertySetterTest,
    testing::Values(
        PropertyCase{"SameReadOnly", [](ITabraDocument& d) { d.setReadOnly(false); }, [](ITabraDocument& d) { return !d.getReadOnly(); }, 0},
        PropertyCase{"ReadOnly", [](ITabraDocument& d) { d.setReadOnly(true); }, [](ITabraDocument& d) { return d.getReadOnly(); }, 1},
        PropertyCase{"SameProtection", [](ITabraDocument& d) { d.setProtection(false); },
                     [](ITabraDocument& d) { return !d.getProtection(); }, 0},
        PropertyCase{"Protection", [](ITabraDocument& d) { d.setProtection(true); }, [](ITabraDocument& d) { return d.getProtection(); }, 1},
        PropertyCase{"SameStepDirection", [](ITabraDocument& d) { d.setStepDirection(2); },
                     [](ITabraDocument& d) { return d.getStepDirection() == 2; }, 1},
        PropertyCase{"StepDirection", [](ITabraDocument& d) { d.setStepDirection(1); },
                     [](ITabraDocument& d) { return d.getStepDirection() == 1; }, 1},
        PropertyCase{"SameTotalsBelow", [](ITabraDocument& d) { d.setTotalsBelow(false); },
                     [](ITabraDocument& d) { return !d.getTotalsBelow(); }, 1},
        PropertyCase{"TotalsRight", [](ITabraDocument& d) { d.setTotalsRight(true); }, [](ITabraDocument& d) { return d.getTotalsRight(); }, 1},
        PropertyCase{"FixedBackground", [](ITabraDocument& d) { d.setFixedBackground(true); },
                     [](ITabraDocument& d) { return d.getFixedBackground(); }, 1},
        PropertyCase{"SameSaveViewSettings", [](ITabraDocument& d) { d.setSaveViewSettings(false); },
                     [](ITabraDocument& d) { return !d.getSaveViewSettings(); }, 1},
        PropertyCase{"UsedFileName", [](ITabraDocument& d) { d.setUsedFileName(u"report.mxl"); },
                     [](ITabraDocument& d) { return d.getUsedFileName() == u"report.mxl"; }, 1},
        PropertyCase{"AuxFlag", [](ITabraDocument& d) { d.setAuxFlag(true); }, [](ITabraDocument& d) { return d.getAuxFlag(); }, 0},
        PropertyCase{"HostValue", [](ITabraDocument& d) { d.setHostValue(0xFFFFFFFFu); },
                     [](ITabraDocument& d) { return d.getHostValue() == 0xFFFFFFFFu; }, 0},
        PropertyCase{"StyleSource",
                     [](ITabraDocument& d) {
                         d.setStyleSource(core::guid("{7D0F7C86-7A33-4C36-B0B3-6F3B3E9D0A11}"), ByteString{1, 2, 3}, true);
                     },
                     [](ITabraDocument& d) {
                         return d.getStyleSourceClassId() == core::guid("{7D0F7C86-7A33-4C36-B0B3-6F3B3E9D0A11}") &&
                                d.getStyleSourceData() == ByteString{1, 2, 3};
                     },
                     0}),
    [](const testing::TestParamInfo<PropertyCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentPropertiesTest, ReadOnlyOnANewDocumentLeavesEverythingChanged)
{
    // Without a reset the state is still the 4 of a new document. Setting the value that is
    // already there must not bring it down to 1 or 0.
    document->setReadOnly(false);
    EXPECT_EQ(document->getChangeState(), 4u);
}

TEST_F(SheetDocumentPropertiesTest, TheCurrentPositionTakesTheOneValueTwiceWithoutChangeMarking)
{
    resetChanges();
    document->setCurrentPosition(7);
    EXPECT_EQ(doc().getCurrentPosition(), (core::Point{7, 7}));
    EXPECT_EQ(document->getChangeState(), 0u);
}

TEST_F(SheetDocumentPropertiesTest, TheWindowOptionsKeyIsKeptAsSet)
{
    doc().setWindowOptionsKey(u"Main/Window");
    EXPECT_EQ(document->getWindowOptionsKey(), u"Main/Window");
}

TEST_F(SheetDocumentPropertiesTest, ViewSettingsTellTheListenersAlsoWhenTheDocumentStaysUnchanged)
{
    test::ConnectedListener listener(*document);
    resetChanges();
    ViewSettings settings;
    // Starts from the document's own settings, so each call differs from the state before it in
    // one field only. A new scale tells the listeners without marking the document; a new fixed
    // column does both.
    document->getViewSettings(settings);
    settings.scale = 150;
    document->setViewSettings(settings);
    EXPECT_EQ(listener.count(), 1);
    EXPECT_EQ(document->getChangeState(), 0u);
    settings.fixedColumn = 2;
    document->setViewSettings(settings);
    EXPECT_EQ(listener.count(), 2);
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(SheetDocumentPropertiesTest, TheNativeStreamGoesThroughTheNativeFile)
{
    core::ComPtr<IDocumentNativeStream> native = core::query<IDocumentNativeStream>(document);
    ASSERT_TRUE(native);
    core::ComPtr<core::IByteStream> empty = core::create_memory_stream();
    try {
        // Only a FileException is caught here; another exception type leaves the test and fails
        // it. An empty stream thus has to be recognised as a wrong format, and not simply read as
        // an empty document.
        native->readNativeStream(*empty, false);
        ADD_FAILURE() << "an empty stream was read";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
    // What one document writes another reads back.
    document->setFromTabSeparatedText(u"a\tb\r\nc\td");
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    native->writeNativeStream(*stream);
    // Writing leaves the position behind the data, so without going back to the start the second
    // document would find nothing to read.
    stream->seek(0, core::SeekOrigin::Begin);
    core::ComPtr<ITabraDocument> other = test::newDocument();
    core::query<IDocumentNativeStream>(other)->readNativeStream(*stream, false);
    std::u16string text;
    other->getTabSeparatedText(text, true);
    EXPECT_EQ(text, u"a\tb\r\nc\td");
}

// A holder class of the process: it keeps what it is given to hold.
class KeepingHolder : public core::ObjectRoot, public IDocumentHolder {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IListStreamPersist, IDocumentHolder>(this, iid);
    }
    GUID getPersistClassId() override { return kDocumentHolderClassId; }
    void persistSave(core::ListOutStream&, bool) override {}
    void loadFromListStream(core::ListInStream&) override {}
    core::ComPtr<ITabraDocument> getDocument() override { return held; }
    void holdDocument(ITabraDocument* document) override { held = document; }

    core::ComPtr<ITabraDocument> held;
};

TEST_F(SheetDocumentPropertiesTest, TheHolderIsMadeByItsClassAndHoldsTheDocument)
{
    // Without a process that makes holders there is none.
    EXPECT_FALSE(document->createHolder());

    // Made only now, since the call above needs to run without a process. The registered class is
    // what createHolder then creates.
    test::CurrentProcess process;
    process.process().registerClass(
        {.clsid = kDocumentHolderClassId, .creator = core::creator_plain_or_aggregated<KeepingHolder>});
    const core::ComPtr<IDocumentHolder> holder = document->createHolder();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->getDocument(), document);
    // Each call makes a holder of its own; the document's change state stays.
    resetChanges();
    EXPECT_NE(document->createHolder(), holder);
    EXPECT_EQ(document->getChangeState(), 0u);
}

TEST_F(SheetDocumentPropertiesTest, TheUndoRecordsOfTheFlagsGiveThemBack)
{
    // Both records take the present values when they are constructed, so they have to be made
    // before the setters run. Applied later, they put these values back, for example step
    // direction 2 over the 1 that was set.
    DocumentFlagsChangeRecord flags(*document);
    SaveViewSettingsChangeRecord saveView(*document);
    document->setTotalsBelow(true);
    document->setTotalsRight(true);
    document->setFixedBackground(true);
    document->setStepDirection(1);
    document->setSaveViewSettings(true);
    flags.apply(*document);
    saveView.apply(*document);
    EXPECT_FALSE(document->getTotalsBelow());
    EXPECT_FALSE(document->getTotalsRight());
    EXPECT_FALSE(document->getFixedBackground());
    EXPECT_EQ(document->getStepDirection(), 2u);
    EXPECT_FALSE(document->getSaveViewSettings());
}

// ---- Settings taken from another document --------------------------------------------------

class CopiedSettingsTest : public SheetDocumentPropertiesTest {
protected:
    static constexpr GUID kServiceKey = core::guid("{1B6C7F2E-3D48-4A59-8B6A-7C8D9E0F1A2B}");
    static constexpr GUID kStyleClass = core::guid("{2C7D803F-4E59-4B6A-9C7B-8D9EAF102B3C}");

    // The other document: every setting that is copied differs from a new document's.
    void prepareSource()
    {
        source->setTotalsBelow(true);
        source->setTotalsRight(true);
        // The registry is changed in place through the returned reference. The service is merely
        // another document, as the entry is held as a plain IUnknown; the tests look only at its
        // key and at the number of entries.
        source->getServiceRegistry()[kServiceKey] = core::ComPtr<IUnknown>(service.get());
        source->setStyleSource(kStyleClass, ByteString{9, 8}, false);
        source->setSaveContextFlag(true);
        source->setHostFlag(true);
        source->getLanguageCode() = u"de";
        LanguageSettings& languages = *source->getLanguageSettings();
        languages.setLanguages({{u"en", u"en", u"English"}, {u"de", u"de", u"Deutsch"}});
        languages.setCurrentLanguageCode(u"de");
        // Settings that are not copied.
        source->setReadOnly(true);
        // Each differs from a new document's default, so a value taken over by mistake would show
        // in the target.
        source->setStepDirection(1);
        source->setFixedBackground(true);
    }

    core::ComPtr<ITabraDocument> service = test::newDocument();
    core::ComPtr<ITabraDocument> source = test::newDocument();
};

TEST_F(CopiedSettingsTest, TheCopiedSettingsAreTheOthersAndTheRestStays)
{
    prepareSource();
    // Resets the target, not the source, so the 0 at the end shows that taking over settings does
    // not mark a document as changed.
    resetChanges();
    document->copySettingsFromDocument(source.get());
    ITabraDocument& d = *document;
    // (what, taken over)
    const std::pair<const char*, bool> copied[] = {
        {"totals below", d.getTotalsBelow()},
        {"totals right", d.getTotalsRight()},
        {"service registry", d.getServiceRegistry().size() == 1 && d.getServiceRegistry().contains(kServiceKey)},
        {"style design", d.getStyleDesign() == source->getStyleDesign()},
        {"picture context", d.getPictureContext() == source->getPictureContext()},
        {"style source class", d.getStyleSourceClassId() == kStyleClass},
        {"style source data", d.getStyleSourceData() == ByteString{9, 8}},
        {"save-context flag", d.getSaveContextFlag()},
        {"host flag", d.getHostFlag()},
        {"language code", d.getLanguageCode() == u"de"},
        {"has language code", d.hasLanguageCode() == source->hasLanguageCode()},
        {"languages", d.getLanguageSettings()->getLanguages().size() == 2},
        {"current language", d.getCurrentLanguage() == u"de"},
        {"read-only stays", !d.getReadOnly()},
        {"step direction stays", d.getStepDirection() == 2},
        {"fixed background stays", !d.getFixedBackground()},
    };
    for (const auto& [what, taken] : copied) EXPECT_TRUE(taken) << what;
    // The target has language settings of its own with the same contents. Sharing one object would
    // let a later change in one document reach the other.
    EXPECT_NE(d.getLanguageSettings(), source->getLanguageSettings());
    EXPECT_EQ(document->getChangeState(), 0u);
}

TEST_F(CopiedSettingsTest, ADocumentTakesItsOwnSettingsUnchanged)
{
    prepareSource();
    // Source and target are one document here. A copy that cleared the target's registry, style
    // data or languages before reading the source would lose them, so the test checks that the
    // collections still have their entries.
    source->copySettingsFromDocument(source.get());
    EXPECT_EQ(source->getServiceRegistry().size(), 1u);
    EXPECT_EQ(source->getStyleSourceData(), (ByteString{9, 8}));
    EXPECT_TRUE(source->getTotalsBelow());
    EXPECT_EQ(source->getLanguageSettings()->getLanguages().size(), 2u);
    EXPECT_EQ(source->getCurrentLanguage(), u"de");
}

TEST_F(CopiedSettingsTest, NoOtherDocumentIsRefused)
{
    EXPECT_THROW(document->copySettingsFromDocument(nullptr), core::IllegalArgumentException);
}

// ---- A view that keeps the file name --------------------------------------------------------

class ViewSettingsKeptTest : public testing::Test {
protected:
    // The view class is registered before the document is made.
    static core::ComPtr<ITabraDocument> documentWithView(test::CurrentProcess& process)
    {
        // The class has to be registered first because the view is taken from the finished
        // document. The function is static and gets the process as an argument, so it can run
        // while the fixture's members are still being initialised.
        test::SettingsKeepingView::registerIn(process.process());
        return test::newDocument();
    }

    // The order of these three members matters: the process is initialised first, document uses
    // it, and view is a reference reached through document. Destruction runs the other way round,
    // so the fixture lets go of the document before the process.
    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document = documentWithView(process_);
    test::SettingsKeepingView& view = test::SettingsKeepingView::of(*document);
};

TEST_F(ViewSettingsKeptTest, AViewInAFileContextKeepsTheFileName)
{
    // In a file context the name goes to the view, and the document answers with the view's name.
    // It is still marked changed, as it is without such a view.
    view.fileContext = true;
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->setUsedFileName(u"a.mxl");
    EXPECT_EQ(view.fileName, u"a.mxl");
    EXPECT_EQ(document->getUsedFileName(), u"a.mxl");
    EXPECT_EQ(document->getChangeState(), 1u);
    // Out of the file context the document answers with its own name, which it never got.
    view.fileContext = false;
    EXPECT_EQ(document->getUsedFileName(), u"");
    // Outside the file context the two names are separate: the document stores b.mxl as its own,
    // and the view still has a.mxl.
    document->setUsedFileName(u"b.mxl");
    EXPECT_EQ(document->getUsedFileName(), u"b.mxl");
    EXPECT_EQ(view.fileName, u"a.mxl");
}

TEST_F(ViewSettingsKeptTest, TheViewIsToldOfTheDocumentTheSettingsCameFrom)
{
    core::ComPtr<ITabraDocument> other = test::newDocument();
    document->copySettingsFromDocument(other.get());
    ASSERT_EQ(view.settingsFrom.size(), 1u);
    EXPECT_EQ(view.settingsFrom.front(), other.get());
}

// ---- Cell queries ------------------------------------------------------------------------------

class CellQueriesTest : public SheetDocumentPropertiesTest {
protected:
    // A cell with the format properties and, when given, a value.
    void setCell(int32_t row, int32_t column, std::initializer_list<std::pair<int, uint32_t>> properties,
                 const char16_t* value = nullptr)
    {
        // The handle starts without a cell and getOrAddCell connects it to the one at the
        // position. Without a value the cell still exists, which the details test needs for its
        // cell (0, 0).
        CellFormatRef handle(nullptr, nullptr);
        document->getOrAddCell(handle, row, column);
        if (value) handle.owner()->setValue(core::Value(value));
        for (const auto& [property, v] : properties) handle.format().setProperty(property, v);
        // The properties went into the handle's working format; this call gives them to the
        // document. Left out, the queries would still see the cell's earlier format.
        document->applyRecordFormat(handle);
    }
    std::u16string detailsOf(int32_t row, int32_t column)
    {
        core::Value value;
        // The marker tells a refused query apart from a cell whose text is empty.
        if (!document->getCellDetails(row, column, &value)) return u"<none>";
        return value.getString();
    }
};

TEST_F(CellQueriesTest, ACellIsProtectedUnlessItsFormatSwitchesProtectionOff)
{
    // The property works the other way round from its name: 1 switches protection off, while 0 and
    // a missing property leave the cell protected. Cell (0, 0) is never added and counts as
    // protected.
    setCell(0, 1, {{kPropProtection, 0}});
    setCell(0, 2, {{kPropProtection, 1}});
    EXPECT_TRUE(document->isCellProtected(0, 0));
    EXPECT_TRUE(document->isCellProtected(0, 1));
    EXPECT_FALSE(document->isCellProtected(0, 2));
    // Through the format of a row with cells too.
    setCell(3, 0, {});
    CellFormat row;
    row.setProperty(kPropProtection, 1);
    document->setRowFormat(3, row);
    // Cell (3, 5) does not exist although row 3 has a cell, so the answer has to come from the row
    // format.
    EXPECT_FALSE(document->isCellProtected(3, 5));
}

TEST_F(CellQueriesTest, AHyperlinkAnswersForTheMergedAreaAndQuickDragForTheCell)
{
    document->getDefaultColumnSet()->setColumnCount(5);
    setCell(1, 1, {{kPropHyperLink, 1}, {kPropQuickDrag, 1}});
    // The rectangle covers columns 1 to 3 and rows 1 to 2, both ends included, so (2, 3) is its
    // last corner. The hyperlink of (1, 1) answers there as well, but quick drag is looked up for
    // the cell itself.
    document->mergeArea(MergeEntry(core::Rect{1, 1, 3, 2}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    EXPECT_TRUE(document->isHyperlink(1, 1));
    EXPECT_TRUE(document->isHyperlink(2, 3));
    EXPECT_FALSE(document->isHyperlink(0, 0));
    EXPECT_TRUE(document->isQuickDrag(1, 1));
    EXPECT_FALSE(document->isQuickDrag(2, 3));
}

TEST_F(CellQueriesTest, DetailsComeFromTheCellOrTheRowsMarkedCell)
{
    setCell(0, 0, {});
    // Two cells of the row are marked with details use 1, and the first from the left wins: the
    // positions without a value get the text of column 2, not that of column 3. A cell's own value
    // goes before both.
    setCell(0, 2, {{kPropDetailsUse, 1}}, u"row details");
    setCell(0, 3, {{kPropDetailsUse, 1}}, u"later");
    setCell(0, 4, {}, u"own");
    setCell(0, 5, {{kPropDetailsUse, 2}}, u"hidden");
    EXPECT_EQ(detailsOf(0, 0), u"row details");  // a cell without a value
    EXPECT_EQ(detailsOf(0, 1), u"row details");  // no cell at all
    EXPECT_EQ(detailsOf(0, 4), u"own");
    EXPECT_EQ(detailsOf(0, 5), u"<none>");        // details use 2 refuses even its own value
    EXPECT_EQ(detailsOf(1, 0), u"<none>");        // a row without cells
    // A null pointer asks only whether there are details; the value is not wanted.
    EXPECT_TRUE(document->getCellDetails(0, 0, nullptr));
}

TEST_F(CellQueriesTest, PositionsOutsideTheSheetAreAnsweredWithoutCells)
{
    // The extremes catch arithmetic on positions: INT32_MAX + 1 does not fit, and a negative
    // position must not be used as an index. The answers are those of a cell without a format:
    // protected, with no details, hyperlink or quick drag.
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}}) {
        EXPECT_FALSE(document->getCellDetails(row, column, nullptr));
        EXPECT_TRUE(document->isCellProtected(row, column));
        EXPECT_FALSE(document->isHyperlink(row, column));
        EXPECT_FALSE(document->isQuickDrag(row, column));
    }
}

}  // namespace
}  // namespace tabra
