#pragma once
// An embedded table as the document uses it: an object of another class (its content) placed at
// a cell through the named area of its area name, and shown to scripts under its own name. The
// scripting layer's table class, registered under kEmbeddedTableClassId, implements it.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"

namespace tabra {

struct IStreamContext;
struct ITabraDocument;

// The table objects the document makes, and the interface it asks of the content it makes.
inline constexpr GUID kEmbeddedTableClassId = core::guid("{156E02F2-1864-4182-A8B0-C76EDCB34B63}");
inline constexpr GUID kEmbeddedTableContentIid = core::guid("{C96E99C7-7A29-486F-A16C-7AC5B138B94C}");

// The identity of a table, what views are given of it.
struct IEmbeddedTableIdentity : IUnknown {
    static constexpr GUID iid = core::guid("{D94B1847-FBA7-48E0-963F-18DD622E5BC6}");

    // The content object; null when the table has none.
    virtual core::ComPtr<IUnknown> getContent() = 0;

protected:
    ~IEmbeddedTableIdentity() = default;
};

class EmbeddedTable : public IUnknown {
public:
    static constexpr GUID iid = core::guid("{D5968EF3-691D-4C2A-8F93-371615EADB58}");

    // The name scripts see.
    virtual const std::u16string& getName() = 0;
    virtual void setName(std::u16string_view name) = 0;
    // The name of the named area that places the table.
    virtual const std::u16string& getAreaName() = 0;
    virtual void setAreaName(std::u16string_view name) = 0;
    // A new table: its document (not counted) and its content (counted).
    virtual void initialize(ITabraDocument* document, IUnknown* content) = 0;
    // The document the table was added to (not counted).
    virtual void setOwner(ITabraDocument* document) = 0;
    // Passed on to the content: true after the document made the table, false after it was added.
    virtual void notifyContent(bool created) = 0;
    // Whether the table has a content that allows copying and writes itself into a list stream.
    virtual bool canCopy() = 0;
    // The table's list-stream form (its names and its content), and the reading of it into this
    // table.
    virtual void writeListStream(IStreamContext& context) = 0;
    virtual void readListStream(IStreamContext& context) = 0;
    // Whether the other table's content equals this one's; a and b go on to the contents'
    // equality with peers.
    virtual bool isEqualTo(EmbeddedTable& other, uint64_t a, uint64_t b) = 0;

protected:
    ~EmbeddedTable() = default;
};

}  // namespace tabra
