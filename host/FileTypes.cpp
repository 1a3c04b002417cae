/*
 * Copies the component's file type catalog into a list of UTF-8 records once, at construction, and
 * answers later questions from that list: lookups by name or by path, comma-separated listings and
 * an aligned table. Lookups ignore case and return a pointer into the list, or null when nothing
 * matches, so the pointers must not outlive the FileTypes object.
 */
#include "FileTypes.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/Utf.h"
#include "model/interface/IFileTypeCatalog.h"

namespace host {

namespace {

bool equalNoCase(std::string_view a, std::string_view b)
{
    // Lengths are compared first because std::equal reads as many characters from b as a has. The
    // casts keep bytes above 127 from reaching std::tolower as negative values, which is
    // undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

template <class Part>
std::string joined(const std::vector<FileType>& types, Part part)
{
    std::string list;
    for (const auto& t : types) {
        const std::string item = part(t);
        // Skipped items leave no stray separator: the parts "a", "" and "b" give "a, b".
        if (item.empty()) continue;
        if (!list.empty()) list += ", ";
        list += item;
    }
    return list;
}

}  // namespace

FileTypes::FileTypes(core::ZOKA_Process& process)
{
    auto catalog = process.createObject<tabra::IFileTypeCatalog>(tabra::kFileTypeCatalogClassId);
    if (!catalog) throw std::runtime_error("the component offers no SpreadsheetDocumentFileType");
    tabra::FileTypeFacts facts;
    for (size_t i = 0; catalog->fileTypeAt(i, facts); ++i) {
        types_.push_back(FileType{.name = core::utf16_to_utf8(facts.name),
                                  .extension = core::utf16_to_utf8(facts.extension),
                                  .readable = facts.readable,
                                  .writable = facts.writable,
                                  .readByExtension = facts.readByExtension});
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
    // A dot before the last slash belongs to a directory: in "out.d/report" the dot is at 3 and
    // the slash at 5, so there is no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    std::string_view ext = path.substr(dot + 1);
    // The short form of the HTML extension selects what the long one selects.
    if (equalNoCase(ext, "htm")) ext = "html";
    // Types without an extension are skipped, since a path ending in a dot gives an empty ext that
    // would otherwise match them.
    for (const auto& t : types_)
        if (!t.extension.empty() && equalNoCase(t.extension, ext)) return &t;
    return nullptr;
}

std::string FileTypes::table() const
{
    size_t nameWidth = 0;
    size_t extensionWidth = 0;
    for (const auto& t : types_) {
        nameWidth = std::max(nameWidth, t.name.size());
        // The added 1 is for the dot and also leaves room for the "-" of a type without an
        // extension, so the padding below is at least 2 spaces.
        extensionWidth = std::max(extensionWidth, t.extension.size() + 1);
    }
    std::string lines;
    for (const auto& t : types_) {
        const std::string extension = t.extension.empty() ? "-" : "." + t.extension;
        lines += "  " + t.name + std::string(nameWidth - t.name.size() + 2, ' ') + extension +
                 std::string(extensionWidth - extension.size() + 2, ' ') + (t.readable ? "read " : "-    ") + "  " +
                 (t.writable ? "write" : "-") + "\n";
    }
    return lines;
}

}  // namespace host
