#pragma once
// An OBJ record of a shape: its common sub-record (ftCmo) when the scope begins, the writer's
// further sub-records inside it, and at the end the closing ftEnd and the OBJ's length.
#include <cstdint>

#include "export/excel/biff/BiffRecord.h"
#include "export/excel/biff/BiffScope.h"

namespace tabra {

inline constexpr uint16_t kObjCommonSubrecord = 0x0015;

// ftCmo: the object type, the object id, the flags and 12 reserved bytes.
BiffFixedRecord<18> makeFtCmoRecord(uint16_t objectType, uint16_t objectId, uint16_t flags);

class BiffObjScope : public BiffScope {
public:
    explicit BiffObjScope(BiffFixedRecord<18> common);

    void begin() override;
    void end() override;

    BiffEmptyRecord obj;
    BiffFixedRecord<18> common;
};

}  // namespace tabra
