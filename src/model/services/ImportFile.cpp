/*
 * Gives importers access to their source file: a path becomes a URL, and the platform's file
 * system opens it for reading. A missing file system and a null file both turn into exceptions, so
 * callers get a usable reference or pointer without checking for null.
 */
#include "model/services/ImportFile.h"

#include <string>

#include "core/Exception.h"
#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

core::IFileSystem& importFileSystem()
{
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw TabraException(TabraException::kFailure, u"the platform offers no file system");
    return *files;
}

core::URL importUrl(std::u16string_view path) { return core::URL::prepareURL(std::u16string(path), false); }

core::ComPtr<core::IFileEx> openFileToImport(core::IFileSystem& files, const core::URL& url, const char16_t* operation,
                                             std::u16string_view refusal)
{
    // Share-read lets other readers keep the file open during the import.
    core::ComPtr<core::IFileEx> file = files.open(url, core::kOpenRead | core::kOpenShareRead);
    if (!file)
        throw core::FileException(core::FileException::kWrongFormat, operation, 0, url.toString(),
                                  std::u16string(refusal));
    return file;
}

}  // namespace tabra
