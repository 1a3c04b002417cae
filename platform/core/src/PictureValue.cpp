/*
 * Wraps a Y4Picture as a value object reachable through IValue and IPictureValue; the hash and the
 * getter both read the one picture stored at construction.
 */
#include "core/PictureValue.h"

#include <new>
#include <utility>

#include "HeldValue.h"
#include "core/TypeIds.h"

namespace core {

namespace {

class PictureValue : public ObjectRoot, public HeldValue<Y4Picture, kPictureTypeId>, public IPictureValue {
public:
    explicit PictureValue(Y4Picture picture) { held_ = std::move(picture); }
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IPictureValue>(this, iid); }
    size_t hashCode() override { return hash_Y4Picture(held_); }
    Y4Picture getPicture() override { return held_; }
};

}  // namespace

ComPtr<IValue> create_picture_value(const Y4Picture& picture)
{
    ComPtr<IValue> value;
    // Whatever code creation fails with, the caller sees std::bad_alloc.
    if (failed(create_plain<PictureValue>(IValue::iid, value.putVoid(), picture))) throw std::bad_alloc();
    return value;
}

}  // namespace core
