#pragma once
// A temporary file that an exporter writes and a save then copies into its output stream. The name
// comes from the platform's temporary-file service (a private folder of mode 0700); the file is
// created there at once, exclusively and with mode 0600, so that no other file can stand under
// its name, and it is removed when the object ends, on every path out of the save.
#include <string>
#include <string_view>

#include "core/Stream.h"
#include "core/Url.h"

namespace tabra {

class TemporaryExportFile {
public:
    // extension: without the point ("xls"); empty for none. Raises TabraException (kExportError)
    // without a temporary-file service, core::FileException when the file cannot be created.
    explicit TemporaryExportFile(std::u16string_view extension = {});
    ~TemporaryExportFile();
    TemporaryExportFile(const TemporaryExportFile&) = delete;
    TemporaryExportFile& operator=(const TemporaryExportFile&) = delete;

    // The file-system path.
    const std::u16string& path() const noexcept { return path_; }
    core::URL url() const { return core::URL(core::kFileScheme, path_); }

    // Copies the whole file into output at its current position, through the platform's file
    // system; the output is neither rewound nor closed.
    void copyInto(core::IFile& output) const;

private:
    std::u16string path_;
};

}  // namespace tabra
