// The text output under the XML writer.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/TextOutput.h"

namespace {

std::string bytesOf(core::IByteStream& stream)
{
    stream.seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(stream, 1u << 30);
    return std::string(bytes.begin(), bytes.end());
}

TEST(XmlTextOutputTest, EncodesUtf8AndHandsItOnWhenFlushed)
{
    auto stream = core::create_memory_stream();
    auto output = core::create_text_output();
    output->openTextOutput(u"UTF-8", stream.get(), true);
    output->write(u"a\u00E9\u041F\U0001F600");
    EXPECT_EQ(stream->size(), 0u) << "buffered";
    output->flush();
    EXPECT_EQ(bytesOf(*stream), "a\xC3\xA9\xD0\x9F\xF0\x9F\x98\x80");
    output->write(u"z");
    output->close();
    output->close();
    EXPECT_EQ(bytesOf(*stream), "a\xC3\xA9\xD0\x9F\xF0\x9F\x98\x80z");
    EXPECT_THROW(output->write(u"x"), core::IOException) << "closed";
    stream->write("!", 1);  // the stream stays usable
}

TEST(XmlTextOutputTest, ReleasingTheOutputWritesWhatIsBuffered)
{
    auto stream = core::create_memory_stream();
    {
        auto output = core::create_text_output();
        output->openTextOutput(u"utf8", stream.get(), true);
        output->write(u"kept");
    }
    EXPECT_EQ(bytesOf(*stream), "kept");
}

TEST(XmlTextOutputTest, LargeTextGoesOutInPieces)
{
    auto stream = core::create_memory_stream();
    auto output = core::create_text_output();
    output->openTextOutput(u"UTF-8", stream.get(), true);
    const std::u16string line(1000, u'x');
    for (int i = 0; i < 1000; ++i) output->write(line);
    EXPECT_GT(stream->size(), 0u) << "full buffers go to the stream before flush";
    output->flush();
    EXPECT_EQ(stream->size(), 1000u * 1000u);
}

TEST(XmlTextOutputTest, EncodingNamesAndUnpairedSurrogates)
{
    for (const char16_t* name : {u"UTF-8", u"utf-8", u"UTF8", u"utf_8"}) EXPECT_TRUE(core::is_utf8_encoding_name(name));
    for (const char16_t* name : {u"UTF-16", u"windows-1251", u"", u"UTF-88"})
        EXPECT_FALSE(core::is_utf8_encoding_name(name));

    auto stream = core::create_memory_stream();
    auto output = core::create_text_output();
    EXPECT_THROW(output->openTextOutput(u"UTF-16", stream.get(), true), core::IllegalArgumentException);
    EXPECT_THROW(output->openTextOutput(u"UTF-8", nullptr, true), core::IllegalArgumentException);

    const std::u16string lone = u"a" + std::u16string(1, char16_t(0xDC00)) + u"b";
    output->openTextOutput(u"UTF-8", stream.get(), true);
    EXPECT_THROW(output->write(lone), core::IllegalArgumentException);
    output->openTextOutput(u"UTF-8", stream.get(), false);
    output->write(lone);
    output->flush();
    EXPECT_EQ(bytesOf(*stream), "a\xEF\xBF\xBD" "b");
}

}  // namespace
