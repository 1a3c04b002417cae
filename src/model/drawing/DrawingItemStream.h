#pragma once
// The persistent forms of a drawing item: its list-stream form, read in the form of the stream's
// version with the pool references it holds checked afterwards, and the legacy native form.
#include <cstdint>

#include "core/Font.h"
#include "core/Stream.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

class LegacyFormatDocument;
struct IStreamContext;

class DrawingItemStream {
public:
    // The largest picture an embedded file of the earliest streams may hold.
    static constexpr uint64_t kMaxEmbeddedPictureBytes = uint64_t{256} << 20;

    // Begin of list, the content record, the type (int), the anchor (eight longs), the id (u32),
    // the type's own part (a picture's stream id and size mode; a group's member count and
    // members; a control's type; an object's data-source class and state), auto-size, end.
    static void writeListStream(IStreamContext& context, const DrawingItem& item);
    // Reads the form of the stream's version. An unknown type, groups nested deeper than
    // DrawingItem::kMaxGroupDepth, a data-source class the component does not create from
    // streams, or any other fault raises core::ListStreamException and leaves the item as it was.
    static void readListStream(IStreamContext& context, DrawingItem& item);
    // Checks the pool references read from a stream, in the item and in every member, against the
    // rebuilt pools: the format index below formatCount, a picture id at most pictureCount.
    // Raises core::ListStreamException at byte offset at.
    static void checkStreamIndexes(const DrawingItem& item, uint64_t formatCount, uint64_t pictureCount, uint64_t at);
    // The legacy native form: nothing for a comment; otherwise the content in the legacy cell
    // form, the type (u32), the anchor (eight i32), the id (u32), then the extension's part.
    static void writeLegacy(core::IByteStream& out, LegacyFormatDocument& document, const DrawingItem& item);
    // Reads that form (the content's format pooled, its text set); an unknown type or a stream
    // that ends early raises core::FileException (wrong format).
    static void readLegacy(core::IByteStream& in, LegacyFormatDocument& document, DrawingItem& item,
                           const core::Font& defaultFont);

private:
    static void readListStream(IStreamContext& context, DrawingItem& item, int depth);
};

}  // namespace tabra
