#pragma once
// A cell as a value: its own copies of a property record and a format, seen through the
// FormatPairView shape. The effective cell and the common format of an area are delivered in it.
#include "model/content/FormatPairView.h"

namespace tabra {

struct CellAccessor : FormatPairView {
    ContentRecord content;
    CellFormat format;

    const ContentRecord* first() const noexcept override { return &content; }
    const CellFormat* second() const noexcept override { return &format; }
};

}  // namespace tabra
