#pragma once
// Records written into a memory stream and read back: the bytes, the records they frame, and a
// platform stream that refuses every write.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffStream.h"
#include "support/RefusingStream.h"

namespace tabra::test {

struct MemoryBiff {
    core::ComPtr<core::IByteStream> memory = core::create_memory_stream();
    BiffStream stream{memory};

    std::vector<uint8_t> bytes() const
    {
        const uint64_t back = memory->seek(0, core::SeekOrigin::Current);
        memory->seek(0, core::SeekOrigin::Begin);
        std::vector<uint8_t> all = core::read_all(*memory, uint64_t{1} << 30);
        memory->seek(static_cast<int64_t>(back), core::SeekOrigin::Begin);
        return all;
    }
};

// One record of a byte sequence: its id, the length its header gives, its body.
struct FramedRecord {
    uint16_t id = 0;
    uint16_t length = 0;
    std::vector<uint8_t> body;
};

// The records of bytes one after the other; a record cut short ends the list with what is there.
inline std::vector<FramedRecord> framedRecords(const std::vector<uint8_t>& bytes)
{
    std::vector<FramedRecord> records;
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        FramedRecord record;
        record.id = loadU16(bytes.data() + at);
        record.length = loadU16(bytes.data() + at + 2);
        const size_t end = std::min(bytes.size(), at + 4 + record.length);
        record.body.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4), bytes.begin() + static_cast<std::ptrdiff_t>(end));
        records.push_back(std::move(record));
        at = end;
    }
    return records;
}

}  // namespace tabra::test
