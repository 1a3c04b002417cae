#pragma once
// The component services object: the one process-wide object of the component, created by the
// process aggregated into its service holder and reached through IComponentServices. It answers
// IComponentServices (under both its identifiers) and core::IMutex, the lock that guards the
// default font, the embedded-table classes and the building of the preset table styles.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "core/Com.h"
#include "core/MutexInterface.h"
#include "model/services/ComponentServices.h"

namespace tabra {

class TabraEnvironment : public core::ObjectRoot, public IComponentServices, public core::IMutex {
public:
    static constexpr GUID kClassId = core::guid("{F63C1A66-3020-4C0C-8D89-CAD8CBBFAAA3}");
    // The size word of the standard font.
    static constexpr int32_t kStandardFontSize = 80;

    // The class creator: aggregated only (no outer object gives E_FAIL).
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    // The standard font: the platform's default face at height -11, normal weight, variable
    // pitch sans-serif, scale 100, size word kStandardFontSize.
    static core::Font standardFont();

    TabraEnvironment();
    ~TabraEnvironment() override;

    void* findInterface(const IID& iid) noexcept override;

    void addEmbeddedTableClass(IEmbeddedTableClassProvider* provider) override;
    void getEmbeddedTableClasses(EmbeddedTableClassList& classes) override;
    void setClient(bool client) override { client_.store(client); }
    bool isClient() override { return client_.load(); }
    core::ComPtr<core::IPrintSettings> loadPrintSettings(std::u16string_view name) override;
    void storePrintSettings(std::u16string_view name, core::IPrintSettings* settings) override;
    std::u16string getErrorText(int32_t code) override;
    std::shared_ptr<const excel::PresetTableStyles> getPresetTableStyles() override;
    core::Font getDefaultFont() override;
    std::u16string getDefaultEmbeddedTableName(const GUID& classId) override;
    void setDefaultFont(const core::Font& font) override;
    EmbeddedTableClassList embeddedTableClasses() override;
    core::ComPtr<image::IPictureImage> getPatternPicture(uint32_t index, bool templateArchive) override;
    core::ComPtr<image::IPictureImage> getPictureImageAt(const core::Y4Picture& picture, uint8_t option,
                                                         const core::Point& point, core::IPictureContext* context,
                                                         bool flag) override;
    core::ComPtr<image::IPictureImage> getPictureImage(const core::Y4Picture& picture, core::IPictureContext* context,
                                                       bool flag) override;
    core::ComPtr<IUnknown> createDrawingObject(const GUID& classId) override;
    core::ComPtr<ITabraDocument> createCompactDocument(ITabraDocument* source, int32_t width, int32_t mode) override;
    void setCompactWidth(int32_t width) override { compactWidth_.store(width); }
    int32_t getCompactWidth() override { return compactWidth_.load(); }

    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }

private:
    // Recursive, so that a holder of the lock through IMutex may call the operations that take it.
    std::recursive_mutex mutex_;
    EmbeddedTableClassList embeddedTableClasses_;
    core::Font defaultFont_;
    std::atomic<bool> client_{false};
    std::shared_ptr<const excel::PresetTableStyles> presetTableStyles_;
    std::atomic<int32_t> compactWidth_{-1};
};

}  // namespace tabra
