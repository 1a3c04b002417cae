/*
 * Indexes the entries of a zip archive by part name and opens them on demand as streams, XML
 * readers or pictures. The constructor builds the index once, and the lookups go through it, so a
 * missing part is found out without touching the archive.
 */
#include "import/ods/OdsPackage.h"

#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "model/excel/PackagePartNames.h"

namespace tabra::ods {

namespace {
// Links are relative to the package's root, where content.xml lies.
constexpr std::u16string_view kContentPart = u"/content.xml";
}

OdsPackage::OdsPackage(core::IByteStream& stream) : reader_(ext::create_zip_reader())
{
    ext::ZipLimits limits;
    limits.maxEntries = kMaxPackageEntries;
    limits.maxEntrySize = kMaxPartSize;
    limits.maxTotal = kMaxPackageSize;
    // Set before the archive is opened, so that opening it already runs under the limits.
    reader_->setLimits(limits);
    reader_->openInPlace(&stream, u"");
    for (size_t i = 0, count = reader_->entryCount(); i < count; ++i) {
        const ext::ZipEntryInfo info = reader_->entry(i);
        if (info.folder) continue;
        // Names are kept with a leading slash, "content.xml" as "/content.xml", and lookups must
        // use that form. A second entry of the same name fails the package instead of hiding the
        // first; folders are left out beforehand.
        if (!entries_.emplace(u"/" + info.name, i).second) raiseWrongFormat(kLinePartNameClash, u"two entries are named " + info.name);
    }
}

bool OdsPackage::hasPart(std::u16string_view name) const { return entries_.find(name) != entries_.end(); }

core::ComPtr<core::IByteStream> OdsPackage::openPart(std::u16string_view name) const
{
    const auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    return reader_->openEntry(found->second);
}

std::optional<excel::XmlPartReader> OdsPackage::openXmlPart(std::u16string_view name) const
{
    // A missing part gives nullopt, which leaves it to the caller whether that is an error.
    core::ComPtr<core::IByteStream> stream = openPart(name);
    if (!stream) return std::nullopt;
    return std::optional<excel::XmlPartReader>(std::in_place, std::move(stream), std::u16string(name));
}

core::Y4Picture OdsPackage::loadPackagePicture(std::u16string_view link) const
{
    // A link that leads to no entry gives an empty picture, not an exception.
    const std::optional<std::u16string> part = packagePartOfLink(link);
    if (!part) return {};
    const auto found = entries_.find(*part);
    if (found == entries_.end()) return {};
    return core::Y4Picture::fromBytes(reader_->readEntry(found->second));
}

std::optional<std::u16string> packagePartOfLink(std::u16string_view link)
{
    // Empty links and those starting with a slash name no part; the others are resolved against
    // the place of content.xml.
    if (link.empty() || link.front() == u'/') return std::nullopt;
    return excel::resolvePartName(kContentPart, link);
}

}  // namespace tabra::ods
