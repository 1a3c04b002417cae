#pragma once
// The document file types the host converts between, by name and by file extension.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct FileType {
    const char* name;       // as SpreadsheetDocumentFileType names it
    const char* extension;  // the extension that selects it
    bool canRead;
    bool canWrite;
};

const std::vector<FileType>& fileTypes();
// By name (any case), or null.
const FileType* fileTypeByName(std::string_view name);
// By the extension of the path (any case), or null.
const FileType* fileTypeOfPath(std::string_view path);
// "TBR, XLSX" of the types that can be read (or written), or "none".
std::string availableTypes(bool forReading);

}  // namespace host
