#pragma once
// A picture value: the value object (core::IValue of the picture type, kPictureTypeId) a
// core::Value holds for a picture. Its interface gives the picture it stands for.
#include "core/Com.h"
#include "core/Picture.h"
#include "core/ScriptingInterfaces.h"

namespace core {

struct IPictureValue : IUnknown {
    static constexpr GUID iid = core::guid("{A94DED2B-D473-4394-AC44-51501435CCEF}");

    virtual Y4Picture getPicture() = 0;

protected:
    ~IPictureValue() = default;
};

// A new picture value holding the picture, with one reference for the caller.
ComPtr<IValue> create_picture_value(const Y4Picture& picture);

}  // namespace core
