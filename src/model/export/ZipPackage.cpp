/*
 * Collects named parts and writes them as one ZIP archive. Both write calls follow the same path:
 * a new packer is opened at the package's level, addParts feeds it the parts, and closeArchive
 * completes the archive. They leave the package unchanged, so it can be written again.
 */
#include "model/export/ZipPackage.h"

#include <algorithm>

#include "core/Exception.h"
#include "ext/Zip.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

core::ComPtr<ext::IZipPacker> newPacker()
{
    core::ComPtr<ext::IZipPacker> packer = core::query<ext::IZipPacker>(createZipPacker().get());
    if (!packer) throw core::Exception(u"the platform gives no ZIP packer for the package");
    return packer;
}

// The first parts a reader looks for.
int leadingRank(std::u16string_view name)
{
    if (name == u"[Content_Types].xml") return 0;
    if (name == u"_rels/.rels") return 1;
    return 2;
}

// Sorts pointers, so no part's bytes are copied and parts_ keeps the order of adding.
void addParts(ext::IZipPacker& packer, const std::vector<ZipPackagePart>& parts)
{
    std::vector<const ZipPackagePart*> ordered;
    ordered.reserve(parts.size());
    for (const ZipPackagePart& part : parts) ordered.push_back(&part);
    // The sort must be stable because all ordinary parts share rank 2. Parts added as document,
    // _rels/.rels, styles, [Content_Types].xml have ranks 2, 1, 2, 0 and go out as
    // [Content_Types].xml, _rels/.rels, document, styles.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ZipPackagePart* a, const ZipPackagePart* b) { return leadingRank(a->name) < leadingRank(b->name); });
    for (const ZipPackagePart* part : ordered) {
        if (part->deflated.data)
            packer.addDeflatedEntry(part->name, part->deflated);
        else
            packer.addEntry(part->name, part->bytes.data(), part->bytes.size(), ext::ZipMethod::Deflated);
    }
}

}  // namespace

void ZipPackage::add(std::u16string name, std::vector<uint8_t> bytes) { parts_.push_back({std::move(name), std::move(bytes), {}}); }

void ZipPackage::add(std::u16string name, ext::ZipDeflatedEntry deflated)
{
    // Compares with the level at the time of the call, so setDeflateLevel comes before the first
    // deflated part: while level_ is still 0, an entry of level 6 is refused.
    if (deflated.level != level_) throw core::Exception(u"a part deflated at another level than its package's");
    parts_.push_back({std::move(name), {}, std::move(deflated)});
}

bool ZipPackage::holds(std::u16string_view name) const
{
    // Names compare exactly, case included; add does not ask this itself.
    return std::any_of(parts_.begin(), parts_.end(), [&](const ZipPackagePart& part) { return part.name == name; });
}

void ZipPackage::writeToStream(core::IByteStream& stream) const
{
    const core::ComPtr<ext::IZipPacker> packer = newPacker();
    packer->openArchiveOnStream(&stream, {}, {}, level_, 0, 0, 0);
    addParts(*packer, parts_);
    packer->closeArchive();
}

void ZipPackage::writeToFile(const std::u16string& path) const
{
    const core::ComPtr<ext::IZipPacker> packer = newPacker();
    packer->openArchiveFile(path, {}, {}, level_, 0, 0, 0);
    addParts(*packer, parts_);
    packer->closeArchive();
}

}  // namespace tabra
