/*
 * Loads the encoded bytes a picture URL names: the URL is prepared, limited to files and component
 * resources, opened and read up to a size limit. Platform errors on the way leave as an
 * ImageException that names the URL.
 */
#include "PictureSource.h"

#include <string>

#include "core/FileSystem.h"
#include "core/Url.h"
#include "image/ImageException.h"
#include "image/PictureService.h"

namespace image::detail {

namespace {

[[noreturn]] void fail(std::u16string_view url, std::u16string_view why)
{
    throw ImageException(u"picture \"" + std::u16string(url) + u"\": " + std::u16string(why));
}

}  // namespace

std::vector<uint8_t> read_picture_url(std::u16string_view url)
{
    try {
        core::URL location = core::URL::prepareURL(url, true);
        if (!location.isFile() && !location.isResource()) fail(url, u"only files and component resources can be read");
        core::ComPtr<core::IFileEx> file = core::create_file_system()->open(location, core::kOpenRead);
        if (!file) fail(url, u"the file cannot be opened");
        return core::read_all(*file, core::kMaxPictureFileBytes);
    } catch (const ImageException&) {
        // Errors from fail already name the URL; wrapping them again would repeat the prefix.
        throw;
    } catch (const core::Exception& error) {
        fail(url, error.descr());
    }
}

}  // namespace image::detail
