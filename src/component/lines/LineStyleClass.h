#pragma once
// A family of line styles as the platform's line-style registry sees it: the family's names and
// identifiers, and the name, texts and width rule of each style (kind) by number.
#include <cstdint>
#include <string>

#include "core/Com.h"

namespace tabra {

// The family: what describeClass fills.
struct LineClassDescriptor {
    GUID lineStyleClass{};   // the identifier lines name their family by (core::Y4Line::styleClass)
    GUID valueType{};        // the value type of the enumeration whose codes are the kinds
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

struct LineStyleClass : IUnknown {
    static constexpr GUID iid = core::guid("{051D1622-269E-478C-AAF7-0ACAEC4B0E4C}");
    virtual void describeClass(LineClassDescriptor& out) = 0;
    virtual uint32_t kindCount() = 0;
    // The kind itself when it is a valid kind other than Solid (1), else Solid.
    virtual uint32_t normalizeKind(uint32_t kind) = 0;
    // A kind outside the family is described as Solid.
    virtual void describeKind(uint32_t kind, LineKindDescriptor& out) = 0;
    virtual bool isCellLine() = 0;

protected:
    ~LineStyleClass() = default;
};

}  // namespace tabra
