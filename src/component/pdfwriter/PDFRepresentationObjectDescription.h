#pragma once
// PDFRepresentationObjectDescription: a picture or a spreadsheet document to be shown on a page of
// a PDF file, with the properties Name, PageNumber, Left, Top, Width, Height (millimetres,
// Undefined when not given) and Object; no methods. It stores values only; PDFWriter's
// WriteRepresentationObject reads them.
#include <string>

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
    void setPageNumber(int32_t pageNumber) override { pageNumber_ = pageNumber; }
    int32_t getPageNumber() override { return pageNumber_; }
    void setLeft(int32_t left) override { left_ = left; }
    int32_t getLeft() override { return left_; }
    void setTop(int32_t top) override { top_ = top; }
    int32_t getTop() override { return top_; }
    void setWidth(int32_t width) override { width_ = width; }
    int32_t getWidth() override { return width_; }
    void setHeight(int32_t height) override { height_ = height; }
    int32_t getHeight() override { return height_; }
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
    int32_t* placementField(int propIndex) noexcept;

    std::u16string name_;
    int32_t pageNumber_ = -1;
    int32_t left_ = -1;
    int32_t top_ = -1;
    int32_t width_ = -1;
    int32_t height_ = -1;
    core::ComPtr<IUnknown> object_;
};

// The property table of the type.
TypeTables pdfRepresentationObjectDescriptionTables() noexcept;

}  // namespace tabra
