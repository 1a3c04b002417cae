#pragma once
// The scripting object of one drawing of a spreadsheet document (SpreadsheetDocumentDrawing): it
// holds no drawing data of its own but is bound to a document (its handle) and to one model
// drawing, and every read and write goes to them through its format operations (DrawingFormat).
// Which of its 44 properties it shows depends on the drawing's kind (DrawingPropertyRules.h): a
// control shows five, under indexes of its own; an unbound object shows none.
#include <optional>

#include "component/drawing/AggregatedExtension.h"
#include "component/drawing/DrawingFormat.h"
#include "component/drawing/IDrawingObjectBinding.h"
#include "component/scripting/ScriptObjectBase.h"
#include "model/interface/IDocumentOperations.h"

namespace tabra {

class SpreadsheetDocumentDrawing : public core::ObjectRoot,
                                   public ScriptObjectBase,
                                   public IDrawingObjectBinding,
                                   public DrawingFormat {
public:
    static constexpr GUID kClassId = core::guid("{E0ABAD99-FA9E-49D1-B5B5-F1B5836E090C}");
    // The category of the extension other components add to drawing objects.
    static constexpr GUID kExtensionCategory = core::guid("{80DB96AF-7D74-4BDA-9AC2-3AFEED3AB398}");

    SpreadsheetDocumentDrawing();

    // One IUnknown for every interface (the object kit's wrappers implement it).
    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    // IValue, IContext, IContextDefExt, the binding (as IDrawingObject too) and the format
    // interface (as IFormatAccess too); anything else from the extension.
    void* findInterface(const IID& iid) noexcept override;
    // Aggregates the extension; always succeeds.
    HRESULT finalConstruct() override;
    void finalRelease() noexcept override;

    // ---- IDrawingObjectBinding (and the bound pair of the format operations) ----
    core::ComPtr<ITabraDocument> getDocument() override;
    core::ComPtr<DrawingItem> getModelDrawing() override;
    void bind(ITabraDocumentHandle* document, DrawingItem* drawing) override;

    // ---- IContext: visible indexes map onto table rows first ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int findProp(std::u16string_view name) override;
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    core::ComPtr<IUnknown> getPropContextDef(int propIndex) override;

    // ---- Property rows (SpreadsheetDocumentDrawingProperties.cpp) ----
    bool getTextProperty(int row, core::GenericValue& out);
    bool setTextProperty(int row, const core::GenericValue& value);
    // The rows that go through the format operations with a plain conversion.
    bool getProperty(int row, core::GenericValue& out);
    bool setProperty(int row, const core::GenericValue& value);
    bool getColorProperty(int row, core::GenericValue& out);
    bool setColorProperty(int row, const core::GenericValue& value);
    bool getLineProperty(int row, core::GenericValue& out);
    bool setLineProperty(int row, const core::GenericValue& value);
    bool getBorderProperty(int row, core::GenericValue& out);
    bool setBorderProperty(int row, const core::GenericValue& value);
    bool getDrawingTypeProperty(int row, core::GenericValue& out);
    bool getObjectProperty(int row, core::GenericValue& out);
    bool getPictureProperty(int row, core::GenericValue& out);
    bool setPictureProperty(int row, const core::GenericValue& value);
    bool getPictureSizeProperty(int row, core::GenericValue& out);
    bool setPictureSizeProperty(int row, const core::GenericValue& value);
    bool getNameProperty(int row, core::GenericValue& out);
    bool setNameProperty(int row, const core::GenericValue& value);
    bool getValueProperty(int row, core::GenericValue& out);
    bool setValueProperty(int row, const core::GenericValue& value);
    bool getContainsValueProperty(int row, core::GenericValue& out);
    bool setContainsValueProperty(int row, const core::GenericValue& value);
    bool getControlProperty(int row, core::GenericValue& out);
    bool getValueTypeProperty(int row, core::GenericValue& out);
    bool setValueTypeProperty(int row, const core::GenericValue& value);
    // Format, EditFormat and Mask.
    bool getFormatTextProperty(int row, core::GenericValue& out);
    bool setFormatTextProperty(int row, const core::GenericValue& value);
    // Left, Top, Width and Height.
    bool getGeometryProperty(int row, core::GenericValue& out);
    bool setGeometryProperty(int row, const core::GenericValue& value);

    // ---- Method rows ----
    bool placeMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool setControlMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getSelectedItemsMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool setSelectedItemsMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The table row of a visible index, for the bound drawing's kind.
    int rowOf(int propIndex);
    // Whether the bound drawing's format holds a value.
    bool formatContainsValue();
    // Raises the not-found error without a document and the modification error in compact mode.
    core::ComPtr<ITabraDocument> requireChangeableDocument();
    // Geometry: the document's conversions (none without a document), a comment's rectangle as
    // the document reports it (none for other kinds), and the two edges in millimetres.
    struct MillimetreEdges {
        MillimetrePoint first;
        MillimetrePoint second;
    };
    core::ComPtr<IDocumentOperations> documentOperations();
    std::optional<core::Rect> commentRect(const DrawingItem& drawing);
    static MillimetreEdges edgesOf(IDocumentOperations& operations, const CellArea& area, const core::Rect* commentRect);
    core::ComPtr<DrawingItem> requireDrawing();

    core::ComPtr<ITabraDocumentHandle> handle_;
    core::ComPtr<DrawingItem> drawing_;
    AggregatedExtension extension_;
};

// A new unbound drawing object, final-constructed, with one reference; null when it cannot be made.
core::ComPtr<SpreadsheetDocumentDrawing> createDrawingObject();
// A new drawing object bound to the document and the drawing, as IUnknown; the document's maker.
core::ComPtr<IUnknown> makeBoundDrawingObject(ITabraDocument& document, DrawingItem& drawing);

}  // namespace tabra
