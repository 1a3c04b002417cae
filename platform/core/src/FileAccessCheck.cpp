/*
 * Decides which files scripts may open, from the folder list in the settings. An unset list allows
 * everything, an empty one nothing, and otherwise a file must lie inside a listed folder. Both
 * checks read the settings anew on each call and report a refusal by throwing a FileException.
 */
#include "core/FileAccessCheck.h"

#include <filesystem>
#include <system_error>

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kSource[] = u"FileAccessCheck";

[[noreturn]] void refuse(int line, const URL& url, std::u16string text)
{
    throw FileException(kFileAccessRefused, kSource, line, url.toString(), std::move(text));
}

// The path with its links and ".." parts resolved as far as it exists.
fs::path resolved(const fs::path& path)
{
    std::error_code error;
    fs::path real = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : real;
}

// Compares part by part, not as text: "/data/ab/x" is not inside "/data/a", because "ab" differs
// from "a". Only folder is resolved here, so the caller must pass file already resolved.
bool isInside(const fs::path& file, const fs::path& folder)
{
    const fs::path base = resolved(folder);
    auto f = file.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++f) {
        if (b->empty()) continue;  // the empty last part of a folder written with a final "/"
        if (f == file.end() || *f != *b) return false;
    }
    return true;
}

class FileAccessCheck : public ObjectRoot, public IFileAccessCheck {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IFileAccessCheck>(this, iid); }

    void checkFilesAllowed(int32_t) override
    {
        const auto folders = settings().fileAccessFolders();
        // Refuses only when no file could pass; with folders listed, the decision is left to
        // checkUrl().
        if (folders && folders->empty()) refuse(__LINE__, {}, u"scripts may open no file here");
    }

    void checkUrl(const URL& url) override
    {
        const auto folders = settings().fileAccessFolders();
        if (!folders || url.isResource()) return;
        if (!url.isFile()) refuse(__LINE__, url, u"scripts may open only files, not \"" + url.toString() + u"\"");
        // Resolving comes before comparing, so "/data/a/../b" is judged as "/data/b" and fails for
        // the folder "/data/a".
        const fs::path file = resolved(fs::path(utf16_to_utf8(url.normalize().path())));
        for (const std::string& folder : *folders)
            if (isInside(file, fs::path(folder))) return;
        refuse(__LINE__, url, u"the file \"" + url.toString() + u"\" lies outside the folders scripts may open files in");
    }
};

}  // namespace

ComPtr<IFileAccessCheck> create_file_access_check()
{
    return ComPtr<IFileAccessCheck>(new Object<FileAccessCheck>());
}

}  // namespace core
