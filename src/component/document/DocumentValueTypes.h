#pragma once
// The value types that the SpreadsheetDocument tables name for properties, parameters and
// results, beyond the platform's primitive kinds (core/TypeIds.h), the component's scripting
// types (component/scripting/TypeNames.h) and its enumerations (component/enums/EnumerationIds.h).
#include "core/Guid.h"

namespace tabra {

// Enumerations of the platform.
inline constexpr GUID kPageOrientationTypeId = core::guid("{718A30B3-7279-4740-A75C-BB951A087880}");
inline constexpr GUID kOutputUseTypeId = core::guid("{16EA9312-EFCE-4546-9ED1-ECDDC88EF3BB}");
inline constexpr GUID kDuplexPrintingTypeId = core::guid("{515CE19B-9026-4456-BEAD-F4357FF819AB}");
inline constexpr GUID kPagePlacementAlternationTypeId = core::guid("{299B9960-7D0D-4745-A0DF-26C78B107093}");
inline constexpr GUID kTextDirectionTypeId = core::guid("{EDFBA7A4-8DEB-4ABF-827A-4089B749C07A}");
inline constexpr GUID kPrintDialogChoiceTypeId = core::guid("{CB4FF083-77CD-4444-B9B9-98139F954B94}");

// The value managers of the platform's enumerations: they turn an index into the value.
inline constexpr GUID kPageOrientationManagerId = core::guid("{4F0C1DEF-F830-49CA-82EF-EDB163F16403}");
inline constexpr GUID kOutputUseManagerId = core::guid("{1B98D45F-784E-47F1-A33F-02D9C0B4A73B}");
inline constexpr GUID kDuplexPrintingManagerId = core::guid("{F23B073F-5088-4644-BE56-E7C90AFB8D99}");
inline constexpr GUID kPagePlacementAlternationManagerId = core::guid("{D20103A6-BF97-4912-91F7-D954EF1A68EA}");
inline constexpr GUID kTextDirectionManagerId = core::guid("{4D245A40-0CF6-45E4-B08B-5933247740E1}");

// The attachments of a PDF file (a type of the PDF features).
inline constexpr GUID kPDFAttachmentCollectionTypeId = core::guid("{5077F1AE-D01C-43AB-8318-94B04227C72B}");

}  // namespace tabra
