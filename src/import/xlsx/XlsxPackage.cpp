/*
 * Indexes the archive's entries once, by lower-case part name, and answers every later lookup from
 * that map, opening an entry only when asked.
 */
#include "import/xlsx/XlsxPackage.h"

#include "core/Exception.h"
#include "core/String.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxErrors.h"

namespace tabra::xlsx {

XlsxPackage::XlsxPackage(core::IByteStream& stream) : reader_(ext::create_zip_reader())
{
    // The limits are set before the archive is opened, so they already hold while its directory is
    // read.
    ext::ZipLimits limits;
    limits.maxEntries = kMaxPackageEntries;
    limits.maxEntrySize = kMaxPartSize;
    limits.maxTotal = kMaxPackageSize;
    reader_->setLimits(limits);
    // Parts are read from the stream as they are read: the package is never held whole.
    reader_->openInPlace(&stream, u"");
    for (size_t i = 0, count = reader_->entryCount(); i < count; ++i) {
        const ext::ZipEntryInfo info = reader_->entry(i);
        if (info.folder) continue;
        // Entry "xl/Workbook.xml" is stored as "/xl/workbook.xml", the form part names take.
        const std::u16string name = u"/" + core::to_lower(info.name);
        // emplace refuses a key already present, which reveals the clash.
        if (!entries_.emplace(name, i).second) raiseWrongFormat(kLinePartNameClash);
    }
}

bool XlsxPackage::hasPart(std::u16string_view name) const { return entries_.find(core::to_lower(name)) != entries_.end(); }

core::ComPtr<core::IByteStream> XlsxPackage::openPart(std::u16string_view name) const
{
    const auto found = entries_.find(core::to_lower(name));
    if (found == entries_.end()) return nullptr;
    return reader_->openEntry(found->second);
}

}  // namespace tabra::xlsx
