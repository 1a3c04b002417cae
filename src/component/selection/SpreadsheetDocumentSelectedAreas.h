#pragma once
// SpreadsheetDocumentSelectedAreas: what is selected in a document (cell areas and drawings, in
// selection order) as a scripting collection. It keeps no list: every call asks the document for
// its selection, and every change hands a whole new selection back. Items are made anew through
// the model's makers: ranges for cell areas, drawing objects for drawings. The changing methods
// refuse in compact mode and on the client.
#include <optional>

#include "component/scripting/ScriptObjectBase.h"
#include "core/CollectionInterfaces.h"
#include "core/Enumerator.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class SpreadsheetDocumentSelectedAreas : public core::ObjectRoot,
                                         public ScriptObjectBase,
                                         public core::IEnumerable,
                                         public core::IIndexedCollection {
public:
    SpreadsheetDocumentSelectedAreas() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Null: no document (no selection; the methods fail).
    void setDocument(ITabraDocument* document) { document_ = document; }

    // ---- IContext: no properties; the items are reached through Get and for-each ----
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // ---- IIndexedCollection: count and itemAt ----
    int32_t getCount() override;
    core::Value getItem(int32_t index) override;

    // ---- Method rows ----
    bool addMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool removeMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool clearMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool indexOfMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool moveMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool insertMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

    // The item at the position: a new range or drawing object; Undefined past the end, without
    // a document, or for a drawing the document no longer has.
    core::Value itemAt(size_t position);
    size_t count();

private:
    NamedAreaRefList selection();
    // The entry an Area argument stands for: a drawing object of this document's drawing, else an
    // area object of this document (its area normalised); otherwise the parameter type error.
    NamedAreaRef entryOf(const core::ArgumentList& arguments, int n);
    // The position of the first entry that matches; none when no entry does.
    static std::optional<size_t> find(const NamedAreaRefList& entries, const NamedAreaRef& wanted);
    // The changing methods refuse in compact mode.
    void refuseInCompactMode();

    core::ComPtr<ITabraDocument> document_;
};

// The method table of the type.
TypeTables selectedAreasTables() noexcept;

// A new selected-areas object of the document, with one reference.
core::ComPtr<core::IValue> newSelectedAreas(ITabraDocument* document);

}  // namespace tabra
