/*
 * Resolves relationship targets to absolute part names by splitting paths at "/" onto a stack of
 * segments, where ".." pops one and empty or "." segments vanish. resolvePartTarget() only adds
 * lower-casing to resolvePartName().
 */
#include "model/excel/PackagePartNames.h"

#include <vector>

#include "core/String.h"

namespace tabra::excel {

std::optional<std::u16string> resolvePartName(std::u16string_view sourcePart, std::u16string_view target)
{
    if (target.empty()) return std::nullopt;
    for (char16_t c : target)
        if (c < 0x20 || c == u':' || c == u'\\' || c == 0x7F) return std::nullopt;
    std::vector<std::u16string_view> parts;
    const auto addParts = [&parts](std::u16string_view path) {
        size_t start = 0;
        while (start <= path.size()) {
            size_t end = path.find(u'/', start);
            if (end == std::u16string_view::npos) end = path.size();
            const std::u16string_view part = path.substr(start, end - start);
            if (part == u"..") {
                if (parts.empty()) return false;
                parts.pop_back();
            } else if (!part.empty() && part != u".") {
                parts.push_back(part);
            }
            start = end + 1;
        }
        return true;
    };
    // A relative target starts from the source part's folder: "../media/a.png" from
    // "/xl/worksheets/sheet1.xml" stacks xl and worksheets, pops worksheets and gives
    // "/xl/media/a.png".
    if (target.front() != u'/') {
        const size_t slash = sourcePart.rfind(u'/');
        if (slash != std::u16string_view::npos && !addParts(sourcePart.substr(0, slash))) return std::nullopt;
    }
    // A path that ends with no segments, such as "/", names no part and gives no result either.
    if (!addParts(target) || parts.empty()) return std::nullopt;
    std::u16string name;
    for (std::u16string_view part : parts) {
        name += u'/';
        name += part;
    }
    return name;
}

std::optional<std::u16string> resolvePartTarget(std::u16string_view sourcePart, std::u16string_view target)
{
    std::optional<std::u16string> name = resolvePartName(sourcePart, target);
    if (name) *name = core::to_lower(*name);
    return name;
}

std::u16string relationshipsPartOf(std::u16string_view partName)
{
    const size_t slash = partName.rfind(u'/');
    // A name without "/" has no folder to put "_rels" in and gives an empty string.
    if (slash == std::u16string_view::npos) return {};
    return std::u16string(partName.substr(0, slash)) + u"/_rels" + std::u16string(partName.substr(slash)) + u".rels";
}

}  // namespace tabra::excel
