#pragma once
// PDFSignatureDescription: one signature field of a PDF file as a script sees it, with the
// properties Name, Certificate, Date (read-only), PageNumber, Left, Top, Width, Height (numbers,
// Undefined when not given), SignatureType, DocumentLock and ModificationAccessPermissions; no
// methods. It stores values only; PDFReader fills it from the file.
#include <string>

#include "component/pdfreader/IPDFSignatureDescriptionData.h"
#include "component/pdfreader/PdfPagePlacement.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/scripting/ScriptObjectBase.h"

namespace tabra {

class PDFSignatureDescription : public core::ObjectRoot, public ScriptObjectBase, public IPDFSignatureDescriptionData {
public:
    PDFSignatureDescription() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IPDFSignatureDescriptionData ----
    void setName(const std::u16string& name) override { name_ = name; }
    const std::u16string& getName() override { return name_; }
    void setCertificate(core::ICertificate* certificate) override { certificate_ = certificate; }
    core::ICertificate* getCertificate() override { return certificate_.get(); }
    void setSigningDate(const core::Date& date) override { date_ = date; }
    const core::Date& getSigningDate() override { return date_; }
    PdfPagePlacement& placement() override { return placement_; }
    void setSignatureType(int32_t type) override { signatureType_ = type; }
    int32_t getSignatureType() override { return signatureType_; }
    void setDocumentLock(bool lock) override { documentLock_ = lock; }
    bool getDocumentLock() override { return documentLock_; }
    void setModificationAccessPermissions(int32_t permissions) override { permissions_ = permissions; }
    int32_t getModificationAccessPermissions() override { return permissions_; }

    // ---- Property rows ----
    bool getNameProperty(int propIndex, core::GenericValue& out);
    bool setNameProperty(int propIndex, const core::GenericValue& value);
    bool getCertificateProperty(int propIndex, core::GenericValue& out);
    bool setCertificateProperty(int propIndex, const core::GenericValue& value);
    bool getDateProperty(int propIndex, core::GenericValue& out);
    // PageNumber, Left, Top, Width and Height by their row.
    bool getPlacementProperty(int propIndex, core::GenericValue& out);
    bool setPlacementProperty(int propIndex, const core::GenericValue& value);
    bool getSignatureTypeProperty(int propIndex, core::GenericValue& out);
    bool setSignatureTypeProperty(int propIndex, const core::GenericValue& value);
    bool getDocumentLockProperty(int propIndex, core::GenericValue& out);
    bool setDocumentLockProperty(int propIndex, const core::GenericValue& value);
    bool getPermissionsProperty(int propIndex, core::GenericValue& out);
    bool setPermissionsProperty(int propIndex, const core::GenericValue& value);

private:
    std::u16string name_;
    core::ComPtr<core::ICertificate> certificate_;
    core::Date date_;
    PdfPagePlacement placement_;
    int32_t signatureType_ = 0;
    bool documentLock_ = false;
    int32_t permissions_ = 0;
};

// The property table of the type.
TypeTables pdfSignatureDescriptionTables() noexcept;

}  // namespace tabra
