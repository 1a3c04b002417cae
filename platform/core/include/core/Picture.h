#pragma once
// Picture values: a reference to a picture (a library item, a URL) or a picture held with its
// bytes, plus the rendered object the picture service made for it.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Com.h"

namespace core {

class ListOutStream;
class ListInStream;

enum PictureKind : uint32_t {
    kNoPicture = 0,
    kLibraryPicture = 1,  // a library picture by composite identifier, or a reference to render
    kUrlPicture = 2,      // a picture by URL (its full path name)
    kHeldPicture = 3,     // holds the picture itself: its bytes and/or a rendered object
};

struct PicturePoint {
    int32_t x = 0;
    int32_t y = 0;
    friend constexpr bool operator==(const PicturePoint&, const PicturePoint&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const PicturePoint&, const PicturePoint&) noexcept = default;
};

namespace detail {
struct PictureBytes;
}

// Copies share the bytes (they are never changed in place) and the rendered object.
class Y4Picture {
public:
    // The empty picture.
    Y4Picture() = default;
    static Y4Picture fromId(const CompositeID& id);
    static Y4Picture fromUrl(std::u16string url);
    // A held picture of the encoded bytes (PNG, JPEG, ... as read from a file).
    static Y4Picture fromBytes(std::vector<uint8_t> bytes);

    PictureKind kind() const noexcept { return kind_; }
    void setKind(PictureKind kind) noexcept { kind_ = kind; }
    const CompositeID& id() const noexcept { return id_; }
    void setId(const CompositeID& id) noexcept { id_ = id; }
    const std::u16string& url() const noexcept { return url_; }
    void setUrl(std::u16string url) { url_ = std::move(url); }

    // The encoded bytes; empty when the picture holds none (setting no bytes removes them).
    const std::vector<uint8_t>& bytes() const noexcept;
    bool hasBytes() const noexcept { return bytes_ != nullptr; }
    void setBytes(std::vector<uint8_t> bytes);

    // The rendered object of the picture service: a process-local object, not stored in streams,
    // compared by identity.
    const ComPtr<IUnknown>& object() const noexcept { return object_; }
    void setObject(ComPtr<IUnknown> object) noexcept { object_ = std::move(object); }

    // Two optional number pairs the picture carries for its users; kept, compared and stored.
    const std::optional<PicturePoint>& firstPoint() const noexcept { return firstPoint_; }
    void setFirstPoint(std::optional<PicturePoint> point) noexcept { firstPoint_ = point; }
    const std::optional<PicturePoint>& secondPoint() const noexcept { return secondPoint_; }
    void setSecondPoint(std::optional<PicturePoint> point) noexcept { secondPoint_ = point; }

    const std::u16string& name() const noexcept { return name_; }
    void setName(std::u16string name) { name_ = std::move(name); }

    bool isEmpty() const noexcept { return kind_ == kNoPicture; }
    // True when the picture itself is here (bytes or a rendered object), not only a reference.
    bool holdsImage() const noexcept { return bytes_ != nullptr || object_; }
    void clear() noexcept { *this = Y4Picture(); }

private:
    friend bool equalY4Picture(const Y4Picture& a, const Y4Picture& b) noexcept;
    friend size_t hash_Y4Picture(const Y4Picture& picture) noexcept;

    PictureKind kind_ = kNoPicture;
    CompositeID id_;
    std::u16string url_;
    std::shared_ptr<const detail::PictureBytes> bytes_;
    ComPtr<IUnknown> object_;
    std::optional<PicturePoint> firstPoint_;
    std::optional<PicturePoint> secondPoint_;
    std::u16string name_;
};

// Every field equal; bytes by content, the rendered object by identity.
bool equalY4Picture(const Y4Picture& a, const Y4Picture& b) noexcept;
size_t hash_Y4Picture(const Y4Picture& picture) noexcept;
inline bool operator==(const Y4Picture& a, const Y4Picture& b) noexcept { return equalY4Picture(a, b); }

// List-stream form: a list of the kind, the identifier, the URL, the bytes (empty binary when
// none), each point as (present, x, y) and the name. The rendered object is not written; reading
// leaves it empty. Readers skip unknown trailing items; an unknown kind raises
// ListStreamException.
void to_stream(ListOutStream& out, const Y4Picture& picture);
void from_stream(ListInStream& in, Y4Picture& picture);

}  // namespace core
