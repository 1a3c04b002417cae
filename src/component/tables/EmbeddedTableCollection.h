#pragma once
// EmbeddedTableCollection: the placed embedded tables of a document (those whose named area
// exists), in the document's order, as a scripting collection. Each placed table is also a
// read-only property under its name. The collection keeps no list of its own: every call walks
// the document's tables. Add, Delete and Clear refuse in compact mode and on the client.
#include <optional>
#include <vector>

#include "component/scripting/IndexedByProperties.h"
#include "component/scripting/KeyedByName.h"
#include "component/scripting/ScriptObjectBase.h"
#include "core/Enumerator.h"
#include "model/interface/ITabraDocument.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

class EmbeddedTableCollection : public core::ObjectRoot,
                                public ScriptObjectBase,
                                public core::IEnumerable,
                                public IndexedByProperties<EmbeddedTableCollection>,
                                public KeyedByName<EmbeddedTableCollection> {
public:
    EmbeddedTableCollection() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Null: no document (no members; the methods fail).
    void setDocument(ITabraDocument* document) { document_ = document; }

    // ---- IContext: property i is member i, named for language 0 only ----
    int getNProps() override;
    const char16_t* getPropName(int propIndex, int language) override;
    bool isPropReadable(int propIndex) override;
    bool isPropWritable(int propIndex) override;
    int findProp(std::u16string_view name) override;
    bool getPropVal(int propIndex, core::GenericValue& out) override;
    bool setPropVal(int propIndex, const core::GenericValue& value) override;
    core::ComPtr<IUnknown> getPropContextDef(int propIndex) override;

    // ---- Keyed collection: the key's string names a table as Find looks it up ----
    std::optional<core::Value> itemByKey(const core::Value& key);

    // ---- IEnumerable ----
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // ---- Method rows ----
    bool addMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool removeMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool clearMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool indexOfMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool findItemMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    // The placed tables in the document's order; none without a document.
    std::vector<core::ComPtr<EmbeddedTable>> members();
    // The first member of the name, compared without regard to case.
    core::ComPtr<EmbeddedTable> memberNamed(std::u16string_view name);
    static core::Value valueOf(const core::ComPtr<EmbeddedTable>& table);
    void refuseInCompactMode();

    core::ComPtr<ITabraDocument> document_;
    // Keeps the name answered by getPropName alive.
    std::u16string answeredName_;
};

// The method table of the type.
TypeTables embeddedTableCollectionTables() noexcept;

// A new collection of the document's embedded tables, with one reference.
core::ComPtr<core::IValue> newEmbeddedTableCollection(ITabraDocument* document);

}  // namespace tabra
