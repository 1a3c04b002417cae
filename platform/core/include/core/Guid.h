#pragma once
// 16-byte identifiers of classes, interfaces, services and types, in the registry text form
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID& a, const GUID& b) noexcept
    {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return false;
        return true;
    }
    // Data1, Data2, Data3 as unsigned numbers, then Data4 bytewise.
    friend constexpr std::strong_ordering operator<=>(const GUID& a, const GUID& b) noexcept
    {
        if (auto c = a.Data1 <=> b.Data1; c != 0) return c;
        if (auto c = a.Data2 <=> b.Data2; c != 0) return c;
        if (auto c = a.Data3 <=> b.Data3; c != 0) return c;
        for (int i = 0; i < 8; ++i)
            if (auto c = a.Data4[i] <=> b.Data4[i]; c != 0) return c;
        return std::strong_ordering::equal;
    }
};
using IID = GUID;
using CLSID = GUID;

namespace core {

inline constexpr GUID kUUIDNull{};

namespace detail {
constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" with or without braces; false on any other text.
constexpr bool parseGuid(std::string_view text, GUID& out)
{
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return false;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return false;
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return false;
    uint8_t bytes[16] = {};
    int n = 0;
    for (size_t i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        int hi = hexDigit(text[i]);
        int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[n++] = static_cast<uint8_t>(hi * 16 + lo);
        ++i;
    }
    GUID g;
    g.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    g.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    g.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
    out = g;
    return true;
}
}  // namespace detail

// A GUID constant from its registry text, checked at compile time:
//   inline constexpr GUID CLSID_Thing = core::guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");
consteval GUID guid(std::string_view text)
{
    GUID g;
    if (!detail::parseGuid(text, g)) throw "malformed GUID text";
    return g;
}

// Parses registry text (braces optional, hexadecimal digits of either case); false when malformed.
bool parse_guid(std::string_view text, GUID& out) noexcept;
bool parse_guid(std::u16string_view text, GUID& out) noexcept;
// As parse_guid, but malformed text raises core::IllegalArgumentException.
GUID from_string(std::string_view text);
GUID from_string(std::u16string_view text);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::u16string to_string(const GUID& id);
std::string to_narrow_string(const GUID& id);
// A new random (version 4) identifier.
GUID create_UUID();

struct GuidHash {
    size_t operator()(const GUID& g) const noexcept
    {
        uint64_t a = uint64_t(g.Data1) << 32 | uint64_t(g.Data2) << 16 | g.Data3;
        uint64_t b = 0;
        for (int i = 0; i < 8; ++i) b = b << 8 | g.Data4[i];
        return std::hash<uint64_t>{}(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};

}  // namespace core
