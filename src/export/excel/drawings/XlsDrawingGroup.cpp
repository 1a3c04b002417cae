/*
 * Gathers the pictures and pattern tiles of the sheets' drawings as PNG data and writes them as
 * one OfficeArt drawing group. addSheet looks each image up by document, stores it or raises its
 * reference count, and notes its index in the sheet's maps under the drawing's id. The store is
 * only appended to, so an index once handed out stays valid. write emits the clusters, the store
 * and the colour record, and needs the final picture and reference counts.
 */
#include "export/excel/drawings/XlsDrawingGroup.h"

#include "core/Narrow.h"
#include "core/Stream.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffRecordIds.h"
#include "export/excel/biff/BiffRecordScopes.h"
#include "export/excel/drawings/XlsDrawingPictures.h"
#include "export/excel/officeart/BiffDrawingGroupScope.h"
#include "export/excel/officeart/OfficeArtBlipWriter.h"
#include "export/excel/officeart/OfficeArtContainerScopes.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/PicturePng.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {
namespace {

constexpr uint8_t kPngBlipType = 6;
constexpr uint32_t kFbseHeader = officeArtHeaderWord(0xF007, kPngBlipType, 2);
constexpr size_t kFbseTagOffset = 18;
constexpr size_t kFbseReferencesOffset = 24;
constexpr uint16_t kBlipTag = 0xFF;

// The PNG of the picture a drawing shows; empty without one.
std::vector<uint8_t> pngOf(ITabraDocument& document, const DrawingItem& drawing)
{
    const uint32_t kind = drawing.getDrawingType();
    const core::ComPtr<image::IPictureImage> picture =
        kind == kPictureDrawing ? getDrawingPicture(document, drawing) : getObjectPicture(document, drawing);
    return pngOfImage(picture.get());
}

// A 16-byte identifier of the bytes: two 64-bit FNV-1a hashes with different seeds.
void storeUid(uint8_t* out, const std::vector<uint8_t>& bytes)
{
    uint64_t first = 0xCBF29CE484222325ull;
    uint64_t second = 0x84222325CBF29CE4ull;
    for (const uint8_t byte : bytes) {
        first = (first ^ byte) * 0x100000001B3ull;
        // The second hash takes the inverted byte, so the two halves differ in their input as well
        // as in their seed.
        second = (second ^ static_cast<uint8_t>(~byte)) * 0x100000001B3ull;
    }
    for (int i = 0; i < 8; ++i) {
        // Shifting stores the lowest byte first whatever the byte order of the machine.
        out[i] = static_cast<uint8_t>(first >> (8 * i));
        out[8 + i] = static_cast<uint8_t>(second >> (8 * i));
    }
}

}  // namespace

uint32_t XlsDrawingGroup::addSheet(ITabraDocument& document, ITabraLayouter& layouter,
                                   const std::vector<core::ComPtr<DrawingItem>>& drawings, XlsSheetPictureMaps& maps)
{
    // A drawing id past what the sheet's drawing record holds would name another sheet's drawing.
    if (drawings.empty() || drawingCount_ == kOfficeArtMaxInstance) return 0;
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        const uint32_t kind = drawing->getDrawingType();
        // A group's shape shows its members only.
        if (kind == kGroupDrawing) continue;
        if (kind == kPictureDrawing || kind == kObjectDrawing || kind == kEmbeddedObjectDrawing) {
            // Picture ids count within one document, so the document is part of the key. It is
            // identified by address and must therefore stay alive while sheets are being added.
            const std::pair<const ITabraDocument*, uint64_t> key(&document, drawing->getPictureId());
            const auto stored = pooled_.find(key);
            // The lookup comes before the check for a full store, so drawings can still share a
            // stored picture once no new one fits. When the store is full or the PNG is empty,
            // nothing is entered in either map, and the shape has no picture index.
            if (stored != pooled_.end()) {
                maps.pictures[drawing->getId()] = stored->second;
                ++pictures_[stored->second].references;
            } else if (std::vector<uint8_t> png = storeFull() ? std::vector<uint8_t>() : pngOf(document, *drawing);
                       !png.empty()) {
                const uint32_t index = store(std::move(png));
                maps.pictures[drawing->getId()] = index;
                pooled_.emplace(key, index);
            }
        }
        // This runs for pictures and objects too, as one drawing can have both a picture and a
        // patterned background.
        const CellFormat* format = document.getFormat(drawing->getContent().getFormatIndex());
        const std::optional<FormatPatternTile> tile = format ? formatPatternTile(*format) : std::nullopt;
        if (!tile) continue;
        const auto key = std::make_pair(&document, *tile);
        const auto stored = tiles_.find(key);
        if (stored != tiles_.end()) {
            maps.patternTiles[drawing->getId()] = stored->second;
            // References count the shapes using the entry: a tile shown by three shapes is stored
            // once with a count of 3.
            ++pictures_[stored->second].references;
        } else if (std::vector<uint8_t> png =
                       storeFull() ? std::vector<uint8_t>() : patternTileOf(document, layouter, *tile);
                   !png.empty()) {
            const uint32_t index = store(std::move(png));
            maps.patternTiles[drawing->getId()] = index;
            tiles_.emplace(key, index);
        }
    }
    // Ids start at 1, which leaves 0 to mean no drawing. The cluster covers each drawing,
    // including groups and those without a picture, so three drawings take four shape ids.
    ++drawingCount_;
    // The shapes and the sheet's group shape.
    dgg_.addCluster(drawingCount_, core::narrow<uint32_t>(drawings.size() + 1));
    return drawingCount_;
}

uint32_t XlsDrawingGroup::store(std::vector<uint8_t> png)
{
    // The first reference belongs to the drawing that brought the image in. Indexes start at 0.
    pictures_.push_back({std::move(png), 1});
    return core::narrow<uint32_t>(pictures_.size() - 1);
}

std::vector<uint8_t> XlsDrawingGroup::patternTileOf(ITabraDocument& document, ITabraLayouter& layouter,
                                                    const FormatPatternTile& tile)
{
    // Both pointers refer to the same renderer through different interfaces: one sets the target,
    // the other paints. If the painter interface is not obtained, the next tile tries again.
    if (!renderer_) {
        renderer_ = core::query<IDrawingPainter>(createDrawingRenderer());
        target_ = core::query<IDrawingRenderer>(renderer_.get());
    }
    if (!renderer_ || !target_) return {};
    // The renderer keeps the layouter uncounted: it is set again for every sheet's tile.
    target_->setTarget(&document, layouter.getMetrics(), layouter.getMeasureContext(), &layouter);
    return renderFormatPatternTile(*renderer_, document, tile);
}

void XlsDrawingGroup::write(BiffScope& globals)
{
    if (empty()) return;
    BiffRecordScope<BiffEmptyRecord> record(BiffEmptyRecord(biff::kMsoDrawingGroup, biff::kContinuedBodyLimit));
    globals.open(record);
    BiffDrawingGroupScope group;
    record.open(group);
    group.writeChild(dgg_);
    // The header carries the picture count, so no picture may be added after this point. The limit
    // in storeFull keeps the count within the header's instance field.
    OfficeArtOptionalContainerScope store(officeArtHeaderWord(0xF001, core::narrow<uint16_t>(pictures_.size()), 0x0F));
    group.open(store);
    for (const StoredPicture& picture : pictures_) {
        // The header is requested only inside the loop, so a workbook whose shapes show no
        // pictures does not ask for one.
        store.writeHeaderOnce();
        OfficeArtContainerScope<OfficeArtBytesRecord> fbse(OfficeArtBytesRecord(kFbseHeader, std::vector<uint8_t>(kFbseBodySize, 0)));
        uint8_t* body = fbse.record.body.data();
        body[0] = body[1] = kPngBlipType;
        storeUid(body + kFbseUidOffset, picture.png);
        storeU16(body + kFbseTagOffset, kBlipTag);
        storeU32(body + kFbseReferencesOffset, picture.references);
        store.open(fbse);
        // The image data is nested in the entry, so the entry has to be open in the store before
        // this call.
        writeOfficeArtBlip(fbse, *core::create_memory_stream(picture.png));
        store.close();
        // The entry's size is added to the store by hand, after closing, when it includes the
        // image data.
        store.total += fbse.total;
    }
    // Closing the store first makes the colour record its sibling in the group and not its child.
    group.close();
    OfficeArtFixed16Record colors = makeSplitMenuColorsRecord();
    group.writeChild(colors);
    record.close();
    // The full length is known only after the colour record is written, and it is set before the
    // globals scope closes the record.
    record.record.lengthOverride = core::narrow<int32_t>(group.drawingGroupRecordLength());
    globals.close();
}

}  // namespace tabra
