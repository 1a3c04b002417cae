#pragma once
// Families of line styles and the process's registry of them. A line (core::Y4Line) names its
// family by a line-style class identifier; a component describes each family it defines by a class
// object (the family's names and identifiers, and the name, texts and width rule of each style, or
// kind, by number) and hands it to the registry, a process service. The kinds of a family are the
// codes of an enumeration whose value type the family names, so that a line can be made from a
// value of that enumeration.
#include <cstdint>
#include <string>

#include "core/Com.h"

namespace core {

class ZOKA_Process;

// The family: what describeClass fills.
struct LineClassDescriptor {
    GUID lineStyleClass{};  // the identifier lines name their family by (core::Y4Line::styleClass)
    GUID valueType{};       // the value type of the enumeration whose codes are the kinds
    std::u16string englishName;
    std::u16string russianName;
    std::u16string nameText;
    std::u16string descriptionText;
};

// One kind: what describeKind fills.
struct LineKindDescriptor {
    std::u16string englishName;
    std::u16string russianName;
    std::u16string presentation;
    std::u16string secondPresentation;
    uint32_t widthCode = 0;
};

struct ILineStyleClass : IUnknown {
    static constexpr GUID iid = core::guid("{051D1622-269E-478C-AAF7-0ACAEC4B0E4C}");
    virtual void describeClass(LineClassDescriptor& out) = 0;
    virtual uint32_t kindCount() = 0;
    // The kind itself when it is a valid kind other than Solid (1), else Solid.
    virtual uint32_t normalizeKind(uint32_t kind) = 0;
    // A kind outside the family is described as Solid.
    virtual void describeKind(uint32_t kind, LineKindDescriptor& out) = 0;
    virtual bool isCellLine() = 0;

protected:
    ~ILineStyleClass() = default;
};

// The registry, registered in the process under its interface identifier.
struct ILineStyleRegistry : IUnknown {
    static constexpr GUID iid = core::guid("{4CD40C05-627A-4C45-92A6-5BE0F2E3DC9F}");
    // Takes a family; the registry keeps its own reference.
    virtual void registerLineStyleClass(ILineStyleClass* lineClass) = 0;
    // The family whose kinds are the codes of the enumeration of the value type, with its
    // descriptor in out; null when none is registered.
    virtual ComPtr<ILineStyleClass> familyOfKinds(const GUID& valueType, LineClassDescriptor& out) = 0;

protected:
    ~ILineStyleRegistry() = default;
};

// Registers the registry in the process.
void register_line_style_registry(ZOKA_Process& process);

}  // namespace core
