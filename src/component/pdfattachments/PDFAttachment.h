#pragma once
// PDFAttachment: one file a PDF/A-3 export attaches, with the properties FileName, Content
// (BinaryData), RelationshipType (PDFAttachmentRelationshipType) and MIMEType; no methods. The
// property writes check the value's type; the inner interface stores what it is given.
#include <string>

#include "component/pdfattachments/PdfAttachmentTypes.h"
#include "component/scripting/ScriptObjectBase.h"
#include "model/interface/IPdfAttachments.h"

namespace tabra {

class PDFAttachment : public core::ObjectRoot, public ScriptObjectBase, public IPDFAttachment {
public:
    PDFAttachment() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IPDFAttachment ----
    void setFileName(const std::u16string& fileName) override { fileName_ = fileName; }
    std::u16string getFileName() override { return fileName_; }
    void setContent(const core::Value& content) override { content_ = content; }
    core::Value getContent() override { return content_; }
    void setRelationship(uint32_t relationship) override { relationship_ = relationship; }
    uint32_t getRelationship() override { return relationship_; }
    void setMIMEType(const std::u16string& mimeType) override { mimeType_ = mimeType; }
    std::u16string getMIMEType() override { return mimeType_; }

    // ---- Property rows ----
    bool getFileNameProperty(int propIndex, core::GenericValue& out);
    bool setFileNameProperty(int propIndex, const core::GenericValue& value);
    bool getContentProperty(int propIndex, core::GenericValue& out);
    bool setContentProperty(int propIndex, const core::GenericValue& value);
    bool getRelationshipProperty(int propIndex, core::GenericValue& out);
    bool setRelationshipProperty(int propIndex, const core::GenericValue& value);
    bool getMIMETypeProperty(int propIndex, core::GenericValue& out);
    bool setMIMETypeProperty(int propIndex, const core::GenericValue& value);

private:
    std::u16string fileName_;
    core::Value content_;
    uint32_t relationship_ = 0;
    std::u16string mimeType_ = kDefaultAttachmentMimeType;
};

// The property table of the type.
TypeTables pdfAttachmentTables() noexcept;

// The PDFAttachmentRelationshipType value of the code; Undefined without the enumeration.
core::Value relationshipValue(uint32_t code);
// Whether the value is a PDFAttachmentRelationshipType value; its code into code.
bool relationshipCode(const core::Value& value, int32_t& code);

}  // namespace tabra
