#pragma once
// EmbeddedTableCollection: the placed embedded tables of a document (those whose named area
// exists), in the document's order, as a scripting collection. Each placed table is also a
// read-only property under its name. The collection keeps no list of its own: every call walks
// the document's tables. Add, Delete and Clear refuse in compact mode and on the client.
#include <optional>
#include <vector>

#include "component/scripting/PropertyCollection.h"
#include "model/interface/ITabraDocument.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

class EmbeddedTableCollection : public core::ObjectRoot, public PropertyCollection<EmbeddedTableCollection> {
public:
    EmbeddedTableCollection() noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Binds the object to the type object of the current process, when there is one.
    HRESULT finalConstruct() override;

    // Null: no document (no members; the methods fail).
    void setDocument(ITabraDocument* document) { document_ = document; }

    // ---- Keyed collection: the key's string names a table as Find looks it up ----
    std::optional<core::Value> itemByKey(const core::Value& key);

    // ---- Method rows ----
    bool addMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool removeMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool clearMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool indexOfMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool findItemMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);
    bool getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments);

private:
    friend PropertyCollection<EmbeddedTableCollection>;
    using Skeleton = PropertyCollection<EmbeddedTableCollection>;

    // ---- Members: the placed tables ----
    size_t memberCount() { return members().size(); }
    std::u16string memberName(size_t position) { return members()[position]->getName(); }
    bool memberValue(size_t position, core::GenericValue& out);

    // The placed tables in the document's order; none without a document.
    std::vector<core::ComPtr<EmbeddedTable>> members();
    // The first member of the name, compared without regard to case.
    core::ComPtr<EmbeddedTable> memberNamed(std::u16string_view name);
    static core::Value valueOf(const core::ComPtr<EmbeddedTable>& table);
    void refuseInCompactMode();

    core::ComPtr<ITabraDocument> document_;
};

// The method table of the type.
TypeTables embeddedTableCollectionTables() noexcept;

// A new collection of the document's embedded tables, with one reference.
core::ComPtr<core::IValue> newEmbeddedTableCollection(ITabraDocument* document);

}  // namespace tabra
