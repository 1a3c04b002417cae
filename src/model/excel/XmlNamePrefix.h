#pragma once
// XML names compared without their namespace prefix.
#include <string>
#include <string_view>

namespace tabra {

// The part of the name after its first ":", or the whole name when it holds none.
inline std::u16string stripPrefix(std::u16string_view name)
{
    const size_t colon = name.find(u':');
    return std::u16string(colon == std::u16string_view::npos ? name : name.substr(colon + 1));
}

}  // namespace tabra
