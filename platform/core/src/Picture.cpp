#include "core/Picture.h"

#include <string>

#include "HashCombine.h"
#include "ValueStream.h"
#include "core/ListStream.h"

namespace core {

namespace detail {
// The bytes of a held picture with their hash, computed once.
struct PictureBytes {
    explicit PictureBytes(std::vector<uint8_t> bytes) : data(std::move(bytes))
    {
        // FNV-1a over the bytes.
        uint64_t h = 0xCBF29CE484222325ull;
        for (uint8_t b : data) h = (h ^ b) * 0x100000001B3ull;
        hash = static_cast<size_t>(h);
    }
    std::vector<uint8_t> data;
    size_t hash;
};
}  // namespace detail

namespace {

const std::vector<uint8_t> kNoBytes;
constexpr const char* kValueName = "picture";

void putPoint(ListOutStream& out, const std::optional<PicturePoint>& point)
{
    out.putBool(point.has_value());
    out.putInt(point ? point->x : 0);
    out.putInt(point ? point->y : 0);
}

std::optional<PicturePoint> getPoint(ListInStream& in)
{
    bool present = in.getBool();
    PicturePoint point{in.getInt(), in.getInt()};
    if (!present) return std::nullopt;
    return point;
}

void hashPoint(size_t& seed, const std::optional<PicturePoint>& point)
{
    hash_field(seed, point.has_value());
    if (point) {
        hash_field(seed, point->x);
        hash_field(seed, point->y);
    }
}

}  // namespace

Y4Picture Y4Picture::fromId(const CompositeID& id)
{
    Y4Picture picture;
    picture.kind_ = kLibraryPicture;
    picture.id_ = id;
    return picture;
}

Y4Picture Y4Picture::fromUrl(std::u16string url)
{
    Y4Picture picture;
    picture.kind_ = kUrlPicture;
    picture.url_ = std::move(url);
    return picture;
}

Y4Picture Y4Picture::fromBytes(std::vector<uint8_t> bytes)
{
    Y4Picture picture;
    picture.kind_ = kHeldPicture;
    picture.setBytes(std::move(bytes));
    return picture;
}

const std::vector<uint8_t>& Y4Picture::bytes() const noexcept { return bytes_ ? bytes_->data : kNoBytes; }

void Y4Picture::setBytes(std::vector<uint8_t> bytes)
{
    if (bytes.empty())
        bytes_.reset();
    else
        bytes_ = std::make_shared<const detail::PictureBytes>(std::move(bytes));
}

bool equalY4Picture(const Y4Picture& a, const Y4Picture& b) noexcept
{
    if (a.kind_ != b.kind_ || a.id_ != b.id_ || a.url_ != b.url_ || a.object_ != b.object_ ||
        a.firstPoint_ != b.firstPoint_ || a.secondPoint_ != b.secondPoint_ || a.name_ != b.name_)
        return false;
    if (a.bytes_ == b.bytes_) return true;
    if (!a.bytes_ || !b.bytes_) return false;
    return a.bytes_->hash == b.bytes_->hash && a.bytes_->data == b.bytes_->data;
}

size_t hash_Y4Picture(const Y4Picture& picture) noexcept
{
    size_t seed = picture.id_.hash();
    hash_field(seed, static_cast<uint32_t>(picture.kind_));
    hash_field(seed, picture.url_);
    hash_field(seed, picture.bytes_ ? picture.bytes_->hash : 0);
    hash_field(seed, static_cast<const void*>(picture.object_.get()));
    hashPoint(seed, picture.firstPoint_);
    hashPoint(seed, picture.secondPoint_);
    hash_field(seed, picture.name_);
    return seed;
}

void to_stream(ListOutStream& out, const Y4Picture& picture)
{
    out.putBeginOfList();
    out.putUInt(picture.kind());
    to_stream(out, picture.id());
    out.putString(picture.url());
    const std::vector<uint8_t>& bytes = picture.bytes();
    out.putBinary(bytes.data(), bytes.size());
    putPoint(out, picture.firstPoint());
    putPoint(out, picture.secondPoint());
    out.putString(picture.name());
    out.putEndOfList();
}

void from_stream(ListInStream& in, Y4Picture& picture)
{
    in.getBeginOfList();
    Y4Picture read;
    read.setKind(static_cast<PictureKind>(value_stream::getEnumerated(
        in, kValueName, "kind", {kNoPicture, kLibraryPicture, kUrlPicture, kHeldPicture})));
    CompositeID id;
    from_stream(in, id);
    read.setId(id);
    read.setUrl(in.getString());
    read.setBytes(in.getBinary());
    read.setFirstPoint(getPoint(in));
    read.setSecondPoint(getPoint(in));
    read.setName(in.getString());
    value_stream::endValueList(in);
    picture = std::move(read);
}

}  // namespace core
