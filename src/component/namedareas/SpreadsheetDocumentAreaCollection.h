#pragma once
// SpreadsheetDocumentAreaCollection: the named areas of a document as a read-only scripting
// collection, in the order of the names (sorted without regard to case). Each named area is also
// a read-only property under its name. Every item is made anew: a range for a named cell area, a
// drawing object for a named drawing, both through the model's makers. The collection keeps only
// a counted reference to the document and reads its names at every call.
#include "component/namedareas/INamedAreaPrefixSearch.h"
#include "component/scripting/PropertyCollection.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class SpreadsheetDocumentAreaCollection : public core::ObjectRoot,
                                          public PropertyCollection<SpreadsheetDocumentAreaCollection>,
                                          public INamedAreaPrefixSearch {
public:
    SpreadsheetDocumentAreaCollection() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Null: no document (the collection is empty).
    void setDocument(ITabraDocument* document) { document_ = document; }

    // ---- IContextDefExt: a property is of the range or the drawing type, by its named area ----
    void getPropInfo(int propIndex, core::ContextValueInfo& out) override;

    // ---- Keyed collection: the key's string names an area as Find looks it up ----
    std::optional<core::Value> itemByKey(const core::Value& key);

    // ---- INamedAreaPrefixSearch ----
    void findByPrefix(std::u16string_view prefix, std::vector<IUnknown*>& out) override;

    // ---- Method rows besides Count, Find and Get ----
    bool indexOfMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    friend PropertyCollection<SpreadsheetDocumentAreaCollection>;

    // ---- Members: the named areas in the order of the names ----
    size_t memberCount() const;
    std::u16string memberName(size_t position) const;
    bool memberValue(size_t position, core::GenericValue& out) const;

    // The names in collection order; empty without a document.
    RefPtr<NameList> names() const;
    // The item of a named area: a new range or drawing object; Undefined for a drawing the
    // document no longer has.
    core::Value itemOf(const NamedAreaRef& entry) const;
    // The item at the position; Undefined past the end or without a document.
    core::Value itemAt(size_t position) const;

    core::ComPtr<ITabraDocument> document_;
};

// The method table of the type: Count, IndexOf, Find and Get.
TypeTables areaCollectionTables() noexcept;

// A new collection of the document's named areas, with one reference.
core::ComPtr<core::IValue> newAreaCollection(ITabraDocument* document);

}  // namespace tabra
