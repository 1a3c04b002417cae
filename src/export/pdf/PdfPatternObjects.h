#pragma once
// Tiling patterns as PDF pattern objects: the cell's content compressed, its box, steps and
// matrix, and the resources it draws (images, a transparency group, the default graphics state).
#include <cstdint>
#include <map>
#include <string>

#include "core/Stream.h"
#include "export/pdf/PdfImages.h"
#include "export/pdf/PdfTilingPattern.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

// No object: a pattern written without the default graphics state.
inline constexpr uint32_t kNoObjectNumber = UINT32_MAX;

// The pattern object; patternIds receives its number under the pattern number. Images of the
// pattern that have no entry or no object number yet are left out, and so is a group without a
// number. An identity matrix of a hatch pattern draws its unit-square tile four points wide.
// defaultStateNumber is the object of the default graphics state, kNoObjectNumber for none.
uint32_t writeTilingPattern(PDFWriterState& state, core::IByteStream* stream, uint64_t patternNumber,
                            const CustomPatternDesc& pattern, const std::map<uint32_t, uint32_t>& imageIds,
                            const std::map<uint32_t, ImageResource>& images, std::map<uint64_t, uint32_t>& patternIds,
                            const std::map<std::string, uint32_t>& groupIds, uint32_t defaultStateNumber);

}  // namespace tabra::pdf
