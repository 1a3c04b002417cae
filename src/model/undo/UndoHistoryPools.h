#pragma once
// The pool dictionaries at the end of an undo history. The change records of the history refer
// to formats and pool values by the stream ids of the context they were written with; after the
// records come the entries behind those ids, in id order: the format dictionary (an int count n
// and the formats of ids 1..n), then the fonts, format strings, value-type patterns,
// control-type identifiers, colours and mask strings (each a u64 count and the values), then the
// pictures (a u64 count). The reader adds every entry to the reading document's pools (add or
// find, nothing is replaced) and answers where each id went.
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

class StreamContext;
struct IStreamContext;
struct ITabraDocument;

// Writes the dictionaries of everything the context handed out ids for. Pictures are not carried
// yet: a history whose records use pictures raises TabraException (code 2, "not implemented").
void writeUndoHistoryPools(StreamContext& context, ITabraDocument& document);
// Reads the dictionaries into the document's pools. A format count below 0 reads no formats. A
// malformed stream raises core::ListStreamException; entries read before stay in the pools.
UndoHistoryRemap readUndoHistoryPools(IStreamContext& context, ITabraDocument& document);

}  // namespace tabra
