#pragma once
// A text output onto a byte stream or a file: characters are encoded ("UTF-8", "UTF-16BE",
// "UTF16BE", "UTF-16LE" or any code page the converter knows), each "\n" written becomes the line
// separator, and a byte-order signature can start the output.
#include <memory>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Url.h"

namespace core {

inline constexpr char16_t kUnixLineSeparator[] = u"\n";

class OutputFileStream {
public:
    OutputFileStream();
    // Closes the output; a failure at that point is lost (call close() to see it).
    ~OutputFileStream();
    OutputFileStream(const OutputFileStream&) = delete;
    OutputFileStream& operator=(const OutputFileStream&) = delete;

    // Writes from the stream's current position; the caller keeps the stream, which close() flushes
    // but leaves open. signature: a byte-order mark of a Unicode encoding starts the output; for
    // UTF-16 always, as it marks the text that follows, for UTF-8 only when the stream stands at its
    // start (so reopening a stream in the middle writes none). An open output is closed first; an
    // unknown encoding raises IllegalArgumentException.
    void open(IByteStream* stream, const char* encoding, bool signature, std::u16string_view lineSeparator = kUnixLineSeparator);
    // Creates or empties the file at the URL through the file system and owns it.
    void open(const URL& url, const char* encoding, bool signature, std::u16string_view lineSeparator = kUnixLineSeparator);
    bool isOpen() const noexcept;

    void write(std::u16string_view text);
    OutputFileStream& operator<<(std::u16string_view text)
    {
        write(text);
        return *this;
    }
    OutputFileStream& operator<<(char16_t c)
    {
        write(std::u16string_view(&c, 1));
        return *this;
    }

    // Encodes what is buffered (a high surrogate at its end waits for its partner) and flushes the stream.
    void flush();
    // Flushes and ends the output; a closed output ignores a further close.
    void close();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace core
