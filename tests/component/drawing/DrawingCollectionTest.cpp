// The document's drawing collection: members without the controls, Add, Get, Delete, Clear,
// Count and IndexOf, their refusals, and undoing what they change.
#include <gtest/gtest.h>

#include <vector>

#include "DrawingFixture.h"
#include "component/support/KeyedItems.h"
#include "core/Enumerator.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "model/drawing/DrawingItem.h"
#include "model/undo/IChangeLog.h"

namespace {

using drawing_test::DrawingFixture;

// Script calls go through the collection while the same facts are checked on the model's document,
// so a test can tell what a script sees from what the document holds.
class DrawingCollectionTest : public DrawingFixture {
protected:
    // Asks the collection for its Count, which leaves the controls out.
    // document->getDrawings().size() counts them too, so the two numbers differ as soon as a
    // control is added.
    int64_t count() { return call(*drawings(), u"Count").getNumeric().toInt64(); }
    // Runs the change as one undo step.
    template <class Change>
    void asStep(Change change)
    {
        // The counter is raised before use, so the steps of a test are numbered 1, 2 and so on.
        // There is no guard around the change: an exception leaving it would skip endRecording, so
        // a call expected to fail has to be caught inside the change, as refusal() does.
        document->beginUndoRecord()->begin(++step_, nullptr);
        change();
        document->getUndoRecorder()->endRecording();
    }
private:
    uint32_t step_ = 0;
};

TEST_F(DrawingCollectionTest, ControlsAreNoMembers)
{
    auto text = add(tabra::kTextDrawing);
    auto control = add(tabra::kControlDrawing);
    auto picture = add(tabra::kPictureDrawing);
    ASSERT_TRUE(text && control && picture);
    // All three drawings are in the document, but the control is not counted as a member, which
    // leaves 2.
    EXPECT_EQ(document->getDrawings().size(), 3u);
    EXPECT_EQ(count(), 2);
    auto collection = drawings();
    // Positions run over the members alone. The picture is the third drawing of the document but
    // has position 1, because the control before it is passed over.
    EXPECT_EQ(collection->getNProps(), 2);
    auto first = core::query<core::IContext>(call(*collection, u"Get", {core::Value(core::Numeric(0))}).getIValue());
    auto second = core::query<core::IContext>(call(*collection, u"Get", {core::Value(core::Numeric(1))}).getIValue());
    // The drawings of the model are compared, not the script objects, so the check does not depend
    // on Get handing out the same object that Add returned.
    EXPECT_EQ(drawingOf(*first).get(), drawingOf(*text).get());
    EXPECT_EQ(drawingOf(*second).get(), drawingOf(*picture).get());
    EXPECT_EQ(call(*collection, u"IndexOf", {core::Value(core::query<core::IValue>(picture).get())}).getNumeric().toInt64(), 1);
    // For a control IndexOf answers -1 and raises no error, although the control is a drawing of
    // this document.
    EXPECT_EQ(call(*collection, u"IndexOf", {core::Value(core::query<core::IValue>(control).get())}).getNumeric().toInt64(), -1);
    // The members are named by their drawing names, and found by them.
    std::u16string name;
    document->getDrawingName(name, drawingOf(*picture).get());
    EXPECT_EQ(collection->getPropName(1, 0), name);
    // The second argument counts the names of one member. Each of these has a single name at 0,
    // and nullptr marks the end.
    EXPECT_EQ(collection->getPropName(1, 1), nullptr);
    EXPECT_EQ(collection->findProp(name), 1);
    EXPECT_FALSE(collection->isPropWritable(1));
}

TEST_F(DrawingCollectionTest, AStringKeyNamesADrawing)
{
    // Registered before the lookup, whose result is a pair of the key and its item.
    core::register_key_value_pair(process);
    auto picture = add(tabra::kPictureDrawing);
    ASSERT_TRUE(picture);
    std::u16string name;
    document->getDrawingName(name, drawingOf(*picture).get());
    auto collection = drawings();
    const auto found = tabra::test::itemByKey(collection.get(), core::Value(name));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->key.getString(), name);
    EXPECT_EQ(drawingOf(*core::query<core::IContext>(found->item.getIValue())).get(), drawingOf(*picture).get());
    EXPECT_FALSE(tabra::test::itemByKey(collection.get(), core::Value(u"no such drawing")));
    // Only a string is a key here: a number is no position.
    EXPECT_FALSE(tabra::test::itemByKey(collection.get(), core::Value(core::Numeric(0))));
    // The keyed interface reports the number of drawings too, here the one picture.
    EXPECT_EQ(core::query<core::IKeyedCollection>(collection)->getCount(), 1);
}

TEST_F(DrawingCollectionTest, ForEachWalksTheMembersAndAControlObjectRemovesItsControl)
{
    auto text = add(tabra::kTextDrawing);
    auto control = add(tabra::kControlDrawing);
    auto line = add(tabra::kLineDrawing);
    auto enumerable = core::query<core::IEnumerable>(drawings());
    ASSERT_TRUE(enumerable);
    // The enumerator is made after all three drawings were added, and has to skip the control just
    // as Count and Get do.
    core::ComPtr<core::IEnumerator> items = enumerable->createEnumerator();
    ASSERT_TRUE(items);
    std::vector<tabra::DrawingItem*> walked;
    for (core::GenericValue item; items->next(item);)
        walked.push_back(drawingOf(*core::query<core::IContext>(item.getIValue())).get());
    EXPECT_EQ(walked, (std::vector<tabra::DrawingItem*>{drawingOf(*text).get(), drawingOf(*line).get()}));

    // Delete reaches further than the members: given the control's object it removes the control,
    // though IndexOf would not find it. The document goes from 3 drawings to 2, while Count was 2
    // before and stays 2.
    call(*drawings(), u"Delete", {core::Value(core::query<core::IValue>(control).get())});
    EXPECT_EQ(document->getDrawings().size(), 2u);
    EXPECT_EQ(count(), 2);
}

TEST_F(DrawingCollectionTest, GetRefusesPositionsOutsideTheMembers)
{
    add(tabra::kTextDrawing);
    auto collection = drawings();
    // With one member only position 0 is valid. -1 lies just below it and 1 just past the end,
    // while 1e300 fits no 64-bit integer, so it must be refused as out of range and not wrap round
    // to some valid position.
    for (double position : {-1.0, 1.0, 1e300}) {
        const std::string message =
            refusal([&] { call(*collection, u"Get", {core::Value(core::Numeric::fromDouble(position))}); });
        EXPECT_NE(message.find("Index is out of range"), std::string::npos) << position << ": " << message;
    }
    // A string is refused for its type even when it spells a valid position: Get does not convert
    // "0" to 0.
    EXPECT_NE(refusal([&] { call(*collection, u"Get", {core::Value(u"0")}); }).find("Invalid parameter type"),
              std::string::npos);
}

TEST_F(DrawingCollectionTest, AddRefusesCommentsAndValuesOfOtherTypes)
{
    // Pairs an argument of Add with a text that has to occur somewhere in the error message. The
    // text tells a value of the wrong type from a value of the right type that is not allowed.
    struct Case {
        core::Value argument;
        const char* message;
    };
    const Case cases[] = {
        {drawingType(tabra::kCommentDrawing), "Invalid parameter value (parameter 1)"},
        {core::Value(core::Numeric(3)), "Invalid parameter type (parameter 1)"},
        {core::Value(), "Invalid parameter type (parameter 1)"},
        // The chart types need the classes of their embedded objects, which this process lacks:
        // refused rather than added as a drawing of no kind the model knows.
        {drawingType(100), "Invalid parameter value (parameter 1)"},
        {drawingType(101), "Invalid parameter value (parameter 1)"},
        {drawingType(102), "Invalid parameter value (parameter 1)"},
        {drawingType(103), "Invalid parameter value (parameter 1)"},
        {drawingType(104), "Invalid parameter value (parameter 1)"},
    };
    // If Add accepted an argument, refusal() would give "<no error>", which contains neither
    // expected text, so a missing error fails the case as well.
    for (const Case& c : cases) {
        const std::string message = refusal([&] { call(*drawings(), u"Add", {c.argument}); });
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // Checked on the document and not by Count, so a drawing left behind by a refused Add would
    // show even if the collection did not list it.
    EXPECT_TRUE(document->getDrawings().empty());
}

TEST_F(DrawingCollectionTest, DeleteTakesAnObjectOrANameAndUndoBringsTheDrawingBack)
{
    auto text = add(tabra::kTextDrawing);
    auto rectangle = add(tabra::kRectangleDrawing);
    set(*rectangle, u"Name", core::Value(u"Frame"));
    ASSERT_EQ(count(), 2);

    asStep([&] { call(*drawings(), u"Delete", {core::Value(core::query<core::IValue>(text).get())}); });
    EXPECT_EQ(count(), 1);
    // The drawing is named "Frame" and deleted as "frame": the name is matched without regard to
    // case.
    asStep([&] { call(*drawings(), u"Delete", {core::Value(u"frame")}); });
    EXPECT_EQ(count(), 0);

    // Undo takes the newest step first, so the rectangle comes back before the text: Count goes
    // from 0 to 1 and then to 2.
    document->undo(nullptr);
    EXPECT_EQ(count(), 1);
    // Looked up in the model by its name, which shows that the name came back together with the
    // drawing.
    const core::ComPtr<tabra::DrawingItem> restored = document->findDrawingByName(u"Frame");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getDrawingType(), tabra::kRectangleDrawing);
    document->undo(nullptr);
    EXPECT_EQ(count(), 2);
}

TEST_F(DrawingCollectionTest, DeleteOfANameNoDrawingHasChangesNothing)
{
    add(tabra::kTextDrawing);
    const std::string message = refusal([&] { call(*drawings(), u"Delete", {core::Value(u"Nobody")}); });
    EXPECT_NE(message.find("The object was not found"), std::string::npos) << message;
    // Delete takes an object or a name but no position: 0 is refused for its type, although a
    // drawing stands at that position.
    EXPECT_NE(refusal([&] { call(*drawings(), u"Delete", {core::Value(core::Numeric(0))}); }).find("Invalid parameter type"),
              std::string::npos);
    EXPECT_EQ(count(), 1);
}

TEST_F(DrawingCollectionTest, DeleteTakesOnlyTheDocumentsOwnDrawings)
{
    add(tabra::kTextDrawing);
    // A drawing of another document.
    auto otherDocument = core::query<core::IContext>(tabra::newTabraDocument());
    // The second document has a collection of its own, so the foreign drawing is a valid object
    // and is refused only for where it belongs.
    auto otherDrawings = core::query<core::IContext>(get(*otherDocument, u"Drawings").getIValue());
    auto foreign = core::query<core::IContext>(call(*otherDrawings, u"Add", {drawingType(tabra::kLineDrawing)}).getIValue());
    // The refused call is made inside an undo step, so that the undo below would play back
    // anything it had recorded in spite of the error.
    asStep([&] {
        const std::string message =
            refusal([&] { call(*drawings(), u"Delete", {core::Value(core::query<core::IValue>(foreign).get())}); });
        EXPECT_NE(message.find("The object was not found"), std::string::npos) << message;
    });
    document->undo(nullptr);
    // The text drawing was added outside the step, so undoing the step leaves it in place and
    // Count is still 1.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(call(*otherDrawings, u"Count").getNumeric().toInt64(), 1);
    // A drawing removed already.
    auto text = add(tabra::kTextDrawing);
    // The pointer in text keeps the script object alive after its drawing has left the document,
    // so the second Delete is given a valid object whose drawing is gone.
    const core::Value object(core::query<core::IValue>(text).get());
    call(*drawings(), u"Delete", {object});
    EXPECT_NE(refusal([&] { call(*drawings(), u"Delete", {object}); }).find("The object was not found"), std::string::npos);
    EXPECT_EQ(count(), 1);
}

TEST_F(DrawingCollectionTest, AddIsUndoneAndRedone)
{
    // The object Add returns is not kept, so undo and redo have to work from the recorded change
    // alone.
    asStep([&] { add(tabra::kEllipseDrawing); });
    EXPECT_EQ(count(), 1);
    document->undo(nullptr);
    EXPECT_EQ(count(), 0);
    document->redo(nullptr);
    EXPECT_EQ(count(), 1);
}

TEST_F(DrawingCollectionTest, ClearKeepsTheControls)
{
    add(tabra::kTextDrawing);
    add(tabra::kControlDrawing);
    add(tabra::kLineDrawing);
    // Clear removes the text and the line in one step, which is why a single undo further down
    // brings both back and Count goes from 0 to 2.
    asStep([&] { call(*drawings(), u"Clear"); });
    EXPECT_EQ(count(), 0);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(document->getDrawings().size(), 1u);
    EXPECT_EQ(document->getDrawings().front()->getDrawingType(), tabra::kControlDrawing);
    document->undo(nullptr);
    EXPECT_EQ(count(), 2);
}

TEST_F(DrawingCollectionTest, ChangingMethodsAreRefusedInCompactMode)
{
    auto text = add(tabra::kTextDrawing);
    // The text drawing has to be added before this, since Add is refused once the mode is on.
    // Entering relies on the component service the fixture registers for making the compact copy.
    document->enterCompactMode(0, 0);
    ASSERT_TRUE(document->isCompactMode());
    // The entries of a braced list are evaluated in order, so Add, Delete and Clear are tried one
    // after the other and their messages kept for the loop below.
    const auto refusals = {
        refusal([&] { call(*drawings(), u"Add", {drawingType(tabra::kTextDrawing)}); }),
        refusal([&] { call(*drawings(), u"Delete", {core::Value(core::query<core::IValue>(text).get())}); }),
        refusal([&] { call(*drawings(), u"Clear"); }),
    };
    for (const std::string& message : refusals)
        EXPECT_NE(message.find("The document cannot be changed in this mode"), std::string::npos) << message;
    // The mode is left before counting. The 1 is the drawing added before the mode was entered.
    document->leaveCompactMode();
    EXPECT_EQ(count(), 1);
}

}  // namespace
