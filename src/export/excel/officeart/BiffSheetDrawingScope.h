#pragma once
// The drawing of one sheet: an MSODRAWING record that opens the OfficeArtDgContainer with its
// FDG and the OfficeArtSpgrContainer of the sheet's shapes. The writer raises the lengths of the
// MSODRAWING record and of both containers as it adds shapes; the end rewrites the four records
// in place.
#include <cstdint>

#include "export/excel/biff/BiffRecord.h"
#include "export/excel/biff/BiffScope.h"
#include "export/excel/officeart/OfficeArtFdgRecord.h"
#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

inline constexpr uint32_t kOfficeArtDgContainer = 0xF002000F;
inline constexpr uint32_t kOfficeArtSpgrContainer = 0xF003000F;

class BiffSheetDrawingScope : public BiffScope {
public:
    explicit BiffSheetDrawingScope(uint32_t shapeCount);

    void begin() override;
    void end() override;

    BiffEmptyRecord msoDrawing;
    OfficeArtHeaderRecord dgContainer;
    OfficeArtFdgRecord fdg;
    OfficeArtHeaderRecord spgrContainer;
};

}  // namespace tabra
