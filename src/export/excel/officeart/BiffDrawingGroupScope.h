#pragma once
// The drawing group of the workbook globals, opened inside the MSODRAWINGGROUP record's scope:
// while it is open every write goes through the CONTINUE-cutting stream, starting with the
// OfficeArtDggContainer header, whose length is fixed at the end. The writer then gives the
// MSODRAWINGGROUP record its length (firstLength() when CONTINUE records follow it, else total()).
#include <optional>

#include "export/excel/biff/BiffScope.h"
#include "export/excel/officeart/BiffContinueStream.h"
#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

inline constexpr uint32_t kOfficeArtDggContainer = 0xF000000F;

class BiffDrawingGroupScope : public BiffScope {
public:
    BiffDrawingGroupScope();

    void begin() override;
    void end() override;

    uint32_t total() const noexcept { return counts_.total; }
    uint32_t continueCount() const noexcept { return counts_.continueCount; }
    uint32_t firstLength() const noexcept { return counts_.firstLength; }
    // The MSODRAWINGGROUP length the counts give.
    uint32_t drawingGroupRecordLength() const noexcept { return continueCount() ? firstLength() : total(); }

private:
    OfficeArtHeaderRecord container_;
    BiffDrawingGroupCounts counts_;
    std::optional<BiffContinueStream> adapter_;
    BiffOutput* remembered_ = nullptr;
};

}  // namespace tabra
