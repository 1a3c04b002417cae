#pragma once
// The values of a PDFSignatureDescription as the component reads and fills them: stored as
// given, -1 for a number that is not given.
#include <cstdint>
#include <string>

#include "component/pdfreader/PdfPagePlacement.h"
#include "core/Com.h"
#include "core/Cryptography.h"
#include "core/Date.h"

namespace tabra {

struct IPDFSignatureDescriptionData : IUnknown {
    static constexpr GUID iid = core::guid("{DAEAEA8D-0723-4436-8B58-9327FF3D68C4}");

    virtual void setName(const std::u16string& name) = 0;
    virtual const std::u16string& getName() = 0;
    virtual void setCertificate(core::ICertificate* certificate) = 0;
    virtual core::ICertificate* getCertificate() = 0;
    virtual void setSigningDate(const core::Date& date) = 0;
    virtual const core::Date& getSigningDate() = 0;
    // Where the object goes on its page, as given (-1: not given).
    virtual PdfPagePlacement& placement() = 0;
    virtual void setSignatureType(int32_t type) = 0;
    virtual int32_t getSignatureType() = 0;
    virtual void setDocumentLock(bool lock) = 0;
    virtual bool getDocumentLock() = 0;
    virtual void setModificationAccessPermissions(int32_t permissions) = 0;
    virtual int32_t getModificationAccessPermissions() = 0;

protected:
    ~IPDFSignatureDescriptionData() = default;
};

}  // namespace tabra
