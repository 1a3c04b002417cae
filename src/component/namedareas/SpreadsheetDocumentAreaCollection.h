#pragma once
// SpreadsheetDocumentAreaCollection: the named areas of a document as a read-only scripting
// collection, in the order of the names (sorted without regard to case). Each named area is also
// a read-only property under its name. Every item is made anew: a range for a named cell area, a
// drawing object for a named drawing, both through the model's makers. The collection keeps only
// a counted reference to the document and reads its names at every call.
#include "component/namedareas/INamedAreaPrefixSearch.h"
#include "component/scripting/IndexedByProperties.h"
#include "component/scripting/KeyedByName.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/Enumerator.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class SpreadsheetDocumentAreaCollection : public core::ObjectRoot,
                                          public ScriptObjectBase,
                                          public core::IEnumerable,
                                          public IndexedByProperties<SpreadsheetDocumentAreaCollection>,
                                          public KeyedByName<SpreadsheetDocumentAreaCollection>,
                                          public INamedAreaPrefixSearch {
public:
    SpreadsheetDocumentAreaCollection() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Null: no document (the collection is empty).
    void setDocument(ITabraDocument* document) { document_ = document; }

    // ---- IContext: property i is the named area at position i, named for language 0 only ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int findProp(std::u16string_view name) override;
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;

    // ---- IContextDefExt: a property is of the range or the drawing type, by its named area ----
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;
    core::ComPtr<IUnknown> getPropContextDef(int propIndex) override;

    // ---- Keyed collection: the key's string names an area as Find looks it up ----
    std::optional<core::Value> itemByKey(const core::Value& key);

    // ---- IEnumerable: the items in collection order ----
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // ---- INamedAreaPrefixSearch ----
    void findByPrefix(std::u16string_view prefix, std::vector<IUnknown*>& out) override;

    // ---- Method rows ----
    bool countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool indexOfMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool findItemMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The names in collection order; empty without a document.
    RefPtr<NameList> names() const;
    size_t count() const;
    // The item of a named area: a new range or drawing object; Undefined for a drawing the
    // document no longer has.
    core::Value itemOf(const NamedAreaRef& entry) const;
    // The item at the position; Undefined past the end or without a document.
    core::Value itemAt(size_t position) const;

    core::ComPtr<ITabraDocument> document_;
    // Keeps the name answered by getPropName alive.
    RefPtr<NameList> answeredNames_;
};

// The method table of the type: Count, IndexOf, Find and Get.
TypeTables areaCollectionTables() noexcept;

// A new collection of the document's named areas, with one reference.
core::ComPtr<core::IValue> newAreaCollection(ITabraDocument* document);

}  // namespace tabra
