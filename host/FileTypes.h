#pragma once
// The document file types the host converts between: the values of the component's
// SpreadsheetDocumentFileType enumeration with the extensions that select them and whether the
// component reads and writes them, as the component's file-type catalog tells them. The
// component's Read and Write refuse the types they do not take, listing those available.
#include <string>
#include <string_view>
#include <vector>

#include "core/Process.h"

namespace host {

struct FileType {
    std::string name;       // as SpreadsheetDocumentFileType names it
    std::string extension;  // the extension that selects it; empty for none
    bool readable = false;  // the component's Read reads it
    bool writable = false;  // the component's Write writes it
    bool readByExtension = false;  // whether the component's Read takes a file of the extension as this type
};

class FileTypes {
public:
    // The file types that the components registered in the process offer, in the enumeration's
    // order. Raises std::runtime_error when no component offers them.
    explicit FileTypes(core::ZOKA_Process& process);

    // By name (any case), or null.
    const FileType* byName(std::string_view name) const;
    // By the extension of the path (any case; ".htm" as ".html"), or null.
    const FileType* ofPath(std::string_view path) const;

    // "TBR, XLS, ..." of all the types; ".tbr, .xls, ..." of the extensions.
    std::string names() const;
    std::string extensions() const;
    // One line a type, for the help: its name, its extension and whether it is read and written.
    std::string table() const;

private:
    std::vector<FileType> types_;
};

}  // namespace host
