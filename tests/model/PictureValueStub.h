/*
 * Wraps a picture in an object that answers both as a general value and as a picture value, and
 * packs it into a core::Value. Type and text queries get fixed answers; boolean, number and date
 * conversions are refused with their outputs untouched.
 */
#pragma once
// A picture value as a script hands it over.
#include <utility>

#include "core/Com.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/ScriptingInterfaces.h"
#include "core/TypeIds.h"
#include "core/Value.h"

namespace tabra::test {

class TestPictureValue : public core::ObjectRoot, public core::IValue, public core::IPictureValue {
public:
    explicit TestPictureValue(core::Y4Picture picture) : picture_(std::move(picture)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IValue, core::IPictureValue>(this, iid); }
    core::IType* getIType() override { return nullptr; }
    void getString(std::u16string& out) override { out = u"picture"; }
    // Points at the member itself, so the address is good only while this object lives.
    const void* getDataPtr() override { return &picture_; }
    bool getBoolean(bool&) override { return false; }
    bool getNumeric(core::Numeric&) override { return false; }
    bool getDate(core::Date&) override { return false; }
    // Compares identity: two values made from one picture are unequal.
    bool isEqual(core::IValue* other) override { return other == this; }
    size_t hashCode() override { return 0; }
    const GUID* getTypeGuid() override { return &core::kPictureTypeId; }
    core::Y4Picture getPicture() override { return picture_; }

private:
    core::Y4Picture picture_;
};

inline core::Value pictureValueOf(const core::Y4Picture& picture)
{
    core::ComPtr<core::IValue> object;
    // The id must match the pointer type of object, which is filled untyped.
    core::create_plain<TestPictureValue>(core::IValue::iid, object.putVoid(), picture);
    return core::Value(object.get());
}

}  // namespace tabra::test
