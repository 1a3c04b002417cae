#pragma once
// Sources of a cell's properties for applyCellProperties: a content record and a format. The
// view points at records it does not own; a cell snapshot (RectPair) holds copies of its own.
#include <cstdint>

#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"

namespace tabra {

class CellFormatRef;

class FormatPairView {
public:
    FormatPairView() noexcept = default;
    FormatPairView(const ContentRecord* content, const CellFormat* format) noexcept : first_(content), second_(format) {}
    FormatPairView(const FormatPairView&) = default;
    FormatPairView& operator=(const FormatPairView&) = default;
    virtual ~FormatPairView() = default;

    // The content record and the format; either may be null.
    virtual const ContentRecord* first() const noexcept { return first_; }
    virtual const CellFormat* second() const noexcept { return second_; }

private:
    const ContentRecord* first_ = nullptr;
    const CellFormat* second_ = nullptr;
};

// A snapshot of a cell: its own copies of a content record and a format.
class RectPair : public FormatPairView {
public:
    RectPair(const ContentRecord& content, const CellFormat& format) : content_(content), format_(format) {}

    const ContentRecord* first() const noexcept override { return &content_; }
    const CellFormat* second() const noexcept override { return &format_; }

private:
    ContentRecord content_;
    CellFormat format_;
};

// Copies the properties that mask selects from source into the target cell: the high 16 bits
// select content properties (copied into the target's owner record, note objects taken along),
// the low 48 bits format properties (copied into the target's working format); a mask of 0
// copies everything present in the source. onlyMissing keeps what the target has; a selected
// property the source lacks is removed from the target.
void applyCellProperties(const FormatPairView& source, CellFormatRef& target, uint64_t mask, bool onlyMissing);

}  // namespace tabra
