#pragma once
// Little-endian values appended to a record body, and stored into or read from a body in place.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace tabra {

inline void storeU16(uint8_t* at, uint16_t value) noexcept
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

inline void storeU32(uint8_t* at, uint32_t value) noexcept
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// An IEEE 754 double, as NUMBER and RK records hold one.
inline void storeF64(uint8_t* at, double value) noexcept
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    storeU32(at, static_cast<uint32_t>(bits));
    storeU32(at + 4, static_cast<uint32_t>(bits >> 32));
}

inline uint16_t loadU16(const uint8_t* at) noexcept { return static_cast<uint16_t>(at[0] | at[1] << 8); }

inline uint32_t loadU32(const uint8_t* at) noexcept
{
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

// Appends to a byte vector that it does not own.
class BiffBytes {
public:
    explicit BiffBytes(std::vector<uint8_t>& out) noexcept : out_(out) {}

    BiffBytes& u8(uint8_t value)
    {
        out_.push_back(value);
        return *this;
    }
    BiffBytes& u16(uint16_t value)
    {
        uint8_t bytes[2];
        storeU16(bytes, value);
        return raw(bytes);
    }
    BiffBytes& u32(uint32_t value)
    {
        uint8_t bytes[4];
        storeU32(bytes, value);
        return raw(bytes);
    }
    BiffBytes& i32(int32_t value) { return u32(static_cast<uint32_t>(value)); }
    BiffBytes& f64(double value)
    {
        uint8_t bytes[8];
        storeF64(bytes, value);
        return raw(bytes);
    }
    BiffBytes& raw(std::span<const uint8_t> bytes)
    {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The UTF-16 code units, two bytes each, without count or flag.
    BiffBytes& utf16(std::u16string_view text)
    {
        for (const char16_t unit : text) u16(static_cast<uint16_t>(unit));
        return *this;
    }
    BiffBytes& zeros(size_t count)
    {
        out_.insert(out_.end(), count, uint8_t{0});
        return *this;
    }

private:
    std::vector<uint8_t>& out_;
};

}  // namespace tabra
