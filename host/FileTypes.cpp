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

// The extension that selects a type, for the types that have one.
struct TypeExtension {
    std::string_view type;
    std::string_view extension;
};
constexpr TypeExtension kExtensions[] = {
    {"TBR", "tbr"},   {"XLS", "xls"},   {"HTML", "html"}, {"TXT", "txt"}, {"TBR7", "tbr7"},
    {"XLSX", "xlsx"}, {"DOCX", "docx"}, {"ODS", "ods"},   {"PDF", "pdf"},
};

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string extensionOf(std::string_view type)
{
    for (const auto& e : kExtensions)
        if (e.type == type) return std::string(e.extension);
    return {};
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
        type.extension = extensionOf(type.name);
        types_.push_back(std::move(type));
    }
}

const FileType* FileTypes::byName(std::string_view name) const
{
    for (const auto& t : types_)
        if (equalNoCase(t.name, name)) return &t;
    return nullptr;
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
