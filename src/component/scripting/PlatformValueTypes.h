#pragma once
// The platform enumerations that range and drawing properties read and write: the type of their
// values (which a write must have) and the value manager that turns a code into a value (for
// reads); and the platform's control type.
#include "core/Guid.h"
#include "core/PlatformEnumerations.h"

namespace tabra {

struct EnumerationTypes {
    GUID valueType;
    GUID manager;
};

inline constexpr EnumerationTypes kVerticalAlign{core::kVerticalAlignTypeId, core::kVerticalAlignManagerId};
inline constexpr EnumerationTypes kHorizontalAlign{core::kHorizontalAlignTypeId, core::kHorizontalAlignManagerId};
inline constexpr EnumerationTypes kColumnSizeChangeMode{core::guid("{7A0135C7-5B77-4DE2-839E-25C5E63A2142}"),
                                                        core::guid("{6CD67CCA-B736-4809-9D8F-12AB1B2B648E}")};
inline constexpr EnumerationTypes kPictureSize{core::guid("{11E6AA40-663F-11D5-A3BE-0050BAE0A776}"),
                                               core::guid("{11E6AA41-663F-11D5-A3BE-0050BAE0A776}")};
inline constexpr EnumerationTypes kTextPositionToPicture{core::guid("{03D986BE-8B13-49CC-8B13-41B5C110FB94}"),
                                                         core::guid("{619DD9E1-DE2C-4DCD-856C-A2B00FED4E41}")};

// The platform's control type, which SetControl of ranges and drawings takes.
inline constexpr GUID kControlTypeIid = core::guid("{79874A1E-701B-4D76-9D00-17C652546266}");

}  // namespace tabra
