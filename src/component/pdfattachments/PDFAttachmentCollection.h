#pragma once
// PDFAttachmentCollection: the files a PDF/A-3 export attaches, in the order added and unique by
// file name (compared exactly), with the methods Add, IndexOf, Count, Get and Find; for-each
// yields the attachments in order. The export reads it through IPDFAttachmentCollection.
#include <vector>

#include "component/scripting/ScriptObjectBase.h"
#include "core/Enumerator.h"
#include "model/interface/IPdfAttachments.h"

namespace tabra {

class PDFAttachmentCollection : public core::ObjectRoot,
                                public ScriptObjectBase,
                                public core::IEnumerable,
                                public IPDFAttachmentCollection {
public:
    PDFAttachmentCollection() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IEnumerable ----
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // ---- IPDFAttachmentCollection ----
    size_t count() override { return attachments_.size(); }
    core::ComPtr<IPDFAttachment> item(size_t index) override;
    // The attachment is made through the process; without its class the export error is raised.
    void add(const std::u16string& fileName, const core::Value& content, const std::u16string& mimeType,
             uint32_t relationship) override;

    // ---- Method rows ----
    bool addMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool indexOfMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool findByFileNameMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The attachment as a script value.
    static core::Value valueOf(IPDFAttachment& attachment);

    std::vector<core::ComPtr<IPDFAttachment>> attachments_;
};

// The method table of the type.
TypeTables pdfAttachmentCollectionTables() noexcept;

}  // namespace tabra
