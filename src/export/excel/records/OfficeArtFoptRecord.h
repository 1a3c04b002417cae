#pragma once
// OfficeArtFOPT, the property table of a shape: properties of 6 bytes (the id with its flag bits,
// the value), written sorted by property id; no complex property data follows.
#include <cstdint>
#include <vector>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class OfficeArtFoptRecord : public BiffRecord {
public:
    struct Property {
        uint16_t id;  // the property id in the low 14 bits, the blip and complex flags above
        uint32_t value;
    };

    OfficeArtFoptRecord();
    void add(uint16_t id, uint32_t value) { properties.push_back({id, value}); }
    // Replaces the value of the property whose number (the low 14 bits) is that of id, keeping
    // its id; appends the property when there is none.
    void setProperty(uint16_t id, uint32_t value);
    // The value of the property with the number of id, or null.
    const uint32_t* findProperty(uint16_t id) const noexcept;
    void write(BiffOutput& stream) override;

    std::vector<Property> properties;
};

}  // namespace tabra
