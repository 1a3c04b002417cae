#pragma once
// PDFRepresentationObjectDescription: a picture or a spreadsheet document to be shown on a page of
// a PDF file, with the properties Name, PageNumber, Left, Top, Width, Height (millimetres,
// Undefined when not given) and Object; no methods. It stores values only; PDFWriter's
// WriteRepresentationObject reads them.
#include <string>

#include "component/pdfreader/PdfPagePlacement.h"
#include "component/pdfwriter/IPDFRepresentationObjectDescriptionData.h"
#include "component/scripting/ScriptObjectBase.h"
#include "component/scripting/TypeNames.h"
#include "core/Guid.h"

namespace tabra {

inline constexpr ScriptType kPDFRepresentationObjectDescriptionType{
    core::guid("{A00564EB-3EDB-4977-8C97-A26E10956770}"),
    {u"PDFRepresentationObjectDescription", u"ОписаниеОтображаемогоОбъектаPDF"},
    nullptr};
inline constexpr GUID kPDFRepresentationObjectDescriptionClassId = core::guid("{B5CA2122-2CB9-45C4-882F-2CF4B6C3A68E}");

class PDFRepresentationObjectDescription : public core::ObjectRoot,
                                           public ScriptObjectBase,
                                           public IPDFRepresentationObjectDescriptionData {
public:
    PDFRepresentationObjectDescription() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // ---- IPDFRepresentationObjectDescriptionData ----
    void setName(const std::u16string& name) override { name_ = name; }
    const std::u16string& getName() override { return name_; }
    PdfPagePlacement& placement() override { return placement_; }
    void setObject(IUnknown* object) override { object_ = object; }
    IUnknown* getObject() override { return object_.get(); }

    // ---- Property rows ----
    bool getNameProperty(int propIndex, core::GenericValue& out);
    bool setNameProperty(int propIndex, const core::GenericValue& value);
    // PageNumber, Left, Top, Width and Height by their row.
    bool getPlacementProperty(int propIndex, core::GenericValue& out);
    bool setPlacementProperty(int propIndex, const core::GenericValue& value);
    bool getObjectProperty(int propIndex, core::GenericValue& out);
    bool setObjectProperty(int propIndex, const core::GenericValue& value);

private:
    std::u16string name_;
    PdfPagePlacement placement_;
    core::ComPtr<IUnknown> object_;
};

// The property table of the type.
TypeTables pdfRepresentationObjectDescriptionTables() noexcept;

}  // namespace tabra
