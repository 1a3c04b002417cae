#pragma once
// Containers of the picture store. A container scope writes a record that holds further records
// (an FBSE and its picture) and counts, from its own header on, what is written inside it; its
// end gives the record that length. The optional container (the picture store itself) writes its
// header only when its first picture is added, so that a store without pictures leaves nothing.
#include <cstdint>
#include <utility>

#include "core/Narrow.h"
#include "export/excel/biff/BiffScope.h"
#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

template <class Record>
class OfficeArtContainerScope : public BiffScope {
public:
    explicit OfficeArtContainerScope(Record written) : record(std::move(written)) {}

    void begin() override
    {
        record.write(stream());
        total += record.bodyLength + kOfficeArtHeaderSize;
    }
    void end() override
    {
        record.lengthOverride = core::narrow<int32_t>(total - kOfficeArtHeaderSize);
        record.rewriteInPlace(stream());
    }

    Record record;
    // The bytes of the record and of all written inside it.
    uint32_t total = 0;
};

class OfficeArtOptionalContainerScope : public BiffScope {
public:
    explicit OfficeArtOptionalContainerScope(uint32_t headerWord) : header(headerWord, 0) {}

    void begin() override { hasContent = false; }
    void end() override;

    // Writes the header the first time; total then counts it.
    void writeHeaderOnce();

    OfficeArtHeaderRecord header;
    uint32_t total = 0;
    bool hasContent = false;
};

}  // namespace tabra
