#pragma once
// The ZEDO value type "SpreadsheetDocument": a document wherever it is a ZEDO value, written
// complete (every row, every language, compacted pools) and read into a new document. The process
// keeps one object of the class; it counts no references and ends through core::IDestroy.
#include "core/Com.h"
#include "xml2/ZedoTypes.h"

namespace tabra {

class SpreadsheetDocumentZedoType : public core::ObjectRoot, public ::zedo::IZedoValueType, public core::IDestroy {
public:
    static constexpr GUID kClassId = core::guid("{7BB6A65F-CC17-4FAE-9BD4-91A5111781A1}");
    // The record's creator: E_POINTER for a null out, CLASS_E_NOAGGREGATION with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override;

    GUID typeId() override;
    std::u16string typeName() override;
    std::u16string typeNamespace() override;
    // A value that holds no document raises the ZEDO error with code 6.
    void writeValue(const core::Value& value, IUnknown* serializer, xml2::IXmlWriter& writer, IUnknown* context) override;
    void readValue(IUnknown* serializer, xml2::IXmlReader& reader, IUnknown* context, core::Value& out) override;
};

}  // namespace tabra
