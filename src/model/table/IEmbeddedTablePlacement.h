#pragma once
// What the content of an embedded table asks of the table that shows it: the document, the cells
// the table covers, and a new size of that area (columns and rows inserted or deleted at its
// right and bottom edges).
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"

namespace tabra {

struct ITabraDocument;

struct IEmbeddedTablePlacement : IUnknown {
    static constexpr GUID iid = core::guid("{522F67B7-3CB7-46A2-97C8-6ACA7A5D6A6E}");

    // Not counted; null while the table belongs to no document.
    virtual ITabraDocument* getOwnerDocument() = 0;
    // The placed area (both ends inclusive, left <= right, top <= bottom); all -1 when the table
    // is not placed.
    virtual void getArea(core::Rect& out) = 0;
    // False when the table is not placed. A size below 1 or above the lines one edit may make
    // raises core::IllegalArgumentException before anything changes.
    virtual bool setSize(int32_t columns, int32_t rows) = 0;

protected:
    ~IEmbeddedTablePlacement() = default;
};

}  // namespace tabra
