#pragma once
// The document file types the host converts between: the values of the component's
// SpreadsheetDocumentFileType enumeration, asked of the component through its scripting objects,
// and the file extensions that select them. Which of them can be read and written is the
// component's to say (its Read and Write refuse the others, listing those available).
#include <string>
#include <string_view>
#include <vector>

#include "core/Process.h"

namespace host {

struct FileType {
    std::string name;       // as SpreadsheetDocumentFileType names it
    std::string extension;  // the extension that selects it; empty for none
    bool readByExtension = false;  // whether the component's Read takes a file of the extension as this type
};

class FileTypes {
public:
    // The values of SpreadsheetDocumentFileType that the components registered in the process
    // offer, in their order. Raises std::runtime_error when no component offers the enumeration.
    explicit FileTypes(core::ZOKA_Process& process);

    // By name (any case), or null.
    const FileType* byName(std::string_view name) const;
    // By the extension of the path (any case), or null.
    const FileType* ofPath(std::string_view path) const;

    // "TBR, XLS, ..." of all the types; ".tbr, .xls, ..." of the extensions.
    std::string names() const;
    std::string extensions() const;

private:
    std::vector<FileType> types_;
};

}  // namespace host
