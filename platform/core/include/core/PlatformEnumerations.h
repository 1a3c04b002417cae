#pragma once
// The platform's enumerations whose values components take and hand out: page orientation,
// output use, duplex printing, page placement alternation, text direction, vertical and horizontal
// alignment. Each has a value type, registered under its type identifier, and a manager,
// registered under its manager identifier, that gives the values by their codes and, as a
// scripting context, by their names. The process keeps one object of each. Scripts reach the
// managers by the enumerations' names through an object of the global-names category
// (kPlatformEnumerationNamesClassId).
//
// Codes: page orientation 0 portrait, 1 landscape; output use 0 auto (the platform's setting),
// 1 enable, 2 disable; duplex printing 0 none, 1 auto, 2 flip on the long edge, 3 flip on the
// short edge, 4 the printer's setting; page placement alternation 0 none, 1 mirrored left and
// right, 2 mirrored top and bottom; text direction 0 auto, 1 right to left, 2 left to right;
// vertical alignment as VerticalAlignCode, horizontal alignment as HorizontalAlignCode.
#include <cstdint>

#include "core/Guid.h"

namespace core {

class ZOKA_Process;

inline constexpr GUID kPageOrientationTypeId = guid("{718A30B3-7279-4740-A75C-BB951A087880}");
inline constexpr GUID kPageOrientationManagerId = guid("{4F0C1DEF-F830-49CA-82EF-EDB163F16403}");
inline constexpr GUID kOutputUseTypeId = guid("{16EA9312-EFCE-4546-9ED1-ECDDC88EF3BB}");
inline constexpr GUID kOutputUseManagerId = guid("{1B98D45F-784E-47F1-A33F-02D9C0B4A73B}");
inline constexpr GUID kDuplexPrintingTypeId = guid("{515CE19B-9026-4456-BEAD-F4357FF819AB}");
inline constexpr GUID kDuplexPrintingManagerId = guid("{F23B073F-5088-4644-BE56-E7C90AFB8D99}");
inline constexpr GUID kPagePlacementAlternationTypeId = guid("{299B9960-7D0D-4745-A0DF-26C78B107093}");
inline constexpr GUID kPagePlacementAlternationManagerId = guid("{D20103A6-BF97-4912-91F7-D954EF1A68EA}");
inline constexpr GUID kTextDirectionTypeId = guid("{EDFBA7A4-8DEB-4ABF-827A-4089B749C07A}");
inline constexpr GUID kTextDirectionManagerId = guid("{4D245A40-0CF6-45E4-B08B-5933247740E1}");

inline constexpr GUID kVerticalAlignTypeId = guid("{52616226-8CCF-4D1D-A3DA-827EEB4F9CF9}");
inline constexpr GUID kVerticalAlignManagerId = guid("{525EE677-F495-49D3-A1F9-F064D86034C8}");

inline constexpr GUID kHorizontalAlignTypeId = guid("{43F9C095-40E8-441A-8FAD-20A45798C71B}");
inline constexpr GUID kHorizontalAlignManagerId = guid("{188BA277-4BB8-4B80-BE06-635BC4A68A89}");

inline constexpr GUID kPlatformEnumerationNamesClassId = guid("{F365718A-FCA1-4A01-9F9A-1C6D04C1F662}");

enum VerticalAlignCode : int32_t {
    kVerticalAlignTop = 0,
    kVerticalAlignCenter = 1,
    kVerticalAlignBottom = 2,
};

enum HorizontalAlignCode : int32_t {
    kHorizontalAlignLeft = 0,
    kHorizontalAlignCenter = 1,
    kHorizontalAlignRight = 2,
    kHorizontalAlignJustify = 3,
    kHorizontalAlignAuto = 4,
};

void register_platform_enumerations(ZOKA_Process& process);

}  // namespace core
