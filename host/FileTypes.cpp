#include "FileTypes.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "GlobalNames.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace host {

namespace {

constexpr std::u16string_view kFileTypeEnumeration = u"SpreadsheetDocumentFileType";

// The extension that selects a type, for the types that have one, and whether the component's Read
// takes a file of that extension as that type (it reads by the extension: "xls", "xlsx", "ods" and
// "txt" as those types, any other as the native file, whose reader tells TBR from TBR7).
struct TypeExtension {
    std::string_view type;
    std::string_view extension;
    bool readByExtension;
};
constexpr TypeExtension kExtensions[] = {
    {"TBR", "tbr", true},    {"XLS", "xls", true},    {"HTML", "html", false}, {"TXT", "txt", true},  {"TBR7", "tbr7", true},
    {"XLSX", "xlsx", true},  {"DOCX", "docx", false}, {"ODS", "ods", true},    {"PDF", "pdf", false},
};

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const TypeExtension* extensionOf(std::string_view type)
{
    for (const auto& e : kExtensions)
        if (e.type == type) return &e;
    return nullptr;
}

template <class Part>
std::string joined(const std::vector<FileType>& types, Part part)
{
    std::string list;
    for (const auto& t : types) {
        const std::string item = part(t);
        if (item.empty()) continue;
        if (!list.empty()) list += ", ";
        list += item;
    }
    return list;
}

// The enumeration's manager, as a script reaches it by the enumeration's name: its properties are
// the enumeration's values.
core::ComPtr<core::IContext> fileTypeManager(core::ZOKA_Process& process)
{
    GlobalNames globals(process);
    GlobalNames::Place place = globals.find(kFileTypeEnumeration);
    core::GenericValue manager;
    if (place.context && place.context->getPropVal(place.prop, manager))
        if (auto context = core::query<core::IContext>(manager.getIValue())) return context;
    throw std::runtime_error("the component offers no " + core::utf16_to_utf8(kFileTypeEnumeration));
}

}  // namespace

FileTypes::FileTypes(core::ZOKA_Process& process)
{
    core::ComPtr<core::IContext> manager = fileTypeManager(process);
    for (int i = 0, count = manager->getNProps(); i < count; ++i) {
        const char16_t* name = manager->getPropName(i, core::kLanguageEnglish);
        if (!name) continue;
        FileType type{.name = core::utf16_to_utf8(name)};
        if (const TypeExtension* e = extensionOf(type.name)) {
            type.extension = e->extension;
            type.readByExtension = e->readByExtension;
        }
        types_.push_back(std::move(type));
    }
}

const FileType* FileTypes::byName(std::string_view name) const
{
    for (const auto& t : types_)
        if (equalNoCase(t.name, name)) return &t;
    return nullptr;
}

std::string FileTypes::names() const
{
    return joined(types_, [](const FileType& t) { return t.name; });
}

std::string FileTypes::extensions() const
{
    return joined(types_, [](const FileType& t) { return t.extension.empty() ? std::string() : "." + t.extension; });
}

const FileType* FileTypes::ofPath(std::string_view path) const
{
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    std::string_view ext = path.substr(dot + 1);
    for (const auto& t : types_)
        if (!t.extension.empty() && equalNoCase(t.extension, ext)) return &t;
    return nullptr;
}

}  // namespace host
