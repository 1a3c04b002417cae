#pragma once
// The pool dictionaries at the end of an undo history. The change records of the history refer
// to formats and pool values by the stream ids of the context they were written with; after the
// records come the entries behind those ids, in id order: the format dictionary (an int count n
// and the formats of ids 1..n), then the fonts, format strings, value-type patterns,
// control-type identifiers, colours, mask strings and pictures (each a u64 count and the values).
// The reader adds every entry to the reading document's pools (add or find, nothing is replaced)
// and answers where each id went; the formats it adds have every pool value remapped.
#include <vector>

#include "core/ListStream.h"
#include "core/Picture.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

class StreamContext;
struct IStreamContext;
struct ITabraDocument;

// The picture dictionary alone: the pictures the context handed out ids for, in id order (a u64
// count and each picture); the reader answers the pictures read.
void writePictureDictionary(StreamContext& context, ITabraDocument& document);
std::vector<core::Y4Picture> readPictureDictionary(core::ListInStream& in);
// Writes the dictionaries of everything the context handed out ids for.
void writePartPools(StreamContext& context, ITabraDocument& document);
// Reads the dictionaries into the document's pools. A format count below 0 reads no formats. A
// malformed stream raises core::ListStreamException before any pool has changed.
UndoHistoryRemap readPartPools(IStreamContext& context, ITabraDocument& document);

}  // namespace tabra
