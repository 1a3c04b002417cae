#include "core/Guid.h"

#include <sys/random.h>

#include <cstdio>
#include <random>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {

bool parse_guid(std::string_view text, GUID& out) noexcept { return detail::parseGuid(text, out); }

bool parse_guid(std::u16string_view text, GUID& out) noexcept
{
    if (text.size() > 38) return false;
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F) return false;
        narrow.push_back(static_cast<char>(c));
    }
    return detail::parseGuid(narrow, out);
}

GUID from_string(std::string_view text)
{
    GUID g;
    if (!parse_guid(text, g))
        throw IllegalArgumentException(u"id", u"core", u"Guid", u"malformed identifier text \"" + utf8_to_utf16(text.substr(0, 64)) + u"\"");
    return g;
}

GUID from_string(std::u16string_view text)
{
    GUID g;
    if (!parse_guid(text, g))
        throw IllegalArgumentException(u"id", u"core", u"Guid", u"malformed identifier text \"" + std::u16string(text.substr(0, 64)) + u"\"");
    return g;
}

std::string to_narrow_string(const GUID& g)
{
    char buf[39];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                  g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buf;
}

std::u16string to_string(const GUID& g)
{
    std::string narrow = to_narrow_string(g);
    return std::u16string(narrow.begin(), narrow.end());
}

GUID create_UUID()
{
    uint8_t bytes[16];
    size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got < sizeof bytes) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<uint8_t>(rd());
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    GUID g;
    g.Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    g.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    g.Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
    return g;
}

}  // namespace core
