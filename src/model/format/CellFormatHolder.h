#pragma once
// The element of the document's format pool: a counted, immutable copy of one cell format. The
// pool keeps a vector of holders and a lookup set ordered by CellFormatHolderLess.
#include "model/common/RefCounted.h"
#include "model/format/CellFormat.h"

namespace tabra {

class CellFormatHolder : public RefCounted {
public:
    explicit CellFormatHolder(const CellFormat& source) : format_(source) {}

    virtual const CellFormat& format() const noexcept { return format_; }

private:
    CellFormat format_;
};

bool cellFormatLess(const CellFormatHolder& a, const CellFormatHolder& b) noexcept;

// Orders holders (and finds them by a plain record) with cellFormatLess.
struct CellFormatHolderLess {
    using is_transparent = void;
    bool operator()(const RefPtr<CellFormatHolder>& a, const RefPtr<CellFormatHolder>& b) const noexcept
    {
        return cellFormatLess(*a, *b);
    }
    bool operator()(const RefPtr<CellFormatHolder>& a, const CellFormat& b) const noexcept
    {
        return cellFormatLess(a->format(), b);
    }
    bool operator()(const CellFormat& a, const RefPtr<CellFormatHolder>& b) const noexcept
    {
        return cellFormatLess(a, b->format());
    }
};

inline bool cellFormatLess(const CellFormatHolder& a, const CellFormatHolder& b) noexcept
{
    return cellFormatLess(a.format(), b.format());
}

}  // namespace tabra
