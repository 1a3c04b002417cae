#pragma once
// The file an importer reads, opened for reading through the platform's file system.
#include <string_view>

#include "core/Com.h"
#include "core/FileSystem.h"
#include "core/Url.h"

namespace tabra {

// The platform's file system; TabraException without one.
core::IFileSystem& importFileSystem();
// The URL of a path as the importers take it.
core::URL importUrl(std::u16string_view path);
// core::FileException (wrong format) naming the operation, the file and refusal when the file
// cannot be opened.
core::ComPtr<core::IFileEx> openFileToImport(core::IFileSystem& files, const core::URL& url, const char16_t* operation,
                                             std::u16string_view refusal);

}  // namespace tabra
