#pragma once
// How a range links itself to the view of its document and names its area.
#include <string>

#include "core/Com.h"

namespace tabra {

struct IRangeViewLink : IUnknown {
    static constexpr GUID iid = core::guid("{489943A9-EFBE-4F5F-B9B0-063EBA70B6B5}");

    virtual void linkToView() = 0;
    // Takes the cell area of a named area or address; false when the name gives none.
    virtual bool setAreaByName(const std::u16string& name) = 0;
    // The name of the named area of exactly this area, else its row-and-column address; empty
    // without a document.
    virtual void getAreaName(std::u16string& out) = 0;
    virtual void unlinkFromView() = 0;

protected:
    ~IRangeViewLink() = default;
};

}  // namespace tabra
