/*
 * Checks that component exceptions survive being held, saved, loaded and thrown again by the error
 * objects registered under their class ids. The usual path is to assign an exception to an error
 * object, save it to bytes, load those into a new object of the same class, and catch what rethrow
 * throws to compare its fields. Other cases feed hand-built or shortened lists to the reader, or
 * read with no current process, to fix what happens with unknown items, missing data and
 * unregistered classes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "component/ComponentProcess.h"
#include "component/registration/ErrorObjects.h"
#include "core/ListStream.h"
#include "core/Utf.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

// What rethrow throws, caught as E; any other exception fails the test by escaping.
template <class E>
E rethrown(core::IErrorObject& object)
{
    // The caught exception is returned as a copy, so the result stays usable after the error
    // object is gone. E needs a default constructor for the fallback at the end.
    try {
        object.rethrow();
    } catch (const E& caught) {
        return caught;
    }
    // Reached only when rethrow came back without throwing; the failure is recorded and an empty E
    // lets the caller finish.
    ADD_FAILURE() << "rethrow returned";
    return E();
}

class ErrorObjectTest : public ComponentProcessTest {
protected:
    core::ComPtr<core::IErrorObject> newObject(const GUID& classId)
    {
        core::ComPtr<core::IErrorObject> object = process.createObject<core::IErrorObject>(classId);
        EXPECT_TRUE(object) << "no error object registered under " << core::utf16_to_utf8(core::to_string(classId));
        return object;
    }

    // Goes through the persistence interface of the same object, so the bytes are what a real list
    // stream would carry.
    std::vector<uint8_t> saved(core::IErrorObject& object)
    {
        core::ListOutStream out;
        core::query<core::IListStreamPersist>(&object)->persistSave(out, false);
        return out.take();
    }

    // Loads into a new object, so nothing from the source can leak into the result. The atEnd
    // check applies to each caller: a reader that leaves items behind fails here, before any field
    // is compared.
    core::ComPtr<core::IErrorObject> loaded(const GUID& classId, std::vector<uint8_t> bytes)
    {
        core::ComPtr<core::IErrorObject> object = newObject(classId);
        core::ListInStream in(std::move(bytes));
        core::query<core::IListStreamPersist>(object)->loadFromListStream(in);
        EXPECT_TRUE(in.atEnd());
        return object;
    }
};

TEST_F(ErrorObjectTest, TabraExceptionComesBackThroughAListStream)
{
    const TabraException original(2, u"abc");
    core::ComPtr<core::IErrorObject> source = newObject(TabraException::kClassId);
    source->assign(original);

    // The temporary pointer from loaded lives until the end of this statement, so the object is
    // still there while rethrown copies the exception out of it.
    const TabraException back = rethrown<TabraException>(*loaded(TabraException::kClassId, saved(*source)));
    EXPECT_EQ(back.code(), 2);
    EXPECT_EQ(back.detail(), u"abc");
    // Compared with the original's message, not with a literal, because the test supplies only a
    // code and a detail.
    EXPECT_EQ(back.message(), original.message());
    EXPECT_EQ(back.classId(), TabraException::kClassId);
}

TEST_F(ErrorObjectTest, LayouterExceptionComesBackThroughAListStream)
{
    // The negative code shows that the sign survives the trip; this class writes its code as a
    // signed integer.
    const TabraLayouterException original(-7, u"page does not fit");
    core::ComPtr<core::IErrorObject> source = newObject(TabraLayouterException::kClassId);
    source->assign(original);

    const TabraLayouterException back =
        rethrown<TabraLayouterException>(*loaded(TabraLayouterException::kClassId, saved(*source)));
    EXPECT_EQ(back.code(), -7);
    EXPECT_EQ(back.message(), u"page does not fit");
}

TEST_F(ErrorObjectTest, ItemsOfANewerWriterAreSkipped)
{
    // The base part, the object's own fields, then two items this reader does not know.
    struct Case {
        GUID classId;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*ownFields)(core::ListOutStream&);
    };
    const Case cases[] = {
        {TabraException::kClassId,
         [](core::ListOutStream& out) {
             // Code first, then detail: the order must match what the reader expects. The layouter
             // exception has just the one signed code after its base part.
             out.putUInt(2);
             out.putString(u"abc");
         }},
        {TabraLayouterException::kClassId, [](core::ListOutStream& out) { out.putInt(2); }},
    };
    for (const Case& c : cases) {
        core::ListOutStream out;
        out.putBeginOfList();
        core::Exception(c.classId, u"message").serialize(out);
        c.ownFields(out);
        // The two extra items differ in shape, a number and a nested list. The reader has to step
        // over the nested list as a whole and not take its end for the end of the outer list.
        out.putInt(99);
        out.putBeginOfList();
        out.putString(u"a later field");
        out.putEndOfList();
        out.putEndOfList();

        // The check for the end of the stream inside loaded is what proves the extra items were
        // skipped; the checks below show that the known fields were still read correctly.
        core::ComPtr<core::IErrorObject> object = loaded(c.classId, out.take());
        EXPECT_EQ(object->exception().message(), u"message");
        if (c.classId == TabraException::kClassId) {
            const TabraException back = rethrown<TabraException>(*object);
            EXPECT_EQ(back.code(), 2);
            EXPECT_EQ(back.detail(), u"abc");
        } else {
            EXPECT_EQ(rethrown<TabraLayouterException>(*object).code(), 2);
        }
    }
}

TEST_F(ErrorObjectTest, NewObjectRethrowsCodeZeroWithEmptyTexts)
{
    // An object that was never assigned to can still be rethrown, and it throws its own exception
    // class with zero and empty values.
    const TabraException fresh = rethrown<TabraException>(*newObject(TabraException::kClassId));
    EXPECT_EQ(fresh.code(), 0);
    EXPECT_TRUE(fresh.detail().empty());
    EXPECT_TRUE(fresh.message().empty());

    const TabraLayouterException layouter = rethrown<TabraLayouterException>(*newObject(TabraLayouterException::kClassId));
    EXPECT_EQ(layouter.code(), 0);
    EXPECT_EQ(layouter.classId(), TabraLayouterException::kClassId);
    EXPECT_EQ(layouter.inner(), nullptr);
}

TEST_F(ErrorObjectTest, ListStreamClassIdIsTheExceptionsClassId)
{
    for (const GUID& classId : {TabraException::kClassId, TabraLayouterException::kClassId})
        EXPECT_EQ(core::query<core::IListStreamPersist>(newObject(classId))->getPersistClassId(), classId);
}

TEST_F(ErrorObjectTest, ClientMarkAndDescriptionAreTheHeldExceptions)
{
    core::ComPtr<core::IErrorObject> object = newObject(TabraException::kClassId);
    object->assign(TabraException(5, u"file.mxl"));
    std::u16string description;
    object->descr(description);
    // The description here is the detail alone; the code 5 does not appear in it.
    EXPECT_EQ(description, u"file.mxl");
    // Starts out non-null on purpose: a null result then proves that inner() overwrote it, which
    // an empty pointer could not show.
    std::shared_ptr<const core::Exception> inner = std::make_shared<core::Exception>(u"x");
    object->inner(inner);
    EXPECT_EQ(inner, nullptr);

    object->setOnClientFromServer();
    EXPECT_TRUE(object->exception().onClientFromServer());
    // The mark belongs to the saved state, so it has to be present on a second object loaded from
    // the bytes.
    EXPECT_TRUE(loaded(TabraException::kClassId, saved(*object))->exception().onClientFromServer());
}

TEST_F(ErrorObjectTest, ExceptionOfAnotherClassIsRefused)
{
    core::ComPtr<core::IErrorObject> object = newObject(TabraException::kClassId);
    object->assign(TabraException(2, u"kept"));
    EXPECT_THROW(object->assign(TabraLayouterException(1, u"other")), core::IllegalArgumentException);
    // The refusal must come before anything is changed, so the exception assigned earlier is still
    // held in full.
    EXPECT_EQ(rethrown<TabraException>(*object).detail(), u"kept");

    // A foreign exception read back under the class id is held by the platform's generic object.
    const core::Exception foreign(TabraException::kClassId, u"plain");
    EXPECT_EQ(foreign.object()->exception().message(), u"plain");
}

TEST_F(ErrorObjectTest, ComponentExceptionIsItsOwnErrorObject)
{
    core::ComPtr<core::IErrorObject> object = TabraException(2, u"abc").object();
    EXPECT_EQ(core::query<core::IListStreamPersist>(object)->getPersistClassId(), TabraException::kClassId);
}

// An inner exception read from a list stream is rebuilt by the error object registered under
// its class id, and as a plain platform exception when no process is current.
TEST_F(ErrorObjectTest, InnerComponentExceptionComesBackAsItsOwnClass)
{
    const auto original = std::make_shared<TabraException>(2, u"abc");
    core::ListOutStream out;
    // The component exception becomes the inner one of a ContextException. The clone is a
    // temporary that lives until writeWithClass returns, so the raw pointer is valid for the call.
    core::Exception::writeWithClass(out, core::ContextException(original).clone().get());
    // Kept in a named vector because the same bytes are read twice, once with a current process
    // and once without; it must outlive both streams.
    const std::vector<uint8_t> bytes = out.take();

    core::ListInStream in(bytes.data(), bytes.size());
    std::shared_ptr<const core::Exception> back = core::Exception::readWithClass(in);
    ASSERT_NE(dynamic_cast<const core::ContextException*>(back.get()), nullptr);
    // Borrowed from back, so inner must not be used after back is given a new value below.
    const auto* inner = dynamic_cast<const TabraException*>(back->inner());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->code(), 2);
    EXPECT_EQ(inner->detail(), u"abc");
    EXPECT_EQ(inner->message(), original->message());
    EXPECT_EQ(back->descr(), core::ContextException(original).descr());

    // Without a current process there is no registration to look the class id up in. The process
    // is put back before the checks, because a failing ASSERT returns early and would otherwise
    // leave the fixture to shut down without it.
    core::set_current_process(nullptr);
    core::ListInStream outside(bytes.data(), bytes.size());
    back = core::Exception::readWithClass(outside);
    core::set_current_process(&process);
    ASSERT_NE(back->inner(), nullptr);
    // The class is lost but the class id and message remain, so the error can still be identified
    // and shown.
    EXPECT_EQ(dynamic_cast<const TabraException*>(back->inner()), nullptr);
    EXPECT_EQ(back->inner()->classId(), TabraException::kClassId);
    EXPECT_EQ(back->inner()->message(), original->message());
}

TEST_F(ErrorObjectTest, TruncatedListRaisesListStreamError)
{
    core::ComPtr<core::IErrorObject> source = newObject(TabraException::kClassId);
    source->assign(TabraException(2, u"abc"));
    std::vector<uint8_t> bytes = saved(*source);
    // Cuts the closing part off the saved list. The subtraction is unsigned, so the saved form
    // must be at least three bytes long.
    bytes.resize(bytes.size() - 3);
    core::ComPtr<core::IErrorObject> target = newObject(TabraException::kClassId);
    core::ListInStream in(std::move(bytes));
    // Loads directly and not through loaded, since the exception is the expected result and no end
    // of stream is reached.
    EXPECT_THROW(core::query<core::IListStreamPersist>(target)->loadFromListStream(in), core::ListStreamException);
}

}  // namespace
}  // namespace tabra
