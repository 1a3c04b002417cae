#include "core/OutputFileStream.h"

#include <optional>
#include <string>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Utf.h"

namespace core {
namespace {

// Text is encoded in pieces of about this many code units.
constexpr size_t kPendingUnits = 8192;

enum class Encoding { Utf8, Utf16BE, Utf16LE, CodePage };

// "UTF-8", "utf8", "UTF16BE" and the like compared without case, "-" and "_".
std::string squeezed(const char* name)
{
    std::string out;
    for (const char* p = name; *p; ++p) {
        char c = *p;
        if (c == '-' || c == '_') continue;
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

Encoding encoding_of(const char* name)
{
    std::string key = squeezed(name);
    if (key == "UTF8") return Encoding::Utf8;
    if (key == "UTF16BE") return Encoding::Utf16BE;
    if (key == "UTF16LE" || key == "UTF16" || key == "UNICODE") return Encoding::Utf16LE;
    return Encoding::CodePage;
}

std::string_view signature_of(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return "\xEF\xBB\xBF";
    case Encoding::Utf16BE: return "\xFE\xFF";
    case Encoding::Utf16LE: return "\xFF\xFE";
    case Encoding::CodePage: return {};
    }
    return {};
}

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

struct OutputFileStream::State {
    ComPtr<IByteStream> stream;
    bool owned = false;
    Encoding encoding = Encoding::Utf8;
    std::optional<Converter> converter;
    std::u16string separator;
    std::u16string pending;

    void put(std::string_view bytes)
    {
        while (!bytes.empty()) {
            size_t n = stream->write(bytes.data(), bytes.size());
            if (n == 0) throw IOException(u"the text output's stream accepts no more bytes");
            bytes.remove_prefix(n);
        }
    }

    // Encodes the pending text; a high surrogate at its end waits for its partner unless final.
    void encode(bool final)
    {
        size_t length = pending.size();
        if (!final && length > 0 && is_high_surrogate(pending[length - 1])) --length;
        std::u16string_view text(pending.data(), length);
        if (!text.empty()) put(converter ? converter->narrow(text) : utf16_to_utf8(text));
        pending.erase(0, length);
    }
};

OutputFileStream::OutputFileStream() = default;

OutputFileStream::~OutputFileStream()
{
    try {
        close();
    } catch (const Exception&) {
        // Nothing can be reported from here; close() shows failures to callers that ask.
    }
}

void OutputFileStream::open(IByteStream* stream, const char* encoding, bool signature, std::u16string_view lineSeparator)
{
    close();
    if (!stream) throw IllegalArgumentException(u"stream", u"core", u"OutputFileStream", u"no stream to write to");
    if (!encoding) encoding = kUTF8Encoding;
    auto state = std::make_unique<State>();
    state->encoding = encoding_of(encoding);
    switch (state->encoding) {
    case Encoding::Utf8: break;
    case Encoding::Utf16BE: state->converter.emplace("UTF-16BE"); break;
    case Encoding::Utf16LE: state->converter.emplace("UTF-16LE"); break;
    case Encoding::CodePage: state->converter.emplace(encoding); break;
    }
    state->stream = stream;
    state->separator = lineSeparator;
    // A UTF-16 byte-order mark belongs to the text that follows it (PDF text strings start with one);
    // the UTF-8 signature belongs to the file, so a stream reopened in its middle gets none.
    bool fileSignature = state->encoding == Encoding::Utf8;
    if (signature && (!fileSignature || stream->seek(0, SeekOrigin::Current) == 0))
        state->put(signature_of(state->encoding));
    state_ = std::move(state);
}

void OutputFileStream::open(const URL& url, const char* encoding, bool signature, std::u16string_view lineSeparator)
{
    close();
    ComPtr<IByteStream> file = create_file_system()->open(url, kOpenWrite | kOpenTruncate);
    open(file.get(), encoding, signature, lineSeparator);
    state_->owned = true;
}

bool OutputFileStream::isOpen() const noexcept { return state_ != nullptr; }

void OutputFileStream::write(std::u16string_view text)
{
    if (!state_) throw IOException(u"writing to a text output that is not open");
    // The runs between line feeds are copied whole.
    while (!text.empty()) {
        const size_t lineFeed = text.find(u'\n');
        state_->pending.append(text.substr(0, lineFeed));
        if (lineFeed == std::u16string_view::npos) break;
        state_->pending += state_->separator;
        text.remove_prefix(lineFeed + 1);
    }
    if (state_->pending.size() >= kPendingUnits) state_->encode(false);
}

void OutputFileStream::flush()
{
    if (!state_) return;
    state_->encode(false);
    state_->stream->flush();
}

void OutputFileStream::close()
{
    if (!state_) return;
    std::unique_ptr<State> state = std::move(state_);
    state->encode(true);
    state->stream->flush();
    if (state->owned) state->stream->close();
}

}  // namespace core
