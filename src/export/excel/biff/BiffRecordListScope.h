#pragma once
// Records the workbook writer has built and keeps until it writes them, with the platform stream
// they are to go to; the scope writes nothing itself.
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "export/excel/biff/BiffRecord.h"
#include "export/excel/biff/BiffScope.h"

namespace tabra {

class BiffRecordListScope : public BiffScope {
public:
    std::vector<BiffBytesRecord> records;
    core::ComPtr<core::IByteStream> platformStream;
};

}  // namespace tabra
