#pragma once
// What the platform's ZEDO type system is told about the component at start-up: the schema of the
// spreadsheet namespace, the platform types of the component's enumerations and properties, the
// value types of documents and print settings, the model file, the namespace and its prefix.
#include <string_view>

#include "core/Guid.h"

namespace core {
class ZOKA_Process;
}

namespace tabra {

inline constexpr std::u16string_view kZedoSchemaUrl = u"y4res://tabra/spreadsheetDocument.xsd";
inline constexpr std::u16string_view kZedoModelUrl = u"y4res://tabra/model.zedo";
inline constexpr std::u16string_view kZedoPrefix = u"tbr";

// A platform type the component's values are of, by namespace.
struct ZedoTypeBinding {
    std::u16string_view typeNamespace;
    GUID typeId;
};

// Without the process's ZEDO factory nothing is registered; without the schema registry the
// schema is left out; a binding whose type reference cannot be made is left out.
void registerZedoModel(core::ZOKA_Process* process);

}  // namespace tabra
