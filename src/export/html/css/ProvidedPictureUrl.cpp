/*
 * Wraps the picture as a value, asks one source for its link and passes the answer through
 * writableUrl.
 */
#include "export/html/css/ProvidedPictureUrl.h"

#include "core/PictureValue.h"
#include "export/html/writer/HtmlUrl.h"
#include "model/interface/IPictureUrlProvider.h"
#include "model/sheet/RowSource.h"

namespace tabra::html {

namespace {

uint64_t linkOption(const GUID& id) noexcept
{
    // Data1 fills the upper 32 bits, Data2 and Data3 the lower two 16-bit parts: 1, 2 and 3 give
    // 0x0000000100020003.
    return (uint64_t(id.Data1) << 32) | (uint64_t(id.Data2) << 16) | uint64_t(id.Data3);
}

}  // namespace

std::optional<std::u16string> providedPictureUrl(const PictureUrlSources& sources, const core::Y4Picture& picture)
{
    if (!sources.linkFactory && !sources.urlProvider) return std::nullopt;
    const core::ComPtr<core::IValue> value = core::create_picture_value(picture);
    if (!value) return std::nullopt;
    // The link factory wins when both are set; the check above guarantees a provider otherwise.
    const std::u16string url = sources.linkFactory ? sources.linkFactory->linkOf(*value, linkOption(sources.providerId))
                                                   : sources.urlProvider->pictureUrl(*value, sources.providerId);
    if (url.empty()) return std::nullopt;
    return writableUrl(url);
}

}  // namespace tabra::html
