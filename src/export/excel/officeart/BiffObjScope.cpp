/*
 * Puts one OBJ record around whatever is written between begin and end. begin writes the OBJ
 * header and the common sub-record, and end closes the record and patches its length.
 */
#include "export/excel/officeart/BiffObjScope.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

constexpr uint16_t kEndSubrecord = 0x0000;

}  // namespace

BiffFixedRecord<18> makeFtCmoRecord(uint16_t objectType, uint16_t objectId, uint16_t flags)
{
    BiffFixedRecord<18> cmo(kObjCommonSubrecord);
    storeU16(cmo.body.data(), objectType);
    storeU16(cmo.body.data() + 2, objectId);
    storeU16(cmo.body.data() + 4, flags);
    return cmo;
}

BiffObjScope::BiffObjScope(BiffFixedRecord<18> commonSubrecord) : obj(biff::kObj), common(commonSubrecord) {}

void BiffObjScope::begin()
{
    obj.write(stream());
    common.write(stream());
}

void BiffObjScope::end()
{
    BiffEmptyRecord ending(kEndSubrecord);
    ending.write(stream());
    // Comes after the closing sub-record, so that its bytes are in the stream when the length is
    // patched.
    obj.patchLength(stream(), true);
}

}  // namespace tabra
