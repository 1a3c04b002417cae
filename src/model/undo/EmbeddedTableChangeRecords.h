#pragma once
// The change records of embedded tables: a table placed (change kind 53) or unplaced (kind 54),
// kept as the table, its area name and the named area that placed it; and the name scripts see
// of a table (kind 55), kept under the table's area name. Both are applied after the other
// records of a step.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "model/area/NamedAreas.h"
#include "model/table/EmbeddedTable.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class EmbeddedTableChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    EmbeddedTableChangeRecord() noexcept : ChangeRecord(kChangeEmbeddedTableAdded, kRecordEmbeddedTable) {}
    // A missing table raises core::IllegalArgumentException.
    EmbeddedTableChangeRecord(int32_t kind, ITabraDocument& document, EmbeddedTable* table);

    const std::u16string& areaName() const noexcept { return areaName_; }
    const NamedAreaRef& entry() const noexcept { return entry_; }
    const core::ComPtr<EmbeddedTable>& table() const noexcept { return table_; }

    // Unplacing removes the named area; placing again adds it for the document's table of that
    // area name, or adds the held table to the document when it has none (a history read back).
    bool apply(ITabraDocument& document) override;
    uint32_t phase() const noexcept override { return 2; }

private:
    // Items: the area name (string), the entry (named-area reference form), the table's form.
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override
    {
        return kind == kChangeEmbeddedTableAdded || kind == kChangeEmbeddedTableRemoved;
    }

    void place(ITabraDocument& document);

    std::u16string areaName_;
    NamedAreaRef entry_;
    core::ComPtr<EmbeddedTable> table_;
};

class EmbeddedTableNameChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    EmbeddedTableNameChangeRecord() noexcept : ChangeRecord(kChangeEmbeddedTableName, kRecordEmbeddedTableName) {}
    // A missing table raises core::IllegalArgumentException.
    explicit EmbeddedTableNameChangeRecord(EmbeddedTable* table);

    const std::u16string& areaName() const noexcept { return areaName_; }
    const std::u16string& tableName() const noexcept { return tableName_; }

    // Exchanges the held name with that of the placed table of the area name; without one
    // nothing changes but the applied flag.
    bool apply(ITabraDocument& document) override;
    uint32_t phase() const noexcept override { return 2; }

private:
    // Items: the area name (string), the table's name (string).
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeEmbeddedTableName; }

    std::u16string areaName_;
    std::u16string tableName_;
};

}  // namespace tabra
