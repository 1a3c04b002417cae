#pragma once
// Converting a document file from one file type to another through the component's
// SpreadsheetDocument: Read of the source (which reads by the file's extension), then Write of the
// target. Which types can be read and written is the component's to say; its refusals reach the
// caller after "cannot read IN: " or "cannot write OUT: ".
#include <string>

#include "FileTypes.h"
#include "core/Process.h"

namespace host {

// Raises std::runtime_error when the conversion fails; a path is checked before the component is
// asked (LocalFiles.h), a source of a type the component's Read does not take by its extension is
// refused.
void convertDocument(core::ZOKA_Process& process, const std::string& in, const FileType& source, const std::string& out,
                     const FileType& target);

}  // namespace host
