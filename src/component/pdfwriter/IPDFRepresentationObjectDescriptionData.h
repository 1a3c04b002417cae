#pragma once
// The values of a PDFRepresentationObjectDescription as the writer reads them: stored as given,
// -1 for a number that is not given; the object is a picture value or a spreadsheet document, or
// none.
#include <cstdint>
#include <string>

#include "component/pdfreader/PdfPagePlacement.h"
#include "core/Com.h"

namespace tabra {

struct IPDFRepresentationObjectDescriptionData : IUnknown {
    static constexpr GUID iid = core::guid("{3F0B9C6E-52D1-4C8A-9E47-7A1D2B5C8E31}");

    virtual void setName(const std::u16string& name) = 0;
    virtual const std::u16string& getName() = 0;
    // Where the object goes on its page, as given (-1: not given).
    virtual PdfPagePlacement& placement() = 0;
    // Keeps a reference to the object and lets the previous one go.
    virtual void setObject(IUnknown* object) = 0;
    // Without a reference for the caller.
    virtual IUnknown* getObject() = 0;

protected:
    ~IPDFRepresentationObjectDescriptionData() = default;
};

}  // namespace tabra
