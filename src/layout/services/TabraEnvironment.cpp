#include "layout/services/TabraEnvironment.h"

#include <string>
#include <utility>

#include "image/PictureService.h"
#include "layout/compact/CompactDocumentBuilder.h"
#include "layout/services/ChartDrawingObjects.h"
#include "layout/services/PatternPictures.h"
#include "layout/services/PresetTableStyleResource.h"
#include "layout/services/PrintSettingsStore.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/DesignService.h"

namespace tabra {

namespace {

constexpr int32_t kStandardFontHeight = -11;
constexpr char kEmbeddedTableDefaultNameId[] = "IDS_EMBEDDEDTABLEDEFAULTNAME";

// The image of the picture; the error image when the picture service cannot read it. Without a
// picture service there is no image.
core::ComPtr<image::IPictureImage> imageOrErrorImage(const core::Y4Picture& picture)
{
    core::IPictureService* pictures = getPictureService();
    return pictures ? pictures->getImageOrError(picture) : nullptr;
}

}  // namespace

HRESULT TabraEnvironment::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_aggregated_only<TabraEnvironment>(outer, iid, out);
}

core::Font TabraEnvironment::standardFont()
{
    core::Y4LogFont logFont;
    logFont.height = kStandardFontHeight;
    logFont.weight = core::kNormalFontWeight;
    logFont.pitchAndFamily = core::kDefaultPitchAndFamily;
    core::Font font(logFont);
    font.setSize(kStandardFontSize);
    return font;
}

TabraEnvironment::TabraEnvironment() : defaultFont_(standardFont()) {}

TabraEnvironment::~TabraEnvironment() = default;

void* TabraEnvironment::findInterface(const IID& iid) noexcept
{
    if (iid == kAlternativeIid) return static_cast<IComponentServices*>(this);
    return core::findIn<IComponentServices, core::IMutex>(this, iid);
}

void TabraEnvironment::addEmbeddedTableClass(IEmbeddedTableClassProvider* provider)
{
    core::ComPtr<IEmbeddedTableClassProvider> counted(provider);
    std::lock_guard lock(mutex_);
    embeddedTableClasses_.push_back(std::move(counted));
}

void TabraEnvironment::getEmbeddedTableClasses(EmbeddedTableClassList& classes)
{
    // The copy is made under the lock, so that a class the host adds meanwhile is either in it
    // or not; the caller's old providers are released after the lock.
    EmbeddedTableClassList copy = embeddedTableClasses();
    classes.swap(copy);
}

EmbeddedTableClassList TabraEnvironment::embeddedTableClasses()
{
    std::lock_guard lock(mutex_);
    return embeddedTableClasses_;
}

core::ComPtr<core::IPrintSettings> TabraEnvironment::loadPrintSettings(std::u16string_view name)
{
    return loadStoredPrintSettings(name);
}

void TabraEnvironment::storePrintSettings(std::u16string_view name, core::IPrintSettings* settings)
{
    storePrintSettingsUnder(name, settings);
}

std::u16string TabraEnvironment::getErrorText(int32_t code)
{
    const char* id = TabraException::textIdOf(code);
    return id ? loadResourceString(id) : std::u16string();
}

std::shared_ptr<const excel::PresetTableStyles> TabraEnvironment::getPresetTableStyles()
{
    // Built once under the lock: callers that arrive meanwhile wait and then share it.
    std::lock_guard lock(mutex_);
    if (!presetTableStyles_) presetTableStyles_ = readPresetTableStyleResource();
    return presetTableStyles_;
}

core::Font TabraEnvironment::getDefaultFont()
{
    std::lock_guard lock(mutex_);
    return defaultFont_;
}

std::u16string TabraEnvironment::getDefaultEmbeddedTableName(const GUID& classId)
{
    // The providers describe themselves outside the lock: a provider may call back.
    std::u16string name;
    for (const core::ComPtr<IEmbeddedTableClassProvider>& provider : embeddedTableClasses()) {
        if (!provider) continue;
        EmbeddedTableClassInfo info;
        provider->describeClass(info);
        if (info.classId != classId) continue;
        // There are two default names; a variant other than 1 takes the first.
        const uint32_t variant = currentDesignAlias() == 1 ? 1 : 0;
        name = info.defaultNames[variant];
        break;
    }
    return name.empty() ? loadResourceString(kEmbeddedTableDefaultNameId) : name;
}

void TabraEnvironment::setDefaultFont(const core::Font& font)
{
    std::lock_guard lock(mutex_);
    defaultFont_ = font;
    storeDefaultFont(font);
}

core::ComPtr<image::IPictureImage> TabraEnvironment::getPatternPicture(uint32_t index, bool templateArchive)
{
    return patternPicture(index, templateArchive);
}

core::ComPtr<image::IPictureImage> TabraEnvironment::getPictureImageAt(const core::Y4Picture& picture, uint8_t,
                                                                       const core::Point&, core::IPictureContext*,
                                                                       bool)
{
    // The platform's images are the whole picture at its natural size, wherever it is placed.
    return imageOrErrorImage(picture);
}

core::ComPtr<image::IPictureImage> TabraEnvironment::getPictureImage(const core::Y4Picture& picture,
                                                                     core::IPictureContext*, bool)
{
    return imageOrErrorImage(picture);
}

core::ComPtr<IUnknown> TabraEnvironment::createDrawingObject(const GUID& classId)
{
    return createChartLikeObject(classId);
}

core::ComPtr<ITabraDocument> TabraEnvironment::createCompactDocument(ITabraDocument* source, int32_t width, int32_t mode)
{
    if (!source) return nullptr;
    return CompactDocumentBuilder(source, width, mode).build();
}

}  // namespace tabra
