#pragma once
// The element tree of a compound file, and its reading and writing through libgsf. The storage
// and stream objects of core/CompoundFile.h work on this tree.
#include <gsf/gsf-fwd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"

namespace core::compound {

// A failed storage step: its result code and what went wrong, naming the element.
struct StorageError {
    HRESULT result;
    std::u16string detail;
};

struct GObjectUnref {
    void operator()(void* object) const noexcept;
};
using GsfInputRef = std::unique_ptr<GsfInput, GObjectUnref>;

// One storage or stream. Streams of a file that was read keep their libgsf input until their
// bytes are loaded; created streams hold their bytes from the start.
struct Node {
    std::u16string name;
    bool isStorage = false;
    GUID clsid{};
    std::vector<std::shared_ptr<Node>> children;
    std::vector<uint8_t> bytes;
    GsfInputRef source;
    uint64_t sourceSize = 0;
    // libgsf could not open the element; opening it answers STG_E_DOCFILECORRUPT.
    bool damaged = false;

    uint64_t size() const noexcept { return source ? sourceSize : bytes.size(); }
    // StorageError when the stream is longer than a stream may be.
    void checkSize() const;
    // Reads the bytes of a stream that came from a file; StorageError when they cannot be read.
    void load();
    // Copies up to count bytes from the offset into buffer, from the file while the bytes are not
    // loaded; the count copied, short at the end. StorageError when the file cannot give them.
    size_t readAt(uint64_t offset, void* buffer, size_t count);
    // The child of that name (compare_names), null when there is none.
    std::shared_ptr<Node> find(std::u16string_view childName) const;
    void remove(std::u16string_view childName);
    // Gives up every libgsf input below this node (bytes not yet loaded are dropped).
    void dropSources() noexcept;
};

// Element names compare without regard to case and without leading control characters.
bool same_name(std::u16string_view a, std::u16string_view b) noexcept;
// Whether the name may be given to a new element.
bool valid_name(std::u16string_view name) noexcept;

// A compound file read from disk: libgsf keeps reading the file for the streams loaded later.
struct FileTree {
    GsfInputRef file;
    GsfInputRef infile;
    std::shared_ptr<Node> root;
};
// Reads the directory of the compound file at path; StorageError when the file cannot be read or
// is not a compound file.
FileTree read_tree(const std::string& path);

// The bytes of a compound file holding the tree; StorageError when libgsf refuses.
std::vector<uint8_t> write_tree(const Node& root);

// The storage result of a failed file operation's errno.
HRESULT result_of_errno(int error, HRESULT otherwise) noexcept;

}  // namespace core::compound
