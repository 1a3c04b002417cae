/*
 * Turns UTF-16 text into UTF-8 and gathers the bytes until 64 KiB are waiting, then hands them to
 * a byte stream. The output starts closed: opening attaches a stream, and writing without one
 * throws. Flushing sends the waiting bytes and then flushes the stream; closing does the same and
 * lets go of the stream, after which another can be opened.
 */
#include "core/TextOutput.h"

#include <string>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Utf.h"

namespace core {

namespace {

// Bytes kept before they go to the stream.
constexpr size_t kBufferSize = 64 * 1024;

// Whether text holds a surrogate that is not part of a pair.
bool has_unpaired_surrogate(std::u16string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // A high surrogate followed by a low one is skipped as a pair; any other surrogate, such
        // as a high one ending the text, is unpaired.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;
        else if (c >= 0xD800 && c <= 0xDFFF)
            return true;
    }
    return false;
}

class TextOutput : public ObjectRoot, public ITextOutput {
public:
    ~TextOutput() override
    {
        // A failure here has nobody to go to; writers flush or close before they let go.
        try {
            writeBuffer();
        } catch (const Exception&) {
        }
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<ITextOutput>(this, iid); }

    void write(std::u16string_view text) override
    {
        if (!stream_) throw IOException(u"the text output is not open");
        // Checked before anything is appended, so a rejected text leaves the buffer as it was.
        if (strict_ && has_unpaired_surrogate(text))
            throw IllegalArgumentException(u"text", u"core", u"TextOutput",
                                           u"an unpaired surrogate cannot be written as UTF-8");
        buffer_ += utf16_to_utf8(text);
        if (buffer_.size() >= kBufferSize) writeBuffer();
    }

    void flush() override
    {
        if (!stream_) return;
        writeBuffer();
        stream_->flush();
    }

    void close() override
    {
        flush();
        stream_.reset();
    }

    void openTextOutput(std::u16string_view encoding, IByteStream* stream, bool strict) override
    {
        if (!is_utf8_encoding_name(encoding))
            throw IllegalArgumentException(u"encoding", u"core", u"TextOutput",
                                           u"the text output writes UTF-8 only, not " + std::u16string(encoding));
        if (!stream) throw IllegalArgumentException(u"stream", u"core", u"TextOutput", u"no stream to write into");
        // The arguments are checked first, so a refused call leaves the present stream attached;
        // closing then sends that stream its waiting bytes.
        close();
        stream_ = stream;
        strict_ = strict;
    }

private:
    void writeBuffer()
    {
        if (buffer_.empty() || !stream_) return;
        // The bytes leave the buffer before the write, so a write that throws is not repeated by a
        // later flush or by the destructor.
        std::string bytes = std::move(buffer_);
        buffer_.clear();
        size_t written = stream_->write(bytes.data(), bytes.size());
        if (written != bytes.size()) throw IOException(u"the stream took only part of the text output's bytes");
    }

    ComPtr<IByteStream> stream_;
    std::string buffer_;
    bool strict_ = true;
};

}  // namespace

bool is_utf8_encoding_name(std::u16string_view name)
{
    // Case, hyphens and underscores are ignored: "utf-8" and "Utf_8" both fold to "UTF8".
    std::u16string folded;
    for (char16_t c : name)
        if (c != u'-' && c != u'_') folded += (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    return folded == u"UTF8";
}

ComPtr<ITextOutput> create_text_output()
{
    ComPtr<ITextOutput> output;
    if (failed(create_plain<TextOutput>(ITextOutput::iid, output.putVoid()))) throw std::bad_alloc();
    return output;
}

}  // namespace core
