#pragma once
// The text output: turns platform wide text into the bytes of an encoding and writes them into a
// byte stream, buffered. The XML writer writes through it.
#include <string_view>

#include "core/Com.h"

namespace core {

struct IByteStream;

struct ITextOutput : IUnknown {
    static constexpr GUID iid = core::guid("{31DD73F4-290E-41B0-90AB-7BC90B096AD2}");
    // Encodes text into the buffer; full buffers go to the stream. Not open: core::IOException.
    virtual void write(std::u16string_view text) = 0;
    // Hands the buffered bytes to the stream and flushes the stream.
    virtual void flush() = 0;
    // Flushes and lets go of the stream; the stream itself stays open. Closing twice does nothing.
    virtual void close() = 0;
    // Binds the output to a stream. The encoding is UTF-8 (is_utf8_encoding_name); any other raises
    // core::IllegalArgumentException. When strict, text that cannot be encoded (an unpaired
    // surrogate) raises core::IllegalArgumentException; otherwise it becomes U+FFFD. An output
    // that is open is closed first.
    virtual void openTextOutput(std::u16string_view encoding, IByteStream* stream, bool strict) = 0;

protected:
    ~ITextOutput() = default;
};

// Whether name names UTF-8: "UTF-8" with letter case, hyphens and underscores aside.
bool is_utf8_encoding_name(std::u16string_view name);

// A new text output that is not yet open.
ComPtr<ITextOutput> create_text_output();

}  // namespace core
