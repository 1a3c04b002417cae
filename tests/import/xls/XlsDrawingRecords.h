#pragma once
// OfficeArt records for crafted workbooks: atoms and containers with their 8-byte headers, the
// shapes of a sheet's drawing, the picture store of the drawing group, and the OBJ, TXO and NOTE
// records that go with shapes.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "import/xls/XlsImportFixture.h"

namespace tabra::xls::test {

using Bytes = std::vector<uint8_t>;

inline Bytes artRecord(uint16_t type, uint16_t instance, uint8_t version, const Bytes& body, std::optional<uint32_t> length = std::nullopt)
{
    Bytes out = Body().u16(uint16_t(version | instance << 4)).u16(type).u32(length.value_or(uint32_t(body.size())));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes joined(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline Bytes container(uint16_t type, const std::vector<Bytes>& children, uint16_t instance = 0)
{
    return artRecord(type, instance, 0x0F, joined(children));
}

struct Property {
    uint16_t id;
    uint32_t value;
};

inline Bytes fopt(const std::vector<Property>& properties, const Bytes& complex = {})
{
    Body body;
    for (const Property& p : properties) body.u16(p.id).u32(p.value);
    Bytes bytes = body;
    bytes.insert(bytes.end(), complex.begin(), complex.end());
    return artRecord(0xF00B, uint16_t(properties.size()), 3, bytes);
}

inline Bytes fsp(uint32_t id, uint32_t flags, uint16_t shapeType = 1) { return artRecord(0xF00A, shapeType, 2, Body().u32(id).u32(flags)); }

inline Bytes rect(uint16_t type, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return artRecord(type, 0, type == 0xF009 ? 1 : 0, Body().u32(uint32_t(left)).u32(uint32_t(top)).u32(uint32_t(right)).u32(uint32_t(bottom)));
}

// Columns and rows of the first and last cell, each offset in 1/1024 of a column, 1/256 of a row.
inline Bytes clientAnchor(uint16_t col1, uint16_t dx1, uint16_t row1, uint16_t dy1, uint16_t col2, uint16_t dx2, uint16_t row2, uint16_t dy2)
{
    return artRecord(0xF010, 0, 0, Body().u16(2).u16(col1).u16(dx1).u16(row1).u16(dy1).u16(col2).u16(dx2).u16(row2).u16(dy2));
}

inline Bytes clientData() { return artRecord(0xF011, 0, 0, {}); }
inline Bytes clientTextbox() { return artRecord(0xF00D, 0, 0, {}); }

// A shape container: its FSP, then the records given.
inline Bytes shapeOf(uint32_t id, uint32_t flags, const std::vector<Bytes>& records)
{
    std::vector<Bytes> children{fsp(id, flags)};
    children.insert(children.end(), records.begin(), records.end());
    return container(0xF004, children);
}

// The drawing of a sheet: its FDG and the outermost group with its own shape, then the shapes.
inline Bytes sheetDrawing(const std::vector<Bytes>& shapes)
{
    std::vector<Bytes> group{container(0xF004, {rect(0xF009, 0, 0, 0, 0), fsp(1024, 5)})};
    group.insert(group.end(), shapes.begin(), shapes.end());
    return container(0xF002, {artRecord(0xF008, 1, 0, Body().u32(uint32_t(shapes.size() + 1)).u32(1024 + uint32_t(shapes.size()))),
                              container(0xF003, group)});
}

// An OBJ record with its common sub-record (object type, id) and its end.
inline Bytes objRecord(uint16_t objectType, uint16_t id)
{
    return Body().u16(0x15).u16(18).u16(objectType).u16(id).u16(0x6011).u32(0).u32(0).u32(0).u16(0).u16(0);
}

inline std::pair<uint16_t, Bytes> record(uint16_t id, Bytes body) { return {id, std::move(body)}; }

// A TXO with its text (8-bit characters) and its runs: (first character, font index) pairs.
inline std::vector<std::pair<uint16_t, Bytes>> txoRecords(const std::string& text, const std::vector<std::pair<uint16_t, uint16_t>>& runs,
                                                          uint16_t options = 0x0212)
{
    std::vector<std::pair<uint16_t, Bytes>> out;
    out.push_back(record(0x01B6, Body().u16(options).u16(0).u32(0).u16(0).u16(uint16_t(text.size())).u16(uint16_t(runs.size() * 8)).u32(0)));
    Bytes characters{0};
    characters.insert(characters.end(), text.begin(), text.end());
    out.push_back(record(0x003C, characters));
    Body formatting;
    for (const auto& [first, font] : runs) formatting.u16(first).u16(font).u32(0);
    out.push_back(record(0x003C, formatting));
    return out;
}

inline Bytes noteRecord(uint16_t row, uint16_t column, uint16_t objectId)
{
    return Body().u16(row).u16(column).u16(0).u16(objectId).u16(1).u8(0).u8('x').u8(0);
}

// An FBSE holding a blip of the type and instance (version 0), its body the bytes given; the
// blip's length may be given apart from the bytes.
inline Bytes fbse(uint16_t blipType, uint16_t blipInstance, const Bytes& blipBody, std::optional<uint32_t> blipLength = std::nullopt)
{
    Bytes fixed = Body().u8(6).u8(6).u32(0).u32(0).u32(0).u32(0).u16(0xFF).u32(uint32_t(blipBody.size() + 8)).u32(1).u32(0).u8(0).u8(0).u8(0).u8(0);
    const Bytes blip = artRecord(blipType, blipInstance, 0, blipBody, blipLength);
    fixed.insert(fixed.end(), blip.begin(), blip.end());
    return artRecord(0xF007, 6, 2, fixed);
}

// The drawing group with the picture store's entries and the default properties.
inline Bytes drawingGroup(const std::vector<Bytes>& entries, const std::vector<Property>& defaults = {})
{
    std::vector<Bytes> children{artRecord(0xF006, 0, 0, Body().u32(1026).u32(2).u32(1).u32(1).u32(1).u32(1))};
    if (!entries.empty()) children.push_back(container(0xF001, entries, uint16_t(entries.size())));
    if (!defaults.empty()) children.push_back(fopt(defaults));
    return container(0xF000, children);
}

// The blip body of a raster picture: its 16-byte identifier, the tag byte, the file's bytes.
inline Bytes rasterBlip(const Bytes& file)
{
    Bytes body(17, 0);
    body.insert(body.end(), file.begin(), file.end());
    return body;
}

}  // namespace tabra::xls::test
