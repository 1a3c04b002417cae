#pragma once
// The platform's picture registry as the component uses it: the process answers it among its
// services. The registry reads each picture from the archive itself; the component describes them
// (the description is a text of a bundle, which the registry loads when it needs it).
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Com.h"
#include "core/PictureTransparency.h"
#include "core/Url.h"
#include "model/common/ResourceText.h"

namespace tabra {

struct PictureRegistry : IUnknown {
    static constexpr GUID iid = core::guid("{AF113120-8094-41EC-8B8F-64E3F425CF4A}");
    // Registers picture number `number` of the archive under the identifier and the two names.
    // The two flags and the last integer are the registry's options, passed through unchanged.
    virtual void registerPicture(const core::CompositeID& id, const std::u16string& englishName,
                                 const std::u16string& russianName, const MessageSource& description,
                                 const core::URL& archive, bool firstFlag, const int64_t* number, bool secondFlag,
                                 const core::PictureTransparency* transparency, int32_t option) = 0;

protected:
    ~PictureRegistry() = default;
};

}  // namespace tabra
