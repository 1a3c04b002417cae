/*
 * Copies a PNG stream into the workbook stream as one blip record: a head of 25 bytes, then the
 * picture piece by piece through a small buffer. The size measured first fixes the length field,
 * and the loop then writes exactly that many bytes.
 */
#include "export/excel/officeart/OfficeArtBlipWriter.h"

#include <algorithm>
#include <cstring>

#include "core/CompoundFile.h"
#include "export/excel/biff/BiffFailures.h"

namespace tabra {
namespace {

constexpr size_t kChunkSize = 1024;
constexpr uint8_t kBlipTag = 0xFF;
// The PNG bytes and what the record adds to them must fit a 32-bit length.
constexpr uint64_t kMaxPngSize = core::kMaxCompoundStreamSize;

}  // namespace

uint32_t writeOfficeArtBlipRecord(BiffOutput& stream, uint32_t headerWord, std::span<const uint8_t, kFbseUidSize> uid,
                                  core::IByteStream& png)
{
    const uint64_t size = png.seek(0, core::SeekOrigin::End);
    png.seek(0, core::SeekOrigin::Begin);
    // Checked before the first write, so a picture that is too large leaves no partial record.
    if (size > kMaxPngSize) raiseBiffWriteFailure(core::STG_E_MEDIUMFULL);
    uint8_t head[kOfficeArtHeaderSize + kFbseUidSize + 1];
    storeU32(head, headerWord);
    // A PNG of 2,000 bytes gives 2,000 + 16 + 1 = 2,017; the 8 header bytes are not counted.
    storeU32(head + 4, static_cast<uint32_t>(size + kFbseUidSize + 1));
    std::memcpy(head + kOfficeArtHeaderSize, uid.data(), kFbseUidSize);
    head[kOfficeArtHeaderSize + kFbseUidSize] = kBlipTag;
    stream.write(head, sizeof head, true);
    uint8_t chunk[kChunkSize];
    for (uint64_t done = 0; done < size;) {
        // 2,000 bytes go out as pieces of 1,024 and 976.
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(kChunkSize, size - done));
        size_t got = png.read(chunk, wanted);
        if (got < wanted) std::memset(chunk + got, 0, wanted - got);
        stream.write(chunk, wanted, true);
        done += wanted;
    }
    return static_cast<uint32_t>(size);
}

}  // namespace tabra
