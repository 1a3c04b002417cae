// The page geometry in millimetres: margins and header and footer sizes as the print settings
// keep them (hundredths of a millimetre), the effective margins with the printer's border from
// the view, the fit checks, and the page size in device units for the document's orientation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/PrintSettings.h"
#include "core/Settings.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/common/TabraException.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/undo/IChangeLog.h"

namespace tabra {
namespace {

// Sets page margins and header and footer sizes on a document and checks what is stored, what
// takes effect and what is judged printable. The constructor registers the print settings class
// before it creates the document, so the order of those two steps matters. Most tests use that
// document, which has no view and assumes a printer's border of 5 mm; others make a second one in
// the same process whose view reports its own border. Sizes go in as millimetres, are kept as
// hundredths, and come back raised to the border or the measured text height where that applies.
class SheetDocumentPageMarginsTest : public testing::Test {
protected:
    SheetDocumentPageMarginsTest()
    {
        core::register_print_settings(process.process());
        document = test::newDocument();
    }

    // A document whose view reports the printer's smallest margins.
    core::ComPtr<ITabraDocument> viewedDocument(const PageMarginsMm& minimums)
    {
        // The view class has to be registered before the document is made: the check on `last`
        // expects that making the document also made a view.
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
        core::ComPtr<ITabraDocument> viewed = test::newDocument();
        EXPECT_NE(test::RecordingAttachedView::last, nullptr);
        // The minimums arrive after the document exists, so the results depend on the view being
        // asked during the calculation. The check above does not stop the helper, hence the test
        // for null.
        if (test::RecordingAttachedView::last) test::RecordingAttachedView::last->minimumMargins = minimums;
        return viewed;
    }
    core::Value setting(int32_t index)
    {
        core::Value out;
        return document->getPrintSetting(out, index);
    }
    // The header (which 0) or footer shown (a height that is not negative in its left part's
    // format) or not, with a text in its centre part.
    void setHeaderFooter(int32_t which, int32_t height, const char16_t* centreText)
    {
        CellFormat format;
        // A height of -1 is stored as the unsigned value 4294967295, which has the same bits and
        // stands for "not shown"; 0 already counts as shown.
        format.setProperty(kPropHeight, static_cast<uint32_t>(height));
        ContentRecord left;
        // The format must be added to the document first, since the part refers to it only by the
        // index that addFormat returns.
        left.setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        ContentRecord centre;
        centre.setTextString(centreText);
        if (which == kPageHeader) {
            document->setHeaderPart(left, 0);
            document->setHeaderPart(centre, 1);
        } else {
            document->setFooterPart(left, 0);
            document->setFooterPart(centre, 1);
        }
    }

    // Declared before the document so that it is destroyed after it; the document is released
    // while its process still exists.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(SheetDocumentPageMarginsTest, ANewDocumentHasPrintableTenMillimetreMargins)
{
    for (int32_t side = 0; side < 4; ++side) EXPECT_EQ(document->getEffectiveMarginFromSettings(side), 10.0) << side;
    for (int32_t which : {0, 1}) {
        // The configured size is 10 mm, but nothing is shown yet, so the height needed by the
        // content is 0 and a size passed in comes back unchanged.
        EXPECT_EQ(document->calculateHeaderFooterHeight(which), 0.0);
        EXPECT_EQ(document->getEffectiveHeaderFooterSizeFromSettings(which), 10.0);
        EXPECT_EQ(document->getEffectiveHeaderFooterSize(which, 7.5), 7.5);
    }
    EXPECT_TRUE(document->areMarginsPrintable());
}

// One setter call with the print setting it must reach: 12.34 mm for side 0, for example, must
// appear in kPrintTopMargin as 1234.
struct SetterCase {
    const char* name;
    bool headerFooter;  // setHeaderFooterSizeMm, else setMarginMm
    int32_t which;      // side, or header 0 / footer
    double millimetres;
    int32_t setting;
    double stored;  // hundredths of a millimetre
};

// The parameter comes from WithParamInterface rather than TestWithParam, because the fixture
// already derives from testing::Test and a second such base would be ambiguous.
class PageSettingSetterTest : public SheetDocumentPageMarginsTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(PageSettingSetterTest, StoresHundredthsOfTheMillimetresAndReadsThemBack)
{
    const SetterCase& c = GetParam();
    // Resetting here keeps the document's creation out of the change state read below.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    if (c.headerFooter)
        document->setHeaderFooterSizeMm(c.which, c.millimetres);
    else
        document->setMarginMm(c.which, c.millimetres);
    const core::Value stored = setting(c.setting);
    ASSERT_TRUE(stored.isNumber());
    EXPECT_DOUBLE_EQ(stored.getNumeric().toDouble(), c.stored);
    EXPECT_EQ(document->getChangeState(), 1u);
    const double configured =
        c.headerFooter ? document->getEffectiveHeaderFooterSizeFromSettings(c.which) : document->getEffectiveMarginFromSettings(c.which);
    // A margin is read back no smaller than the 5 mm border: the left margin of 2.5 is stored as
    // 250 but takes effect as 5. A header or footer size has no such floor, and without shown
    // content 3 mm stays 3.
    EXPECT_DOUBLE_EQ(configured, std::max(c.millimetres, c.headerFooter ? 0.0 : 5.0));
}

// The fallbacks differ: a side outside 0 to 3 is stored as the top margin, while a header or
// footer number other than 0 means the footer.
INSTANTIATE_TEST_SUITE_P(
    Setters, PageSettingSetterTest,
    testing::Values(SetterCase{"TopMargin", false, 0, 12.34, kPrintTopMargin, 1234},
                    SetterCase{"RightMargin", false, 1, 20, kPrintRightMargin, 2000},
                    SetterCase{"BottomMargin", false, 2, 7.5, kPrintBottomMargin, 750},
                    SetterCase{"LeftMargin", false, 3, 2.5, kPrintLeftMargin, 250},
                    SetterCase{"OtherSideIsTheTop", false, 4, 30, kPrintTopMargin, 3000},
                    SetterCase{"NegativeSideIsTheTop", false, -1, 30, kPrintTopMargin, 3000},
                    SetterCase{"HeaderSize", true, 0, 7.25, kPrintHeaderSize, 725},
                    SetterCase{"FooterSize", true, 1, 12, kPrintFooterSize, 1200},
                    SetterCase{"AnyOtherIsTheFooter", true, 5, 3, kPrintFooterSize, 300}),
    [](const testing::TestParamInfo<SetterCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentPageMarginsTest, ALeftMarginInsideThePrintersBorderIsNotPrintable)
{
    document->setMarginMm(kPageSideLeft, 2.5);
    // The effective value hides the problem by rising to 5, so areMarginsPrintable has to judge
    // the configured 2.5 instead. Exactly 5 is accepted below.
    EXPECT_EQ(document->getEffectiveMarginFromSettings(kPageSideLeft), 5.0);
    EXPECT_FALSE(document->areMarginsPrintable());
    document->setMarginMm(kPageSideLeft, 5);
    EXPECT_TRUE(document->areMarginsPrintable());
    document->setMarginMm(kPageSideTop, 4.9);  // no room for the printer's border above the header
    EXPECT_FALSE(document->areMarginsPrintable());
}

TEST_F(SheetDocumentPageMarginsTest, SettingsThatAreNoNumbersReadAsNoMargin)
{
    document->setPrintSetting(kPrintTopMargin, core::Value(u"wide"));
    document->setPrintSetting(kPrintHeaderSize, core::Value());
    // Text and an empty value both count as 0. The margin is then raised to the 5 mm border, the
    // header size stays 0, and the printable check still fails because it sees the 0.
    EXPECT_EQ(document->getEffectiveMarginFromSettings(kPageSideTop), 5.0);
    EXPECT_EQ(document->getEffectiveHeaderFooterSizeFromSettings(kPageHeader), 0.0);
    EXPECT_FALSE(document->areMarginsPrintable());
}

TEST_F(SheetDocumentPageMarginsTest, AMarginThatIsNoNumberIsRefusedBeforeAnythingIsRecorded)
{
    // Recording is open while the bad values are passed, so the setters are exercised in the state
    // where a change would be logged.
    core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_ANY_THROW(document->setMarginMm(kPageSideTop, bad));
        // Negating the value adds negative infinity to the refused inputs; NaN stays NaN.
        EXPECT_ANY_THROW(document->setHeaderFooterSizeMm(kPageHeader, -bad));
    }
    step->endRecording();
    // 1000 is the 10 mm a new document starts with, so neither refused call has written its
    // setting.
    EXPECT_TRUE(setting(kPrintTopMargin).equals(core::Value(core::Numeric(1000))));
    EXPECT_TRUE(setting(kPrintHeaderSize).equals(core::Value(core::Numeric(1000))));
}

TEST_F(SheetDocumentPageMarginsTest, MarginAndSizeChangesAreUndone)
{
    core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    document->setMarginMm(kPageSideRight, 25);
    document->setHeaderFooterSizeMm(kPageFooter, 3);
    step->endRecording();
    // Both changes were made between begin and endRecording and form one step, so a single undo
    // restores the margin and the footer size together.
    document->undo(nullptr);
    EXPECT_TRUE(setting(kPrintRightMargin).equals(core::Value(core::Numeric(1000))));
    EXPECT_TRUE(setting(kPrintFooterSize).equals(core::Value(core::Numeric(1000))));
}

// The configured margin is handed to the calculation directly and is not stored in the document.
struct EffectiveMarginCase {
    int32_t side;
    double configured;
    double effective;
};

TEST_F(SheetDocumentPageMarginsTest, EffectiveMarginsLeaveThePrintersBorderFromTheView)
{
    core::ComPtr<ITabraDocument> viewed = viewedDocument({.left = 3.2, .top = 4.4, .right = 6.1, .bottom = 2.5});
    // Above and below, whole millimetres; at the sides, the border as it is.
    const EffectiveMarginCase cases[] = {{kPageSideTop, 1, 5},      {kPageSideRight, 1, 6.1}, {kPageSideBottom, 1, 3},
                                         {kPageSideLeft, 1, 3.2},   {kPageSideTop, 20, 20},   {kPageSideLeft, 3.3, 3.3},
                                         {7, 1, 1},                 {-2, 0.5, 0.5}};
    // The top border of 4.4 becomes 5 and the bottom one of 2.5 becomes 3, so fractions are
    // rounded up, while 6.1 and 3.2 at the sides stay exact. A margin already beyond the border is
    // kept, and the unknown sides 7 and -2 return the configured value without any border.
    for (const EffectiveMarginCase& c : cases)
        EXPECT_DOUBLE_EQ(viewed->getEffectiveMargin(c.side, c.configured), c.effective) << c.side << " " << c.configured;
    EXPECT_DOUBLE_EQ(viewed->getEffectiveMarginFromSettings(kPageSideRight), 10);
}

// The six sizes are plain doubles in the argument order of checkHeaderFooterFit, header and top
// before footer and bottom, so a swapped pair would still compile.
struct FitCase {
    const char* name;
    double headerSize, topMargin, footerSize, bottomMargin, leftMargin, rightMargin;
    bool fits;
};

class FitCheckTest : public SheetDocumentPageMarginsTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitCheckTest, EachMarginLeavesThePrintersBorder)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(document->checkHeaderFooterFit(c.headerSize, c.topMargin, c.footerSize, c.bottomMargin, c.leftMargin,
                                             c.rightMargin),
              c.fits);
    core::ComPtr<ITabraDocument> viewed = viewedDocument({.left = 2, .top = 2, .right = 2, .bottom = 2});
    // The view's border is smaller than the 5 mm assumed without one.
    EXPECT_TRUE(viewed->checkHeaderFooterFit(c.headerSize, c.topMargin, c.footerSize, c.bottomMargin, c.leftMargin,
                                             c.rightMargin));
}

// The limit itself is allowed, as 5 mm fits. The refused cases each take just one margin below it,
// so a side left out of the check would show.
INSTANTIATE_TEST_SUITE_P(Cases, FitCheckTest,
                         testing::Values(FitCase{"AllAtTheBorder", 0, 5, 0, 5, 5, 5, true},
                                         FitCase{"TopInsideTheBorder", 0, 4.9, 0, 5, 5, 5, false},
                                         FitCase{"BottomInsideTheBorder", 0, 5, 0, 4.9, 5, 5, false},
                                         FitCase{"LeftInsideTheBorder", 0, 5, 0, 5, 4.99, 5, false},
                                         FitCase{"RightInsideTheBorder", 0, 5, 0, 5, 5, 2.5, false},
                                         FitCase{"Wide", 10, 30, 10, 30, 30, 30, true}),
                         [](const testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

TEST_F(SheetDocumentPageMarginsTest, AHeaderThatIsNotShownNeedsNoHeight)
{
    // The centre text is set although the header is hidden. Measuring it would throw here, so the
    // height of 0 also shows that hidden text is skipped.
    setHeaderFooter(kPageHeader, -1, u"Report");
    EXPECT_EQ(document->calculateHeaderFooterHeight(kPageHeader), 0.0);
    EXPECT_TRUE(document->areMarginsPrintable());
    // Shown without texts it needs no height either.
    setHeaderFooter(kPageFooter, 0, u"");
    EXPECT_EQ(document->calculateHeaderFooterHeight(kPageFooter), 0.0);
    EXPECT_EQ(document->getEffectiveMarginFromSettings(kPageSideBottom), 10.0);
}

TEST_F(SheetDocumentPageMarginsTest, AShownTextCannotBeMeasuredWithoutALayouter)
{
    // The model alone has no layouter class and no graphics to measure with.
    setHeaderFooter(kPageFooter, 0, u"Page");
    EXPECT_THROW(document->calculateHeaderFooterHeight(kPageFooter), TabraException);
    // The printable check needs the footer's height too, so the failure to measure passes through
    // it instead of being turned into false. The header is calculated separately and still gives
    // 0.
    EXPECT_THROW(document->areMarginsPrintable(), TabraException);
    EXPECT_EQ(document->calculateHeaderFooterHeight(kPageHeader), 0.0);
}

// The orientation is a general value rather than a number, so that an unset setting and a string
// can be tried as well.
struct OrientationCase {
    const char* name;
    core::Value orientation;
    bool landscape;
};

class PageOrientationTest : public SheetDocumentPageMarginsTest, public testing::WithParamInterface<OrientationCase> {};

TEST_P(PageOrientationTest, OnlyANumberOtherThanPortraitTurnsThePage)
{
    core::register_core_services(process.process());
    const int32_t savedVersion = core::settings().compatibilityVersion();
    // The compatibility version is a shared setting. It is fixed for the calculation and put back
    // before the checks, so other tests find the earlier value.
    core::settings().setCompatibilityVersion(80316);
    document->setPrintSetting(kPrintPageOrientation, GetParam().orientation);
    ZoomScale metrics;
    metrics.horizontalResolution = metrics.verticalResolution = 96;
    metrics.zoom = 300;
    // The effective scale is derived from the fields above and must be updated after they are set.
    metrics.updateEffectiveScale();
    PageSize size;
    // At 96 units per inch, 210 mm is 793.7 and 297 mm is 1122.5, rounded to 794 and 1123. The
    // zoom of 300 must not enter the result, which would otherwise be about three times as large.
    document->computePageSizeInDeviceUnits(metrics, 210, 297, size);
    core::settings().setCompatibilityVersion(savedVersion);
    const PageSize portrait{794, 1123, {0, 0, 794, 1123}};
    const PageSize landscape{1123, 794, {0, 0, 1123, 794}};
    EXPECT_EQ(size, GetParam().landscape ? landscape : portrait);
    // The caller's metrics must come back with their zoom and scale intact, even though the page
    // size ignores them.
    EXPECT_EQ(metrics.zoom, 300);
    EXPECT_EQ(metrics.effectiveScale, 300);
}

// Only the number 1 and values that are not numbers keep the page upright. 0 turns it just as 2
// does, and the string "2" is not converted to a number.
INSTANTIATE_TEST_SUITE_P(Orientations, PageOrientationTest,
                         testing::Values(OrientationCase{"Unset", core::Value(), false},
                                         OrientationCase{"Portrait", core::Value(core::Numeric(1)), false},
                                         OrientationCase{"Landscape", core::Value(core::Numeric(2)), true},
                                         OrientationCase{"AnyOtherNumber", core::Value(core::Numeric(0)), true},
                                         OrientationCase{"AString", core::Value(u"2"), false}),
                         [](const testing::TestParamInfo<OrientationCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tabra
