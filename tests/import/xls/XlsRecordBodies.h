#pragma once
// Bodies of the worksheet records that conditional formats and tables take, for workbooks that
// tests write record by record.
#include <cstring>
#include <string>
#include <vector>

#include "import/xls/XlsImportFixture.h"

namespace tabra::xls::test {

using Bytes = std::vector<uint8_t>;

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Cells of XF 16.
inline Bytes label(uint16_t row, uint16_t column, const std::string& text) { return Body().u16(row).u16(column).u16(16).text(text); }
inline Bytes number(uint16_t row, uint16_t column, double value) { return Body().u16(row).u16(column).u16(16).f64(value); }

// The header of future records: the record id again, flags and 8 bytes.
inline Bytes frtHeader(uint16_t id) { return Body().u16(id).u16(0).u32(0).u32(0); }

// A rectangle of cells: first row, last row, first column, last column.
struct Rect {
    uint16_t top, bottom, left, right;
};
inline Bytes rect(const Rect& r) { return Body().u16(r.top).u16(r.bottom).u16(r.left).u16(r.right); }

// Formulas of one constant.
inline Bytes integerToken(uint16_t value) { return Body().u8(0x1E).u16(value); }
inline Bytes numberToken(double value) { return Body().u8(0x1F).f64(value); }
inline Bytes textToken(const std::string& text)
{
    Bytes bytes = Body().u8(0x17).u8(uint8_t(text.size())).u8(0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// DXFN parts: the flags say which parts follow; bits 0 to 15 mark alignment and borders as not
// given.
constexpr uint32_t kNothingGiven = 0x0000FFFF;
// A solid fill whose background is palette colour 10 (red); the foreground is not given.
inline Bytes redFill() { return Body().u32(kNothingGiven | 1u << 29 | 1u << 17).u16(0).u16(1u << 10).u16(10u << 7); }
// The same wrapped with its size as newer rules keep it.
inline Bytes redFill12()
{
    const Bytes dxfn = redFill();
    return Body().u32(uint32_t(dxfn.size())) + dxfn;
}
// A bold font of palette colour 10 whose name block claims count characters.
inline Bytes boldRedFont(uint8_t count)
{
    Body body;
    body.u32(kNothingGiven | 1u << 26).u16(0).u8(count).u8(0);
    for (int i = 0; i < 62; ++i) body.u8('A');
    body.u32(0xFFFFFFFF).u32(0).u16(700).u16(0).u8(0).u8(0).u8(0).u8(0).u32(10).u32(0);
    body.u32(0x82).u32(1).u32(1).u32(0);
    for (int i = 0; i < 14; ++i) body.u8(0);
    return body;
}

// A CONDFMT block of one range.
inline Bytes condFmt(uint16_t id, const Rect& range) { return Body().u16(1).u16(uint16_t(id << 1)) + rect(range) + Body().u16(1) + rect(range); }

// A CF rule: its type, comparison, differential format and formulas.
inline Bytes cf(uint8_t type, uint8_t comparison, const Bytes& dxfn, const Bytes& first, const Bytes& second)
{
    return Body().u8(type).u8(comparison).u16(uint16_t(first.size())).u16(uint16_t(second.size())) + dxfn + first + second;
}

// The part of a CF12 rule from its type to its template parameters.
inline Bytes cf12Head(uint8_t type, const Bytes& dxfn12, uint16_t priority)
{
    Bytes head = frtHeader(0x087A) + Body().u8(type).u8(0).u16(0).u16(0) + dxfn12 + Body().u16(0).u8(0).u16(priority).u16(0).u8(16);
    head.resize(head.size() + 16);
    return head;
}

// A top or bottom N rule: flags bit 0 top, bit 1 percent.
inline Bytes cf12Filter(const Bytes& dxfn12, uint16_t priority, uint8_t flags, uint16_t n)
{
    return cf12Head(5, dxfn12, priority) + Body().u16(4).u8(0).u8(flags).u16(n);
}

struct ScalePoint {
    uint8_t type;  // 1 number, 2 minimum, 3 maximum, 4 percent, 5 percentile
    double value;
};
struct ScaleColor {
    uint32_t type;   // 0 automatic, 1 palette, 2 RGB (red in the low byte), 3 theme
    uint32_t value;
};

inline Bytes cf12Scale(uint16_t priority, const std::vector<ScalePoint>& points, const std::vector<ScaleColor>& colors)
{
    Body body;
    body.u16(0).u8(0).u8(uint8_t(points.size())).u8(uint8_t(colors.size())).u8(0);
    for (const ScalePoint& point : points) {
        body.u8(point.type).u16(0);
        if (point.type != 2 && point.type != 3) body.f64(point.value);
        body.f64(0);
    }
    for (size_t i = 0; i < colors.size(); ++i)
        body.f64(colors.size() > 1 ? double(i) / double(colors.size() - 1) : 0).u32(colors[i].type).u32(colors[i].value).f64(0);
    return cf12Head(3, Body().u32(0).u16(0), priority) + body;
}

// A CFEX for rule index of the CONDFMT block id: its comparison, priority and options (bit 1
// stop if true), without a format of its own.
inline Bytes cfEx(uint16_t id, uint16_t index, uint8_t comparison, uint16_t priority, uint8_t options)
{
    Bytes body = frtHeader(0x087B) + Body().u32(0).u16(id).u16(index).u8(comparison).u8(0).u16(priority).u8(options).u8(0).u8(16);
    body.resize(body.size() + 16);
    return body;
}

}  // namespace tabra::xls::test

namespace tabra::xls::test {

// A FEATURE11 table over range with totalsRows rows of totals.
inline Bytes feature11(const Rect& range, uint32_t totalsRows = 0)
{
    return Body().u16(0x0872).u16(0) + rect(range) + Body().u16(5).u8(0).u32(0).u16(1).u32(0).u16(0) + rect(range) +
           Body().u32(0).u32(1).u32(1).u32(totalsRows).u32(0).u32(0).u16(0).u16(0).u32(0);
}

// A LIST12 of a table's style: flags bit 0 first column, 1 last column, 2 row stripes, 3 column
// stripes.
inline Bytes list12Style(uint16_t flags, const std::string& name)
{
    return Body().u16(0x0877).u16(0).u32(0).u32(0).u16(1).u32(1).u16(flags).text(name);
}

// Properties of a DXF record.
inline Bytes dxfSolidFill(uint32_t rgb)
{
    // The colour's flags: RGB kind (2) in bits 1-7, bit 0 the value valid; red in the low byte.
    const uint32_t bgr = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    return Body().u16(0).u16(5).u8(1) + Body().u16(2).u16(12).u8(0x05).u8(0).u16(0).u32(bgr);
}
inline Bytes dxfBold() { return Body().u16(25).u16(6).u16(700); }

// A DXF record of the properties, counted by their own sizes.
inline Bytes dxf(const std::vector<Bytes>& parts)
{
    Bytes properties;
    for (const Bytes& part : parts) properties = properties + part;
    uint16_t count = 0;
    for (size_t at = 0; at + 4 <= properties.size(); at += size_t(properties[at + 2] | properties[at + 3] << 8)) ++count;
    return frtHeader(0x088D) + Body().u16(0).u16(0).u16(count) + properties;
}

inline Bytes tableStyle(const std::string& name)
{
    Body body;
    body.u16(0).u32(0).u16(uint16_t(name.size()));
    for (const char c : name) body.u16(uint16_t(c));
    return frtHeader(0x088F) + body;
}

// An element of the current table style: its type (0 whole table, 1 header row, 5 first row
// stripe ...), stripe size and DXF index.
inline Bytes tableStyleElement(uint32_t type, uint32_t size, uint32_t index)
{
    return frtHeader(0x0890) + Body().u32(type).u32(size).u32(index);
}

// The globals of a workbook style of the name: the whole table light grey (EEEEEE), a bold dark
// header (112233, the DXF that headerFormat names), first row stripes of two rows in blue-grey
// (445566).
inline std::vector<Bytes> workbookTableStyle(const std::string& name, uint32_t headerFormat = 1)
{
    constexpr uint16_t kDxf = 0x088D, kTableStyle = 0x088F, kTableStyleElement = 0x0890;
    return {globalsRecord(kDxf, dxf({dxfSolidFill(0xEEEEEE)})), globalsRecord(kDxf, dxf({dxfSolidFill(0x112233), dxfBold()})),
            globalsRecord(kDxf, dxf({dxfSolidFill(0x445566)})), globalsRecord(kTableStyle, tableStyle(name)),
            globalsRecord(kTableStyleElement, tableStyleElement(0, 1, 0)),
            globalsRecord(kTableStyleElement, tableStyleElement(1, 1, headerFormat)),
            globalsRecord(kTableStyleElement, tableStyleElement(5, 2, 2))};
}

}  // namespace tabra::xls::test
