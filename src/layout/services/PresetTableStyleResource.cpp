#include "layout/services/PresetTableStyleResource.h"

#include <string>

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Url.h"
#include "model/services/ServiceAccess.h"
#include "xml2/XmlException.h"

namespace tabra {

namespace {

constexpr std::u16string_view kRootName = u"presetTableStyles";
constexpr std::u16string_view kDxfsName = u"dxfs";
constexpr std::u16string_view kTableStylesName = u"tableStyles";

// The resource opened for XML reading; null when there is no file system, no stream opener or no
// resource.
core::ComPtr<xml2::IXmlReader> openResource()
{
    core::IFileSystem* files = getFileSystemService();
    const core::ComPtr<core::IStreamOpener> opener = createStreamOpener();
    const core::ComPtr<xml2::IXmlReader> reader = createXmlReader();
    if (!files || !opener || !reader) return nullptr;
    core::ComPtr<core::IByteStream> input;
    try {
        const core::ComPtr<core::IFileEx> file = files->open(core::URL(core::kY4ResScheme, kPresetTableStylesPath), core::kOpenRead);
        input = opener->makeInput(file.get());
    } catch (const core::FileException&) {
        return nullptr;
    }
    if (!input) return nullptr;
    xml2::XmlReaderSettings settings;
    settings.version = u"1.0";
    reader->open(input.get(), settings, 0);
    return reader;
}

void readStyles(xml2::IXmlReader& reader, excel::PresetTableStyles& styles)
{
    while (reader.next()) {
        const xml2::XmlNodeType type = reader.nodeType();
        const std::u16string name(reader.localName());
        if (name == kRootName) {
            if (type == xml2::XmlNodeType::EndElement) return;
            continue;
        }
        if (name == kDxfsName || name == kTableStylesName || type != xml2::XmlNodeType::StartElement) continue;
        excel::PresetTableStyle style;
        excel::readPresetTableStyles(style, name, reader);
        styles.put(name, std::move(style));
    }
}

}  // namespace

std::shared_ptr<excel::PresetTableStyles> readPresetTableStyleResource()
{
    auto styles = std::make_shared<excel::PresetTableStyles>();
    try {
        if (const core::ComPtr<xml2::IXmlReader> reader = openResource()) readStyles(*reader, *styles);
    } catch (const xml2::XMLReaderException&) {
        // The styles read so far stay.
    }
    return styles;
}

}  // namespace tabra
