#pragma once
// A document whose compact mode a test switches on and off by a flag, for the refusals of
// compact mode without the component services that build a compact copy.
#include "component/document/DocumentScriptObject.h"

namespace tabra::test {

class CompactSwitchDocument : public DocumentScriptObject {
public:
    bool compact = false;
    bool isCompactMode() override { return compact; }
};

// A new final-constructed document with one reference; raw points to it.
inline core::ComPtr<ITabraDocument> newCompactSwitchDocument(CompactSwitchDocument*& raw)
{
    core::ComPtr<ITabraDocument> document;
    if (failed(core::create_plain<CompactSwitchDocument>(ITabraDocument::iid, document.putVoid()))) return nullptr;
    raw = static_cast<CompactSwitchDocument*>(document.get());
    return document;
}

}  // namespace tabra::test
