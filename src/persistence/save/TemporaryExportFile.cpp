/*
 * Creates an empty file in the constructor, lets an exporter fill it by path or URL, streams it
 * out in copyInto and deletes it in the destructor. No descriptor stays open in between; path_
 * alone links the steps. The exporter must have finished writing before copyInto, which reads what
 * the file holds at that moment.
 */
#include "persistence/save/TemporaryExportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Guid.h"
#include "core/Utf.h"
#include "model/common/TabraException.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Read and write for the owner; the umask can clear bits of this but add none.
constexpr mode_t kPrivateFileMode = 0600;

}  // namespace

TemporaryExportFile::TemporaryExportFile(std::u16string_view extension)
{
    core::ITempFileService* names = getTempFileService();
    if (!names) throw TabraException(TabraException::kExportError, u"the platform offers no temporary files for the export");
    std::u16string path = extension.empty() ? names->makeTempName(true, core::kUUIDNull)
                                            : names->makeTempNameWithExtension(extension, true, core::kUUIDNull);
    const std::string native = core::utf16_to_utf8(path);
    // O_CREAT with O_EXCL fails when the name is taken, even by a dangling link, instead of
    // opening what is there.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0)
        throw core::FileException(core::kFileOpenFailed, u"" __FILE__, __LINE__, core::URL(core::kFileScheme, path).toString(),
                                  u"the temporary export file cannot be created: " +
                                      core::utf8_to_utf16(std::generic_category().message(errno)));
    ::close(fd);
    // Set last: a throw above ends construction, so the destructor does not run and no file is
    // left to remove.
    path_ = std::move(path);
}

TemporaryExportFile::~TemporaryExportFile()
{
    std::error_code ignored;
    // With an error code, remove does not throw filesystem_error; a file already gone is no error
    // either.
    std::filesystem::remove(std::filesystem::path(core::utf16_to_utf8(path_)), ignored);
}

void TemporaryExportFile::copyInto(core::IFile& output) const
{
    constexpr uint32_t kOpenForCopy = core::kOpenRead | core::kOpenShareRead;  // 264
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw TabraException(TabraException::kExportError, u"the platform offers no file system to read the export");
    core::ComPtr<core::IFileEx> opened = files->open(url(), kOpenForCopy);
    core::ComPtr<core::IFile> file = core::query<core::IFile>(opened.get());
    if (!file) throw TabraException(TabraException::kExportError, u"the file system gave no file for " + url().toString());
    file->seek(0, core::SeekOrigin::Begin);
    core::copy_file(output, *file);
}

}  // namespace tabra
