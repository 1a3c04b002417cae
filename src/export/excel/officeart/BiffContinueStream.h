#pragma once
// The stream of the drawing group: OfficeArt data written through it fills the MSODRAWINGGROUP
// record and goes on in CONTINUE records, cut wherever a record is full. Bytes rewritten after a
// seek back (below the high-water mark) and the CONTINUE headers themselves go straight to the
// platform stream without being counted.
#include <cstdint>

#include "export/excel/biff/BiffOutput.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

// What the drawing group counts while its data is written.
struct BiffDrawingGroupCounts {
    uint32_t total = 0;          // OfficeArt bytes written
    uint32_t continueCount = 0;  // CONTINUE records started
    uint32_t firstLength = 0;    // the MSODRAWINGGROUP body when CONTINUE records follow it
};

class BiffContinueStream final : public BiffOutput {
public:
    // A split-point write that leaves less room than this starts the next record at once, so
    // that a small record never straddles two.
    static constexpr uint32_t kMinRoomAfterSplit = 44;

    // Continues where from stands, on its platform stream.
    BiffContinueStream(const BiffOutput& from, BiffDrawingGroupCounts& counts);

    void write(const void* data, size_t count, bool splitPoint) override;

    // Back-patches the open CONTINUE record, if any.
    void finish();

private:
    uint32_t room() const noexcept;
    void startRecord();

    BiffDrawingGroupCounts& counts_;
    BiffEmptyRecord continuation_;
    uint32_t highWater_ = 0;
    bool raw_ = false;
};

}  // namespace tabra
