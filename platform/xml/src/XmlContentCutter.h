#pragma once
// Cuts the content of an element, as raw bytes read from its input, into pieces for readers of
// their own: a piece ends after the first end tag of a child of one name past the piece size
// (written "</name", spaces, ">"), or before the first text that may be the element's end tag,
// or at the input's end. The text is found without parsing: the readers of the pieces find out
// whether a cut falls where one may be. Lines and columns are counted as the scanner counts them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"

namespace xml2 {

// A piece holds at most this many bytes: one that would grow past them without a cut is left for one reader.
inline constexpr size_t kMaxXmlPieceBytes = 4 * 1024 * 1024;

struct XmlContentPiece {
    enum class End : uint8_t {
        Cut,         // after a child's end tag
        ElementEnd,  // before what may be the element's end tag
        InputEnd,    // at the input's end, or where it failed
        TooLarge,    // no cut within kMaxXmlPieceBytes
    };
    std::string bytes;
    int line = 1;    // of its first byte
    int column = 0;  // characters before its first byte on that line
    End end = End::Cut;
};

class XmlContentCutter {
public:
    // held: bytes read from the stream before, which come first; line and column: of their first byte.
    XmlContentCutter(std::string_view held, core::ComPtr<core::IByteStream> stream, bool inputEnded, int line,
                     int column, std::string_view elementName, std::string_view childName, size_t pieceSize);

    // The next piece; false when the input is all cut or the last piece did not end at a cut.
    bool next(XmlContentPiece& piece);
    // The input from the first byte not yet cut on, with before in front of it.
    core::ComPtr<core::IByteStream> rest(std::string before) const;
    // Of the first byte not yet cut.
    int line() const { return line_; }
    int column() const { return column_; }

private:
    bool read();
    size_t elementEnd();
    size_t childCut(size_t& tagAt);
    void take(XmlContentPiece& piece, size_t to, XmlContentPiece::End end);

    std::string buffer_;
    size_t cut_ = 0;  // the first byte not yet cut
    size_t elementFrom_ = 0;  // where the search for either text goes on
    size_t childFrom_ = 0;
    core::ComPtr<core::IByteStream> stream_;
    bool inputEnded_;
    std::shared_ptr<const core::Exception> failure_;
    bool done_ = false;
    std::string elementEnd_;  // "</" and the element's name
    std::string childEnd_;    // "</" and the child's name
    size_t pieceSize_;
    int line_;
    int column_;
};

}  // namespace xml2
