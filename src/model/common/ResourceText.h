#pragma once
// The component's user-visible texts: looked up by resource id (IDS_...) in the resource bundle
// "tabra", or taken from a message source that carries its text or names another module's bundle.
#include <string>

namespace tabra {

// The name of the component's resource bundle.
inline constexpr char kResourceBundleName[] = "tabra";

// The text of id in the component's bundle, in the current language; a missing id reads as the id
// itself, a null id as the empty text.
std::u16string loadResourceString(const char* id);

// Where a message comes from: its own text (hasText set), or the text of id in the bundle of the
// named module.
struct MessageSource {
    bool hasText = false;
    const char* module = nullptr;
    const char* id = nullptr;
    std::u16string text;
};

// The stored text when the source has one, else the text loaded from its module by its id (empty
// when module or id is null).
std::u16string loadResourceText(const MessageSource& source);

}  // namespace tabra
