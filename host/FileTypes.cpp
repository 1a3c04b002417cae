#include "FileTypes.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<FileType>& fileTypes()
{
    // Reading and writing become available as the component's readers and writers land.
    static const std::vector<FileType> types = {
        {"TBR", "tbr", false, false},     {"XLS", "xls", false, false},       {"HTML", "html", false, false},
        {"TXT", "txt", false, false},     {"TBR7", nullptr, false, false},    {"HTML3", nullptr, false, false},
        {"HTML4", nullptr, false, false}, {"XLS95", nullptr, false, false},   {"XLS97", nullptr, false, false},
        {"XLSX", "xlsx", false, false},   {"ANSITXT", nullptr, false, false}, {"DOCX", "docx", false, false},
        {"ODS", "ods", false, false},     {"PDF", "pdf", false, false},       {"HTML5", nullptr, false, false},
        {"PDF_A_1", nullptr, false, false}, {"PDF_A_2", nullptr, false, false}, {"PDF_A_3", nullptr, false, false},
    };
    return types;
}

const FileType* fileTypeByName(std::string_view name)
{
    for (const auto& t : fileTypes())
        if (equalNoCase(t.name, name)) return &t;
    return nullptr;
}

const FileType* fileTypeOfPath(std::string_view path)
{
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    std::string_view ext = path.substr(dot + 1);
    for (const auto& t : fileTypes())
        if (t.extension && equalNoCase(t.extension, ext)) return &t;
    return nullptr;
}

std::string availableTypes(bool forReading)
{
    std::string list;
    for (const auto& t : fileTypes()) {
        if (forReading ? !t.canRead : !t.canWrite) continue;
        if (!list.empty()) list += ", ";
        list += t.name;
    }
    return list.empty() ? "none" : list;
}

}  // namespace host
