#pragma once
// The drawing records of one worksheet: the OfficeArt drawing (MSODRAWING and the CONTINUE
// records after it), the OBJ records that say what each shape is, the TXO records that hold the
// shapes' texts, and the NOTE records, whose shapes' texts become the notes of their cells. At
// the end of the sheet the shapes become document drawings.
#include <cstdint>
#include <map>

#include "import/xls/SheetPlacement.h"
#include "import/xls/drawing/SheetDrawingConversion.h"
#include "import/xls/drawing/ShapeTree.h"

namespace tabra {
struct IDocumentText;
struct ITabraDocument;
}

namespace tabra::xls {

class BiffReader;
class XfFormats;

class SheetDrawings {
public:
    // The sheet cell a NOTE record names.
    struct NoteCell {
        uint32_t row = 0;
        uint32_t column = 0;
    };

    void readDrawing(BiffReader& reader);
    void readObject(BiffReader& reader);
    // The text and the CONTINUE records of text and formatting runs after it, for the shape read
    // last; a font index past the workbook's fonts gives the text no font.
    void readText(BiffReader& reader, const XfFormats& formats);
    // The note of the cell at its place in the document: the text of the shape the note's object
    // names, which then makes no drawing. The cell is made when it is not there; a cell that has
    // no place in the document gets no note.
    NoteCell readNote(BiffReader& reader, ITabraDocument& document, IDocumentText* texts, const SheetPlacement& placement);

    const ShapeTreeReader& tree() const noexcept { return tree_; }
    const std::map<uint16_t, uint16_t>& objectTypes() const noexcept { return objectTypes_; }

private:
    ShapeTreeReader tree_;
    std::map<uint16_t, uint16_t> objectTypes_;  // OBJ id -> object type
};

}  // namespace tabra::xls
