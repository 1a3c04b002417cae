#pragma once
// Checks on cell formats read from a list stream. The list-stream form itself is
// CellFormat::writeListStream / readListStream (CellFormatStream.cpp). A reader stores pool
// references as the stream gives them; once the stream's dictionaries are read, its caller checks
// every format against the pool sizes, so that an index past a pool's end is a list-stream error
// and never reaches a pool lookup.
#include <cstdint>
#include <string_view>

#include "model/format/CellFormat.h"

namespace tabra {

// The entry counts of the pools that cell-format properties index.
struct FormatPoolSizes {
    uint64_t fonts = 0;
    uint64_t lines = 0;
    uint64_t colors = 0;
    uint64_t valueTypes = 0;
    uint64_t formatStrings = 0;
    uint64_t controlTypes = 0;
    uint64_t maskStrings = 0;
    uint64_t pictures = 0;  // picture ids run from 1 to this count; 0 is no picture

    uint64_t count(FormatPool pool) const noexcept;
};

// Raises core::ListStreamException, naming what and the byte offset at, unless index < count.
void checkStreamIndex(uint64_t index, uint64_t count, std::u16string_view what, uint64_t at);

// Checks every present pool-index property of f against the sizes (a picture id may also be 0);
// the first one out of range raises core::ListStreamException at byte offset at.
void checkPoolIndexes(const CellFormat& f, const FormatPoolSizes& sizes, uint64_t at);

}  // namespace tabra
