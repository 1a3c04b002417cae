/*
 * Writes and reads drawings in two persistent forms: the list stream, whose layout varies with the
 * document's format version, and the legacy binary form. Both carry content, type, anchor and id
 * in that order; the list form adds a part chosen by the type and, depending on the version, the
 * auto-size flag, the legacy form whatever the extension writes. Fields are found by position
 * alone, so reader and writer have to change together. The list reader gathers everything in
 * locals and stores it in the item at the end; checkStreamIndexes can then test the indexes of a
 * drawing and its members.
 */
#include "model/drawing/DrawingItemStream.h"

#include <array>
#include <limits>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/Process.h"
#include "core/String.h"
#include "model/content/ContentRecordStreamChecks.h"
#include "model/content/LegacyCellFormat.h"
#include "model/drawing/DrawingDataSource.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatStream.h"
#include "model/stream/LegacyStrings.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// Gates of the older forms, by the stream's version.
constexpr FormatVersion kListFramedFrom{8, 0, 0};
// Versions from 1.0.20 up to but not including 8.0.0 have no list marks around a drawing, while
// 1.0.19 and 8.0.0 do.
constexpr FormatVersion kListFramedBefore{1, 0, 20};
constexpr FormatVersion kEmbeddedPictureFileVersion{0, 0, 8};
constexpr FormatVersion kPictureIdsFrom{1, 0, 25};
// From 1.0.25 until this version the stored ids count from 0, so a stored 0 is read as 1; an id of
// 0 in the item means no picture.
constexpr FormatVersion kZeroBasedPictureIdsBefore{1, 0, 31};
constexpr FormatVersion kPictureSizeModeFrom{1, 0, 10};
constexpr FormatVersion kLongAnchorBefore{1, 0, 24};
constexpr FormatVersion kAutoSizeFrom{8, 1, 0};
constexpr int kAnchorItems = 8;
constexpr int kDroppedAnchorItems = 4;

bool hasDataSourcePart(uint32_t type) noexcept { return type == kObjectDrawing || type == kEmbeddedObjectDrawing; }

// Takes 64 bits so that signed and unsigned 32-bit types both arrive unchanged: -1 stays negative,
// 4294967295 stays large, and both are refused.
bool isKnownType(int64_t type) noexcept { return type >= 1 && type <= kLastDrawingType; }

void writeAnchor(core::ListOutStream& out, const CellArea& anchor)
{
    for (const CellCorner* corner : {&anchor.first, &anchor.second}) {
        out.putLong(corner->column);
        out.putLong(corner->row);
        out.putLong(corner->columnOffset);
        out.putLong(corner->rowOffset);
    }
}

CellArea readAnchor(core::ListInStream& in)
{
    CellArea anchor;
    for (CellCorner* corner : {&anchor.first, &anchor.second}) {
        corner->column = in.getLong();
        corner->row = in.getLong();
        corner->columnOffset = in.getLong();
        corner->rowOffset = in.getLong();
    }
    return anchor;
}

// The picture of a picture drawing in the earlier forms, added to the document's pool.
uint64_t readInlinePicture(IStreamContext& context, const FormatVersion& version)
{
    core::Y4Picture picture;
    // Version 0.0.8 alone has the picture in a separate embedded file, read up to a size limit;
    // the other versions that come here have it in the list.
    if (version == kEmbeddedPictureFileVersion) {
        core::ComPtr<core::IByteStream> file = context.nextEmbeddedFile();
        picture = core::Y4Picture::fromBytes(core::read_all(*file, DrawingItemStream::kMaxEmbeddedPictureBytes));
    } else {
        core::from_stream(context.listIn(), picture);
    }
    return context.document().addPictureFromStream(picture);
}

}  // namespace

void DrawingItemStream::writeListStream(IStreamContext& context, const DrawingItem& item)
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    ContentRecord::writeListStream(context, item.getContent());
    out.putInt(static_cast<int32_t>(item.getDrawingType()));
    // The anchor comes from getAnchor, so an extension's position is saved and not the item's
    // stored one.
    writeAnchor(out, item.getAnchor());
    out.putUInt(item.getId());
    switch (item.getDrawingType()) {
    case kPictureDrawing:
        out.putUInt64(context.pictureId(item.getPictureId()));
        out.putInt(static_cast<int32_t>(item.getPictureSizeMode()));
        break;
    case kGroupDrawing:
        out.putUInt64(item.getChildren().size());
        for (const core::ComPtr<DrawingItem>& member : item.getChildren()) writeListStream(context, *member);
        break;
    case kControlDrawing: out.putUInt(item.getViewKey()); break;
    case kObjectDrawing:
    case kEmbeddedObjectDrawing: item.dataSource_.writeListStream(context); break;
    default:
        break;
    }
    out.putBool(item.getAutoSize());
    out.putEndOfList();
}

void DrawingItemStream::readListStream(IStreamContext& context, DrawingItem& item) { readListStream(context, item, 0); }

void DrawingItemStream::readListStream(IStreamContext& context, DrawingItem& item, int depth)
{
    core::ListInStream& in = context.listIn();
    const FormatVersion version = context.document().getFormatVersion();
    const bool framed = version >= kListFramedFrom || version < kListFramedBefore;
    if (framed) in.getBeginOfList();

    // From here to the end mark the item itself is not changed: if a read throws, it keeps its
    // former state.
    ContentRecord content;
    ContentRecord::readListStream(context, content);
    const uint64_t typeAt = in.offset();
    const int32_t type = in.getInt();
    if (!isKnownType(type))
        core::throw_list_stream_error(u"drawing type " + core::string_ito(type) + u" is unknown", typeAt);
    const CellArea anchor = readAnchor(in);
    // These versions have four more numbers after the eight of the anchor, read only to reach the
    // id.
    if (version < kLongAnchorBefore)
        for (int i = 0; i < kDroppedAnchorItems; ++i) in.getLong();
    const uint32_t id = in.getUInt();

    // These start from the item's present values, so a field absent for this type or version
    // leaves them unchanged.
    uint64_t pictureId = item.getPictureId();
    uint32_t pictureSizeMode = item.getPictureSizeMode();
    uint32_t controlType = item.getViewKey();
    DrawingItem::Members members;
    core::ComPtr<IUnknown> dataSource;
    switch (type) {
    case kPictureDrawing:
        if (version < kPictureIdsFrom) {
            pictureId = readInlinePicture(context, version);
        } else {
            const uint64_t at = in.offset();
            pictureId = in.getUInt64();
            if (version < kZeroBasedPictureIdsBefore) {
                // The largest id would wrap to 0 when raised by one.
                if (pictureId == std::numeric_limits<uint64_t>::max()) core::throw_list_stream_error(u"picture id out of range", at);
                ++pictureId;
            }
        }
        if (version >= kPictureSizeModeFrom) pictureSizeMode = in.getUInt();
        break;
    case kGroupDrawing: {
        // The outermost drawing has depth 0, so 64 groups inside one another are accepted and a
        // group at depth 64 is refused, which bounds the recursion.
        if (depth >= DrawingItem::kMaxGroupDepth)
            core::throw_list_stream_error(
                u"drawing groups nested deeper than " + core::string_ito(DrawingItem::kMaxGroupDepth), in.offset());
        const int32_t count = in.getInt();
        // Every member takes items of the stream, so a hostile count ends at the stream's end.
        for (int32_t i = 0; i < count; ++i) {
            core::ComPtr<DrawingItem> member = DrawingItem::create();
            // Set before the member is read, because setAnchor asks the document's view when the
            // member is a control.
            member->setDocument(item.getDocument());
            readListStream(context, *member, depth + 1);
            members.push_back(std::move(member));
        }
        break;
    }
    case kControlDrawing:
        controlType = in.getUInt();
        break;
    case kObjectDrawing:
    case kEmbeddedObjectDrawing: dataSource = DrawingDataSource::readListStream(context, version); break;
    default:
        break;
    }
    bool autoSize = item.getAutoSize();
    if (version >= kAutoSizeFrom) autoSize = in.getBool();
    if (framed) {
        // From 8.0.0 on, what is left in the list is passed over, so a list with further fields
        // still reads; the older framed form must end right here.
        if (version >= kListFramedFrom) in.skipListContent();
        in.getEndOfList();
    }

    item.getContent() = std::move(content);
    // Type and control type go in before setAnchor, which chooses by them how the anchor is kept.
    item.type_ = static_cast<uint32_t>(type);
    item.controlType_ = controlType;
    item.setAnchor(anchor);
    item.setId(id);
    item.setPictureId(pictureId);
    item.setPictureSizeMode(pictureSizeMode);
    if (item.type_ == kGroupDrawing) item.members_ = std::move(members);
    // The members were replaced without addChild, so the change is counted here, once the new ones
    // are in place.
    item.noteIdentityChange();
    if (hasDataSourcePart(item.type_)) item.setDataSource(dataSource.get());
    item.setAutoSize(autoSize);
}

void DrawingItemStream::checkStreamIndexes(const DrawingItem& item, uint64_t formatCount, uint64_t pictureCount,
                                           uint64_t at)
{
    checkFormatIndex(item.getContent(), formatCount, at);
    // Ids count from 1, so id 3 is tested as index 2; without the test for 0 the subtraction would
    // wrap to the largest value.
    if (item.getDrawingType() == kPictureDrawing && item.getPictureId() != 0)
        checkStreamIndex(item.getPictureId() - 1, pictureCount, u"picture", at);
    for (const core::ComPtr<DrawingItem>& member : item.getChildren())
        checkStreamIndexes(*member, formatCount, pictureCount, at);
}

void DrawingItemStream::writeLegacy(core::IByteStream& out, LegacyFormatDocument& document, const DrawingItem& item)
{
    // A note leaves no bytes, so a count written ahead of the drawings must not include it.
    if (item.getDrawingType() == kCommentDrawing) return;
    writeLegacyCell(out, document, item.getContent(), true);
    writeLegacyU32(out, item.getDrawingType());
    const CellArea anchor = item.getAnchor();
    for (const CellCorner* corner : {&anchor.first, &anchor.second}) {
        writeLegacyI32(out, corner->column);
        writeLegacyI32(out, corner->row);
        writeLegacyI32(out, corner->columnOffset);
        writeLegacyI32(out, corner->rowOffset);
    }
    writeLegacyU32(out, item.getId());
    if (IDrawingExtension* extension = item.getExtension())
        extension->writeLegacy(out, item.getDocument(), item.getDrawingType(), item.getPictureId());
}

void DrawingItemStream::readLegacy(core::IByteStream& in, LegacyFormatDocument& document, DrawingItem& item,
                                   const core::Font& defaultFont)
{
    ContentRecord content;
    readLegacyCell(in, document, content, defaultFont, true);
    const uint32_t type = readLegacyU32(in, "drawing type");
    if (!isKnownType(type))
        throw core::FileException(core::FileException::kWrongFormat, u"DrawingItem", 0, {},
                                  u"drawing type " + core::string_ito(type) + u" is unknown");
    std::array<int32_t, kAnchorItems> fields{};
    // The cast brings negative numbers back: a written -1 is read as 4294967295 and becomes -1
    // again.
    for (int32_t& field : fields) field = static_cast<int32_t>(readLegacyU32(in, "drawing anchor"));
    const uint32_t id = readLegacyU32(in, "drawing id");

    item.getContent() = std::move(content);
    item.type_ = type;
    item.setAnchor(
        CellArea{{fields[0], fields[1], fields[2], fields[3]}, {fields[4], fields[5], fields[6], fields[7]}});
    item.setId(id);
    // Runs last, because it receives the type and picture id by reference and may replace the type
    // read above.
    if (item.extension_) item.extension_->readLegacy(in, item.document_, item.type_, item.pictureId_);
}

}  // namespace tabra
