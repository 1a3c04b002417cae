#pragma once
// What the reader of an undo history learned about the pools of the stream: for each stream id
// of a format or a pool value, the index the entry got in the reading document. Change records
// read from the stream hold stream ids until their rebind puts these indexes in.
#include <cstdint>
#include <vector>

namespace tabra {

class CellFormat;

class UndoHistoryRemap {
public:
    // Entry i is the document's format index of stream format id i; entry 0 is 0.
    std::vector<uint64_t> formats{0};
    // Stream value id i of each pool to the document's pool index.
    std::vector<int32_t> fonts;
    std::vector<int32_t> formatStrings;
    std::vector<int32_t> valueTypes;
    std::vector<int32_t> controlTypes;
    std::vector<int32_t> colors;
    std::vector<int32_t> maskStrings;
    // Stream picture id i + 1 to the document's picture index.
    std::vector<uint32_t> pictures;
    // The byte offset of the dictionaries in the stream, named by the errors of rebinding.
    uint64_t offset = 0;

    // The document's format index of a stream format id; an id the stream gave no format raises
    // core::ListStreamException.
    uint64_t formatIndex(uint64_t id) const;
    // Replaces the stream ids of every present pool-value property by the document's indexes;
    // an id the stream gave no entry stays as it is.
    void remapFormat(CellFormat& format) const;
};

}  // namespace tabra
