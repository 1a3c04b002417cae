/*
 * Moves the formats and pool values that undo steps refer to from the writing document's pools to
 * the reading document's. The writer turns the ids handed out by the stream context back into
 * document indexes and stores the entries in id order, so an entry's position tells its id. The
 * reader collects the dictionaries in local vectors, adds them to the document and notes in an
 * UndoHistoryRemap which index each id got. Both sides go through the dictionaries in the same
 * fixed order, and a change of order on one side alone would make the other misread the stream.
 */
#include "model/undo/UndoHistoryPools.h"

#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/Narrow.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamDictionaries.h"

namespace tabra {

namespace {

// The value kinds of the stream context whose dictionaries follow the formats, in order.
constexpr int32_t kFontKind = kPropFont;
constexpr int32_t kFormatStringKind = kPropFormat;
constexpr int32_t kValueTypeKind = kPropValueType;
constexpr int32_t kControlTypeKind = kPropControlType;
constexpr int32_t kColorKind = kPropBorderColor;
constexpr int32_t kMaskStringKind = kPropMask;

core::LocalWString readLocalString(core::ListInStream& in)
{
    core::LocalWString text;
    text.deserialize(in);
    return text;
}

}  // namespace

// Picture ids start at 1, so the first key belongs to id 1. With document pictures 12 and 5 under
// ids 1 and 2, the stream gets the count 2, then picture 12, then picture 5.
void writePictureDictionary(StreamContext& context, ITabraDocument& document)
{
    core::ListOutStream& out = context.listOut();
    const std::vector<int64_t> pictureKeys = keysInIdOrder(context.idTable(), 1);
    out.putUInt64(pictureKeys.size());
    for (int64_t index : pictureKeys) {
        const core::ComPtr<PictureHolder> holder = document.getPicture(static_cast<uint64_t>(index));
        // An index without a holder still writes a default picture. Leaving it out would
        // contradict the count already written and move the pictures behind it to wrong ids.
        core::to_stream(out, holder ? *holder->picture() : core::Y4Picture());
    }
}

std::vector<core::Y4Picture> readPictureDictionary(core::ListInStream& in)
{
    return readDictionary(in, [](core::ListInStream& i) {
        core::Y4Picture picture;
        core::from_stream(i, picture);
        return picture;
    });
}

void writePartPools(StreamContext& context, ITabraDocument& document)
{
    core::ListOutStream& out = context.listOut();
    // Writing the formats hands out the ids of their pool values and pictures, so the formats
    // come first.
    const StreamContext::IdMap& formatIds = context.objectIdTable();
    // Entry 0 stands for id 0 and is not written: with four keys the count is 3, and the formats
    // of ids 1 to 3 follow. The reader needs no entry for id 0 because the remap's format table
    // already starts with a 0.
    const std::vector<int64_t> formatKeys = keysInIdOrder(formatIds, 0);
    out.putInt(core::narrow<int32_t>(formatKeys.size() - 1));
    for (size_t id = 1; id < formatKeys.size(); ++id)
        CellFormat::writeListStream(context, *document.getFormat(static_cast<uint64_t>(formatKeys[id])));

    writeDictionary(context, kFontKind,
                    [&](core::ListOutStream& o, int64_t i) { core::to_stream(o, document.getFont(static_cast<uint64_t>(i))); });
    writeDictionary(context, kFormatStringKind, [&](core::ListOutStream& o, int64_t i) {
        core::LocalWString text;
        document.getFormatString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    writeDictionary(context, kValueTypeKind, [&](core::ListOutStream& o, int64_t i) {
        document.getTypePattern(core::narrow<int32_t>(i)).serialize(o);
    });
    writeDictionary(context, kControlTypeKind, [&](core::ListOutStream& o, int64_t i) {
        o.putGUID(document.getControlTypeId(core::narrow<int32_t>(i)));
    });
    writeDictionary(context, kColorKind, [&](core::ListOutStream& o, int64_t i) {
        core::to_stream(o, document.getColor(core::narrow<int32_t>(i)));
    });
    writeDictionary(context, kMaskStringKind, [&](core::ListOutStream& o, int64_t i) {
        core::LocalWString text;
        document.getMaskString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    writePictureDictionary(context, document);
}

UndoHistoryRemap readPartPools(IStreamContext& context, ITabraDocument& document)
{
    // Everything is read before anything is pooled, so that a malformed stream changes nothing.
    core::ListInStream& in = context.listIn();
    // Taken before the first read moves the position, so that it marks the start of the
    // dictionaries.
    const uint64_t offset = in.offset();
    std::vector<CellFormat> formats;
    for (int32_t n = in.getInt(); n > 0; --n) {
        CellFormat format;
        // The format still holds stream ids in its pool properties. The tables that translate them
        // are filled only after the last dictionary is read, so it waits in the vector until then.
        CellFormat::readListStream(context, format);
        formats.push_back(format);
    }
    const std::vector<core::Font> fonts = readDictionary(in, [](core::ListInStream& i) {
        core::Font font;
        core::from_stream(i, font);
        return font;
    });
    const std::vector<core::LocalWString> formatStrings = readDictionary(in, readLocalString);
    const std::vector<core::TypeDomainPattern> valueTypes = readDictionary(in, [](core::ListInStream& i) {
        core::TypeDomainPattern pattern;
        pattern.deserialize(i);
        return pattern;
    });
    const std::vector<GUID> controlTypes = readDictionary(in, [](core::ListInStream& i) { return i.getGUID(); });
    const std::vector<core::Color> colors = readDictionary(in, [](core::ListInStream& i) {
        core::Color color;
        core::from_stream(i, color);
        return color;
    });
    const std::vector<core::LocalWString> maskStrings = readDictionary(in, readLocalString);
    const std::vector<core::Y4Picture> pictures = readPictureDictionary(in);

    UndoHistoryRemap remap;
    remap.offset = offset;
    // Each entry adds one index, even when the document answers the same index twice. If three
    // fonts land at 4, 9 and 4, the table is {4, 9, 4} and stream id 2 means index 4; dropping the
    // repeat would shift later ids.
    for (const core::Font& font : fonts) remap.fonts.push_back(document.addFont(font));
    for (const core::LocalWString& text : formatStrings) remap.formatStrings.push_back(document.addFormatString(text));
    for (const core::TypeDomainPattern& pattern : valueTypes) remap.valueTypes.push_back(document.addTypePattern(pattern));
    for (const GUID& id : controlTypes) remap.controlTypes.push_back(document.addControlTypeId(id));
    for (const core::Color& color : colors) remap.colors.push_back(document.addColor(color));
    for (const core::LocalWString& text : maskStrings) remap.maskStrings.push_back(document.addMaskString(text));
    // Pictures are added through the context's document. The first lands in entry 0 although its
    // id is 1, which is why remapFormat looks up id - 1.
    for (const core::Y4Picture& picture : pictures) remap.pictures.push_back(context.document().addPictureFromStream(picture));
    // Formats are pooled last because remapFormat needs the tables filled above. If the font of
    // stream id 2 landed at index 7, a format's stored 2 becomes 7 before addFormat sees it.
    for (CellFormat& format : formats) {
        remap.remapFormat(format);
        remap.formats.push_back(static_cast<uint64_t>(document.addFormat(format)));
    }
    return remap;
}

}  // namespace tabra
