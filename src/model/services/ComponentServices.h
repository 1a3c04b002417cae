#pragma once
// The component environment: the one process-wide object of the component, asked of the process
// by its interface identifier. It keeps what belongs to no single document (the default font, the
// client flag, the embedded-table classes the host registers, the compact width, the preset table
// styles) and the services several subsystems share. Every operation may be called from any
// thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Picture.h"
#include "core/PictureContext.h"
#include "core/PrintSettings.h"
#include "image/PictureImage.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

struct ITabraDocument;

namespace excel {
class PresetTableStyles;
}

// The descriptor of one class of embedded tables, filled by the class's provider. The component
// prepares it as initialised here and reads the class, the value type and the default names.
struct EmbeddedTableClassInfo {
    GUID classId = core::kUUIDNull;
    GUID valueTypeId = core::kUUIDNull;
    std::u16string text1;
    std::u16string text2;
    GUID id3 = core::kUUIDNull;
    int32_t int1 = 0;
    int32_t int2 = 1000;
    // The name of a new table of the class, by design variant (0 or 1).
    std::u16string defaultNames[2];
};

// An embedded-table class the host registers.
struct IEmbeddedTableClassProvider : IUnknown {
    static constexpr GUID iid = core::guid("{34D47197-0709-4901-A55A-8B991368FFA3}");

    virtual void describeClass(EmbeddedTableClassInfo& info) = 0;

protected:
    ~IEmbeddedTableClassProvider() = default;
};

using EmbeddedTableClassList = std::vector<core::ComPtr<IEmbeddedTableClassProvider>>;

struct IComponentServices : IUnknown {
    // The identifier the component asks the process for; the object also answers
    // kAlternativeIid with this interface.
    static constexpr GUID iid = core::guid("{A7330724-0C11-4C3D-97AB-83B6B8D5E2DD}");
    static constexpr GUID kAlternativeIid = core::guid("{2694E93A-A7E0-4E90-AF0A-5EE434B1B6DE}");

    // Appends a provider (null is kept as null).
    virtual void addEmbeddedTableClass(IEmbeddedTableClassProvider* provider) = 0;
    // Replaces what classes holds by the providers in the order they were added.
    virtual void getEmbeddedTableClasses(EmbeddedTableClassList& classes) = 0;
    virtual void setClient(bool client) = 0;
    // Whether the component runs on the client side.
    virtual bool isClient() = 0;
    // The print settings stored under the name; null when there is no settings storage or it
    // holds none.
    virtual core::ComPtr<core::IPrintSettings> loadPrintSettings(std::u16string_view name) = 0;
    // Stores the print settings under the name, when the platform allows saving settings.
    virtual void storePrintSettings(std::u16string_view name, core::IPrintSettings* settings) = 0;
    // The text of a TabraException code; empty for a code without one.
    virtual std::u16string getErrorText(int32_t code) = 0;
    // The preset table styles, read once from the component's resources; the same table at every
    // call.
    virtual std::shared_ptr<const excel::PresetTableStyles> getPresetTableStyles() = 0;
    // The font of cells that have no font of their own.
    virtual core::Font getDefaultFont() = 0;
    // The base name of a new embedded table of the class.
    virtual std::u16string getDefaultEmbeddedTableName(const GUID& classId) = 0;
    // Replaces the default font and hands it to the platform's design settings.
    virtual void setDefaultFont(const core::Font& font) = 0;
    // The providers as they are now: the same as getEmbeddedTableClasses.
    virtual EmbeddedTableClassList embeddedTableClasses() = 0;
    // The fill pattern of the index, from the pattern archive or its template form; null for an
    // index the archive does not have.
    virtual core::ComPtr<image::IPictureImage> getPatternPicture(uint32_t index, bool templateArchive) = 0;
    // The image of a picture at a point; the error image for a picture that cannot be read.
    virtual core::ComPtr<image::IPictureImage> getPictureImageAt(const core::Y4Picture& picture, uint8_t option,
                                                                 const core::Point& point,
                                                                 core::IPictureContext* context, bool flag) = 0;
    // The image of a picture; the error image for a picture that cannot be read.
    virtual core::ComPtr<image::IPictureImage> getPictureImage(const core::Y4Picture& picture,
                                                               core::IPictureContext* context, bool flag) = 0;
    // A new platform object of a chart-like drawing class; null for any other class.
    virtual core::ComPtr<IUnknown> createDrawingObject(const GUID& classId) = 0;
    // A new document holding the compact presentation of the source for the width (width units)
    // and the width reduction mode; the source does not change. Null for a null source.
    virtual core::ComPtr<ITabraDocument> createCompactDocument(ITabraDocument* source, int32_t width, int32_t mode) = 0;
    virtual void setCompactWidth(int32_t width) = 0;
    // The compact width in width units; negative when none is set.
    virtual int32_t getCompactWidth() = 0;

protected:
    ~IComponentServices() = default;
};

// The component environment of the current process, or null.
inline IComponentServices* getTabraEnvironment() { return serviceById<IComponentServices>(IComponentServices::iid); }

}  // namespace tabra
