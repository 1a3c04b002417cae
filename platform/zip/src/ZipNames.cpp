/*
 * Decides which entry names are fit to become paths and splits a fit name at its slashes. Checks
 * of the whole name run first, then each part is checked as it is cut out. Any failure raises
 * ZIP64Exception, whose text starts with the shortened label of the entry.
 */
#include "ZipNames.h"

#include "core/Utf.h"
#include "ext/Zip.h"

namespace ext {
namespace {

[[noreturn]] void refuse(std::string_view name, std::u16string_view why)
{
    throw ZIP64Exception(entry_label(name) + u": " + std::u16string(why));
}

bool valid_utf8(std::string_view text) { return core::utf16_to_utf8(core::utf8_to_utf16(text)) == text; }

}  // namespace

std::u16string entry_label(std::string_view name)
{
    constexpr size_t kShown = 200;
    // Cuts by bytes before converting, so a very long name cannot bloat a message.
    std::u16string shown = core::utf8_to_utf16(name.substr(0, kShown));
    if (name.size() > kShown) shown += u"...";
    return u"ZIP entry \"" + shown + u"\"";
}

// The parts are views into name, so the caller's string must outlive them.
std::vector<std::string_view> checked_name_parts(std::string_view name)
{
    if (name.empty()) refuse(name, u"empty name");
    if (name.size() > kMaxZipNameLength) refuse(name, u"name longer than the limit of entry names");
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) refuse(name, u"control character in the name");
        if (c == '\\') refuse(name, u"backslash in the name");
        if (c == ':') refuse(name, u"colon in the name (drive letter or stream name)");
    }
    if (name.front() == '/') refuse(name, u"absolute path");
    if (!valid_utf8(name)) refuse(name, u"name is not valid UTF-8");

    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start < name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty()) refuse(name, u"empty part in the name");
        if (part == "." || part == "..") refuse(name, u"\".\" or \"..\" part in the name");
        if (part.size() > kMaxZipNamePart) refuse(name, u"name part longer than the limit");
        parts.push_back(part);
        if (parts.size() > kMaxZipNameDepth) refuse(name, u"name deeper than the limit of folder levels");
        // For "a/b/" start becomes 4, the size, and the loop ends without an empty part; "a//b"
        // does meet one and is refused.
        start = end + 1;
    }
    return parts;
}

}  // namespace ext
