#pragma once
// BOUNDSHEET, a sheet of the workbook: the stream position of its BOF (patched once the sheet is
// written), visible, a worksheet, and its name.
#include <string_view>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

// The position field at body offset 0 starts as 0. The name is kept to 255 characters, the most
// its count byte holds.
BiffBytesRecord makeBoundSheetRecord(std::u16string_view name);

}  // namespace tabra
