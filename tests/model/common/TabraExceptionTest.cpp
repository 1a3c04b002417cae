/*
 * Covers the two exception classes of the component: how a message is built from a code and a
 * detail, how an exception passes through a list stream, and how a clone is thrown again as its
 * own class. The last test covers the resource lookup that supplies the texts. Messages depend on
 * the language, so the fixture sets it before each test and restores the settings afterwards.
 */
#include "model/common/TabraException.h"

#include <gtest/gtest.h>

#include "core/ListStream.h"
#include "core/Settings.h"
#include "model/common/ResourceText.h"

namespace tabra {
namespace {

class TabraExceptionTest : public testing::Test {
protected:
    // The tests compare with English texts, so they would depend on the initial language without
    // this.
    void SetUp() override { core::settings().setLanguage(core::kLanguageEnglish); }
    void TearDown() override { core::settings().resetToInitial(); }
};

TEST_F(TabraExceptionTest, ComposesTheMessageFromTheCodesTextAndTheDetail)
{
    const std::u16string exportText = loadResourceString("IDS_TABRAEXCEPTION_EXPORT");
    ASSERT_EQ(exportText, u"Export error");
    struct Case {
        int32_t code;
        const char16_t* detail;
        std::u16string message;
    };
    // Text and detail are joined by a colon only when both are there. Code 1 with a detail gives
    // "Export error: book.xls", code 3 gives the detail alone, and an empty detail leaves no colon
    // behind.
    const Case cases[] = {
        {1, u"book.xls", exportText + u": book.xls"},
        {3, u"book.xls", u"book.xls"},
        {1, u"", exportText},
        {2, u"", u"Spreadsheet document error"},
        {0, u"", u""},
    };
    for (const Case& c : cases) {
        const TabraException e(c.code, c.detail);
        EXPECT_EQ(e.message(), c.message) << c.code;
        EXPECT_EQ(e.code(), c.code);
        EXPECT_EQ(e.detail(), c.detail);
        EXPECT_EQ(e.classId(), TabraException::kClassId);
    }
}

TEST_F(TabraExceptionTest, CrossesAListStreamAndSkipsItemsOfNewerWriters)
{
    const TabraException original(2, u"abc");
    core::ListOutStream out;
    out.putBeginOfList();
    // The qualified call writes just the base class part. Code and detail then follow by hand, so
    // that one more item can be placed before the end of the list.
    original.core::Exception::serialize(out);
    out.putUInt(2);
    out.putString(u"abc");
    out.putString(u"a later item");
    out.putEndOfList();

    core::ListInStream in(out.take());
    TabraException read;
    read.deserialize(in);
    // The reader has to consume the extra item and the end of the list too, or whatever follows in
    // a stream would be read from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.code(), 2);
    EXPECT_EQ(read.detail(), u"abc");
    EXPECT_EQ(read.message(), original.message());

    core::ListOutStream again;
    read.serialize(again);
    core::ListOutStream expected;
    original.serialize(expected);
    // The bytes equal those of the original, so the skipped item isn't carried along when the
    // exception is written again.
    EXPECT_EQ(again.data(), expected.data());
}

TEST_F(TabraExceptionTest, AFailedReadLeavesTheExceptionAsItWas)
{
    core::ListOutStream out;
    out.putBeginOfList();
    // A number stands where the base class part belongs, so reading fails before there is a code
    // or detail to take over.
    out.putUInt(7);
    core::ListInStream in(out.take());
    TabraException e(1, u"kept");
    EXPECT_THROW(e.deserialize(in), core::ListStreamException);
    EXPECT_EQ(e.detail(), u"kept");
}

TEST_F(TabraExceptionTest, RethrowsAsItsOwnClass)
{
    const TabraException e(4, u"x");
    const auto copy = e.clone();
    try {
        // Throws from inside the clone, which is the object that knows its own class. The handler
        // below names TabraException, so a copy thrown as the base class would miss it.
        copy->rethrow();
        FAIL() << "rethrow returned";
    } catch (const TabraException& thrown) {
        EXPECT_EQ(thrown.code(), 4);
        EXPECT_EQ(thrown.detail(), u"x");
    }
    const TabraLayouterException layout(9, u"no page");
    EXPECT_THROW(layout.clone()->rethrow(), TabraLayouterException);
}

TEST_F(TabraExceptionTest, LayouterExceptionCrossesAListStream)
{
    const TabraLayouterException original(-3, u"no page");
    core::ListOutStream out;
    original.serialize(out);
    core::ListInStream in(out.take());
    TabraLayouterException read;
    read.deserialize(in);
    // The negative code survives the stream, so it isn't written as an unsigned number that loses
    // its sign.
    EXPECT_EQ(read.code(), -3);
    EXPECT_EQ(read.message(), u"no page");
    EXPECT_EQ(read.classId(), TabraLayouterException::kClassId);
}

// An own text is taken as it is, without a lookup. An unknown id comes back as the text itself,
// while a null id gives an empty text.
TEST_F(TabraExceptionTest, LoadsTextsFromMessageSources)
{
    EXPECT_EQ(loadResourceText({.hasText = true, .text = u"own"}), u"own");
    EXPECT_EQ(loadResourceText({.module = "tabra", .id = "IDS_TABRAEXCEPTION_FAILURE"}), u"Spreadsheet document error");
    EXPECT_EQ(loadResourceText({.module = "tabra", .id = nullptr}), u"");
    EXPECT_EQ(loadResourceString("IDS_NO_SUCH_TEXT"), u"IDS_NO_SUCH_TEXT");
    EXPECT_EQ(loadResourceString(nullptr), u"");
}

}  // namespace
}  // namespace tabra
