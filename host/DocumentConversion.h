#pragma once
// Converting a document file from one file type to another through the component's
// SpreadsheetDocument: Read of the source, then Write of the target. Which types can be read and
// written is the component's to say; its refusals reach the caller as they are.
#include <string>

#include "FileTypes.h"
#include "core/Process.h"

namespace host {

// Raises std::exception (the component's errors among them) when the conversion fails.
void convertDocument(core::ZOKA_Process& process, const std::string& in, const FileType& source, const std::string& out,
                     const FileType& target);

}  // namespace host
