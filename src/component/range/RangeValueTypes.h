#pragma once
// The platform enumerations that range properties read and write: the type of their values
// (which a write must have) and the value manager that turns a code into a value (for reads).
#include "core/Guid.h"

namespace tabra {

struct EnumerationTypes {
    GUID valueType;
    GUID manager;
};

inline constexpr EnumerationTypes kVerticalAlign{core::guid("{52616226-8CCF-4D1D-A3DA-827EEB4F9CF9}"),
                                                 core::guid("{525EE677-F495-49D3-A1F9-F064D86034C8}")};
inline constexpr EnumerationTypes kHorizontalAlign{core::guid("{43F9C095-40E8-441A-8FAD-20A45798C71B}"),
                                                   core::guid("{188BA277-4BB8-4B80-BE06-635BC4A68A89}")};
inline constexpr EnumerationTypes kColumnSizeChangeMode{core::guid("{7A0135C7-5B77-4DE2-839E-25C5E63A2142}"),
                                                        core::guid("{6CD67CCA-B736-4809-9D8F-12AB1B2B648E}")};
inline constexpr EnumerationTypes kPictureSize{core::guid("{11E6AA40-663F-11D5-A3BE-0050BAE0A776}"),
                                               core::guid("{11E6AA41-663F-11D5-A3BE-0050BAE0A776}")};
inline constexpr EnumerationTypes kTextPositionToPicture{core::guid("{03D986BE-8B13-49CC-8B13-41B5C110FB94}"),
                                                         core::guid("{619DD9E1-DE2C-4DCD-856C-A2B00FED4E41}")};

// The platform's control type, which SetControl takes.
inline constexpr GUID kControlTypeIid = core::guid("{79874A1E-701B-4D76-9D00-17C652546266}");

}  // namespace tabra
