/*
 * Gives each operation of the component services a fixed answer and keeps no state between calls:
 * setters drop their argument, so the matching getters answer the same before and after them.
 */
#pragma once
// A component environment for tests that need one or two of its operations: every operation
// answers nothing; a test derives from it and overrides what it uses.
#include "model/services/ComponentServices.h"

namespace tabra::test {

class ComponentServicesStub : public core::ObjectRoot, public IComponentServices {
public:
    // Looks up only IComponentServices, so a derived stub that implements a further interface must
    // override this as well to have it found.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IComponentServices>(this, iid); }

    void addEmbeddedTableClass(IEmbeddedTableClassProvider*) override {}
    // Empties the caller's list instead of leaving it alone, so entries it held before the call
    // are gone afterwards.
    void getEmbeddedTableClasses(EmbeddedTableClassList& classes) override { classes.clear(); }
    void setClient(bool) override {}
    // Stays false even after setClient(true); a test that needs a client overrides this.
    bool isClient() override { return false; }
    core::ComPtr<core::IPrintSettings> loadPrintSettings(std::u16string_view) override { return nullptr; }
    void storePrintSettings(std::u16string_view, core::IPrintSettings*) override {}
    std::u16string getErrorText(int32_t) override { return {}; }
    // The shared pointer is empty, not an empty set of styles, so check it before dereferencing.
    std::shared_ptr<const excel::PresetTableStyles> getPresetTableStyles() override { return nullptr; }
    core::Font getDefaultFont() override { return {}; }
    std::u16string getDefaultEmbeddedTableName(const GUID&) override { return {}; }
    void setDefaultFont(const core::Font&) override {}
    EmbeddedTableClassList embeddedTableClasses() override { return {}; }
    core::ComPtr<image::IPictureImage> getPatternPicture(uint32_t, bool) override { return nullptr; }
    core::ComPtr<image::IPictureImage> getPictureImageAt(const core::Y4Picture&, uint8_t, const core::Point&,
                                                         core::IPictureContext*, bool) override
    {
        return nullptr;
    }
    core::ComPtr<image::IPictureImage> getPictureImage(const core::Y4Picture&, core::IPictureContext*, bool) override
    {
        return nullptr;
    }
    core::ComPtr<IUnknown> createDrawingObject(const GUID&) override { return nullptr; }
    core::ComPtr<ITabraDocument> createCompactDocument(ITabraDocument*, int32_t, int32_t) override { return nullptr; }
    void setCompactWidth(int32_t) override {}
    // After setCompactWidth(120) this still gives -1, not 120 or 0.
    int32_t getCompactWidth() override { return -1; }
};

}  // namespace tabra::test
