#include "layout/services/PresetTableStyleResource.h"

#include <string>

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Url.h"
#include "model/services/ServiceAccess.h"
#include "xml2/XmlException.h"

namespace tabra {

namespace {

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

}  // namespace

std::shared_ptr<excel::PresetTableStyles> readPresetTableStyleResource()
{
    auto styles = std::make_shared<excel::PresetTableStyles>();
    try {
        if (const core::ComPtr<xml2::IXmlReader> reader = openResource()) excel::readPresetTableStyleDocument(*reader, *styles);
    } catch (const xml2::XMLReaderException&) {
        // The styles read so far stay.
    }
    return styles;
}

}  // namespace tabra
