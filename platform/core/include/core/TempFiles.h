#pragma once
// Temporary files and folders. Everything lies in private folders (mode 0700, made atomically with
// mkdtemp under $TMPDIR, else /tmp) that their owner removes with all they hold when it ends, so
// no name can be taken over by another user and nothing stays behind on any path out.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Guid.h"
#include "core/Stream.h"
#include "core/Url.h"

namespace core {

inline constexpr GUID kTempFileServiceId = core::guid("{68CDB09F-2364-493A-A532-8DAFAAE86E53}");

// A private temporary folder, removed with its content when the owner ends.
class TempFolder {
public:
    // Raises FileException when the folder cannot be made.
    TempFolder();
    ~TempFolder();
    TempFolder(TempFolder&& other) noexcept;
    TempFolder& operator=(TempFolder&& other) noexcept;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path; empty after remove() or a move away.
    const std::u16string& path() const noexcept { return path_; }
    URL url() const { return URL(kFileScheme, path_); }
    // Removes the folder now; removal errors are ignored.
    void remove() noexcept;

private:
    std::u16string path_;
};

// The temporary-file service: names for temporary files and folders that the callers create and
// remove themselves. Names lie in the service's own private folder, which goes away with the
// service, so a name the caller forgot is removed at the latest then.
struct ITempFileService : IUnknown {
    static constexpr GUID iid = kTempFileServiceId;
    // A path that no file or folder has yet. The flag and the identifier do not change the name.
    virtual std::u16string makeTempName(bool flag, const GUID& owner) = 0;
    // The same, ending with "." and the extension ("xls").
    virtual std::u16string makeTempNameWithExtension(std::u16string_view extension, bool flag, const GUID& owner) = 0;

protected:
    ~ITempFileService() = default;
};

// A new temporary-file service object.
ComPtr<ITempFileService> create_temp_file_service();

// A temporary read/write stream: its bytes stay in memory up to memoryLimit and move on into an
// anonymous file of mode 0600 (unlinked at once) beyond it; nothing of it remains when it ends.
ComPtr<IByteStream> create_temp_file(uint64_t memoryLimit);

}  // namespace core
