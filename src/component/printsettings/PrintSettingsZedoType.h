#pragma once
// The ZEDO value type "PrintSettings": a print settings value written as the ZEDO form of its
// store, and read into a new SpreadsheetDocumentPrintSettings. Made plain only.
#include "core/Com.h"
#include "xml2/ZedoTypes.h"

namespace tabra {

class PrintSettingsZedoType : public core::ObjectRoot, public ::zedo::IZedoValueType {
public:
    static constexpr GUID kClassId = core::guid("{C8050D2F-795D-4915-B6B6-8A377B8F2B28}");

    void* findInterface(const IID& iid) noexcept override { return core::findIn<::zedo::IZedoValueType>(this, iid); }

    GUID typeId() override;
    std::u16string typeName() override;
    std::u16string typeNamespace() override;
    // A value that holds no print settings raises the ZEDO error with code 6.
    void writeValue(const core::Value& value, IUnknown* serializer, xml2::IXmlWriter& writer, IUnknown* context) override;
    void readValue(IUnknown* serializer, xml2::IXmlReader& reader, IUnknown* context, core::Value& out) override;
};

}  // namespace tabra
