/*
 * Reads a compound file into a tree of Node objects and turns such a tree back into file bytes
 * held in memory. read_tree checks the file first, then lets libgsf open it and walks its
 * directory recursively; stream contents stay on disk until Node::load or Node::readAt asks for
 * them. write_tree takes contents from Node::bytes alone, so a stream that came from a file must
 * be loaded before its tree is written. Failures travel as StorageError exceptions, and each
 * function that works with libgsf holds an InsideGsf scope meanwhile.
 */
#include "CompoundTree.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/CompoundFile.h"
#include "core/String.h"
#include "core/Utf.h"

namespace core::compound {
namespace {

constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// The header and at least one sector of the smallest (512-byte) sector size.
constexpr off_t kMinimumFileSize = 1024;
// The most that load() enlarges its buffer before the file has to deliver the bytes for it.
constexpr size_t kLoadChunk = 64 * 1024;

// libgsf reports damage as GLib warnings and failed preconditions while it reads (in its own log
// domains and in the default one); the damage reaches our callers as results, so these messages
// are dropped while the thread is inside libgsf. Messages of everyone else pass on unchanged.
thread_local int tl_insideGsf = 0;

// Counts instead of setting a flag, so that an inner scope that ends does not let messages through
// while an outer one is still open.
struct InsideGsf {
    InsideGsf() noexcept { ++tl_insideGsf; }
    ~InsideGsf() { --tl_insideGsf; }
    InsideGsf(const InsideGsf&) = delete;
    InsideGsf& operator=(const InsideGsf&) = delete;
};

// GLib calls this on the thread that logs, so the thread-local counter it tests belongs to the
// code that caused the message.
void filter_log(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    if (tl_insideGsf == 0) g_log_default_handler(domain, level, message, nullptr);
}

void ensure_gsf()
{
    static std::once_flag once;
    // Log handlers are global to the process; installing them once keeps concurrent first calls
    // from racing and later calls from stacking up more handlers.
    std::call_once(once, [] {
        gsf_init();
        // G_LOG_LEVEL_ERROR is left out: those messages end the program and have to stay visible.
        auto levels = GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE);
        // The cast gives the braced list a single element type; a bare nullptr beside string
        // literals would not compile.
        for (const char* domain : {static_cast<const char*>(nullptr), "libgsf", "libgsf:msole"})
            g_log_set_handler(domain, levels, filter_log, nullptr);
    });
}

std::u16string quoted(std::u16string_view name) { return u"\"" + std::u16string(name) + u"\""; }
std::u16string decimal(uint64_t n) { return utf8_to_utf16(std::to_string(n)); }

// Takes ownership of the error and frees it once the text is copied; null is accepted and gives
// "unknown error".
std::u16string gerror_text(GError* error)
{
    std::u16string text = error && error->message ? utf8_to_utf16(error->message) : u"unknown error";
    if (error) g_error_free(error);
    return text;
}

// Stores the first three fields with the low byte first, whatever the byte order of the machine,
// and Data4 as it stands. A Data1 of 0x00020906 becomes 06 09 02 00.
void to_clsid_bytes(const GUID& id, uint8_t out[16]) noexcept
{
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(id.Data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) out[4 + i] = static_cast<uint8_t>(id.Data2 >> (8 * i));
    for (int i = 0; i < 2; ++i) out[6 + i] = static_cast<uint8_t>(id.Data3 >> (8 * i));
    std::memcpy(out + 8, id.Data4, 8);
}

// The inverse of to_clsid_bytes. Data1 is widened to unsigned before shifting, because a top byte
// of 0x80 or more shifted by 24 would not fit a signed int.
GUID from_clsid_bytes(const uint8_t in[16]) noexcept
{
    GUID id;
    id.Data1 = uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
    id.Data2 = static_cast<uint16_t>(in[4] | in[5] << 8);
    id.Data3 = static_cast<uint16_t>(in[6] | in[7] << 8);
    std::memcpy(id.Data4, in + 8, 8);
    return id;
}

// Drops the whole run of leading characters below U+0020, so "\x05Info" gives "Info" and a name
// made only of such characters gives an empty view. The result points into the caller's string.
std::u16string_view without_control_prefix(std::u16string_view name) noexcept
{
    while (!name.empty() && name.front() < u' ') name.remove_prefix(1);
    return name;
}

struct TreeReader {
    // Shared by the whole recursion, so the limit holds for the entire tree and not for each
    // storage.
    size_t elements = 0;

    void readStorage(GsfInfile* directory, Node& node, size_t depth)
    {
        // The root has depth 0, so a storage at exactly the limit is still read. The check also
        // bounds the recursion on the call stack.
        if (depth > kMaxCompoundDepth)
            throw StorageError{STG_E_DOCFILECORRUPT,
                               u"storages nested deeper than the limit of " + decimal(kMaxCompoundDepth)};
        uint8_t clsid[16];
        // When no class id can be had, the node keeps its zero one and reading goes on.
        if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(directory), clsid)) node.clsid = from_clsid_bytes(clsid);
        int count = gsf_infile_num_children(directory);
        for (int i = 0; i < count; ++i) {
            if (++elements > kMaxCompoundElements)
                throw StorageError{STG_E_DOCFILECORRUPT,
                                   u"more elements than the limit of " + decimal(kMaxCompoundElements)};
            auto child = std::make_shared<Node>();
            const char* name = gsf_infile_name_by_index(directory, i);
            child->name = name ? utf8_to_utf16(name) : std::u16string();
            // Every child of a libgsf compound file is an infile; streams answer -1 children.
            GsfInputRef input(gsf_infile_child_by_index(directory, i));
            // An element that cannot be opened stays in the tree under its name, so one bad entry
            // does not make the rest of the file unreadable.
            if (!input) {
                child->damaged = true;
            } else if (gsf_infile_num_children(GSF_INFILE(input.get())) >= 0) {
                child->isStorage = true;
                readStorage(GSF_INFILE(input.get()), *child, depth + 1);
            } else {
                // gsf_off_t is signed; a negative size is raised to 0 before the cast, which would
                // otherwise turn it into a huge length.
                child->sourceSize = static_cast<uint64_t>(std::max<gsf_off_t>(gsf_input_size(input.get()), 0));
                // From here the node owns the input, and size() answers with sourceSize. The input
                // of a storage is not kept; it is released when its loop pass ends.
                child->source = std::move(input);
            }
            node.children.push_back(std::move(child));
        }
    }
};

// The depth needs no check here: storages are only nested as deep as CreateStorage allows.
void write_children(GsfOutfile* out, const Node& node)
{
    // Fills a storage that is already open and leaves closing it to the caller, since a storage
    // may be closed only after its children are written.
    uint8_t clsid[16];
    to_clsid_bytes(node.clsid, clsid);
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(out), clsid);
    for (const auto& child : node.children) {
        std::string name = utf16_to_utf8(child->name);
        std::unique_ptr<GsfOutput, GObjectUnref> element(gsf_outfile_new_child(out, name.c_str(), child->isStorage));
        if (!element) throw StorageError{STG_E_WRITEFAULT, u"cannot add the element " + quoted(child->name)};
        if (child->isStorage) {
            // An empty stream needs no write: gsf_outfile_new_child has already added its element.
            write_children(GSF_OUTFILE(element.get()), *child);
        } else if (!child->bytes.empty() &&
                   !gsf_output_write(element.get(), child->bytes.size(), child->bytes.data())) {
            throw StorageError{STG_E_WRITEFAULT, u"cannot write the stream " + quoted(child->name)};
        }
        // Closing can fail even after successful writes, so its result counts as much as theirs.
        if (!gsf_output_close(element.get()))
            throw StorageError{STG_E_WRITEFAULT, u"cannot write the element " + quoted(child->name)};
    }
}

// Opens the file and checks that it starts like a compound file.
FILE* open_compound(const std::string& path)
{
    // Without blocking, so that a pipe is refused at once instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (!file) {
        // Saved before close(), which may overwrite errno. The descriptor is still ours to close
        // when fdopen fails; after success fclose covers it.
        int error = errno;
        if (fd >= 0) ::close(fd);
        throw StorageError{result_of_errno(error, STG_E_READFAULT), utf8_to_utf16(std::strerror(error))};
    }
    struct stat info {};
    unsigned char signature[sizeof kSignature] = {};
    // S_OK stands for "no refusal", so all checks share one cleanup below. Their order picks the
    // result: a 5-byte file fails as an invalid header, while a 600-byte file with the right
    // signature counts as corrupt.
    StorageError refusal{S_OK, {}};
    if (::fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        refusal = {STG_E_ACCESSDENIED, u"not a regular file"};
    else if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
             std::memcmp(signature, kSignature, sizeof kSignature) != 0)
        refusal = {STG_E_INVALIDHEADER, u"not a compound file (no compound-file signature)"};
    else if (info.st_size < kMinimumFileSize)
        refusal = {STG_E_DOCFILECORRUPT, u"the file ends inside its first sector"};
    if (refusal.result != S_OK) {
        std::fclose(file);
        throw refusal;
    }
    // The signature check has moved the position 8 bytes on.
    std::rewind(file);
    return file;
}

}  // namespace

void GObjectUnref::operator()(void* object) const noexcept
{
    if (object) g_object_unref(object);
}

void Node::checkSize() const
{
    if (size() > kMaxCompoundStreamSize)
        throw StorageError{STG_E_MEDIUMFULL, u"the stream " + quoted(name) + u" is longer than the limit of " +
                                                 decimal(kMaxCompoundStreamSize) + u" bytes"};
}

// Does nothing for streams that are created or already loaded. The node changes only after the
// last chunk has arrived, so a failure leaves source in place and bytes untouched.
void Node::load()
{
    if (!source) return;
    InsideGsf quiet;
    checkSize();
    // gsf_input_seek answers TRUE on failure.
    if (gsf_input_seek(source.get(), 0, G_SEEK_SET))
        throw StorageError{STG_E_DOCFILECORRUPT, u"the stream " + quoted(name) + u" cannot be read"};
    // Grown as the bytes arrive, so a size the file does not back costs no memory.
    std::vector<uint8_t> data;
    while (data.size() < sourceSize) {
        size_t offset = data.size();
        // A stream of 150000 bytes is read in steps of 65536, 65536 and 18928.
        size_t n = static_cast<size_t>(std::min<uint64_t>(kLoadChunk, sourceSize - offset));
        data.resize(offset + n);
        if (!gsf_input_read(source.get(), n, data.data() + offset))
            throw StorageError{STG_E_DOCFILECORRUPT,
                               u"the stream " + quoted(name) + u" cannot be read at byte " + decimal(offset)};
    }
    bytes = std::move(data);
    // Switches size() and readAt over to bytes, which now holds exactly sourceSize bytes.
    source.reset();
}

size_t Node::readAt(uint64_t offset, void* buffer, size_t count)
{
    const uint64_t total = size();
    // Also keeps the subtraction below from wrapping around.
    if (offset >= total) return 0;
    // With 100 bytes in total, offset 90 and count 64, n is 10.
    const auto n = static_cast<size_t>(std::min<uint64_t>(count, total - offset));
    if (!source) {
        std::memcpy(buffer, bytes.data() + offset, n);
        return n;
    }
    InsideGsf quiet;
    // gsf_input_seek answers TRUE on failure.
    if (gsf_input_seek(source.get(), static_cast<gsf_off_t>(offset), G_SEEK_SET) ||
        !gsf_input_read(source.get(), n, static_cast<guint8*>(buffer)))
        throw StorageError{STG_E_DOCFILECORRUPT, u"the stream " + quoted(name) + u" cannot be read at byte " + decimal(offset)};
    return n;
}

// Looks at direct children only and returns the first match.
std::shared_ptr<Node> Node::find(std::u16string_view childName) const
{
    for (const auto& child : children)
        if (same_name(child->name, childName)) return child;
    return nullptr;
}

// Removes every matching child; a removed node lives on while someone else still shares it.
void Node::remove(std::u16string_view childName)
{
    std::erase_if(children, [&](const std::shared_ptr<Node>& child) { return same_name(child->name, childName); });
}

// Afterwards size() answers from bytes, so streams that are still needed must be loaded first.
void Node::dropSources() noexcept
{
    source.reset();
    for (const auto& child : children) child->dropSources();
}

bool same_name(std::u16string_view a, std::u16string_view b) noexcept
{
    return compare_nocase(without_control_prefix(a), without_control_prefix(b)) == 0;
}

// Leading control characters are allowed. Length counts UTF-16 units, and whether a sibling
// already has the name is not checked here.
bool valid_name(std::u16string_view name) noexcept
{
    if (name.empty() || name.size() > kMaxCompoundNameLength) return false;
    return name.find_first_of(u"/\\:!") == std::u16string_view::npos;
}

// Errors without a storage counterpart, such as EIO, give the caller's fallback.
HRESULT result_of_errno(int error, HRESULT otherwise) noexcept
{
    switch (error) {
    case ENOENT: return STG_E_FILENOTFOUND;
    case ENOTDIR: return STG_E_PATHNOTFOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return STG_E_ACCESSDENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return STG_E_MEDIUMFULL;
    case ENOMEM: return STG_E_INSUFFICIENTMEMORY;
    default: return otherwise;
    }
}

FileTree read_tree(const std::string& path)
{
    ensure_gsf();
    InsideGsf quiet;
    FILE* file = open_compound(path);
    FileTree tree;
    // FALSE lets the input close the FILE when it goes away; if no input was made, the FILE is
    // still ours to close.
    tree.file.reset(gsf_input_stdio_new_FILE(path.c_str(), file, FALSE));
    if (!tree.file) {
        std::fclose(file);
        throw StorageError{STG_E_READFAULT, u"the file cannot be read"};
    }
    GError* error = nullptr;
    tree.infile.reset(GSF_INPUT(gsf_infile_msole_new(tree.file.get(), &error)));
    if (!tree.infile) throw StorageError{STG_E_DOCFILECORRUPT, gerror_text(error)};
    tree.root = std::make_shared<Node>();
    tree.root->isStorage = true;
    TreeReader{}.readStorage(GSF_INFILE(tree.infile.get()), *tree.root, 0);
    return tree;
}

std::vector<uint8_t> write_tree(const Node& root)
{
    ensure_gsf();
    InsideGsf quiet;
    std::unique_ptr<GsfOutput, GObjectUnref> sink(gsf_output_memory_new());
    std::unique_ptr<GsfOutfile, GObjectUnref> outfile(sink ? gsf_outfile_msole_new(sink.get()) : nullptr);
    if (!outfile) throw StorageError{STG_E_INSUFFICIENTMEMORY, u"cannot start a compound file"};
    write_children(outfile.get(), root);
    // Closing completes the container, so the bytes and size are fetched only afterwards.
    if (!gsf_output_close(GSF_OUTPUT(outfile.get())))
        throw StorageError{STG_E_WRITEFAULT, u"cannot finish the compound file"};
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    gsf_off_t size = gsf_output_size(sink.get());
    if (!data || size <= 0) throw StorageError{STG_E_WRITEFAULT, u"libgsf wrote no bytes"};
    // The data belongs to sink, which is released on return, hence the copy.
    return std::vector<uint8_t>(data, data + size);
}

}  // namespace core::compound
