#pragma once
// The layouter that places drawings and comment boxes of a sheet being imported: bound to the
// document, unscaled, measuring at 96 by 96 dots per inch, the screen resolution the file's pixel
// positions count in.
#include "core/Com.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::xlsx {

inline constexpr int32_t kImportPixelsPerInch = 96;

// None when the process has no layouter or cannot measure (no graphics).
core::ComPtr<ITabraLayouter> measuringLayouter(ITabraDocument& document);

}  // namespace tabra::xlsx
