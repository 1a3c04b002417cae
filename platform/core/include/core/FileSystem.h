#pragma once
// The file-system service: opens files as byte streams, tests for existence, creates, lists,
// moves and removes files and folders, all addressed by URL (file URLs, and resource URLs for
// reading). Failures raise core::FileException with the URL and the system's reason.
//
// The stream opener makes the input of the platform XML reader from a byte stream or a file.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Url.h"

namespace core {

inline constexpr GUID kFileSystemServiceId = core::guid("{3A6C2186-45C3-11D4-985D-008048DA1252}");

// Open modes, combined by "or". A mode with kOpenWrite creates a missing file; without kOpenRead
// it also empties an existing one. 16 writes a new file, 18 creates or truncates, 264 reads,
// 792 reads and writes. A file opened for writing only gets its new content whole: the bytes go
// to a temporary file beside it, renamed over it when the stream closes or is released, so that
// after a failed write the file is as it was, or absent when it was new (where nothing can be made
// beside the file, the bytes go to an anonymous temporary file and are copied in whole at close,
// the room for them reserved before the old content is touched).
inline constexpr uint32_t kOpenTruncate = 0x2;
inline constexpr uint32_t kOpenRead = 0x8;
inline constexpr uint32_t kOpenWrite = 0x10;
inline constexpr uint32_t kOpenShareRead = 0x100;   // accepted; files are always shared
inline constexpr uint32_t kOpenShareWrite = 0x200;  // accepted; files are always shared

// Entry attributes of a folder listing.
inline constexpr uint32_t kAttributeFolder = 0x2;

// FileException codes of the service besides FileException::kWriteFailed.
inline constexpr int kFileOpenFailed = 2;
inline constexpr int kFileOperationFailed = 5;

// One folder listing. It starts before the first entry; next() moves to the following one and
// answers false after the last. The entries "." and ".." are not listed.
struct IFolderEnumerator : IUnknown {
    static constexpr GUID iid = core::guid("{4B0F6E1C-8A53-4D2E-B7C9-31E5A0D4F862}");
    virtual bool next() = 0;
    virtual URL current() = 0;            // the entry's URL: the folder's URL combined with its name
    virtual std::u16string name() = 0;    // the entry's name
    virtual uint32_t attributes() = 0;    // kAttributeFolder for a folder, 0 for a file

protected:
    ~IFolderEnumerator() = default;
};

struct IFileSystem : IUnknown {
    static constexpr GUID iid = kFileSystemServiceId;
    // The file as a stream (it answers IByteStream, IByteStreamInput and IFileEx). Resource URLs
    // open for reading only.
    virtual ComPtr<IFileEx> open(const URL& url, uint32_t mode) = 0;
    virtual bool exists(const URL& url) = 0;
    // Creates the folder and any missing folders above it; an existing folder is kept.
    virtual void createFolder(const URL& url) = 0;
    // Removes a file, or a folder with all it holds (links are removed, never followed). A
    // missing path is no error. flags: 0.
    virtual void remove(const URL& url, uint32_t flags) = 0;
    // The entries of a folder whose names match the pattern ("*" and "*.*" match every name;
    // "?" one character), in name order.
    virtual ComPtr<IFolderEnumerator> enumerate(const URL& folder, std::u16string_view pattern) = 0;
    // Moves (renames) a file or folder; an existing file at the target is replaced.
    virtual void move(const URL& from, const URL& to) = 0;

protected:
    ~IFileSystem() = default;
};

// A new file-system service object.
ComPtr<IFileSystem> create_file_system();

inline constexpr GUID kStreamOpenerClassId = core::guid("{5A305208-B484-4ACF-835A-35C9640C4ABB}");

// Makes the input of the platform XML reader.
struct IStreamOpener : IUnknown {
    static constexpr GUID iid = core::guid("{9A09FA57-B9A5-45BD-BB29-F7682F76D32A}");
    // The byte stream of a stream or file object, read from its current position; an object
    // without one raises IllegalArgumentException.
    virtual ComPtr<IByteStream> makeInput(IUnknown* streamOrFile) = 0;
    // The file at the URL opened for reading through the file system.
    virtual ComPtr<IByteStream> openInput(const URL& url) = 0;

protected:
    ~IStreamOpener() = default;
};

}  // namespace core
