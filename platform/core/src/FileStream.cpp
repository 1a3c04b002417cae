/*
 * Implements a buffered stream over a file descriptor, optionally one whose content replaces
 * another file at close. position_ is the logical position; reads and writes use it through pread
 * and pwrite, so the descriptor's own offset plays no part. Written bytes gather in pending_ and
 * read-ahead bytes in cache_, each with the file position where it starts. A replacement is
 * committed only in close(), by renaming the temporary file or copying into the target, and a
 * failed write rules that out through broken_.
 */
#include "FileStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "StreamPosition.h"
#include "core/Exception.h"
#include "core/ReplaceFile.h"
#include "core/Utf.h"

namespace core {
namespace {

// Serves as both the read-ahead size and the amount of pending data that triggers a write.
constexpr size_t kBufferSize = 64 * 1024;
constexpr uint64_t kMaxFilePosition = static_cast<uint64_t>(std::numeric_limits<off_t>::max());

class FileStream : public ObjectRoot, public IFileEx {
public:
    // Without a temporary this is a plain stream, and close() replaces nothing.
    FileStream(int fd, std::u16string url, std::string temporary = {}, std::string target = {})
        : fd_(fd), url_(std::move(url)), temporary_(std::move(temporary)), target_(std::move(target))
    {
    }
    FileStream(int fd, std::u16string url, int targetFd, std::string target, bool created)
        : fd_(fd), url_(std::move(url)), target_(std::move(target)), targetFd_(targetFd), createdTarget_(created)
    {
    }
    ~FileStream() override
    {
        try {
            close();
        } catch (const Exception&) {
            // A destructor cannot report; callers that care call flush() or close() first.
        }
    }

    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IByteStream, IByteStreamInput, IFileEx>(this, iid);
    }

    size_t read(void* buffer, size_t size) override
    {
        ensureOpen();
        // pread sees only what is in the file, so pending bytes must go there first. This also
        // means pending_ is empty whenever cache_ is filled.
        writePending();
        auto* out = static_cast<uint8_t*>(buffer);
        size_t done = 0;
        while (done < size) {
            if (position_ >= cacheStart_ && position_ < cacheStart_ + cache_.size()) {
                size_t offset = static_cast<size_t>(position_ - cacheStart_);
                size_t n = std::min(size - done, cache_.size() - offset);
                std::memcpy(out + done, cache_.data() + offset, n);
                done += n;
                position_ += n;
                continue;
            }
            // Large requests skip the cache. A read of 100000 bytes goes straight into the
            // caller's buffer; if the system delivers 65536 of them, the remaining 34464 fall
            // below the limit and come through the cache.
            if (size - done >= kBufferSize) {
                size_t n = readAt(out + done, size - done, position_);
                if (n == 0) break;
                done += n;
                position_ += n;
                continue;
            }
            cache_.resize(kBufferSize);
            size_t n = readAt(cache_.data(), kBufferSize, position_);
            cache_.resize(n);
            cacheStart_ = position_;
            if (n == 0) break;
        }
        return done;
    }

    size_t write(const void* data, size_t size) override
    {
        ensureOpen();
        if (size == 0) return 0;
        // Subtracting instead of adding keeps the test from wrapping around for a huge size.
        if (size > kMaxFilePosition - position_) fail(u"write beyond the largest file position", 0);
        // The cached bytes may be the ones about to change, so a later read must fetch them again.
        cache_.clear();
        // pending_ holds one unbroken run. With 20 bytes pending from position 100, a write at 120
        // is appended, while one at 110 first sends the run to the file and starts a new one.
        if (!pending_.empty() && position_ != pendingStart_ + pending_.size()) writePending();
        if (pending_.empty()) pendingStart_ = position_;
        const auto* bytes = static_cast<const uint8_t*>(data);
        pending_.insert(pending_.end(), bytes, bytes + size);
        position_ += size;
        if (pending_.size() >= kBufferSize) writePending();
        // The bytes may still be only in memory, so a full disk can show up in a later write,
        // read, size, flush or close.
        return size;
    }

    uint64_t seek(int64_t offset, SeekOrigin origin) override
    {
        ensureOpen();
        // Only a seek from the end needs the size, and asking for it writes the pending bytes.
        // Other seeks leave them pending, and the next write notices the jump.
        uint64_t end = origin == SeekOrigin::End ? size() : 0;
        position_ = seek_target(offset, origin, position_, end, kMaxFilePosition, url_);
        return position_;
    }

    uint64_t size() override
    {
        ensureOpen();
        writePending();
        struct stat info {};
        if (fstat(fd_, &info) != 0) fail(u"cannot read the size of", errno);
        return static_cast<uint64_t>(info.st_size);
    }

    // Hands the pending bytes to the system. In a replacement they reach only the file being
    // written; the target waits for close().
    void flush() override
    {
        ensureOpen();
        writePending();
    }

    void close() override
    {
        // A second close does nothing, which lets the destructor call close() after an explicit
        // one.
        if (fd_ < 0) return;
        try {
            // The pending bytes must be in the file before it is copied or renamed. If that fails,
            // the descriptor is still closed and the replacement discarded before the error goes
            // on.
            writePending();
        } catch (...) {
            ::close(std::exchange(fd_, -1));
            discardReplacement();
            throw;
        }
        int error = 0;
        if (targetFd_ >= 0 && !broken_) {
            // The copy reads from fd_, so it comes before fd_ is closed. Success clears
            // createdTarget_, or discardReplacement() would delete the finished target.
            error = copy_into(targetFd_, fd_);
            if (error == 0) createdTarget_ = false;
        }
        if (::close(std::exchange(fd_, -1)) != 0 && error == 0) error = errno;
        if (!temporary_.empty() && error == 0 && !broken_) {
            // Clearing the name after the rename tells discardReplacement() that no temporary file
            // is left to remove.
            if (::rename(temporary_.c_str(), target_.c_str()) == 0) temporary_.clear();
            else error = errno;
        }
        discardReplacement();
        // Thrown last, so descriptors and leftovers are already dealt with when the caller sees
        // the error.
        if (error != 0) fail(u"cannot close", error);
    }

    std::u16string url() override { return url_; }

private:
    // An error of 0 means there is no system reason to add to the message.
    [[noreturn]] void fail(std::u16string_view what, int error) const
    {
        std::u16string message = std::u16string(what) + u" \"" + url_ + u"\"";
        if (error != 0) message += u": " + utf8_to_utf16(std::strerror(error));
        throw IOException(message);
    }

    void ensureOpen() const
    {
        if (fd_ < 0) fail(u"the stream is closed:", 0);
    }

    size_t readAt(uint8_t* buffer, size_t size, uint64_t position)
    {
        for (;;) {
            ssize_t n = ::pread(fd_, buffer, size, static_cast<off_t>(position));
            if (n >= 0) return static_cast<size_t>(n);
            // A read interrupted by a signal is repeated; a return of 0 means the end of the file.
            if (errno != EINTR) fail(u"cannot read", errno);
        }
    }

    // Removes the temporary file of a replacement that did not happen, and the target of a copy
    // that did not happen when the stream created it.
    void discardReplacement() noexcept
    {
        if (!temporary_.empty()) ::unlink(std::exchange(temporary_, {}).c_str());
        if (targetFd_ < 0) return;
        ::close(std::exchange(targetFd_, -1));
        if (createdTarget_) ::unlink(target_.c_str());
    }

    void writePending()
    {
        size_t done = 0;
        while (done < pending_.size()) {
            ssize_t n = ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                                 static_cast<off_t>(pendingStart_ + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write that makes no progress sets no errno, so it is reported as a full disk
                // instead of looping forever.
                int error = n < 0 ? errno : ENOSPC;
                // Dropping the bytes keeps close() from trying them again. broken_ then remembers
                // that the content is incomplete, so it never replaces the target.
                pending_.clear();
                broken_ = true;
                fail(u"cannot write", error);
            }
            done += static_cast<size_t>(n);
        }
        pending_.clear();
    }

    int fd_;
    std::u16string url_;
    // A replacement: the file written, and the file it replaces at close unless a write failed;
    // or, for a copied one, the target's descriptor and whether the stream created the target.
    std::string temporary_;
    std::string target_;
    int targetFd_ = -1;
    bool createdTarget_ = false;
    bool broken_ = false;
    uint64_t position_ = 0;
    std::vector<uint8_t> pending_;
    uint64_t pendingStart_ = 0;
    std::vector<uint8_t> cache_;
    uint64_t cacheStart_ = 0;
};

}  // namespace

ComPtr<IFileEx> adopt_file_descriptor(int fd, std::u16string url)
{
    ComPtr<IFileEx> stream;
    // Ownership of fd passes on the call, even on failure, so it is closed here before throwing.
    if (failed(create_plain<FileStream>(IFileEx::iid, stream.putVoid(), fd, std::move(url)))) {
        ::close(fd);
        throw IOException(u"cannot create a file stream");
    }
    return stream;
}

ComPtr<IFileEx> adopt_replacement(int fd, std::u16string url, std::string temporary, std::string target)
{
    ComPtr<IFileEx> stream;
    // temporary is passed as a copy because the failure branch still needs the name to remove the
    // file.
    if (failed(create_plain<FileStream>(IFileEx::iid, stream.putVoid(), fd, std::move(url), temporary,
                                        std::move(target)))) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw IOException(u"cannot create a file stream");
    }
    return stream;
}

ComPtr<IFileEx> adopt_copied_replacement(int fd, std::u16string url, int targetFd, std::string target, bool created)
{
    ComPtr<IFileEx> stream;
    if (failed(create_plain<FileStream>(IFileEx::iid, stream.putVoid(), fd, std::move(url), targetFd, target, created))) {
        ::close(fd);
        ::close(targetFd);
        if (created) ::unlink(target.c_str());
        throw IOException(u"cannot create a file stream");
    }
    return stream;
}

}  // namespace core
