// A cell content shared by its copies until one of them is written.
#include "export/excel/writer/CellContentRecord.h"

#include <gtest/gtest.h>

#include "model/drawing/DrawingItem.h"
#include "model/interface/IDrawingItem.h"

namespace tabra {
namespace {

// Copying a CellContent only shares its record. write() first gives its caller a record of its
// own, so changing second to "b" leaves first at "a" and ends the sharing for both.
TEST(CellContentRecord, ACopyIsSharedUntilItIsWritten)
{
    CellContent first;
    first.write().text = u"a";
    CellContent second = first;
    EXPECT_TRUE(first.isShared());
    EXPECT_EQ(&first.read(), &second.read());
    second.write().text = u"b";
    EXPECT_FALSE(first.isShared());
    EXPECT_EQ(first.read().text, u"a");
    EXPECT_EQ(second.read().text, u"b");
    CellContentRecord& own = second.write();
    EXPECT_EQ(&own, &second.read());  // not shared: written in place
}

// Copying the record itself goes deeper than copying a CellContent: the note becomes a new
// DrawingItem, while the shared object and the data of the formatted text stay the same pointers.
TEST(CellContentRecord, ACopiedNoteIsAnItemOfItsOwnAndTheSharedObjectIsTheSame)
{
    CellContentRecord record;
    record.note = DrawingItem::create();
    ASSERT_TRUE(record.note);
    // The type set here must turn up in the copied note, which tells a real copy from a freshly
    // created item.
    record.note->initialize(nullptr, kCommentDrawing);
    const core::ComPtr<DrawingItem> other = DrawingItem::create();
    record.shared = core::ComPtr<IDrawingItem>(other.get());
    record.formattedText = core::FormattedString(u"text");
    const CellContentRecord copy(record);
    ASSERT_TRUE(copy.note);
    EXPECT_NE(copy.note.get(), record.note.get());
    EXPECT_EQ(copy.note->getDrawingType(), static_cast<uint32_t>(kCommentDrawing));
    EXPECT_EQ(copy.shared.get(), record.shared.get());
    EXPECT_EQ(copy.formattedText.getData(), record.formattedText.getData());

    // Assignment is a path of its own beside the copy constructor and must duplicate the note as
    // well.
    CellContentRecord assigned;
    assigned = record;
    EXPECT_NE(assigned.note.get(), record.note.get());
}

}  // namespace
}  // namespace tabra
