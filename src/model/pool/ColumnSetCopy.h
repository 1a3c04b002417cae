#pragma once
// A column set copied into another: its column entries, default format, column count and
// identifier. Copied from another document, the formats move into the document's pool with the
// properties the mask selects, their pool references translated.
#include <cstdint>

namespace tabra {

class ColumnSet;
struct ITabraDocument;

// to becomes a copy of from (the two may be one set). With sourceDocument the formats are
// imported from it into document (mask 0: every entry gets format 0); a failed import leaves to
// as it was.
void copyColumnSet(ITabraDocument& document, ColumnSet& to, ColumnSet& from, ITabraDocument* sourceDocument,
                   uint64_t mask, bool convert);

}  // namespace tabra
