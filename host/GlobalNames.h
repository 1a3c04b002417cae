#pragma once
// The names that the components registered in a process offer without an object before them, as
// scripts see them (the enumerations, such as SpreadsheetDocumentFileType): the properties of the
// objects of the classes in the global-container category.
#include <string_view>
#include <vector>

#include "core/Process.h"
#include "core/ScriptingInterfaces.h"

namespace host {

class GlobalNames {
public:
    explicit GlobalNames(core::ZOKA_Process& process);

    // Where a name is offered: the object and the name's property there.
    struct Place {
        core::IContext* context = nullptr;  // null when no object offers the name
        int prop = core::kNotFound;
    };
    // The objects are made on the first look-up and kept.
    Place find(std::u16string_view name);

private:
    core::ZOKA_Process& process_;
    std::vector<core::ComPtr<core::IContext>> objects_;
    bool objectsMade_ = false;
};

}  // namespace host
