#pragma once
// The cell fill patterns, kept in the component's pattern archives: picture collections whose
// picture n is the 8 × 8 tile of fill pattern n. The plain archive draws the patterns black on
// white, the template archive black on transparent.
#include <cstdint>

#include "core/Com.h"
#include "image/PictureImage.h"

namespace tabra {

inline constexpr char16_t kPatternArchivePath[] = u"tabra/SheetPat.zip";
inline constexpr char16_t kPatternTemplateArchivePath[] = u"tabra/SheetPatTemplate.zip";

// The pattern picture of the index: a picture collection object (services::IPictureCollection)
// whose image is the archive's image and whose part is the pattern's tile. Null for an index the
// archive has no picture of, and without the platform's picture service or collection class.
core::ComPtr<image::IPictureImage> patternPicture(uint32_t index, bool templateArchive);

}  // namespace tabra
