#pragma once
// The file access check: what a script may open of the file system, asked before a file name is
// read and again with the URL before the file opens. The folders come from the settings
// (core::Settings::fileAccessFolders): without them every file may be opened; with an empty list
// none; otherwise only the files inside one of the folders, symbolic links and ".." resolved
// first. The component's resources may always be read. A refusal raises core::FileException
// with code kFileAccessRefused; the operations answer nothing else. Thread-safe.
#include <cstdint>

#include "core/Com.h"
#include "core/Url.h"

namespace core {

inline constexpr GUID kFileAccessCheckServiceId = core::guid("{88E0A720-BD31-40FC-9F62-3DBD1D390632}");

// The FileException code of a refusal.
inline constexpr int kFileAccessRefused = 9;

// What checkFilesAllowed is asked about: any file of the file system.
inline constexpr int32_t kAnyFileAccess = 0;

struct IFileAccessCheck : IUnknown {
    static constexpr GUID iid = kFileAccessCheckServiceId;

    // Refuses when scripts may open no file at all.
    virtual void checkFilesAllowed(int32_t access) = 0;
    // Refuses when the URL names a file scripts may not open.
    virtual void checkUrl(const URL& url) = 0;

protected:
    ~IFileAccessCheck() = default;
};

ComPtr<IFileAccessCheck> create_file_access_check();

}  // namespace core
