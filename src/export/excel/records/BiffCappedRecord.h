#pragma once
// A record whose body is written only as far as one record holds it (SUPBOOK, EXTERNSHEET): the
// length and the bytes stop at 8224, nothing continues.
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class BiffCappedRecord : public BiffBytesRecord {
public:
    using BiffBytesRecord::BiffBytesRecord;
    void write(BiffOutput& stream) override;
};

}  // namespace tabra
