#include "XmlContentCutter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>

#include "XmlReplayStream.h"
#include "XmlScanner.h"
#include "XmlStreamRead.h"

namespace xml2 {

namespace {

// Bytes read from the stream at a time.
constexpr size_t kReadSize = 64 * 1024;

constexpr size_t kNone = std::string::npos;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first place of text (a tag's beginning) in bytes from from on, or kNone. Markup has a '<'
// every few bytes and many tags that begin alike: the first byte is looked for and the rest
// compared, which costs less at each of them than a search set up anew.
size_t find_text(const std::string& bytes, std::string_view text, size_t from)
{
    const char* const end = bytes.data() + bytes.size();
    for (const char* at = bytes.data() + std::min(from, bytes.size()); end - at >= static_cast<ptrdiff_t>(text.size());
         ++at) {
        at = static_cast<const char*>(memchr(at, text.front(), static_cast<size_t>(end - at) - text.size() + 1));
        if (!at) return kNone;
        if (memcmp(at, text.data(), text.size()) == 0) return static_cast<size_t>(at - bytes.data());
    }
    return kNone;
}

}  // namespace

XmlContentCutter::XmlContentCutter(std::string_view held, core::ComPtr<core::IByteStream> stream, bool inputEnded,
                                   int line, int column, std::string_view elementName, std::string_view childName,
                                   size_t pieceSize)
    : buffer_(held),
      stream_(std::move(stream)),
      inputEnded_(inputEnded),
      elementEnd_("</" + std::string(elementName)),
      childEnd_("</" + std::string(childName)),
      pieceSize_(pieceSize),
      line_(line),
      column_(column)
{
}

bool XmlContentCutter::next(XmlContentPiece& piece)
{
    if (done_) return false;
    for (;;) {
        size_t tagAt = kNone;
        const size_t cut = childCut(tagAt);
        const size_t end = elementEnd();
        if (end != kNone && (tagAt == kNone || end < tagAt)) {
            take(piece, end, XmlContentPiece::End::ElementEnd);
            return true;
        }
        if (cut != kNone) {
            take(piece, cut, XmlContentPiece::End::Cut);
            return true;
        }
        if (buffer_.size() - cut_ > kMaxXmlPieceBytes) {
            take(piece, buffer_.size(), XmlContentPiece::End::TooLarge);
            return true;
        }
        if (!read()) {
            if (cut_ == buffer_.size()) return done_ = true, false;
            take(piece, buffer_.size(), XmlContentPiece::End::InputEnd);
            return true;
        }
    }
}

// Where the first text that may be the element's end tag starts: its name followed by a space, '>' or the
// input's end; kNone if there is none in the bytes at hand, or it needs more of them.
size_t XmlContentCutter::elementEnd()
{
    for (size_t from = std::max(elementFrom_, cut_);;) {
        const size_t at = find_text(buffer_, elementEnd_, from);
        if (at == kNone) {
            elementFrom_ = std::max(cut_, buffer_.size() - std::min(buffer_.size(), elementEnd_.size() - 1));
            return kNone;
        }
        const size_t after = at + elementEnd_.size();
        if (after == buffer_.size()) {
            elementFrom_ = at;
            return inputEnded_ ? at : kNone;
        }
        if (buffer_[after] == '>' || is_space(buffer_[after])) {
            elementFrom_ = at;
            return at;
        }
        from = at + 1;
    }
}

// The place after the first end tag of a child that ends past the piece size; tagAt: where that tag starts, or
// where one starts that needs more bytes to be told. kNone if there is none in the bytes at hand.
size_t XmlContentCutter::childCut(size_t& tagAt)
{
    for (size_t from = std::max(childFrom_, cut_ + pieceSize_);;) {
        const size_t at = find_text(buffer_, childEnd_, from);
        if (at == kNone) {
            childFrom_ = std::max(cut_ + pieceSize_, buffer_.size() - std::min(buffer_.size(), childEnd_.size() - 1));
            return kNone;
        }
        size_t after = at + childEnd_.size();
        while (after < buffer_.size() && is_space(buffer_[after])) ++after;
        if (after == buffer_.size()) {
            childFrom_ = at;
            if (!inputEnded_) tagAt = at;
            return kNone;
        }
        if (buffer_[after] == '>') {
            tagAt = at;
            return after + 1;
        }
        from = at + 1;
    }
}

void XmlContentCutter::take(XmlContentPiece& piece, size_t to, XmlContentPiece::End end)
{
    piece.bytes.assign(buffer_, cut_, to - cut_);
    piece.line = line_;
    piece.column = column_;
    piece.end = end;
    xml_track(buffer_.data() + cut_, buffer_.data() + to, line_, column_);
    cut_ = to;
    if (end != XmlContentPiece::End::Cut) done_ = true;
}

// More bytes from the stream; false at the input's end or where it failed.
bool XmlContentCutter::read()
{
    if (inputEnded_) return false;
    if (cut_ > kReadSize && cut_ > buffer_.size() / 2) {
        buffer_.erase(0, cut_);
        elementFrom_ -= std::min(elementFrom_, cut_);
        childFrom_ -= std::min(childFrom_, cut_);
        cut_ = 0;
    }
    const size_t held = buffer_.size();
    buffer_.resize(held + kReadSize);
    const std::optional<size_t> got = readXmlStream(*stream_, buffer_.data() + held, kReadSize, failure_);
    buffer_.resize(held + got.value_or(0));
    if (got.value_or(0) == 0) inputEnded_ = true;
    return !inputEnded_;
}

core::ComPtr<core::IByteStream> XmlContentCutter::rest(std::string before) const
{
    before.append(buffer_, cut_);
    return core::ComPtr<core::IByteStream>(
        new core::Object<XmlReplayStream>(std::move(before), inputEnded_ ? nullptr : stream_, failure_));
}

}  // namespace xml2
