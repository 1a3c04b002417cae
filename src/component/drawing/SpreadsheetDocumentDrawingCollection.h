#pragma once
// The scripting collection of a document's drawings (SpreadsheetDocumentDrawingCollection). It
// keeps no list: every call walks the document's drawings as they are then, skipping the controls,
// and hands out drawing objects made on demand. Its properties are the member drawings, named by
// their drawing names; its methods are Add, Delete, Clear, Count, IndexOf and Get.
#include <string>

#include "component/drawing/AggregatedExtension.h"
#include "component/drawing/IDrawingCollectionOperations.h"
#include "component/scripting/PropertyCollection.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"

namespace tabra {

class SpreadsheetDocumentDrawingCollection : public core::ObjectRoot,
                                             public PropertyCollection<SpreadsheetDocumentDrawingCollection>,
                                             public IDrawingCollectionOperations {
public:
    static constexpr GUID kClassId = core::guid("{560C8C85-550A-4DEF-B086-B7287CA4958C}");
    // The category of the extension other components add to drawing collections.
    static constexpr GUID kExtensionCategory = core::guid("{3D6617F3-B3D0-451E-9BA7-4F29F242E3CD}");

    SpreadsheetDocumentDrawingCollection();

    HRESULT QueryInterface(const IID& iid, void** out) override = 0;
    uint32_t AddRef() override = 0;
    uint32_t Release() override = 0;

    void* findInterface(const IID& iid) noexcept override;
    HRESULT finalConstruct() override;
    void finalRelease() noexcept override;

    // The document the collection walks; kept for the collection's lifetime.
    void bindDocument(ITabraDocumentHandle* handle);

    // ---- IContext: the member drawings as read-only properties, found by name in one walk ----
    int findProp(std::u16string_view name) override;
    // An index past the members reads as Undefined.
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    core::ComPtr<IUnknown> getPropContextDef(int propIndex) override;

    // ---- Keyed collection: a string key names a drawing ----
    std::optional<core::Value> itemByKey(const core::Value& key);

    // ---- IDrawingCollectionOperations ----
    core::ComPtr<IUnknown> createDrawing(uint32_t scriptDrawingType) override;
    void removeByName(std::u16string_view name) override;
    void removeByObject(IUnknown* drawingObject) override;
    void removeAll() override;

    // ---- Method rows ----
    bool add(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool remove(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool clear(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool indexOf(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool get(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    friend PropertyCollection<SpreadsheetDocumentDrawingCollection>;

    // ---- Members ----
    size_t memberCount() { return members().size(); }
    std::u16string memberName(size_t position);
    bool memberValue(size_t position, core::GenericValue& out) { return itemValue(*members()[position], out); }

    core::ComPtr<ITabraDocument> document();
    // The member drawings: the document's drawings but the controls, in list order.
    DrawingList members();
    // A new drawing object bound to the document and the drawing, as a value.
    bool itemValue(DrawingItem& drawing, core::GenericValue& out);
    // Removes one drawing in one frame: the undo step, the removal, the closing.
    void removeDrawing(ITabraDocument& document, DrawingItem& drawing);
    core::ComPtr<ITabraDocument> requireChangeableDocument();

    core::ComPtr<ITabraDocumentHandle> handle_;
    AggregatedExtension extension_;
};

// A new drawing collection of the document, final-constructed, with one reference; null when it
// cannot be made.
core::ComPtr<SpreadsheetDocumentDrawingCollection> createDrawingCollection(ITabraDocumentHandle* handle);

}  // namespace tabra
