// The structured-storage objects over the element tree of CompoundTree.h.
#include "core/CompoundFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>

#include "CompoundTree.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/ReplaceFile.h"
#include "core/Utf.h"

namespace core {
namespace {

using compound::Node;
using compound::StorageError;

// The two lowest bits select the access, the bits of 0x70 the sharing.
constexpr uint32_t kAccessMask = 0x3;
constexpr uint32_t kShareMask = 0x70;
constexpr unsigned kNewFileMode = 0666;
constexpr std::u16string_view kSourceName = u"CompoundFile";

// Write-only counts as write access just as read-write does.
bool has_write_access(uint32_t mode) noexcept { return (mode & kAccessMask) != STGM_READ; }

// The access bits are one of the three values and no bit outside allowed is set.
bool valid_mode(uint32_t mode, uint32_t allowed) noexcept
{
    // Mode 0x13 fails because its low bits are 3, which is no access value. Mode 0x1012 passes
    // only if allowed contains 0x1000.
    return (mode & kAccessMask) != kAccessMask && (mode & ~(allowed | kAccessMask | kShareMask)) == 0;
}

bool share_exclusive(uint32_t mode) noexcept { return (mode & kShareMask) == STGM_SHARE_EXCLUSIVE; }

// What the objects of one compound file share.
struct Document {
    // Taken by guarded for the length of one operation. It is not recursive, so code running
    // inside guarded must not call another guarded method of the same file.
    std::mutex mutex;
    std::u16string path;
    // Set by StgCreateDocfile alone; a file that was opened stays read-only.
    bool writable = false;
    // In a transacted file, changes not committed are dropped when the root goes; in direct mode
    // the root's destructor still tries to save them.
    bool transacted = false;
    // The root storage was released: every element answers STG_E_REVERTED.
    bool reverted = false;
    compound::FileTree tree;

    // Writes the whole tree to the file.
    void save()
    {
        // The file is built complete in memory and then put in place by replace_file, so each save
        // costs the whole file, however small the change.
        std::vector<uint8_t> bytes = compound::write_tree(*tree.root);
        int error = replace_file(utf16_to_utf8(path), bytes.data(), bytes.size(), kNewFileMode);
        // ENOENT has its own case, as here it means a missing folder rather than a missing file.
        if (error == ENOENT) throw StorageError{STG_E_PATHNOTFOUND, u"the folder does not exist"};
        if (error != 0)
            throw StorageError{compound::result_of_errno(error, STG_E_WRITEFAULT), utf8_to_utf16(std::strerror(error))};
    }

    void revert() noexcept
    {
        // Open elements hold their nodes by shared pointers, so nodes can outlive the tree. The
        // flag makes their operations fail, and dropSources has to run while the root can still be
        // reached.
        reverted = true;
        if (tree.root) tree.root->dropSources();
        tree = {};
    }
};

// Runs an operation, turning its failures into results.
template <class Operation>
HRESULT result_of(Operation&& operation) noexcept
{
    // The interface methods answer with result codes, so no exception may leave. Just the code of
    // a StorageError survives here; its detail text is lost.
    try {
        return operation();
    } catch (const StorageError& error) {
        return error.result;
    } catch (const std::bad_alloc&) {
        return STG_E_INSUFFICIENTMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// Runs an operation on an element under the file's lock.
template <class Operation>
HRESULT guarded(Document& document, Operation&& operation) noexcept
{
    return result_of([&]() -> HRESULT {
        std::lock_guard lock(document.mutex);
        // Checked under the lock, so the root cannot go away between this check and the end of the
        // operation.
        if (document.reverted) return STG_E_REVERTED;
        return operation();
    });
}

// One stream seen through two interfaces that share a position: the first group of methods answers
// with result codes, the second calls it and raises exceptions. Opening a stream twice gives two
// objects with separate positions over the same bytes.
class StreamObject : public ObjectRoot, public IStream, public IByteStream {
public:
    StreamObject(std::shared_ptr<Document> document, std::shared_ptr<Node> node, bool writable)
        : document_(std::move(document)), node_(std::move(node)), writable_(writable)
    {
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<IStream, IByteStream>(this, iid); }

    HRESULT Read(void* buffer, uint32_t count, uint32_t* read) override
    {
        // Cleared first, so that a failed call reports no bytes. A null buffer is accepted when
        // count is 0.
        if (read) *read = 0;
        if (!buffer && count > 0) return STG_E_INVALIDPOINTER;
        return guarded(*document_, [&] {
            auto n = static_cast<uint32_t>(node_->readAt(position_, buffer, count));
            position_ += n;
            // A read that gets fewer bytes than asked, at the end of the stream, still succeeds;
            // the caller has to look at the count.
            if (read) *read = n;
            return S_OK;
        });
    }

    HRESULT Write(const void* data, uint32_t count, uint32_t* written) override
    {
        if (written) *written = 0;
        if (!data && count > 0) return STG_E_INVALIDPOINTER;
        return guarded(*document_, [&] {
            if (!writable_) return STG_E_ACCESSDENIED;
            // Subtracting before comparing avoids an overflowing sum, and the min keeps the
            // subtraction from wrapping. Ten bytes before the limit, a count of 10 fits and 11 is
            // refused with nothing written.
            if (count > kMaxCompoundStreamSize - std::min(position_, kMaxCompoundStreamSize)) return STG_E_MEDIUMFULL;
            std::vector<uint8_t>& bytes = node_->bytes;
            // After a seek beyond the end the gap is filled with zeros: 4 bytes, position 10 and
            // count 2 give 12 bytes, of which 4 to 9 are zero.
            if (position_ + count > bytes.size()) bytes.resize(position_ + count);
            // Skipped for an empty write, where data may be null and memcpy must not be given a
            // null pointer.
            if (count > 0) std::memcpy(bytes.data() + position_, data, count);
            position_ += count;
            if (written) *written = count;
            return S_OK;
        });
    }

    HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) override
    {
        return guarded(*document_, [&] {
            uint64_t base;
            switch (origin) {
            case STREAM_SEEK_SET: base = 0; break;
            case STREAM_SEEK_CUR: base = position_; break;
            case STREAM_SEEK_END: base = node_->size(); break;
            default: return STG_E_INVALIDFUNCTION;
            }
            // base is at most the limit, so within these bounds the sum cannot overflow.
            constexpr auto limit = static_cast<int64_t>(kMaxCompoundStreamSize);
            if (move > limit || move < -limit) return STG_E_INVALIDFUNCTION;
            // With 100 bytes, a move of -30 from the end gives 70, while -101 fails and leaves the
            // position alone. A target beyond the end is allowed up to the limit.
            int64_t target = static_cast<int64_t>(base) + move;
            if (target < 0 || target > limit) return STG_E_INVALIDFUNCTION;
            position_ = static_cast<uint64_t>(target);
            if (newPosition) *newPosition = position_;
            return S_OK;
        });
    }

    HRESULT SetSize(uint64_t size) override
    {
        return guarded(*document_, [&] {
            if (!writable_) return STG_E_ACCESSDENIED;
            if (size > kMaxCompoundStreamSize) return STG_E_MEDIUMFULL;
            // Growing adds zeros and shrinking cuts the tail; the position stays where it was and
            // may then lie beyond the end.
            node_->bytes.resize(size);
            return S_OK;
        });
    }

    HRESULT Stat(StorageElement* out) override
    {
        if (!out) return STG_E_INVALIDPOINTER;
        return guarded(*document_, [&] {
            *out = {node_->name, STGTY_STREAM, node_->size(), {}};
            return S_OK;
        });
    }

    // The byte-stream face: the same operations, raising IOException.
    size_t read(void* buffer, size_t size) override
    {
        size_t total = 0;
        while (total < size) {
            uint32_t chunk = chunkOf(size - total);
            uint32_t n = 0;
            check(Read(static_cast<uint8_t*>(buffer) + total, chunk, &n), u"read");
            total += n;
            // A short chunk marks the end of the stream. Each chunk takes the lock separately, so
            // another thread's operation can fall between two chunks of a long read.
            if (n < chunk) break;
        }
        return total;
    }

    size_t write(const void* data, size_t size) override
    {
        size_t total = 0;
        while (total < size) {
            uint32_t chunk = chunkOf(size - total);
            check(Write(static_cast<const uint8_t*>(data) + total, chunk, nullptr), u"written");
            // Write stores a chunk whole or fails, so no count is needed back. When a later chunk
            // fails, the earlier ones stay written and the position stays advanced.
            total += chunk;
        }
        return total;
    }

    uint64_t seek(int64_t offset, SeekOrigin origin) override
    {
        uint64_t position = 0;
        // The cast relies on the SeekOrigin values being the same numbers as the STREAM_SEEK
        // constants.
        check(Seek(offset, static_cast<uint32_t>(origin), &position), u"positioned");
        return position;
    }

    uint64_t size() override
    {
        StorageElement element;
        check(Stat(&element), u"measured");
        return element.size;
    }

    // Nothing is pushed to the file here: written bytes reach it when the root storage commits or,
    // in direct mode, is released.
    void flush() override {}
    void close() override {}

private:
    static uint32_t chunkOf(size_t size) noexcept
    {
        // The result-code methods count in 32 bits, so a request of 5 GiB goes as 4294967295 bytes
        // and then 1073741825.
        return static_cast<uint32_t>(std::min<size_t>(size, std::numeric_limits<uint32_t>::max()));
    }

    void check(HRESULT result, std::u16string_view verb) const
    {
        if (failed(result))
            throw IOException(u"the compound-file stream \"" + node_->name + u"\" cannot be " + std::u16string(verb) +
                              u": " + storage_error_text(result));
    }

    // Keeps the shared state alive after the root is released, so a stream still held answers
    // STG_E_REVERTED instead of touching freed memory.
    std::shared_ptr<Document> document_;
    std::shared_ptr<Node> node_;
    bool writable_;
    uint64_t position_ = 0;
};

// A folder of the file. The object of depth 0 is the root, and its lifetime decides how long the
// elements of the whole file can be used.
class StorageObject : public ObjectRoot, public IStorage {
public:
    StorageObject(std::shared_ptr<Document> document, std::shared_ptr<Node> node, bool writable, size_t depth)
        : document_(std::move(document)), node_(std::move(node)), writable_(writable), depth_(depth)
    {
    }

    // Releasing the root ends the file for every open element, whereas releasing an inner storage
    // has no such effect.
    ~StorageObject() override
    {
        if (depth_ != 0) return;
        std::lock_guard lock(document_->mutex);
        if (document_->reverted) return;
        // A direct-mode file keeps what was written, as far as it can be written now.
        try {
            // A destructor cannot report a failed save, so the error is swallowed. A caller that
            // has to know whether the data reached the file must call Commit first.
            if (document_->writable && !document_->transacted) document_->save();
        } catch (...) {
        }
        document_->revert();
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<IStorage>(this, iid); }

    // A stream for reading whose bytes stay in the file until they are read (open_compound_stream_reader).
    HRESULT openReader(std::u16string_view elementName, void** out)
    {
        *out = nullptr;
        return guarded(*document_, [&] {
            std::shared_ptr<Node> child = node_->find(elementName);
            if (!child || child->isStorage) return STG_E_FILENOTFOUND;
            if (child->damaged) return STG_E_DOCFILECORRUPT;
            // Checks the size in place of the load() that openElement does. The object is made
            // read-only, as writing works on the node's loaded bytes.
            child->checkSize();
            return wrap(child, false, out);
        });
    }

    HRESULT CreateStream(const char16_t* name, uint32_t mode, uint32_t reserved1, uint32_t reserved2,
                         IStream** out) override
    {
        // Joining the two reserved values with | lets one test refuse either of them when it is
        // not zero.
        return createElement(name, mode, reserved1 | reserved2, false, reinterpret_cast<void**>(out));
    }

    HRESULT OpenStream(const char16_t* name, void* reserved1, uint32_t mode, uint32_t reserved2, IStream** out) override
    {
        return openElement(name, mode, reserved1 != nullptr || reserved2 != 0, false, reinterpret_cast<void**>(out));
    }

    HRESULT CreateStorage(const char16_t* name, uint32_t mode, uint32_t reserved1, uint32_t reserved2,
                          IStorage** out) override
    {
        return createElement(name, mode, reserved1 | reserved2, true, reinterpret_cast<void**>(out));
    }

    HRESULT OpenStorage(const char16_t* name, IStorage* priority, uint32_t mode, void* exclude, uint32_t reserved,
                        IStorage** out) override
    {
        bool reservedGiven = priority != nullptr || exclude != nullptr || reserved != 0;
        return openElement(name, mode, reservedGiven, true, reinterpret_cast<void**>(out));
    }

    HRESULT Commit(uint32_t) override
    {
        return guarded(*document_, [&] {
            // Just a writable root saves, and it saves the whole tree. On an inner storage or a
            // read-only file the call succeeds without doing anything; the flags are ignored.
            if (depth_ == 0 && document_->writable) document_->save();
            return S_OK;
        });
    }

    HRESULT EnumElements(std::vector<StorageElement>& out) override
    {
        return guarded(*document_, [&] {
            // Lists the direct children alone, as copies, so the caller can go on using the list
            // while elements change.
            out.clear();
            for (const auto& child : node_->children) {
                uint32_t type = child->isStorage ? STGTY_STORAGE : STGTY_STREAM;
                out.push_back({child->name, type, child->size(), child->clsid});
            }
            return S_OK;
        });
    }

    HRESULT SetClass(const GUID& clsid) override
    {
        return guarded(*document_, [&] {
            if (!writable_) return STG_E_ACCESSDENIED;
            // Changes the tree in memory; the file gets the class with the next save.
            node_->clsid = clsid;
            return S_OK;
        });
    }

    HRESULT Stat(StorageElement* out) override
    {
        if (!out) return STG_E_INVALIDPOINTER;
        // The root answers with the file's path instead of an element name; opened_stream uses
        // this to name the file in its errors.
        return guarded(*document_, [&] {
            *out = {depth_ == 0 ? document_->path : node_->name, STGTY_STORAGE, 0, node_->clsid};
            return S_OK;
        });
    }

private:
    HRESULT createElement(const char16_t* name, uint32_t mode, uint32_t reserved, bool storage, void** out)
    {
        if (!out || !name) return STG_E_INVALIDPOINTER;
        *out = nullptr;
        if (reserved != 0) return STG_E_INVALIDPARAMETER;
        // A new element has to be opened for writing and exclusively; STGM_CREATE is the one
        // further flag allowed.
        if (!valid_mode(mode, STGM_CREATE) || !has_write_access(mode) || !share_exclusive(mode))
            return STG_E_INVALIDFLAG;
        std::u16string_view elementName(name);
        if (!compound::valid_name(elementName)) return STG_E_INVALIDNAME;
        return guarded(*document_, [&] {
            if (!writable_) return STG_E_ACCESSDENIED;
            // The new storage would have depth_ + 1, so one at the depth limit can still hold
            // streams but no further storages.
            if (storage && depth_ + 1 > kMaxCompoundDepth) return STG_E_INVALIDFUNCTION;
            if (node_->find(elementName)) {
                if (!(mode & STGM_CREATE)) return STG_E_FILEALREADYEXISTS;
                // An object still open on the replaced element keeps the old node, which is no
                // longer in the tree, so what is written through it is not saved.
                node_->remove(elementName);
            }
            auto child = std::make_shared<Node>();
            child->name = std::u16string(elementName);
            child->isStorage = storage;
            node_->children.push_back(child);
            return wrap(child, true, out);
        });
    }

    HRESULT openElement(const char16_t* name, uint32_t mode, bool reservedGiven, bool storage, void** out)
    {
        if (!out || !name) return STG_E_INVALIDPOINTER;
        *out = nullptr;
        if (reservedGiven) return STG_E_INVALIDPARAMETER;
        if (!valid_mode(mode, 0) || !share_exclusive(mode)) return STG_E_INVALIDFLAG;
        std::u16string_view elementName(name);
        return guarded(*document_, [&] {
            // Write access is passed down: below a read-only storage no element can be opened for
            // writing.
            if (has_write_access(mode) && !writable_) return STG_E_ACCESSDENIED;
            std::shared_ptr<Node> child = node_->find(elementName);
            // An element of the other kind counts as not found, so opening a storage as a stream
            // does not succeed.
            if (!child || child->isStorage != storage) return STG_E_FILENOTFOUND;
            if (child->damaged) return STG_E_DOCFILECORRUPT;
            // Done before the object is made, because Write and SetSize change the node's bytes
            // directly.
            child->load();
            return wrap(child, has_write_access(mode), out);
        });
    }

    // Called under the file's lock, and the new object shares the document and the node. A storage
    // is given one level more than its parent, so it never passes for the root.
    HRESULT wrap(const std::shared_ptr<Node>& child, bool writable, void** out)
    {
        if (child->isStorage)
            return create_plain<StorageObject>(IStorage::iid, out, document_, child, writable, depth_ + 1);
        return create_plain<StreamObject>(IStream::iid, out, document_, child, writable);
    }

    std::shared_ptr<Document> document_;
    std::shared_ptr<Node> node_;
    bool writable_;
    // 0 for the root storage.
    size_t depth_;
};

HRESULT create_root(std::shared_ptr<Document> document, void** out)
{
    // Both are read before document is moved from, since the order in which the arguments below
    // are evaluated is not fixed.
    bool writable = document->writable;
    std::shared_ptr<Node> root = document->tree.root;
    return create_plain<StorageObject>(IStorage::iid, out, std::move(document), std::move(root), writable, size_t{0});
}

// Opens the file at path for reading; StorageError when it cannot be.
std::shared_ptr<Document> open_document(std::u16string_view path, uint32_t mode)
{
    auto document = std::make_shared<Document>();
    document->path = std::u16string(path);
    document->transacted = (mode & STGM_TRANSACTED) != 0;
    // Failures come out as StorageError, so callers need result_of or a handler of their own.
    // writable keeps its default of false.
    document->tree = compound::read_tree(utf16_to_utf8(path));
    return document;
}

int file_exception_code(HRESULT result) noexcept
{
    // Faults of finding or reaching the file become kFileOpenFailed; everything else, damage
    // included, counts as a wrong format.
    switch (result) {
    case STG_E_FILENOTFOUND:
    case STG_E_PATHNOTFOUND:
    case STG_E_ACCESSDENIED: return kFileOpenFailed;
    default: return FileException::kWrongFormat;
    }
}

}  // namespace

HRESULT StgCreateDocfile(const char16_t* path, uint32_t mode, uint32_t reserved, IStorage** out)
{
    if (!out || !path) return STG_E_INVALIDPOINTER;
    *out = nullptr;
    if (reserved != 0) return STG_E_INVALIDPARAMETER;
    if (!valid_mode(mode, STGM_TRANSACTED | STGM_CREATE) || !has_write_access(mode)) return STG_E_INVALIDFLAG;
    // No lock is needed, as nobody else knows the new document until create_root has made its
    // object.
    return result_of([&] {
        auto document = std::make_shared<Document>();
        document->path = path;
        document->writable = true;
        document->transacted = (mode & STGM_TRANSACTED) != 0;
        document->tree.root = std::make_shared<Node>();
        document->tree.root->isStorage = true;
        std::string local = utf16_to_utf8(document->path);
        struct stat info {};
        // When stat fails the path is taken as new, and save() then reports what is wrong with it,
        // such as a missing folder.
        if (::stat(local.c_str(), &info) != 0) {
            // A new file is written empty at once, so that a path that cannot be written fails here.
            document->save();
        } else if (!(mode & STGM_CREATE)) {
            // An existing file needs STGM_CREATE, must be a regular file and must pass the probe
            // for replacing it. These are tested in that order and none of them writes the new
            // content.
            return STG_E_FILEALREADYEXISTS;
        } else if (!S_ISREG(info.st_mode)) {
            return STG_E_ACCESSDENIED;
        } else if (int error = probe_replace_file(local); error != 0) {
            return compound::result_of_errno(error, STG_E_WRITEFAULT);
        }
        // An existing file stays as it is until the new content is saved whole.
        return create_root(std::move(document), reinterpret_cast<void**>(out));
    });
}

HRESULT StgOpenStorageEx(const char16_t* path, uint32_t mode, uint32_t format, uint32_t attributes, void* options,
                         void* reserved, const IID& iid, void** out)
{
    if (!out || !path) return STG_E_INVALIDPOINTER;
    *out = nullptr;
    if (attributes != 0 || options || reserved) return STG_E_INVALIDPARAMETER;
    if (format != STGFMT_ANY && format != STGFMT_STORAGE && format != STGFMT_DOCFILE) return STG_E_INVALIDPARAMETER;
    if (iid != IStorage::iid) return E_NOINTERFACE;
    // Existing files are opened for reading only, so a mode with write access is refused before
    // the file is touched.
    if (!valid_mode(mode, STGM_TRANSACTED) || has_write_access(mode)) return STG_E_INVALIDFLAG;
    return result_of([&] { return create_root(open_document(path, mode), out); });
}

HRESULT WriteClassStg(IStorage* storage, const GUID& clsid)
{
    if (!storage) return STG_E_INVALIDPOINTER;
    return storage->SetClass(clsid);
}

HRESULT ReadClassStg(IStorage* storage, GUID* clsid)
{
    if (!storage || !clsid) return STG_E_INVALIDPOINTER;
    StorageElement element;
    // When Stat fails the caller gets an all-zero class along with the failure code, never a
    // leftover value.
    HRESULT result = storage->Stat(&element);
    *clsid = succeeded(result) ? element.clsid : GUID{};
    return result;
}

std::u16string storage_error_text(HRESULT result)
{
    switch (result) {
    case S_OK: return u"no error";
    case STG_E_INVALIDFUNCTION: return u"the operation is not possible here";
    case STG_E_FILENOTFOUND: return u"no such file or element";
    case STG_E_PATHNOTFOUND: return u"the path does not exist";
    case STG_E_ACCESSDENIED: return u"access denied";
    case STG_E_INSUFFICIENTMEMORY: return u"not enough memory";
    case STG_E_INVALIDPOINTER: return u"a required pointer is null";
    case STG_E_WRITEFAULT: return u"the file cannot be written";
    case STG_E_READFAULT: return u"the file cannot be read";
    case STG_E_FILEALREADYEXISTS: return u"the file or element already exists";
    case STG_E_INVALIDPARAMETER: return u"an argument is not allowed";
    case STG_E_MEDIUMFULL: return u"the size limit or the disk is exhausted";
    case STG_E_INVALIDHEADER: return u"not a compound file";
    case STG_E_INVALIDNAME: return u"the element name is not allowed";
    case STG_E_INVALIDFLAG: return u"the storage mode is not supported";
    case STG_E_REVERTED: return u"the compound file was closed";
    case STG_E_DOCFILECORRUPT: return u"the compound file is damaged";
    default: {
        char text[32];
        // The cast shows a negative code as its 32 bits: 0x80004005 gives "error 0x80004005",
        // which fits well within the 32 characters.
        std::snprintf(text, sizeof text, "error 0x%08X", static_cast<uint32_t>(result));
        return utf8_to_utf16(text);
    }
    }
}

ComPtr<IStorage> open_compound_file(std::u16string_view path)
{
    // Collects both ways of failing, a plain code from create_root and a StorageError with detail,
    // so that one message is built below.
    StorageError failure{S_OK, {}};
    ComPtr<IStorage> storage;
    try {
        failure.result = create_root(open_document(path, STGM_READ | STGM_SHARE_EXCLUSIVE), storage.putVoid());
    } catch (const StorageError& error) {
        // Unlike result_of this keeps the detail text for the message. Other exceptions, such as
        // std::bad_alloc, pass through to the caller.
        failure = error;
    }
    if (succeeded(failure.result)) return storage;
    std::u16string text = u"compound file \"" + std::u16string(path) + u"\": " + storage_error_text(failure.result);
    if (!failure.detail.empty()) text += u" (" + failure.detail + u")";
    throw FileException(file_exception_code(failure.result), std::u16string(kSourceName), 0, std::u16string(path), text);
}

namespace {

// The stream as a byte stream; FileException naming the stream and the fault when it was not opened.
ComPtr<IByteStream> opened_stream(IStorage& storage, std::u16string_view name, HRESULT result, IStream* stream)
{
    // Has to run before the result is judged, because a stream without the byte-stream interface
    // is a failure as well, reported as E_NOINTERFACE.
    ComPtr<IByteStream> bytes = query<IByteStream>(stream);
    if (failed(result) || !bytes) {
        StorageElement file;
        // The path is known when storage is the root; for an inner storage this is the element's
        // name, and it is empty if Stat fails.
        std::u16string path = succeeded(storage.Stat(&file)) ? file.name : std::u16string();
        throw FileException(file_exception_code(result), std::u16string(kSourceName), 0, path,
                            u"compound file \"" + path + u"\", stream \"" + std::u16string(name) + u"\": " +
                                storage_error_text(failed(result) ? result : E_NOINTERFACE));
    }
    return bytes;
}

}  // namespace

ComPtr<IByteStream> open_compound_stream(IStorage& storage, std::u16string_view name)
{
    // The view need not end in a zero character, which OpenStream expects, so the name is copied.
    std::u16string elementName(name);
    ComPtr<IStream> stream;
    HRESULT result =
        storage.OpenStream(elementName.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.put());
    return opened_stream(storage, name, result, stream.get());
}

ComPtr<IByteStream> open_compound_stream_reader(IStorage& storage, std::u16string_view name)
{
    auto* own = dynamic_cast<StorageObject*>(&storage);
    // A storage of another implementation has no openReader, so its stream is opened in the
    // ordinary way.
    if (!own) return open_compound_stream(storage, name);
    ComPtr<IStream> stream;
    HRESULT result = own->openReader(name, stream.putVoid());
    return opened_stream(storage, name, result, stream.get());
}

}  // namespace core
