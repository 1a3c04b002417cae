// What the document keeps for printing besides the page geometry: the Output setting, the parts
// of the page header and footer, the forced page breaks of the page flags, a page break after
// the last row or column, and what pagination takes from the print settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/ConnectionPoint.h"
#include "core/Exception.h"
#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/services/IOutputPermission.h"
#include "model/settings/PageBreak.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/undo/IChangeLog.h"

namespace tabra {
namespace {

// The platform's answer for documents that leave output to it.
class TestOutputPermission : public core::ObjectRoot, public IOutputPermission {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IOutputPermission>(this, iid); }
    bool isOutputAllowed() override { return allowed; }
    bool allowed = true;
};

// A document whose print area is a stand-in that the test sets and whose views record the rows
// they are refreshed from.
class PrintTestDocument : public SheetDocument {
public:
    void getPrintArea(AreaRef& out) override { out = printArea; }
    // Keeps each row in call order rather than a count, so the paper test can compare the whole
    // list with {0} and notice an extra refresh as well as a wrong row.
    void refreshViewsFromRow(int32_t row) override { refreshedFrom.push_back(row); }
    AreaRef printArea;
    std::vector<int32_t> refreshedFrom;
};

// Members are destroyed in reverse order of declaration, so the document goes first, then the
// permission object, and the process that both were made under goes last. Keep process declared
// before the other two.
class SheetDocumentPrintTest : public testing::Test {
protected:
    SheetDocumentPrintTest()
    {
        core::register_print_settings(process.process());
        ITabraDocument* main = nullptr;
        // The check is an EXPECT because the ASSERT macros return from the function, which
        // googletest does not support in a constructor. Creation hands back a raw interface
        // pointer, and adopt puts that reference under the ComPtr.
        EXPECT_EQ(core::create_plain<PrintTestDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        document = core::ComPtr<ITabraDocument>::adopt(main);
    }

    // Steps from the interface to SheetDocument and from there to the test class without a
    // run-time check. This holds only because the constructor creates a PrintTestDocument and
    // nothing replaces document afterwards.
    PrintTestDocument& tabra() { return static_cast<PrintTestDocument&>(static_cast<SheetDocument&>(*document)); }
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }
    void setSetting(int32_t index, core::Value value) { document->setPrintSetting(index, value); }
    // The platform answers allowed for mode 0.
    void registerPermission(bool allowed)
    {
        ASSERT_EQ(core::create_plain<TestOutputPermission>(IUnknown::iid, permissionObject.putVoid()), S_OK);
        static_cast<TestOutputPermission*>(core::query<IOutputPermission>(permissionObject).get())->allowed = allowed;
        ASSERT_TRUE(process.process().registerService(kOutputPermissionServiceId, permissionObject.get()));
    }
    // Reads the page flags of a row through its format: findRow gives a pointer to the row's
    // format index, and the flags sit under kPropWidth of that format. A row that is not found
    // leaves flags at 0, the same answer as a row whose flags were removed.
    uint32_t rowFlags(int32_t row)
    {
        int64_t* index = nullptr;
        uint32_t flags = 0;
        if (document->findRow(row, index)) document->getFormat(static_cast<uint64_t>(*index))->getProperty(kPropWidth, flags);
        return flags;
    }

    test::CurrentProcess process;
    core::ComPtr<IUnknown> permissionObject;
    core::ComPtr<ITabraDocument> document;
};

// ---- Output -------------------------------------------------------------------------------

TEST_F(SheetDocumentPrintTest, ANewDocumentLeavesOutputToAPlatformThatDoesNotRestrictIt)
{
    EXPECT_EQ(document->getOutputMode(), 0u);
    EXPECT_TRUE(document->isOutputEnabled());
}

struct OutputCase {
    const char* name;
    uint32_t mode;
    bool platformAllows;
    bool enabled;
};

class OutputModeTest : public SheetDocumentPrintTest, public testing::WithParamInterface<OutputCase> {};

TEST_P(OutputModeTest, ModeAndPlatformDecide)
{
    registerPermission(GetParam().platformAllows);
    document->setOutputMode(GetParam().mode);
    EXPECT_EQ(document->getOutputMode(), GetParam().mode);
    EXPECT_EQ(document->isOutputEnabled(), GetParam().enabled);
}

// Mode 0 passes the platform's answer on. Modes 1 and 2 are each paired with the opposite platform
// answer, so a document that still asked the platform would fail both cases. An unlisted mode is
// stored and reads back as given, but counts as a refusal.
INSTANTIATE_TEST_SUITE_P(Modes, OutputModeTest,
                         testing::Values(OutputCase{"AskPlatformAllowed", 0, true, true},
                                         OutputCase{"AskPlatformRefused", 0, false, false},
                                         OutputCase{"AllowedDespitePlatform", 1, false, true},
                                         OutputCase{"RefusedDespitePlatform", 2, true, false},
                                         OutputCase{"AnyOtherModeRefuses", 0xFFFFFFFFu, true, false}),
                         [](const testing::TestParamInfo<OutputCase>& p) { return std::string(p.param.name); });

class CountingListener : public core::ObjectRoot, public IChangeEventListener {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IChangeEventListener>(this, iid); }
    void changed() override { ++count; }
    int count = 0;
};

TEST_F(SheetDocumentPrintTest, SettingTheOutputModeMarksChangedAndTellsTheListeners)
{
    core::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(core::query<IConnectionPointContainer>(document)->FindConnectionPoint(IChangeEventListener::iid, point.put()),
              S_OK);
    core::ComPtr<IUnknown> listenerObject;
    ASSERT_EQ(core::create_plain<CountingListener>(IUnknown::iid, listenerObject.putVoid()), S_OK);
    auto* listener = static_cast<CountingListener*>(core::query<IChangeEventListener>(listenerObject).get());
    uint32_t cookie = 0;
    ASSERT_EQ(point->Advise(listenerObject.get(), &cookie), S_OK);
    resetChanges();
    document->setOutputMode(2);
    EXPECT_EQ(document->getChangeState(), 1u);
    EXPECT_EQ(listener->count, 1);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
}

// ---- Header and footer parts --------------------------------------------------------------

TEST_F(SheetDocumentPrintTest, PartIndexesOutsideTheThreePartsAreRefused)
{
    // Index 2 is the last valid part. The write through getHeaderPartAt shows up in getHeaderPart,
    // and the footer line compares addresses, so both accessors must give the same record and not
    // equal copies.
    document->getHeaderPartAt(2).setFormatIndex(7);
    EXPECT_EQ(document->getHeaderPart(2).getFormatIndex(), 7u);
    EXPECT_EQ(&document->getFooterPartAt(1), &document->getFooterPart(1));
    CellFormatRef cell(nullptr, nullptr);
    // 2^32 + 1 must not pass as part 1.
    for (uint64_t index : {uint64_t{3}, uint64_t{7}, (uint64_t{1} << 32) + 1, UINT64_MAX}) {
        // Cut to 32 bits, 2^32 + 1 would become 1, and UINT64_MAX would become -1 as a signed
        // number, which passes a bare check for less than 3. The full 64-bit index has to be
        // compared.
        EXPECT_THROW(document->getHeaderPartAt(index), core::IllegalArgumentException) << index;
        EXPECT_THROW(document->getFooterPartAt(index), core::IllegalArgumentException) << index;
        // Reset after the getters, so the 0 below speaks for the two setters: they refuse the
        // index before they mark the document changed.
        resetChanges();
        EXPECT_THROW(document->setHeaderPartFromCell(index, cell), core::IllegalArgumentException) << index;
        EXPECT_THROW(document->setFooterPartFromCell(index, cell), core::IllegalArgumentException) << index;
        EXPECT_EQ(document->getChangeState(), 0u) << index;
    }
}

TEST_F(SheetDocumentPrintTest, APartTakenFromACellHasItsContentAndItsWorkingFormat)
{
    ContentRecord content;
    content.setTextString(u"Page");
    content.setFormatIndex(99);  // the cell's own index does not count
    CellFormatRef cell(&content, nullptr);
    // The height lives only in the cell's working format, while the record still says index 99.
    // The document has to store the working format itself and write the resulting index into the
    // part.
    cell.format().setProperty(kPropHeight, 40);
    resetChanges();
    document->setFooterPartFromCell(1, cell);
    EXPECT_EQ(document->getChangeState(), 1u);
    const ContentRecord& part = document->getFooterPartAt(1);
    EXPECT_EQ(part.getTextString(), u"Page");
    uint32_t height = 0;
    EXPECT_TRUE(document->getFormat(part.getFormatIndex())->getProperty(kPropHeight, height));
    EXPECT_EQ(height, 40u);
    EXPECT_TRUE(document->getHeaderPartAt(1).getTextString().empty());
    EXPECT_TRUE(document->getFooterPartAt(0).getTextString().empty());
}

// ---- Forced page breaks -------------------------------------------------------------------

using BreakList = std::vector<std::tuple<int32_t, ColumnSet*>>;

// Makes two break lists comparable whatever order the document collected them in: by position,
// then by column set pointer. The tuples hold plain pointers, so the column sets must be kept
// alive elsewhere while the result is used.
BreakList sorted(const PageBreakList& breaks)
{
    BreakList out;
    for (const PageBreak& b : breaks) out.emplace_back(b.position, b.columnSet.get());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(SheetDocumentPrintTest, RowPageFlagsGiveBreaksBeforeAPageTopAndAfterAPageBottom)
{
    // Row 6 gets its own column set so that the two breaks differ: the break after row 5 stands at
    // position 6 and must carry the set of row 6, not that of the flagged row.
    core::ComPtr<ColumnSet> own = ColumnSet::create();
    document->setColumnSetOfRow(6, own);
    // Row 0 is flagged too, yet yields no break, as nothing comes before it. Row 5 is both a page
    // top, giving position 5, and a page bottom, giving 5 + 1 = 6.
    for (int32_t row : {0, 5}) document->setPageTop(AreaRef(row, row, nullptr), true);
    document->setPageBottom(AreaRef(5, 5, nullptr), true);
    document->setStayWithNext(AreaRef(2, 2, nullptr), true);
    CellFormat sized;  // a row format without page flags
    sized.setProperty(kPropHeight, 40);
    document->setRowFormat(8, sized);
    // The list starts with an entry of its own, which must be gone afterwards: the call replaces
    // the contents instead of adding to them.
    PageBreakList breaks{{1, nullptr}};
    document->getPageBreakPositions(false, breaks);
    ColumnSet* defaults = document->getDefaultColumnSet().get();
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[0].position, 5);
    EXPECT_EQ(breaks[0].columnSet.get(), defaults);
    EXPECT_EQ(breaks[1].position, 6);
    EXPECT_EQ(breaks[1].columnSet.get(), own.get());
}

TEST_F(SheetDocumentPrintTest, ColumnPageFlagsGiveBreaksInTheirColumnSets)
{
    core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->setColumnSetOfRow(1, other);
    ColumnSet* defaults = document->getDefaultColumnSet().get();
    document->setPageTop(AreaRef::makeColumns(0, 0, defaults), true);
    document->setPageTop(AreaRef::makeColumns(3, 3, defaults), true);
    document->setPageBottom(AreaRef::makeColumns(3, 3, defaults), true);
    // The flags give 3 and 3 + 1 = 4 in the default set, and 2 + 1 = 3 in the other. Position 3
    // thus occurs twice and both entries must stay, since they belong to different column sets.
    // The page top of column 0 and the stay-with-next flag give nothing.
    document->setPageBottom(AreaRef::makeColumns(2, 2, other), true);
    document->setStayWithNext(AreaRef::makeColumns(1, 1, other), true);
    PageBreakList breaks;
    document->getPageBreakPositions(true, breaks);
    EXPECT_EQ(sorted(breaks), sorted({{3, defaults}, {4, defaults}, {3, other}}));
    // The rows have no flags.
    document->getPageBreakPositions(false, breaks);
    EXPECT_TRUE(breaks.empty());
}

TEST_F(SheetDocumentPrintTest, APageBreakAfterTheLastRowOrColumnIsAPageBottom)
{
    ColumnSet* defaults = document->getDefaultColumnSet().get();
    resetChanges();
    // A count of 0 has no last row to flag, so the call changes nothing and adds no row.
    tabra().putPageBreakAfter(false, 0, defaults);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_TRUE(document->getRowMap().empty());

    // The argument is a count: after 12 rows the break is the page bottom of row 11, and after 3
    // columns that of column 2.
    tabra().putPageBreakAfter(false, 12, defaults);
    EXPECT_EQ(rowFlags(11), kPageBottom);
    EXPECT_EQ(document->getPageBottom(AreaRef(11, 11, nullptr)), 1u);
    tabra().putPageBreakAfter(true, 3, defaults);
    EXPECT_EQ(document->getPageBottom(AreaRef::makeColumns(2, 2, defaults)), 1u);

    tabra().removePageBreakAfterRow(12, defaults);
    EXPECT_EQ(rowFlags(11), 0u);
    resetChanges();
    // Removing differs from putting here: with a count of 0 it still marks the document changed.
    tabra().removePageBreakAfterRow(0, defaults);
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(SheetDocumentPrintTest, APageBreakAfterAHugeCountIsRefusedBeforeAnyChange)
{
    resetChanges();
    // 0x80000000 is 2^31, the first count that a signed 32-bit number cannot hold. It is refused
    // although its last index, 0x7FFFFFFF, would just fit, so the limit applies to the count and
    // not to the index.
    EXPECT_THROW(tabra().putPageBreakAfter(false, UINT32_MAX, nullptr), core::IllegalArgumentException);
    EXPECT_THROW(tabra().putPageBreakAfter(true, 0x80000000u, nullptr), core::IllegalArgumentException);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_TRUE(document->getRowMap().empty());
}

TEST_F(SheetDocumentPrintTest, APageBreakAfterARowIsRecordedBeforeItIsPut)
{
    // The change log has to take the old state of the row before the flag is put. Recorded
    // afterwards, it would hold the flag itself, and undo would bring the flag back instead of 0.
    core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    bool recorded = true;
    try {
        tabra().putPageBreakAfter(false, 4, nullptr);
    } catch (const TabraException&) {
        // A change log without records of whole rows refuses before anything changed.
        recorded = false;
    }
    step->endRecording();
    if (!recorded) {
        EXPECT_TRUE(document->getRowMap().empty());
        return;
    }
    EXPECT_EQ(rowFlags(3), kPageBottom);
    document->undo(nullptr);
    EXPECT_EQ(rowFlags(3), 0u);
}

// ---- Pagination parameters ----------------------------------------------------------------

TEST_F(SheetDocumentPrintTest, ANewDocumentPaginatesTheWholeDocumentOnePageASheetWithTenMillimetreMargins)
{
    PrintLayoutParams params;
    params.perPage = 0;
    params.printArea = {1, 2, 3, 4};
    document->getPrintLayoutParams(params);
    EXPECT_EQ(params.fitToPage, 0);
    EXPECT_EQ(params.perPage, 1);
    EXPECT_EQ(params.printArea, core::kEmptyRect);
    EXPECT_EQ(params.margins, (PageMarginsMm{10, 10, 10, 10}));
}

struct LayoutSettingsCase {
    const char* name;
    int32_t index;
    core::Value value;
    int32_t callerFit;
    int32_t fitToPage;
    int32_t perPage;
};

class LayoutSettingsTest : public SheetDocumentPrintTest, public testing::WithParamInterface<LayoutSettingsCase> {};

TEST_P(LayoutSettingsTest, FitAndPagesPerSheetFollowNumbers)
{
    setSetting(GetParam().index, GetParam().value);
    PrintLayoutParams params;
    params.fitToPage = GetParam().callerFit;
    document->getPrintLayoutParams(params);
    EXPECT_EQ(params.fitToPage, GetParam().fitToPage);
    EXPECT_EQ(params.perPage, GetParam().perPage);
}

// Only numbers count: the string 4 leaves one page per sheet, and the boolean true does not switch
// fitting on. A fit setting of 0 does not clear the caller's 1; it leaves the field as it was.
INSTANTIATE_TEST_SUITE_P(
    Settings, LayoutSettingsTest,
    testing::Values(LayoutSettingsCase{"PerPageNumber", kPrintPerPage, core::Value(core::Numeric(4)), 0, 0, 4},
                    LayoutSettingsCase{"PerPageString", kPrintPerPage, core::Value(u"4"), 0, 0, 1},
                    LayoutSettingsCase{"FitNumber", kPrintFitToPage, core::Value(core::Numeric(1)), 0, 1, 1},
                    LayoutSettingsCase{"FitZeroKeepsTheCallers", kPrintFitToPage, core::Value(core::Numeric(0)), 1, 1, 1},
                    LayoutSettingsCase{"FitBooleanIsNoNumber", kPrintFitToPage, core::Value(true), 0, 0, 1}),
    [](const testing::TestParamInfo<LayoutSettingsCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentPrintTest, MarginsThatAreNoNumbersCountAsATenthOfAMillimetre)
{
    // Margins are stored in hundredths of a millimetre, so 250 gives 2.5 and 1234.5 gives 12.345.
    // Text and an empty value give 0.1, and not the 10 that a new document has. The expected list
    // runs left, top, right, bottom.
    setSetting(kPrintLeftMargin, core::Value(core::Numeric(250)));
    setSetting(kPrintTopMargin, core::Value(u"wide"));
    setSetting(kPrintRightMargin, core::Value(core::Numeric::fromDouble(1234.5)));
    setSetting(kPrintBottomMargin, core::Value());
    PrintLayoutParams params;
    document->getPrintLayoutParams(params);
    EXPECT_EQ(params.margins, (PageMarginsMm{2.5, 0.1, 12.345, 0.1}));
}

TEST_F(SheetDocumentPrintTest, ThePrintAreaIsAHalfOpenRectangle)
{
    ColumnSet* defaults = document->getDefaultColumnSet().get();
    defaults->setColumnCount(6);
    document->setUsedRowCount(20);
    AreaRef& area = tabra().printArea;
    PrintLayoutParams params;
    // Rows 2 to 5 and columns 1 to 3 are inclusive in the area. The rectangle takes left and top
    // as they are and sets right and bottom one further: 3 + 1 = 4 and 5 + 1 = 6.
    area = AreaRef::makeRect(2, 1, 5, 3, defaults);
    document->getPrintLayoutParams(params);
    EXPECT_EQ(params.printArea, (core::Rect{1, 2, 4, 6}));
    // An area of whole rows 4 to 9 gives top 4 and bottom 10, while left and right stay 0 and do
    // not widen to the document's 6 columns.
    area = AreaRef(4, 9, defaults);
    document->getPrintLayoutParams(params);
    EXPECT_EQ(params.printArea, (core::Rect{0, 4, 0, 10}));
}

// ---- Paper ----------------------------------------------------------------------------------

struct PaperCase {
    const char* name;
    core::Value paper;
    core::Value width;  // settings 16 and 17, millimetres
    core::Value height;
    int32_t code;       // expected; sizes in tenths of a millimetre
    int32_t tenthsWide;
    int32_t tenthsHigh;
};

class PaperSizeTest : public SheetDocumentPrintTest, public testing::WithParamInterface<PaperCase> {};

TEST_P(PaperSizeTest, CodesNamesAndCustomSizes)
{
    const PaperCase& c = GetParam();
    // The width and height settings count only for custom paper, which is code 0 or an unknown
    // name: code 1 keeps its own 2159 by 2794 although both settings say 5. A code that is not
    // known is kept, with the default size.
    setSetting(kPrintPaper, c.paper);
    setSetting(kPrintPageWidth, c.width);
    // Millimetres become tenths by cutting off the rest: 150.55 gives 1505.5 and then 1505.
    setSetting(kPrintPageHeight, c.height);
    // 77 marks an output that was not written. The empty paper name depends on it: the code
    // becomes -1, while width and height keep 77.
    int32_t code = 77;
    int32_t width = 77;
    int32_t height = 77;
    document->getPaperSize(code, width, height);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(width, c.tenthsWide);
    EXPECT_EQ(height, c.tenthsHigh);
}

const core::Value kNone;
core::Value number(double value) { return core::Value(core::Numeric::fromDouble(value)); }

// A4 is 210 x 297 mm and the default paper, Letter 8.5 x 11 in.
INSTANTIATE_TEST_SUITE_P(
    Papers, PaperSizeTest,
    testing::Values(PaperCase{"NoPaperIsTheDefault", kNone, kNone, kNone, -1, 2100, 2970},
                    PaperCase{"Code", number(1), number(5), number(5), 1, 2159, 2794},
                    PaperCase{"UnknownCodeHasTheDefaultSize", number(12345), kNone, kNone, 12345, 2100, 2970},
                    PaperCase{"CustomCode", number(0), number(150.55), number(200.1), 0, 1505, 2001},
                    PaperCase{"CustomCodeWithoutNumbers", number(0), core::Value(u"wide"), kNone, 0, 0, 0},
                    PaperCase{"Name", core::Value(u"a4"), kNone, kNone, 9, 2100, 2970},
                    PaperCase{"UnknownNameIsCustom", core::Value(u"Poster"), number(100), number(150), 0, 1000, 1500},
                    PaperCase{"EmptyNameNamesNoSize", core::Value(u""), number(100), number(150), -1, 77, 77}),
    [](const testing::TestParamInfo<PaperCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentPrintTest, APaperSizeBeyondThirtyTwoBitsIsRefused)
{
    setSetting(kPrintPaper, number(0));
    // 1e12 mm are 1e13 tenths, far above the 2147483647 that fits an int32_t. The outputs still
    // hold 77 afterwards, so the size is checked before the code is written.
    setSetting(kPrintPageWidth, number(1e12));
    int32_t code = 77;
    int32_t width = 77;
    int32_t height = 77;
    EXPECT_THROW(document->getPaperSize(code, width, height), core::IllegalArgumentException);
    EXPECT_EQ(code, 77);
    EXPECT_EQ(width, 77);
    setSetting(kPrintPaper, number(1e20));
    EXPECT_THROW(document->getPaperSize(code, width, height), core::IllegalArgumentException);
}

TEST_F(SheetDocumentPrintTest, SettingThePaperStoresItsCodeAndItsCustomSizeInMillimetres)
{
    document->setPageExtentInvalid(false);
    resetChanges();
    document->setPaperSize(0, 1505, 2001);
    EXPECT_EQ(tabra().refreshedFrom, std::vector<int32_t>{0});
    EXPECT_TRUE(document->isPageExtentInvalid());
    EXPECT_EQ(document->getChangeState(), 1u);
    core::Value stored;
    EXPECT_TRUE(document->getPrintSetting(stored, kPrintPaper).equals(number(0)));
    // The arguments are tenths and the settings millimetres: 1505 is stored as 150.5 and read back
    // by getPaperSize as 1505.
    EXPECT_TRUE(document->getPrintSetting(stored, kPrintPageWidth).equals(number(150.5)));
    EXPECT_TRUE(document->getPrintSetting(stored, kPrintPageHeight).equals(number(200.1)));
    int32_t code = 77;
    int32_t width = 0;
    int32_t height = 0;
    document->getPaperSize(code, width, height);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(width, 1505);
    EXPECT_EQ(height, 2001);

    document->setPaperSize(8, 0, 0);
    document->getPaperSize(code, width, height);
    EXPECT_EQ(code, 8);
    EXPECT_EQ(width, 2970);  // A3
    EXPECT_EQ(height, 4200);
}

TEST_F(SheetDocumentPrintTest, ThePageSizeInDeviceUnitsIsThatOfThePaper)
{
    ZoomScale metrics;
    metrics.horizontalResolution = metrics.verticalResolution = 600;
    metrics.updateEffectiveScale();
    PageSize size;
    document->getPageSizeInDeviceUnits(metrics, size);  // A4: 4960.63 and 7015.75
    EXPECT_EQ(size, (PageSize{4961, 7016, {0, 0, 4961, 7016}}));
    document->setPaperSize(0, 1270, 254);  // 127 mm (5 in) by 25.4 mm (1 in)
    document->getPageSizeInDeviceUnits(metrics, size);
    EXPECT_EQ(size, (PageSize{3000, 600, {0, 0, 3000, 600}}));
    // Orientation 2 swaps the sides, so 3000 by 600 becomes 600 by 3000, in the size and in its
    // rectangle alike.
    setSetting(kPrintPageOrientation, number(2));
    document->getPageSizeInDeviceUnits(metrics, size);
    EXPECT_EQ(size, (PageSize{600, 3000, {0, 0, 600, 3000}}));
}

}  // namespace
}  // namespace tabra
