#pragma once
// Reading the content of one element in pieces on worker threads: the content is cut after end tags of its
// children of one local name, each piece is read by a reader of its own on a worker, and the results are taken in
// document order on the calling thread. The pieces give together exactly the nodes one reader gives, with its
// errors (message, line and column) and limits: a piece whose cut falls where no cut may be (inside a comment,
// CDATA section, instruction or tag, or deeper than the children) fails at its end, and the content from the
// start of the first piece that failed, for any reason, is read again by one reader, in order.
#include <cstddef>
#include <memory>
#include <string_view>

#include "xml2/XmlReader.h"

namespace xml2 {

// What the reading of one piece gave: the caller's own subclass.
struct XmlPieceResult {
    virtual ~XmlPieceResult() = default;
};

class XmlPieceReader {
public:
    // Reads one piece with its reader, which stands before the piece's first node and whose next() is false after
    // its last (at a cut, or before the end tag of the element whose content is read). Called on worker threads,
    // several at once: it may only change what is its own. An exception fails the piece.
    virtual std::unique_ptr<XmlPieceResult> read(IXmlReader& piece) = 0;
    // Takes the result of the next piece in document order, on the thread that called read_content_in_pieces.
    virtual void take(std::unique_ptr<XmlPieceResult> result) = 0;

protected:
    ~XmlPieceReader() = default;
};

struct XmlPieceOptions {
    std::string_view cutAfter;   // local name of the children after whose end tags the content may be cut
    unsigned threads = 0;        // workers; 0: core::Settings's import thread count
    size_t pieceSize = 256 * 1024;  // bytes of input per piece, about
};

// Reads the content of the element the reader stands on (a start element that is not empty, just given by next())
// in pieces; returns true with the reader standing on that element's end (the following next() goes on after it,
// as after skip()). An exception of the reader over the content (the same one reader would raise there) or of
// read or take passes out. Returns false, having read nothing, when the reader cannot hand its input out in
// pieces (libxml2's parser behind it, a buffer it does not own, one thread): the caller then reads on as usual.
bool read_content_in_pieces(IXmlReader& reader, XmlPieceReader& pieces, const XmlPieceOptions& options);

}  // namespace xml2
