// The Word section record: its values when made, the names it gives media files and table
// styles, the table scale, and copies that share the counted references and copy the tables.
#include "export/docx/WordSectionRecord.h"

#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// Two calls with the same number give separate objects that the record treats as one picture, so a
// test can ask for a name again without keeping the first object.
core::Y4Picture library(int32_t number) { return core::Y4Picture::fromId(core::CompositeID(number)); }

TEST(WordSectionRecordTest, ANewRecordHoldsNothingAndScalesTablesByOne)
{
    const WordSectionRecord record;
    EXPECT_FALSE(record.document);
    EXPECT_FALSE(record.xmlWriter);
    EXPECT_FALSE(record.layouter);
    EXPECT_FALSE(record.drawingPainter);
    EXPECT_EQ(record.metrics, nullptr);
    EXPECT_EQ(record.tableNumber, 0);
    EXPECT_EQ(record.imageCount, 0);
    EXPECT_TRUE(record.mediaNames.empty());
    EXPECT_TRUE(record.paragraphStyles.empty());
    EXPECT_TRUE(record.headerFooterStyles.empty());
    EXPECT_TRUE(record.wordFolder.empty());
    // This default leaves the section number out of media names until a caller clears it.
    EXPECT_TRUE(record.singleDocument);
    // One is the neutral factor: a table written before any width has been fitted keeps its own
    // size.
    EXPECT_EQ(record.tableScale, 1.0f);
    EXPECT_TRUE(record.currentRun.text.empty());
    EXPECT_TRUE(record.currentRun.picture.isEmpty());
    EXPECT_EQ(record.currentRun.font, core::Font());
    EXPECT_FALSE(record.currentRun.image);
    EXPECT_FALSE(record.currentRun.pictureSource);
}

TEST(WordSectionRecordTest, MediaNamesAreNumberedPerDistinctPictureAndCarryTheSectionWhenThereAreSeveral)
{
    struct Case {
        bool single;
        const char16_t* first;
        const char16_t* second;
    };
    // Both cases run with section 3, so only the flag decides whether the "_3" suffix appears
    // before the extension.
    const Case cases[] = {{true, u"image000.png", u"image001.png"}, {false, u"image000_3.png", u"image001_3.png"}};
    for (const Case& c : cases) {
        WordSectionRecord record;
        record.singleDocument = c.single;
        record.sectionNumber = 3;
        EXPECT_EQ(record.mediaName(library(7)), c.first);
        EXPECT_EQ(record.mediaName(library(8)), c.second);
        // An equal picture gets the name it was given and takes no number.
        EXPECT_EQ(record.mediaName(library(7)), c.first);
        // Three requests for two distinct pictures leave the counter at 2, which is also the
        // number the next new picture would take.
        EXPECT_EQ(record.imageCount, 2);
        EXPECT_EQ(record.mediaNames.size(), 2u);
    }
}

TEST(WordSectionRecordTest, TablesAreNamedInTurnAndScaledToTheAvailableWidth)
{
    WordSectionRecord record;
    EXPECT_EQ(record.nextTableStyleName(), u"TableStyle0");
    EXPECT_EQ(record.nextTableStyleName(), u"TableStyle1");
    // A name takes the counter's value before it is raised, so after TableStyle0 and TableStyle1
    // it stands at 2.
    EXPECT_EQ(record.tableNumber, 2);
    // A table 400 wide in a space of 100 is scaled by 100 / 400 = 0.25.
    record.fitTableWidth(400.0f, 100.0f);
    EXPECT_FLOAT_EQ(record.tableScale, 0.25f);
    // A table narrower than the space is not enlarged: 100 / 50 would be 2, but the scale stops at
    // 1. It also replaces the 0.25 left by the call before, so scales do not build up from table
    // to table.
    record.fitTableWidth(50.0f, 100.0f);
    EXPECT_EQ(record.tableScale, 1.0f);
}

TEST(WordSectionRecordTest, ParagraphStylesAreNumberedPerDistinctFormatInTheOrderMetWithTheSectionInTheirIds)
{
    WordSectionRecord record;
    // The flag for a single document keeps its default of true here, yet the ids below still end
    // in "_2": unlike media names, paragraph style ids carry the section in either case.
    record.sectionNumber = 2;
    CellFormat centred;
    centred.setProperty(kPropHorizontalAlignment, 6);
    CellFormat wrapped;
    wrapped.setProperty(kPropTextPlacement, 3);
    // This shares one property with each of the other two formats but equals neither, so it must
    // get a third style.
    CellFormat both = centred;
    both.setProperty(kPropTextPlacement, 3);
    EXPECT_EQ(record.paragraphStyleId(wrapped), u"KelvoStyle0_2");
    EXPECT_EQ(record.paragraphStyleId(centred), u"KelvoStyle1_2");
    EXPECT_EQ(record.paragraphStyleId(wrapped), u"KelvoStyle0_2");
    EXPECT_EQ(record.paragraphStyleId(both), u"KelvoStyle2_2");
    EXPECT_EQ(record.paragraphStyles.size(), 3u);
    // Given a number instead of a format, the call builds the id straight from it; 1 yields the id
    // that the centred format received above.
    EXPECT_EQ(record.paragraphStyleId(1), u"KelvoStyle1_2");
}

TEST(WordSectionRecordTest, ACopySharesTheReferencesAndCopiesTheTables)
{
    // Declared before the records, so it is destroyed after them and still exists when they
    // release the document.
    test::CurrentProcess process;
    WordSectionRecord record;
    record.document = test::newDocument();
    const auto style = makeRef<CellFormatHolder>(CellFormat());
    // The map's key is the counted reference itself, so the pointer comparison below shows that
    // copying the record does not clone the format holder.
    record.paragraphStyles.emplace(style, 4);
    record.headerFooterStyles.push_back({u"paragraph", u"rId7", u"header", u"header1.xml"});
    // Called only for its effect: it leaves one entry in the original, against which the copy's
    // later addition can be told apart.
    record.mediaName(library(1));
    record.wordFolder = u"word";

    WordSectionRecord copy = record;
    EXPECT_EQ(copy.document.get(), record.document.get());
    ASSERT_EQ(copy.paragraphStyles.size(), 1u);
    EXPECT_EQ(copy.paragraphStyles.begin()->first.get(), style.get());
    EXPECT_EQ(copy.headerFooterStyles, record.headerFooterStyles);
    // The tables are the copy's own: a picture named in the copy is not in the original.
    copy.mediaName(library(2));
    // The copy holds the inherited entry and its own new one, while the original stays at one.
    EXPECT_EQ(copy.mediaNames.size(), 2u);
    EXPECT_EQ(record.mediaNames.size(), 1u);
    EXPECT_EQ(copy.wordFolder, u"word");
}

}  // namespace
}  // namespace tabra
