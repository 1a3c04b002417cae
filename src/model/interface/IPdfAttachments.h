#pragma once
// The files a PDF/A-3 export attaches, as the component's own code sees the scripting objects
// PDFAttachment and PDFAttachmentCollection: an attachment's file name, content (a BinaryData
// value), MIME type and relationship (a PDFAttachmentRelationshipType code), and the collection's
// attachments in order, unique by file name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Value.h"

namespace tabra {

inline constexpr GUID kPdfAttachmentClassId = core::guid("{94E60CAC-265C-4050-BC2B-4BD3AE38712A}");
inline constexpr GUID kPdfAttachmentCollectionClassId = core::guid("{D98EAF29-F64F-4DCE-AD8F-7BEB5B571049}");

// The setters store what they are given, unchecked.
struct IPDFAttachment : IUnknown {
    static constexpr GUID iid = core::guid("{5CC60711-BF9C-425C-BBE2-44140339FFA5}");

    virtual void setFileName(const std::u16string& fileName) = 0;
    virtual std::u16string getFileName() = 0;
    virtual void setContent(const core::Value& content) = 0;
    virtual core::Value getContent() = 0;
    virtual void setRelationship(uint32_t relationship) = 0;
    virtual uint32_t getRelationship() = 0;
    virtual void setMIMEType(const std::u16string& mimeType) = 0;
    virtual std::u16string getMIMEType() = 0;

protected:
    ~IPDFAttachment() = default;
};

struct IPDFAttachmentCollection : IUnknown {
    static constexpr GUID iid = core::guid("{62705B29-586D-4DEF-85FC-58EE19DB0BE1}");

    virtual size_t count() = 0;
    // Null when index is not below the count.
    virtual core::ComPtr<IPDFAttachment> item(size_t index) = 0;
    // Replaces an attachment of the same file name (compared exactly), which leaves its place;
    // the new one goes to the end.
    virtual void add(const std::u16string& fileName, const core::Value& content, const std::u16string& mimeType,
                     uint32_t relationship) = 0;

protected:
    ~IPDFAttachmentCollection() = default;
};

}  // namespace tabra
