#pragma once
// The state the PDF object writers share while they write one file or one incremental update:
// the number the next object takes, the cross-reference entries in the order of writing, and the
// last tag handed out for an embedded font subset.
#include <cstdint>
#include <string>
#include <vector>

namespace tabra::pdf {

struct XrefEntry {
    uint64_t offset = 0;  // where the object's "N G obj" line begins
    uint32_t objectNumber = 0;
    uint32_t generation = 0;
    uint8_t inUse = 1;
};

struct PDFWriterState {
    uint32_t nextObjectNumber = 1;
    std::vector<XrefEntry> xrefEntries;
    std::u16string subsetTag;

    // The number of a new object: the counter's value, after which the counter moves on. A
    // counter that has handed out every number raises IllegalArgumentException.
    uint32_t takeObjectNumber();
    // The next six-letter subset prefix: "HPDFAA" first, then counting over "A" to "Z" from the
    // last letter with a carry to the left.
    std::u16string nextSubsetTag();
};

}  // namespace tabra::pdf
