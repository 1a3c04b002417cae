// The list-stream and legacy forms of a drawing item (declared with DrawingItem).
#include <array>
#include <limits>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/Process.h"
#include "core/String.h"
#include "model/content/ContentRecordStreamChecks.h"
#include "model/content/LegacyCellFormat.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatStream.h"
#include "model/interface/IListStreamPersist.h"
#include "model/stream/LegacyStrings.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// Gates of the older forms, by the stream's version.
constexpr FormatVersion kListFramedFrom{8, 0, 0};
constexpr FormatVersion kListFramedBefore{1, 0, 20};
constexpr FormatVersion kEmbeddedPictureFileVersion{0, 0, 8};
constexpr FormatVersion kPictureIdsFrom{1, 0, 25};
constexpr FormatVersion kZeroBasedPictureIdsBefore{1, 0, 31};
constexpr FormatVersion kPictureSizeModeFrom{1, 0, 10};
constexpr FormatVersion kLongAnchorBefore{1, 0, 24};
constexpr FormatVersion kAutoSizeFrom{8, 1, 0};
constexpr FormatVersion kDataSourceFileVersion{8, 1, 7};
constexpr int kAnchorItems = 8;
constexpr int kDroppedAnchorItems = 4;

bool hasDataSourcePart(uint32_t type) noexcept { return type == kObjectDrawing || type == kEmbeddedObjectDrawing; }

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
    if (version == kEmbeddedPictureFileVersion) {
        core::ComPtr<core::IByteStream> file = context.nextEmbeddedFile();
        picture = core::Y4Picture::fromBytes(core::read_all(*file, DrawingItem::kMaxEmbeddedPictureBytes));
    } else {
        core::from_stream(context.listIn(), picture);
    }
    return context.document().addPictureFromStream(picture);
}

// The data source: a class the component creates from streams, reading its own state.
core::ComPtr<IUnknown> readDataSource(IStreamContext& context, const FormatVersion& version)
{
    core::ListInStream& in = context.listIn();
    const uint64_t at = in.offset();
    const GUID classId = in.getGUID();
    if (classId == core::kUUIDNull) return nullptr;
    if (!isAllowedControlStateClass(classId))
        core::throw_list_stream_error(u"drawing data source of class " + core::to_string(classId) + u" may not be created from a stream", at);
    in.getBeginOfList();
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<IListStreamPersist> source;
    if (process) source = process->createObject<IListStreamPersist>(classId);
    if (source) {
        source->loadFromListStream(in);
        if (version == kDataSourceFileVersion && in.getBool()) context.nextEmbeddedFile();
    }
    in.skipListContent();
    in.getEndOfList();
    return core::query<IUnknown>(source);
}

}  // namespace

void DrawingItem::writeListStream(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    ContentRecord::writeListStream(context, content_);
    out.putInt(static_cast<int32_t>(type_));
    writeAnchor(out, getAnchor());
    out.putUInt(id_);
    switch (type_) {
    case kPictureDrawing:
        out.putUInt64(context.pictureId(pictureId_));
        out.putInt(static_cast<int32_t>(pictureSizeMode_));
        break;
    case kGroupDrawing:
        out.putUInt64(members_.size());
        for (const core::ComPtr<DrawingItem>& member : members_) member->writeListStream(context);
        break;
    case kControlDrawing:
        out.putUInt(controlType_);
        break;
    case kObjectDrawing:
    case kEmbeddedObjectDrawing: {
        core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(dataSource_.get());
        out.putGUID(persist ? persist->getPersistClassId() : core::kUUIDNull);
        if (persist) {
            out.putBeginOfList();
            persist->persistSave(out, context.isForView());
            out.putEndOfList();
        }
        break;
    }
    default:
        break;
    }
    out.putBool(autoSize_);
    out.putEndOfList();
}

void DrawingItem::readListStream(IStreamContext& context) { readListStream(context, 0); }

void DrawingItem::readListStream(IStreamContext& context, int depth)
{
    core::ListInStream& in = context.listIn();
    const FormatVersion version = context.document().getFormatVersion();
    const bool framed = version >= kListFramedFrom || version < kListFramedBefore;
    if (framed) in.getBeginOfList();

    ContentRecord content;
    ContentRecord::readListStream(context, content);
    const uint64_t typeAt = in.offset();
    const int32_t type = in.getInt();
    if (!isKnownType(type))
        core::throw_list_stream_error(u"drawing type " + core::string_ito(type) + u" is unknown", typeAt);
    const CellArea anchor = readAnchor(in);
    if (version < kLongAnchorBefore)
        for (int i = 0; i < kDroppedAnchorItems; ++i) in.getLong();
    const uint32_t id = in.getUInt();

    uint64_t pictureId = pictureId_;
    uint32_t pictureSizeMode = pictureSizeMode_;
    uint32_t controlType = controlType_;
    Members members;
    core::ComPtr<IUnknown> dataSource;
    switch (type) {
    case kPictureDrawing:
        if (version < kPictureIdsFrom) {
            pictureId = readInlinePicture(context, version);
        } else {
            const uint64_t at = in.offset();
            pictureId = in.getUInt64();
            if (version < kZeroBasedPictureIdsBefore) {
                if (pictureId == std::numeric_limits<uint64_t>::max()) core::throw_list_stream_error(u"picture id out of range", at);
                ++pictureId;
            }
        }
        if (version >= kPictureSizeModeFrom) pictureSizeMode = in.getUInt();
        break;
    case kGroupDrawing: {
        if (depth >= kMaxGroupDepth)
            core::throw_list_stream_error(u"drawing groups nested deeper than " + core::string_ito(kMaxGroupDepth), in.offset());
        const int32_t count = in.getInt();
        // Every member takes items of the stream, so a hostile count ends at the stream's end.
        for (int32_t i = 0; i < count; ++i) {
            core::ComPtr<DrawingItem> member = create();
            member->setDocument(document_);
            member->readListStream(context, depth + 1);
            members.push_back(std::move(member));
        }
        break;
    }
    case kControlDrawing:
        controlType = in.getUInt();
        break;
    case kObjectDrawing:
    case kEmbeddedObjectDrawing:
        dataSource = readDataSource(context, version);
        break;
    default:
        break;
    }
    bool autoSize = autoSize_;
    if (version >= kAutoSizeFrom) autoSize = in.getBool();
    if (framed) {
        if (version >= kListFramedFrom) in.skipListContent();
        in.getEndOfList();
    }

    content_ = std::move(content);
    type_ = static_cast<uint32_t>(type);
    controlType_ = controlType;
    setAnchor(anchor);
    setId(id);
    pictureId_ = pictureId;
    pictureSizeMode_ = pictureSizeMode;
    if (type_ == kGroupDrawing) members_ = std::move(members);
    noteIdentityChange();
    if (hasDataSourcePart(type_)) setDataSource(dataSource.get());
    autoSize_ = autoSize;
}

void DrawingItem::checkStreamIndexes(uint64_t formatCount, uint64_t pictureCount, uint64_t at) const
{
    checkFormatIndex(content_, formatCount, at);
    if (type_ == kPictureDrawing && pictureId_ != 0) checkStreamIndex(pictureId_ - 1, pictureCount, u"picture", at);
    for (const core::ComPtr<DrawingItem>& member : members_) member->checkStreamIndexes(formatCount, pictureCount, at);
}

void DrawingItem::writeLegacy(core::IByteStream& out, LegacyFormatDocument& document) const
{
    if (type_ == kCommentDrawing) return;
    writeLegacyCell(out, document, content_, true);
    writeLegacyU32(out, type_);
    const CellArea anchor = getAnchor();
    for (const CellCorner* corner : {&anchor.first, &anchor.second}) {
        writeLegacyI32(out, corner->column);
        writeLegacyI32(out, corner->row);
        writeLegacyI32(out, corner->columnOffset);
        writeLegacyI32(out, corner->rowOffset);
    }
    writeLegacyU32(out, id_);
    if (extension_) extension_->writeLegacy(out, document_, type_, pictureId_);
}

void DrawingItem::readLegacy(core::IByteStream& in, LegacyFormatDocument& document, const core::Font& defaultFont)
{
    ContentRecord content;
    readLegacyCell(in, document, content, defaultFont, true);
    const uint32_t type = readLegacyU32(in, "drawing type");
    if (!isKnownType(type))
        throw core::FileException(core::FileException::kWrongFormat, u"DrawingItem", 0, {},
                                  u"drawing type " + core::string_ito(type) + u" is unknown");
    std::array<int32_t, kAnchorItems> fields{};
    for (int32_t& field : fields) field = static_cast<int32_t>(readLegacyU32(in, "drawing anchor"));
    const uint32_t id = readLegacyU32(in, "drawing id");

    content_ = std::move(content);
    type_ = type;
    setAnchor(CellArea{{fields[0], fields[1], fields[2], fields[3]}, {fields[4], fields[5], fields[6], fields[7]}});
    setId(id);
    if (extension_) extension_->readLegacy(in, document_, type_, pictureId_);
}

}  // namespace tabra
