#pragma once
// The drawings of one sheet as the XLS sheet writes them: the document's own drawings, then those
// the grid made, each partly outlined rectangle or text box followed by the lines of its drawn
// sides. Every drawing becomes an OfficeArt shape (id 1024 + its object number) inside the
// sheet's MSODRAWING records and an OBJ record; text boxes and comments add a TXO, and every
// comment a NOTE that ties its cell to its object.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "export/excel/drawings/XlsShapeProperties.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

class BiffScope;
class XlsDrawingGroup;

class XlsSheetDrawings {
public:
    // Collects the sheet's drawings (the sheet's grid must be built).
    explicit XlsSheetDrawings(const XlsShapeSheet& sheet);

    const std::vector<core::ComPtr<DrawingItem>>& drawings() const noexcept { return drawings_; }
    // Adds the sheet's pictures to the workbook's drawing group, which fills the picture maps the
    // shapes then read; call once per sheet, in sheet order, before the globals are written.
    void addToDrawingGroup(XlsDrawingGroup& group, XlsSheetPictureMaps& maps);
    // Asks for the font index of every text box and comment, so that the fonts their texts name
    // are in the font pool before the globals write it.
    void registerTextFonts() const;
    // The MSODRAWING, OBJ and TXO records of the shapes, then the NOTE records of the comments;
    // nothing for a sheet without drawings.
    void write(BiffScope& sheet);

private:
    XlsShapeSheet sheet_;
    std::vector<core::ComPtr<DrawingItem>> drawings_;
    uint32_t drawingId_ = 0;
};

}  // namespace tabra
