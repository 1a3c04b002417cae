#pragma once
// Reading a document file into a new SpreadsheetDocument of the component, and calling the
// document's methods, for the commands that work on documents.
#include <string>
#include <string_view>
#include <vector>

#include "FileTypes.h"
#include "core/Process.h"
#include "core/ScriptingInterfaces.h"
#include "core/Value.h"

namespace host {

// Calls the method by name; raises std::runtime_error when the document has none or the call fails.
void callMethod(core::IContext& document, std::u16string_view name, std::vector<core::GenericValue> arguments);

// Raises std::runtime_error "cannot read IN: ..." when the type is not read by its extension or the
// path is not readable.
void checkDocumentReadable(const std::string& in, const FileType& source);

// A new document read from the file by Read; raises std::runtime_error "cannot read IN: ..." when
// the type is not read by its extension, the path is not readable or the component refuses it.
core::ComPtr<core::IContext> readDocument(core::ZOKA_Process& process, const std::string& in, const FileType& source);

}  // namespace host
