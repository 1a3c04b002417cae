#pragma once
// The component's two families of line styles: the lines of cell borders (TableCellLine) and the
// lines of drawings (TableDrawingLine). A family's kinds are the values of its enumeration, in
// code order; the family adds the width code of each kind.
#include <cstdint>
#include <span>

#include "component/enums/EnumerationTable.h"
#include "component/lines/LineStyleClass.h"
#include "core/Com.h"
#include "core/Term.h"

namespace tabra {

// The kind every number outside a family stands for, and the kind normalizeKind falls back to.
inline constexpr uint32_t kSolidLineKind = 1;

struct LineFamilyTable {
    GUID lineStyleClass;
    enums::Enumeration kinds;  // the enumeration whose value i is kind i
    core::Term name;
    const char* nameText;
    const char* descriptionText;
    std::span<const uint32_t> widthCodes;  // one per kind
    bool cellLine;
};

// One family, described by its table. The object is counted; it starts at count 0.
class TableLineStyle : public core::ObjectRoot, public LineStyleClass {
public:
    explicit TableLineStyle(const LineFamilyTable& family) noexcept : family_(family) {}

    void* findInterface(const IID& iid) noexcept override { return core::findIn<LineStyleClass>(this, iid); }

    void describeClass(LineClassDescriptor& out) override;
    uint32_t kindCount() override;
    uint32_t normalizeKind(uint32_t kind) override;
    void describeKind(uint32_t kind, LineKindDescriptor& out) override;
    bool isCellLine() override { return family_.cellLine; }

private:
    const LineFamilyTable& family_;
};

class TableCellLine : public TableLineStyle {
public:
    TableCellLine() noexcept;
};

class TableDrawingLine : public TableLineStyle {
public:
    TableDrawingLine() noexcept;
};

}  // namespace tabra
