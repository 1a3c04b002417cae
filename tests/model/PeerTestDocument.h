#pragma once
// A document for the tests of peer equality and registered services: a real document whose
// flags, repeated rows and columns, compact mode and style object are answered from fields the
// test sets; and an embedded object that records the services registered with it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentCopyTarget.h"

namespace tabra::test {

class PeerTestDocument : public SheetDocument {
public:
    bool readOnly = false;
    bool protection = false;
    std::u16string windowOptionsKey;
    bool fixedBackground = false;
    bool saveViewSettings = false;
    uint32_t stepDirection = 0;
    int32_t repeatRowsBegin = -1;
    int32_t repeatRowsEnd = -1;
    int32_t repeatColumnsBegin = -1;
    int32_t repeatColumnsEnd = -1;
    bool compact = false;
    core::ComPtr<ITabraDocument> originalSheet;
    core::ComPtr<IUnknown> styleDesign;

    bool getReadOnly() override { return readOnly; }
    bool getProtection() override { return protection; }
    std::u16string getWindowOptionsKey() override { return windowOptionsKey; }
    bool getFixedBackground() override { return fixedBackground; }
    bool getSaveViewSettings() override { return saveViewSettings; }
    uint32_t getStepDirection() override { return stepDirection; }
    int32_t getRepeatRowsBegin() override { return repeatRowsBegin; }
    int32_t getRepeatRowsEnd() override { return repeatRowsEnd; }
    int32_t getRepeatColumnsBegin() override { return repeatColumnsBegin; }
    int32_t getRepeatColumnsEnd() override { return repeatColumnsEnd; }
    bool isCompactMode() override { return compact; }
    core::ComPtr<ITabraDocument> getOriginalSheet() override { return originalSheet; }
    core::ComPtr<IUnknown> getStyleDesign() override { return styleDesign; }
    void setStyleDesign(IUnknown* style) override { styleDesign = style; }

    // A new test document and its main interface.
    static std::pair<core::ComPtr<ITabraDocument>, PeerTestDocument*> create()
    {
        ITabraDocument* main = nullptr;
        EXPECT_EQ(core::create_plain<PeerTestDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
        return {core::ComPtr<ITabraDocument>::adopt(main), static_cast<PeerTestDocument*>(static_cast<SheetDocument*>(main))};
    }
};

// An object embedded in a drawing that takes the document's services: each registration in order.
class ServiceReceiver : public core::ObjectRoot, public IDocumentCopyTarget {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDocumentCopyTarget>(this, iid); }
    void registerService(IUnknown* object, const GUID& key) override { registered.emplace_back(key, object); }

    std::vector<std::pair<GUID, core::ComPtr<IUnknown>>> registered;
};

}  // namespace tabra::test
