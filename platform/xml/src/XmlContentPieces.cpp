#include "xml2/XmlContentPieces.h"

namespace xml2 {

bool read_content_in_pieces(IXmlReader&, XmlPieceReader&, const XmlPieceOptions&) { return false; }

}  // namespace xml2
