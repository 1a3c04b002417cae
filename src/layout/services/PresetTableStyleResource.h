#pragma once
// The component's preset table styles, read from its resource y4res://tabra/presetTableStyles.xml:
// a root element "presetTableStyles" whose child elements are the styles, each named by its
// element name and holding the style's "dxfs" and "tableStyles" in the form of an XLSX style part.
#include <memory>

#include "model/excel/PresetTableStyles.h"

namespace tabra {

inline constexpr char16_t kPresetTableStylesPath[] = u"tabra/presetTableStyles.xml";

// The styles of the resource. Without a file-system service or the resource the table is empty; a
// resource that is damaged part way gives the styles the reader handed out before it reported the
// damage.
std::shared_ptr<excel::PresetTableStyles> readPresetTableStyleResource();

}  // namespace tabra
