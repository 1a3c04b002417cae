#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"

namespace {

using core::Exception;
using core::ListInStream;
using core::ListOutStream;
using core::ListStreamException;

constexpr GUID kForeignClass = core::guid("{9F2F44AB-0000-4D0C-982C-2B2794E19FE5}");
constexpr GUID kSecondId = core::guid("{11111111-2222-3333-4444-555555555555}");

// Compares every field the family exposes, down the inner chain, and the dynamic types.
void expectSame(const Exception& expected, const Exception& actual)
{
    ASSERT_EQ(typeid(expected), typeid(actual));
    EXPECT_EQ(expected.classId(), actual.classId());
    EXPECT_EQ(expected.message(), actual.message());
    EXPECT_EQ(expected.secondId(), actual.secondId());
    EXPECT_EQ(expected.categories(), actual.categories());
    EXPECT_EQ(expected.extra(), actual.extra());
    EXPECT_EQ(expected.onClientFromServer(), actual.onClientFromServer());
    if (auto* e = dynamic_cast<const core::FileException*>(&expected)) {
        auto& a = dynamic_cast<const core::FileException&>(actual);
        EXPECT_EQ(e->code(), a.code());
        EXPECT_EQ(e->sourceFile(), a.sourceFile());
        EXPECT_EQ(e->line(), a.line());
        EXPECT_EQ(e->url(), a.url());
        EXPECT_EQ(e->text(), a.text());
    }
    if (auto* e = dynamic_cast<const core::IllegalArgumentException*>(&expected)) {
        auto& a = dynamic_cast<const core::IllegalArgumentException&>(actual);
        EXPECT_EQ(e->argument(), a.argument());
        EXPECT_EQ(e->component(), a.component());
        EXPECT_EQ(e->source(), a.source());
    }
    if (auto* e = dynamic_cast<const ListStreamException*>(&expected)) {
        EXPECT_EQ(e->offset(), dynamic_cast<const ListStreamException&>(actual).offset());
    }
    ASSERT_EQ(expected.inner() == nullptr, actual.inner() == nullptr);
    if (expected.inner()) expectSame(*expected.inner(), *actual.inner());
}

std::vector<uint8_t> written(const Exception& e)
{
    ListOutStream out;
    Exception::writeWithClass(out, &e);
    return out.take();
}

std::shared_ptr<const Exception> readBack(const std::vector<uint8_t>& bytes)
{
    ListInStream in(bytes.data(), bytes.size());
    auto e = Exception::readWithClass(in);
    EXPECT_TRUE(in.atEnd());
    return e;
}

// A context exception wrapping a plain one that holds a file exception.
std::shared_ptr<const Exception> innerChain()
{
    auto file = std::make_shared<core::FileException>(
        core::FileException::kWrongFormat, u"Reader.cpp", 42, u"file:///tmp/a.mxl", u"bad header");
    auto reading
        = std::make_shared<Exception>(Exception::kClassId, u"reading", file, kSecondId, Exception::categoryOf(1));
    return std::make_shared<core::ContextException>(reading);
}

std::shared_ptr<Exception> withEverything()
{
    core::CategorySet categories = Exception::categoryOf(0) | Exception::categoryOf(6) | Exception::categoryOf(17);
    auto e
        = std::make_shared<Exception>(kForeignClass, u"top \U0001F600", innerChain(), kSecondId, categories, u"extra");
    e->setOnClientFromServer();
    return e;
}

struct ExceptionCase {
    const char* name;
    std::function<std::shared_ptr<const Exception>()> make;
};

const ExceptionCase kExceptions[] = {
    {"plain, every field, inner chain", [] { return withEverything(); }},
    {"plain, empty", [] { return std::make_shared<Exception>(); }},
    {"context", [] { return std::make_shared<core::ContextException>(u"refused", Exception::categoryOf(6)); }},
    {"context wrapping a chain", [] { return std::make_shared<core::ContextException>(innerChain()); }},
    {"file", [] { return std::make_shared<core::FileException>(4, u"Writer.cpp", -1, u"", u"write failed"); }},
    {"io", [] { return std::make_shared<core::IOException>(u"disk gone"); }},
    {"illegal argument", [] { return std::make_shared<core::IllegalArgumentException>(u"a", u"b", u"c", u"msg"); }},
    {"list stream", [] { return std::make_shared<ListStreamException>(u"broken", UINT64_MAX); }},
    {"flagged, foreign class, illegal argument inner",
        [] {
            auto e = std::make_shared<Exception>(
                kForeignClass, u"", std::make_shared<core::IllegalArgumentException>(u"x", u"y", u"z"));
            e->setOnClientFromServer();
            return e;
        }},
};

TEST(ExceptionStream, EveryClassRoundTripsAndRethrowsAsItself)
{
    for (const ExceptionCase& c : kExceptions) {
        SCOPED_TRACE(c.name);
        auto original = c.make();
        auto read = readBack(written(*original));
        ASSERT_TRUE(read);
        expectSame(*original, *read);
        try {
            read->rethrow();
        } catch (const Exception& thrown) {
            expectSame(*original, thrown);
        }
    }
}

TEST(ExceptionStream, DeserializeIntoAnObjectOfTheClass)
{
    core::FileException original(8, u"Reader.cpp", 7, u"file:///x", u"bad");
    ListOutStream out;
    original.serialize(out);
    ListInStream in(out.take());
    core::FileException read;
    read.deserialize(in);
    EXPECT_TRUE(in.atEnd());
    expectSame(original, read);
}

TEST(ExceptionStream, NoExceptionIsAnEmptyList)
{
    ListOutStream out;
    Exception::writeWithClass(out, nullptr);
    EXPECT_EQ(out.data().size(), 2u);
    EXPECT_EQ(readBack(out.take()), nullptr);
}

TEST(ExceptionStream, UnknownClassesKeepTheirClassIdAndBasePart)
{
    // A component exception writes one list: the base part, then fields this library does not know.
    Exception base(kForeignClass, u"foreign", std::make_shared<core::IOException>(u"cause"), kSecondId,
        Exception::categoryOf(6), u"x");
    ListOutStream out;
    out.putBeginOfList();
    out.putGUID(kForeignClass);
    out.putBeginOfList();
    base.serialize(out);
    out.putUInt(2);
    out.putString(u"abc");
    out.putEndOfList();
    out.putEndOfList();
    auto read = readBack(out.take());
    ASSERT_TRUE(read);
    expectSame(base, *read);
}

// The list of a class with fields, written by a newer version with further items after them.
TEST(ExceptionStream, TrailingItemsOfNewerWritersAreSkipped)
{
    core::IllegalArgumentException original(u"arg", u"comp", u"src");
    ListOutStream out;
    out.putBeginOfList();
    original.Exception::serialize(out);
    out.putString(u"arg");
    out.putString(u"comp");
    out.putString(u"src");
    out.putInt64(-5);
    out.putBeginOfList();
    out.putString(u"newer");
    out.putEndOfList();
    out.putEndOfList();
    out.putBool(true);  // whatever follows the exception stays for its reader
    ListInStream in(out.take());
    core::IllegalArgumentException read;
    read.deserialize(in);
    expectSame(original, read);
    EXPECT_TRUE(in.getBool());
}

int chainLength(const Exception* e)
{
    int n = 0;
    for (; e; e = e->inner()) ++n;
    return n;
}

TEST(ExceptionStream, LongChainsAreCutOnWriting)
{
    std::shared_ptr<const Exception> chain = std::make_shared<core::IOException>(u"deepest");
    for (int i = 0; i < 3 * Exception::kMaxInnerDepth; ++i)
        chain = std::make_shared<Exception>(Exception::kClassId, u"level", chain);
    auto read = readBack(written(*chain));
    EXPECT_EQ(chainLength(read.get()), Exception::kMaxInnerDepth);
}

// Hand-written wrappers nested deeper than writers ever write.
void writeHostileChain(ListOutStream& out, int levels)
{
    out.putBeginOfList();
    if (levels > 0) {
        out.putGUID(Exception::kClassId);
        out.putGUID(Exception::kClassId);
        out.putString(u"m");
        out.putGUID(core::kUUIDNull);
        out.putUInt(0);
        out.putString(u"");
        out.putBool(false);
        writeHostileChain(out, levels - 1);
    }
    out.putEndOfList();
}

struct Hostile {
    const char* name;
    std::function<void(ListOutStream&)> write;
};

const Hostile kHostile[] = {
    {"inner chain beyond the limit", [](ListOutStream& o) { writeHostileChain(o, Exception::kMaxInnerDepth + 1); }},
    {"category bits beyond 18",
        [](ListOutStream& o) {
            o.putBeginOfList();
            o.putGUID(Exception::kClassId);
            o.putGUID(Exception::kClassId);
            o.putString(u"");
            o.putGUID(core::kUUIDNull);
            o.putUInt(1u << 18);
            o.putString(u"");
            o.putBool(false);
            o.putBeginOfList();
            o.putEndOfList();
            o.putEndOfList();
        }},
    {"tagged class differs from the written one",
        [](ListOutStream& o) {
            o.putBeginOfList();
            o.putGUID(core::IOException::kClassId);
            o.putGUID(kForeignClass);
            o.putString(u"");
            o.putGUID(core::kUUIDNull);
            o.putUInt(0);
            o.putString(u"");
            o.putBool(false);
            o.putBeginOfList();
            o.putEndOfList();
            o.putEndOfList();
        }},
    {"file exception with a string for its code",
        [](ListOutStream& o) {
            o.putBeginOfList();
            o.putGUID(core::FileException::kClassId);
            o.putBeginOfList();
            Exception(core::FileException::kClassId, u"").serialize(o);
            o.putString(u"8");
        }},
};

TEST(ExceptionStream, HostileStreamsRaise)
{
    for (const Hostile& c : kHostile) {
        SCOPED_TRACE(c.name);
        ListOutStream out;
        c.write(out);
        std::vector<uint8_t> bytes = out.take();
        ListInStream in(bytes.data(), bytes.size());
        EXPECT_THROW(Exception::readWithClass(in), ListStreamException);
    }
    ListOutStream out;
    writeHostileChain(out, Exception::kMaxInnerDepth);
    EXPECT_EQ(chainLength(readBack(out.take()).get()), Exception::kMaxInnerDepth) << "the limit itself reads";
}

TEST(ExceptionStream, EveryTruncationRaisesAndLeavesTheTargetAsItWas)
{
    core::FileException original(8, u"Reader.cpp", 7, u"file:///x", u"bad");
    ListOutStream out;
    original.serialize(out);
    const std::vector<uint8_t> full = out.take();
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        ListInStream in(full.data(), length);
        core::FileException target(4, u"keep", 1, u"keep", u"keep");
        EXPECT_THROW(target.deserialize(in), ListStreamException);
        EXPECT_EQ(target.sourceFile(), u"keep");
        EXPECT_EQ(target.code(), 4);
    }
}

}  // namespace
