// The list-stream form of a content record.
//
// From 1.0.20 on: the presence bits (unsigned 32-bit), the format index as a stream id (unsigned
// 64-bit), then by bit: the control data (a bool and, when true, an embedded file of the
// storage), the typed value, the value, the detail parameter, the picture parameter, the text as
// a multilingual string, the note with a bool for its note object (whose own form follows), and
// for a text a bool and the formatted text when it carries formatting. From 8.0.0 on the record
// is a list of its own, and readers skip what later writers append. Before 1.0.20 the early form:
// a cell format in its early form whose stored mask also tells the content that follows.
#include "model/content/ContentRecordStreamChecks.h"

#include <algorithm>
#include <array>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/content/NoteObject.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatStream.h"
#include "model/interface/RecordDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/stream/RecordStreamContext.h"

namespace tabra {
namespace {

constexpr FormatVersion kLegacyBlobUntil{1, 0, 16};
constexpr FormatVersion kContentFormFrom{1, 0, 20};
constexpr FormatVersion kEmbeddedControlFrom{1, 0, 26};
constexpr FormatVersion kOwnListFrom{8, 0, 0};
constexpr FormatVersion kFormattedFlagFrom{8, 1, 10};

// Bits of the early form's stored mask that describe the content.
constexpr uint64_t kEarlyText = uint64_t{1} << 63;
constexpr uint64_t kEarlyDroppedString = uint64_t{1} << 62;
constexpr uint64_t kEarlyNote = uint64_t{1} << 61;
constexpr uint64_t kEarlyLegacyBlob = uint64_t{1} << 32;
constexpr uint64_t kEarlyValue = uint64_t{1} << 31;
constexpr uint64_t kEarlyControl = uint64_t{1} << 30;
constexpr uint64_t kEarlyTypedValue = uint64_t{1} << 29;

// The chunk in which the dropped blob of the earliest streams is read.
constexpr size_t kLegacyBlobChunk = 1024;

// The component's own embeddable classes that load themselves from a list stream.
constexpr std::array kControlStateClasses = {kTabraDocumentClassId};

// A value cell shows the text of its value, so its text is not stored; a parameter cell (fill
// type 1) keeps its text.
bool textDerivedFromValue(const CellFormat* format)
{
    uint32_t containsValue = 0;
    uint32_t fillType = 0;
    if (!format || !format->getProperty(kPropContainsValue, containsValue) || containsValue == 0) return false;
    return !(format->getProperty(kPropFillType, fillType) && fillType == 1);
}

core::LocalWString readLocalText(RecordStreamContext& ctx)
{
    core::LocalWString text;
    text.deserialize(ctx.listIn());
    ctx.rekeyString(text);
    return text;
}

core::ComPtr<core::IByteStream> nextEmbeddedFile(RecordStreamContext& ctx)
{
    core::ComPtr<core::IByteStream> file = ctx.nextEmbeddedFile();
    if (!file) core::throw_list_stream_error(u"embedded file of control data expected", ctx.listIn().offset());
    return file;
}

// The whole next embedded file as a new memory file, at most kMaxControlDataBytes.
core::ComPtr<core::IByteStream> copyEmbeddedFile(RecordStreamContext& ctx)
{
    const uint64_t at = ctx.listIn().offset();
    core::ComPtr<core::IByteStream> file = nextEmbeddedFile(ctx);
    core::ComPtr<core::IByteStream> copy = core::create_memory_stream();
    if (core::copy_file(*copy, *file, kMaxControlDataBytes + 1) > kMaxControlDataBytes) {
        core::throw_list_stream_error(core::string_printf("control data limit of %u bytes exceeded", kMaxControlDataBytes), at);
    }
    copy->seek(0, core::SeekOrigin::Begin);
    return copy;
}

// The old control form: the embedded file holds a list stream with the class of the control's
// state object and that object's own list-stream form. The object is made only for an allowed
// class; the view then writes it into new control data (which stays empty without a view).
core::ComPtr<core::IByteStream> readOldControl(RecordStreamContext& ctx)
{
    core::ComPtr<core::IByteStream> file = copyEmbeddedFile(ctx);
    core::ListInStream state(core::read_all(*file, kMaxControlDataBytes));
    const uint64_t at = state.offset();
    const GUID classId = state.getGUID();
    if (!isAllowedControlStateClass(classId)) {
        core::throw_list_stream_error(
            core::string_printf("control state of class %s may not be created from a stream", core::to_string(classId)), at);
    }
    core::ComPtr<IUnknown> object = ctx.createStreamObject(classId, state);
    core::ComPtr<core::IByteStream> control = core::create_memory_stream();
    if (object) ctx.document().saveObjectForView(*object, *control);
    control->seek(0, core::SeekOrigin::Begin);
    return control;
}

// The earliest streams keep a blob in an embedded file: an i32 length and that many bytes.
void dropLegacyBlob(RecordStreamContext& ctx)
{
    const uint64_t at = ctx.listIn().offset();
    core::ComPtr<core::IByteStream> file = nextEmbeddedFile(ctx);
    std::array<uint8_t, kLegacyBlobChunk> chunk{};
    if (file->read(chunk.data(), 4) != 4) core::throw_list_stream_error(u"embedded blob without its length", at);
    const int32_t length = static_cast<int32_t>(uint32_t(chunk[0]) | uint32_t(chunk[1]) << 8 | uint32_t(chunk[2]) << 16 |
                                                uint32_t(chunk[3]) << 24);
    if (length < 0) core::throw_list_stream_error(core::string_printf("embedded blob of negative length %d", length), at);
    for (uint64_t left = static_cast<uint64_t>(length); left > 0;) {
        const size_t got = file->read(chunk.data(), static_cast<size_t>(std::min<uint64_t>(left, chunk.size())));
        if (got == 0) core::throw_list_stream_error(u"embedded blob truncated", at);
        left -= got;
    }
}

}  // namespace

bool isAllowedControlStateClass(const GUID& classId) noexcept
{
    return std::find(kControlStateClasses.begin(), kControlStateClasses.end(), classId) != kControlStateClasses.end();
}

void checkFormatIndex(const ContentRecord& r, uint64_t formatCount, uint64_t at)
{
    checkStreamIndex(r.getFormatIndex(), formatCount, u"format", at);
}

void ContentRecord::writeListStream(RecordStreamContext& ctx, const ContentRecord& r)
{
    core::ListOutStream& out = ctx.listOut();
    out.putBeginOfList();
    uint32_t bits = r.getPropertyBits();
    const uint64_t formatIndex = r.getFormatIndex();
    if (formatIndex != 0 && textDerivedFromValue(ctx.document().getFormat(formatIndex))) bits &= ~bit(kText);
    out.putUInt(bits);
    out.putUInt64(ctx.objectId(formatIndex));
    if (bits & bit(kControl)) {
        core::ComPtr<core::IFile> control = r.getControl();
        out.putBool(static_cast<bool>(control));
        if (control) {
            core::ComPtr<core::IByteStream> file = ctx.createEmbeddedFile();
            control->seek(0, core::SeekOrigin::Begin);
            core::copy_file(*file, *control);
        }
    }
    if (bits & bit(kTypedValue)) r.getTypedValue().serialize(out);
    if (bits & bit(kValue)) core::GenericValue(r.getValue()).serialize(out);
    if (bits & bit(kDetailParameter)) out.putString(r.getDetailParameter());
    if (bits & bit(kPictureParameter)) out.putString(r.getPictureParameter());
    if (bits & bit(kText)) r.getLocalString().serialize(out);
    if (bits & bit(kNote)) {
        r.getNote().serialize(out);
        INoteObject* note = getObject(r);
        out.putBool(note != nullptr);
        if (note) ctx.writeNoteObject(*note);
    }
    if (bits & bit(kText)) {
        const core::FormattedString text = r.getFormattedText();
        const bool formatted = !r.isInlineForm() && text.getFormatted();
        out.putBool(formatted);
        if (formatted) text.serialize(out);
    }
    out.putEndOfList();
}

void ContentRecord::readListStream(RecordStreamContext& ctx, ContentRecord& r)
{
    const FormatVersion version = ctx.document().getFormatVersion();
    core::ListInStream& in = ctx.listIn();
    if (version < kContentFormFrom) {
        in.getBeginOfList();
        CellFormat format;
        uint64_t stored = 0;
        CellFormat::readEarlyListStream(ctx, stored, format);
        r.setFormatIndex(static_cast<uint32_t>(ctx.document().addFormat(format)));
        if (stored & kEarlyText) r.setText(readLocalText(ctx));
        if (stored & kEarlyDroppedString) readLocalText(ctx);
        if (stored & kEarlyNote) r.setNote(readLocalText(ctx));
        if ((stored & kEarlyLegacyBlob) && version < kLegacyBlobUntil) dropLegacyBlob(ctx);
        if (stored & kEarlyValue) {
            core::GenericValue value;
            value.deserialize(in);
            r.setValue(value);
        }
        if (stored & kEarlyTypedValue) {
            core::TypedValue value;
            value.deserialize(in);
            r.setTypedValue(&value);
        }
        if ((stored & kEarlyControl) && in.getBool()) r.setControl(copyEmbeddedFile(ctx).get());
        in.getEndOfList();
        if (stored & kEarlyNote) ctx.readNoteObject(*ensureObject(ctx.document(), r));
        return;
    }

    const bool ownList = version >= kOwnListFrom;
    if (ownList) in.getBeginOfList();
    const uint32_t bits = in.getUInt() & kAllProperties;
    r.setFormatIndex(in.getUInt64());
    if (bits & bit(kControl)) {
        if (!in.getBool()) {
            // A control bit without data stays set, so that writing the record again keeps it.
            r.expand();
            r.setBits(bit(kControl));
        } else if (version >= kEmbeddedControlFrom) {
            r.setControl(copyEmbeddedFile(ctx).get());
        } else {
            r.setControl(readOldControl(ctx).get());
        }
    }
    if (bits & bit(kTypedValue)) {
        core::TypedValue value;
        value.deserialize(in);
        r.setTypedValue(&value);
    }
    if (bits & bit(kValue)) {
        core::GenericValue value;
        value.deserialize(in);
        r.setValue(value);
    }
    if (bits & bit(kDetailParameter)) r.setDetailParameter(in.getString());
    if (bits & bit(kPictureParameter)) setPictureParameter(r, in.getString());
    if (bits & bit(kText)) r.setText(readLocalText(ctx));
    if (bits & bit(kNote)) {
        r.setNote(readLocalText(ctx));
        if (in.getBool()) {
            core::ComPtr<INoteObject> note = createNoteObject();
            ctx.readNoteObject(*note);
            r.setNoteObject(std::move(note));
        }
    }
    if (!ownList) return;
    // Only a record with a list of its own can tell whether a formatted text follows.
    if ((bits & bit(kText)) && in.getComma() && (version < kFormattedFlagFrom || in.getBool())) {
        core::FormattedString text;
        text.deserialize(in);
        ctx.rekeyFormattedString(text);
        r.setFormattedText(text);
    }
    in.skipListContent();
    in.getEndOfList();
}

}  // namespace tabra
