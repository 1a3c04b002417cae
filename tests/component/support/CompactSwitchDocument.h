#pragma once
// A document whose compact mode a test switches on and off by a flag, for the refusals of
// compact mode without the component services that build a compact copy.
#include "component/document/DocumentScriptObject.h"

namespace tabra::test {

// The held document: in compact mode while its script object's flag is set.
class CompactSwitchSheet : public SheetDocument {
public:
    const bool* compact = nullptr;
    bool isCompactMode() override { return compact && *compact; }
};

class CompactSwitchDocument : public DocumentScriptObject {
public:
    CompactSwitchDocument() : CompactSwitchDocument(&core::creator_plain_or_aggregated<CompactSwitchSheet>) {}
    // Holds a document of a class derived from CompactSwitchSheet.
    explicit CompactSwitchDocument(core::Creator sheetCreator) : DocumentScriptObject(sheetCreator) {}
    HRESULT finalConstruct() override
    {
        const HRESULT hr = DocumentScriptObject::finalConstruct();
        if (succeeded(hr)) static_cast<CompactSwitchSheet&>(model()).compact = &compact;
        return hr;
    }

    bool compact = false;
};

// A new final-constructed document with one reference; raw points to it.
inline core::ComPtr<ITabraDocument> newCompactSwitchDocument(CompactSwitchDocument*& raw)
{
    core::ComPtr<ITabraDocument> document;
    if (failed(core::create_plain<CompactSwitchDocument>(ITabraDocument::iid, document.putVoid()))) return nullptr;
    raw = static_cast<CompactSwitchDocument*>(DocumentScriptObject::from(document.get()));
    return document;
}

}  // namespace tabra::test
