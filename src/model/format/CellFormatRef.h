#pragma once
// An editable format handle for one edit: the content record whose format index the edit
// changes (a cell's or a drawing's) and a working copy of its format. The caller changes the
// copy and hands the handle back to the document, which pools the copy and stores the new index
// into the owner.
#include "model/format/CellFormat.h"

namespace tabra {

class ContentRecord;

class CellFormatRef {
public:
    // The copy starts as source, or empty without one.
    CellFormatRef(ContentRecord* owner, const CellFormat* source) : owner_(owner)
    {
        if (source) format_ = *source;
    }
    CellFormatRef(const CellFormatRef&) = default;
    CellFormatRef& operator=(const CellFormatRef&) = default;
    virtual ~CellFormatRef() = default;

    virtual ContentRecord* owner() noexcept { return owner_; }
    virtual CellFormat& format() noexcept { return format_; }
    virtual const ContentRecord* owner() const noexcept { return owner_; }
    virtual const CellFormat& format() const noexcept { return format_; }

private:
    ContentRecord* owner_;
    CellFormat format_;
};

}  // namespace tabra
