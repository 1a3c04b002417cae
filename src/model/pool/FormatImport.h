#pragma once
// Format records and drawings moved from one document into another. A record's font, colour,
// line, picture, string, value-type and control-type properties index the pools of the document
// that holds it; moved into another document, each such property takes the index of the same
// value in that document's pools. Every copy between documents goes through here: copied and
// output areas, copied drawings, the translation of format indexes.
#include <cstdint>

#include "core/LocalWString.h"
#include "model/format/CellFormat.h"

namespace tabra {

class DrawingChange;
class DrawingItem;
class SheetPictures;
struct IAttachedView;
struct IDocumentText;
struct ITabraDocument;

class FormatImport {
public:
    // The target's pools take the values, its texts the rekeyed strings, its pictures the
    // pictures. rekey: multilingual strings (format, edit-format and mask strings) are stored anew
    // under the target's language. Fonts and colours pass the source's view first when the source
    // is the host's document and the target is not; then a picture reference of the source is
    // embedded as the picture it renders to in sourcePictures, the source's pictures (null for a
    // source of another class).
    FormatImport(ITabraDocument& target, IDocumentText& targetText, SheetPictures& targetPictures,
                 ITabraDocument& source, SheetPictures* sourcePictures, bool rekey);

    // out comes as a copy of record; each pool property that record has and mask selects (bit n
    // for property n) gets the target's index. A border line outside the source's line pool
    // becomes the default line; a picture the source does not have is dropped (with a trace
    // event). Other properties stay as copied.
    void importCellFormat(CellFormat& out, const CellFormat& record, uint64_t mask);
    // A drawing whose format and picture still index the source's pools, and its members at every
    // level, get the target's indexes. A drawing's borders other than its line keep their values
    // (they hold the border sides and the no-print flag); a missing picture becomes none.
    void importDrawing(DrawingItem& drawing, uint64_t mask);
    // out becomes the pair of a copy of the source's drawing and its format, both with the
    // target's indexes, the format as the target's pool holds it.
    DrawingChange& importDrawingFormat(DrawingChange& out, const DrawingItem& drawing, uint64_t mask);

private:
    static bool selected(const CellFormat& record, int property, uint64_t mask) noexcept;
    // The properties that index fonts, colours, value types, strings and control types.
    void importFont(CellFormat& out, const CellFormat& record);
    void importColor(CellFormat& out, const CellFormat& record, int property);
    void importValueType(CellFormat& out, const CellFormat& record);
    void importFormatString(CellFormat& out, const CellFormat& record, int property);
    void importControlType(CellFormat& out, const CellFormat& record);
    void importMaskString(CellFormat& out, const CellFormat& record);
    void importLine(CellFormat& out, const CellFormat& record, int property);
    core::LocalWString rekeyed(const core::LocalWString& text);

    ITabraDocument& target_;
    IDocumentText& targetText_;
    SheetPictures& targetPictures_;
    ITabraDocument& source_;
    SheetPictures* sourcePictures_;
    bool rekey_;
    // The source's view when fonts and colours are substituted, else null.
    IAttachedView* substitutingView_;
};

}  // namespace tabra
