#pragma once
// The value types that the SpreadsheetDocument tables name for properties, parameters and
// results, beyond the platform's primitive kinds (core/TypeIds.h), the component's scripting
// types (component/scripting/TypeNames.h) and its enumerations (component/enums/EnumerationIds.h).
#include "core/Guid.h"
#include "core/PlatformEnumerations.h"

namespace tabra {

// Enumerations of the platform, and their value managers, which turn an index into the value.
inline constexpr GUID kPageOrientationTypeId = core::kPageOrientationTypeId;
inline constexpr GUID kOutputUseTypeId = core::kOutputUseTypeId;
inline constexpr GUID kDuplexPrintingTypeId = core::kDuplexPrintingTypeId;
inline constexpr GUID kPagePlacementAlternationTypeId = core::kPagePlacementAlternationTypeId;
inline constexpr GUID kTextDirectionTypeId = core::kTextDirectionTypeId;
inline constexpr GUID kPrintDialogChoiceTypeId = core::guid("{CB4FF083-77CD-4444-B9B9-98139F954B94}");
inline constexpr GUID kPageOrientationManagerId = core::kPageOrientationManagerId;
inline constexpr GUID kOutputUseManagerId = core::kOutputUseManagerId;
inline constexpr GUID kDuplexPrintingManagerId = core::kDuplexPrintingManagerId;
inline constexpr GUID kPagePlacementAlternationManagerId = core::kPagePlacementAlternationManagerId;
inline constexpr GUID kTextDirectionManagerId = core::kTextDirectionManagerId;

// The attachments of a PDF file (a type of the PDF features).
inline constexpr GUID kPDFAttachmentCollectionTypeId = core::guid("{5077F1AE-D01C-43AB-8318-94B04227C72B}");

}  // namespace tabra
