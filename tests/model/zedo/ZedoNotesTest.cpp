// The notes of cells in the ZEDO form: a note is written as its comment drawing and comes back
// with its texts in every language, its look and its placement, its object placed at its cell;
// the rows of a run get objects of their own; a note drawing of another kind is refused.
#include <gtest/gtest.h>

#include <string>

#include "core/PrintSettings.h"
#include "core/Utf.h"
#include "model/PeerOracle.h"
#include "model/content/FormatPairView.h"
#include "model/content/NoteObject.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/zedo/ZedoTestDocument.h"
#include "xml2/ZedoException.h"

namespace tabra {
namespace {

// The compatibility version of the platform the tests write for.
constexpr int32_t kPlatformVersion = 80316;

// The helpers are static and take the document they work on, so the fixture's one piece of state
// is the process in version_. Both the source and the target of a round trip live in that process.
class ZedoNotesTest : public testing::Test {
protected:
    ZedoNotesTest() : version_(kPlatformVersion)
    {
        // These registrations go to the process of version_, so it has to be constructed first,
        // which the initialiser list ensures.
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }

    static void setNote(ITabraDocument& document, int32_t row, int32_t column, const core::LocalWString& note)
    {
        ContentRecord noted;
        noted.setTextString(u"cell");
        noted.setNote(note);
        document.setCellContent(row, column, noted);
    }
    // The note object the cell's record holds, without making one.
    static core::ComPtr<DrawingItem> noteOf(ITabraDocument& document, int32_t row, int32_t column)
    {
        // A missing cell gives null instead of being added, so looking never changes the document;
        // callers assert the pointer before they use it.
        FormatPairView cell;
        if (!document.findCell(row, column, cell)) return nullptr;
        return DrawingItem::from(ContentRecord::getObject(*cell.first()));
    }
    static core::LocalWString noteTextOf(ITabraDocument& document, int32_t row, int32_t column)
    {
        // A missing cell gives an empty text, the same as a cell without a note. Two missing cells
        // would therefore compare equal, which is why the test checks the note object first.
        FormatPairView cell;
        return document.findCell(row, column, cell) ? cell.first()->getNote() : core::LocalWString();
    }
    static std::pair<int32_t, int32_t> cellOf(const DrawingItem& note)
    {
        // The pair is column first, then row: the note at row 40, column 0 is expected as (0, 40).
        // Starting from -1 keeps a result that was not filled in from passing for cell (0, 0).
        std::pair<int32_t, int32_t> cell{-1, -1};
        note.getCell(cell.first, cell.second);
        return cell;
    }

    test::PlatformVersion version_;
};

TEST_F(ZedoNotesTest, NotesComeBackWithTheirTextsLookPlacementAndCell)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    source->getLanguageSettings()->setLanguages({{u"en", u"en", u"English"}, {u"ru", u"ru", u"Russian"}});
    setNote(*source, 1, 2, test::twoLanguages(u"check <this> & that", u"проверить"));
    setNote(*source, 40, 0, test::twoLanguages(u"second", u"второй"));
    const core::ComPtr<DrawingItem> moved = noteOf(*source, 40, 0);
    ASSERT_TRUE(moved);
    // One offset is negative, so the sign has to survive the form too.
    const CellArea placement{{0, 3, 10, -5}, {0, 0, 120, 80}};
    moved->setAnchor(placement);
    moved->setAutoSize(false);

    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);

    struct Expected {
        int32_t row;
        int32_t column;
    };
    // The note at (1, 2) keeps the look and placement it was made with, while the one at (40, 0)
    // was moved and lost its automatic size. The loop thus covers both an untouched and a changed
    // note.
    for (const Expected& at : {Expected{1, 2}, Expected{40, 0}}) {
        SCOPED_TRACE(at.row);
        const core::ComPtr<DrawingItem> before = noteOf(*source, at.row, at.column);
        const core::ComPtr<DrawingItem> after = noteOf(*read, at.row, at.column);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->getDrawingType(), kCommentDrawing);
        EXPECT_EQ(after->getDocument(), nullptr);
        EXPECT_EQ(cellOf(*after), std::make_pair(at.column, at.row));
        EXPECT_EQ(after->getAnchor(), before->getAnchor());
        EXPECT_EQ(after->getAutoSize(), before->getAutoSize());
        const core::LocalWString note = noteTextOf(*read, at.row, at.column);
        EXPECT_EQ(note, noteTextOf(*source, at.row, at.column));
        // The text is held twice, in the cell's record and in the note object, and both have to
        // agree after reading.
        EXPECT_EQ(after->getText(), note);
        // The look: the note's format with the platform's note colours.
        const auto backColor = [](ITabraDocument& of, const DrawingItem& drawing) {
            // The format holds an index into the colours of its own document. The colours behind
            // the indexes are compared, since the two documents may number them differently.
            uint32_t index = 0;
            EXPECT_TRUE(of.getFormat(drawing.getContent().getFormatIndex())->getProperty(kPropBackColor, index));
            return of.getColor(static_cast<int32_t>(index));
        };
        EXPECT_EQ(backColor(*read, *after), backColor(*source, *before));
    }
    // Compared with the literal as well, because the loop only shows that source and copy agree
    // with each other.
    EXPECT_EQ(noteOf(*read, 40, 0)->getAnchor(), placement);
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    // Writing the copy again must give the same bytes, which also catches differences the
    // comparison of peers does not look at.
    EXPECT_EQ(test::xmlFormOf(*read), xml);
}

TEST_F(ZedoNotesTest, EveryRowOfARunGetsANoteObjectOfItsOwnAtItsRow)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    setNote(*source, 5, 1, core::LocalWString(core::kNeutralLanguageKey, u"run"));
    std::string xml = test::xmlFormOf(*source);
    const std::string index = "<sd:index>5</sd:index>";
    const size_t at = xml.find(index);
    ASSERT_NE(at, std::string::npos);
    // With indexTo after index, the one written row stands for rows 5 to 7, so a single note in
    // the form has to serve three cells.
    xml.insert(at + index.size(), "<sd:indexTo>7</sd:indexTo>");

    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);
    const core::ComPtr<DrawingItem> notes[] = {noteOf(*read, 5, 1), noteOf(*read, 6, 1), noteOf(*read, 7, 1)};
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(notes[i]) << i;
        // Column first again: for i = 2 the expected pair is (1, 7).
        EXPECT_EQ(cellOf(*notes[i]), std::make_pair(1, 5 + i));
        EXPECT_EQ(noteTextOf(*read, 5 + i, 1).getString(core::kNeutralLanguageKey), u"run");
    }
    EXPECT_NE(notes[0].get(), notes[1].get());
    EXPECT_NE(notes[1].get(), notes[2].get());
}

TEST_F(ZedoNotesTest, ANoteDrawingOfAnotherKindIsRefused)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    setNote(*source, 0, 0, core::LocalWString(core::kNeutralLanguageKey, u"n"));
    std::string xml = test::xmlFormOf(*source);
    const std::string comment = "<sd:drawingType>Comment</sd:drawingType>";
    const size_t at = xml.find(comment);
    ASSERT_NE(at, std::string::npos) << xml;
    // Only the type's name changes; the rest of the note's drawing stays as written, so the
    // refusal can be put down to the type.
    xml.replace(at, comment.size(), "<sd:drawingType>Rectangle</sd:drawingType>");

    const core::ComPtr<ITabraDocument> target = test::newDocument();
    const std::string before = test::xmlFormOf(*target);
    try {
        test::readXmlForm(*target, xml);
        // Without this line a read that throws nothing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kInvalidValue) << core::utf16_to_utf8(e.descr());
    }
    // A refused read must leave the target as it was, with nothing of the form taken over.
    EXPECT_EQ(test::xmlFormOf(*target), before);
}

}  // namespace
}  // namespace tabra
