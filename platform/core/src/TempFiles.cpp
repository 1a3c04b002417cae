#include "core/TempFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "AnonymousFile.h"
#include "BlockMemoryStream.h"
#include "FileStream.h"
#include "core/Exception.h"
#include "core/Utf.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kSource[] = u"TempFiles";
constexpr int kTempFailed = 5;

[[noreturn]] void fail(int line, std::u16string_view what, int error)
{
    std::u16string text(what);
    if (error != 0) text += u": " + utf8_to_utf16(std::strerror(error));
    throw FileException(kTempFailed, kSource, line, {}, std::move(text));
}

// $TMPDIR when it names an absolute path, else /tmp.
std::string temp_base()
{
    const char* variable = std::getenv("TMPDIR");
    if (variable && variable[0] == '/') return variable;
    return "/tmp";
}

}  // namespace

TempFolder::TempFolder()
{
    std::string pattern = temp_base() + "/tabra-XXXXXX";
    if (!mkdtemp(pattern.data())) fail(__LINE__, u"cannot make a temporary folder in " + utf8_to_utf16(temp_base()), errno);
    path_ = utf8_to_utf16(pattern);
}

TempFolder::~TempFolder() { remove(); }

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept
{
    if (this != &other) {
        remove();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

void TempFolder::remove() noexcept
{
    if (path_.empty()) return;
    try {
        std::error_code error;
        fs::remove_all(fs::path(utf16_to_utf8(path_)), error);
    } catch (...) {
        // Nothing to report from a cleanup; the folder is private to this user.
    }
    path_.clear();
}

namespace {

bool plain_extension(std::u16string_view extension)
{
    return !extension.empty() && extension.size() <= 32 && std::all_of(extension.begin(), extension.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
    });
}

class TempFileService : public ObjectRoot, public ITempFileService {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<ITempFileService>(this, iid); }

    std::u16string makeTempName(bool, const GUID&) override { return newName({}); }

    std::u16string makeTempNameWithExtension(std::u16string_view extension, bool, const GUID&) override
    {
        if (!plain_extension(extension))
            throw IllegalArgumentException(u"extension", u"core", u"TempFiles", u"a temporary file extension must be a plain name");
        return newName(u"." + std::u16string(extension));
    }

private:
    std::u16string newName(const std::u16string& suffix)
    {
        std::lock_guard lock(mutex_);
        if (!root_) root_.emplace();
        for (;;) {
            std::u16string name = root_->path() + u"/t" + utf8_to_utf16(std::to_string(++counter_)) + suffix;
            std::error_code error;
            if (!fs::exists(fs::path(utf16_to_utf8(name)), error)) return name;
        }
    }

    std::mutex mutex_;
    std::optional<TempFolder> root_;
    uint64_t counter_ = 0;
};

// Bytes in memory until they pass the limit, then in an anonymous file.
class TempFileStream : public ObjectRoot, public IFileEx {
public:
    explicit TempFileStream(uint64_t memoryLimit) : memoryLimit_(memoryLimit), inner_(create_block_memory_stream()) {}

    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IByteStream, IByteStreamInput, IFileEx>(this, iid);
    }

    size_t read(void* buffer, size_t size) override { return inner_->read(buffer, size); }
    size_t write(const void* data, size_t size) override
    {
        if (!spilled_) {
            uint64_t position = inner_->seek(0, SeekOrigin::Current);
            if (size > memoryLimit_ || position > memoryLimit_ - size) spill(position);
        }
        return inner_->write(data, size);
    }
    uint64_t seek(int64_t offset, SeekOrigin origin) override { return inner_->seek(offset, origin); }
    uint64_t size() override { return inner_->size(); }
    void flush() override { inner_->flush(); }
    void close() override {}
    std::u16string url() override { return {}; }

private:
    void spill(uint64_t position)
    {
        ComPtr<IByteStream> file = adopt_file_descriptor(anonymous_file(), u"temporary file");
        inner_->seek(0, SeekOrigin::Begin);
        copy_file(*file, *inner_);
        file->seek(static_cast<int64_t>(position), SeekOrigin::Begin);
        inner_ = file;
        spilled_ = true;
    }

    uint64_t memoryLimit_;
    ComPtr<IByteStream> inner_;
    bool spilled_ = false;
};

}  // namespace

int anonymous_file()
{
    std::string base = temp_base();
    int fd = ::open(base.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string pattern = base + "/tabra-XXXXXX";
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) fail(__LINE__, u"cannot make a temporary file in " + utf8_to_utf16(base), errno);
    ::unlink(pattern.c_str());
    return fd;
}

ComPtr<ITempFileService> create_temp_file_service()
{
    ComPtr<ITempFileService> service;
    if (failed(create_plain<TempFileService>(ITempFileService::iid, service.putVoid())))
        fail(__LINE__, u"cannot create the temporary-file service", 0);
    return service;
}

ComPtr<IByteStream> create_temp_file(uint64_t memoryLimit)
{
    ComPtr<IByteStream> stream;
    if (failed(create_plain<TempFileStream>(IByteStream::iid, stream.putVoid(), memoryLimit)))
        fail(__LINE__, u"cannot create a temporary file", 0);
    return stream;
}

}  // namespace core
