#pragma once
// Resource texts: user-visible texts by id (IDS_...), in the current language of the settings.
//
// A bundle's texts live in <resource dir>/texts/<bundle>.<lang>.txt, lang "en" or "ru": UTF-8
// lines "IDS_X=text", with "#" comment lines and blank lines; in a text, "\n", "\t" and "\\"
// stand for a line break, a tab and a backslash. A malformed line is skipped; a later line of the
// same id replaces an earlier one. A file is read once per bundle, language and folder and kept
// until its bundle is cleaned up. Lookups are thread-safe.
//
// Lookup: the current language's text; else the English text; else the id itself.
#include <string>

namespace core {

// A component's registration of its bundle: the name it looks its texts up under.
class ZOKA_ResourceBundle {
public:
    explicit ZOKA_ResourceBundle(const char* name);
    ZOKA_ResourceBundle(const ZOKA_ResourceBundle&) = delete;
    ZOKA_ResourceBundle& operator=(const ZOKA_ResourceBundle&) = delete;

    const char* name() const noexcept { return name_.c_str(); }
    // The text of id in this bundle.
    std::u16string load(const char* id) const;
    // Forgets the texts read for this bundle; the next lookup reads the files again.
    void cleanup();

private:
    std::string name_;
};

// The text of id in the named bundle (bundle names: letters, digits, '_' and '-'; any other name
// has no texts).
std::u16string load_wstring(const char* bundle, const char* id);
// The same lookup, for callers that name the bundle of another module.
std::u16string load_module_wstring(const char* bundle, const char* id);

}  // namespace core
