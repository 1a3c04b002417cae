/*
 * Collects shape properties and writes them as one record, sorted and counted at write time. Two
 * ids name the same property when their low 14 bits agree, and the flag bits above are written but
 * not compared. add appends without looking for duplicates; setProperty looks first.
 */
#include "export/excel/records/OfficeArtFoptRecord.h"

#include <algorithm>

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

namespace {

constexpr uint16_t kFoptType = 0xF00B;
constexpr uint8_t kFoptVersion = 3;
constexpr uint16_t kPropertyIdMask = 0x3FFF;
// The most properties whose count the header's instance field holds.
constexpr size_t kMaxProperties = 0x0FFF;

}  // namespace

OfficeArtFoptRecord::OfficeArtFoptRecord() : BiffRecord(officeArtHeaderWord(kFoptType, 0, kFoptVersion), -1) {}

void OfficeArtFoptRecord::setProperty(uint16_t id, uint32_t value)
{
    for (Property& property : properties) {
        // 0x4104 and 0x0104 match, as both give 0x0104.
        if ((property.id & kPropertyIdMask) == (id & kPropertyIdMask)) {
            property.value = value;
            return;
        }
    }
    add(id, value);
}

const uint32_t* OfficeArtFoptRecord::findProperty(uint16_t id) const noexcept
{
    // The result points into the vector: a later add may leave it dangling, and the sort in write
    // may move another property there.
    for (const Property& property : properties)
        if ((property.id & kPropertyIdMask) == (id & kPropertyIdMask)) return &property.value;
    return nullptr;
}

void OfficeArtFoptRecord::write(BiffOutput& stream)
{
    // Sorts the member itself, so the new order remains; the stable sort keeps equal ids in the
    // order they were added.
    std::stable_sort(properties.begin(), properties.end(),
                     [](const Property& a, const Property& b) { return (a.id & kPropertyIdMask) < (b.id & kPropertyIdMask); });
    const size_t count = std::min(properties.size(), kMaxProperties);
    // The instance holds the count, so the word is built at each write: 3 properties give
    // 0xF00B0033.
    id = officeArtHeaderWord(kFoptType, static_cast<uint16_t>(count), kFoptVersion);
    std::vector<uint8_t> body;
    BiffBytes bytes(body);
    for (size_t i = 0; i < count; ++i) bytes.u16(properties[i].id).u32(properties[i].value);
    writeOfficeArtHeader(stream, *this, static_cast<uint32_t>(body.size()));
    stream.write(body.data(), body.size(), true);
}

}  // namespace tabra
