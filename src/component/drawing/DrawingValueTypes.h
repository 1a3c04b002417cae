#pragma once
// The platform's enumerations the drawing's rows take and give: their value types and the value
// managers that make their values.
#include "core/Guid.h"

namespace tabra::drawing_value_types {

inline constexpr GUID kVerticalAlignmentTypeId = core::guid("{52616226-8CCF-4D1D-A3DA-827EEB4F9CF9}");
inline constexpr GUID kVerticalAlignmentManagerId = core::guid("{525EE677-F495-49D3-A1F9-F064D86034C8}");
inline constexpr GUID kHorizontalAlignmentTypeId = core::guid("{43F9C095-40E8-441A-8FAD-20A45798C71B}");
inline constexpr GUID kHorizontalAlignmentManagerId = core::guid("{188BA277-4BB8-4B80-BE06-635BC4A68A89}");
inline constexpr GUID kPictureSizeTypeId = core::guid("{11E6AA40-663F-11D5-A3BE-0050BAE0A776}");
inline constexpr GUID kPictureSizeManagerId = core::guid("{11E6AA41-663F-11D5-A3BE-0050BAE0A776}");

}  // namespace tabra::drawing_value_types
