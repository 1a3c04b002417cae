#pragma once
// The drawings of one sheet as the XLS sheet writes them: the document's own drawings, then those
// the grid made, each partly outlined rectangle or text box followed by the lines of its drawn
// sides. Every drawing becomes an OfficeArt shape (id 1024 + its object number) inside the
// sheet's MSODRAWING records and an OBJ record; text boxes and comments add a TXO, and every
// comment a NOTE that ties its cell to its object.
//
// A group becomes a group of shapes: its own shape carries the group's anchor on the sheet and a
// coordinate space of the units its members are placed in, and each member (a nested group in
// turn) is a shape with a child anchor in that space. The comments of a group stay beside their
// cells as shapes of the sheet.
#include <cstdint>
#include <map>
#include <set>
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
    XlsSheetDrawings(const XlsSheetDrawings&) = delete;
    XlsSheetDrawings& operator=(const XlsSheetDrawings&) = delete;

    // Every drawing that becomes a shape, in the order of the shapes: a group before its members.
    const std::vector<core::ComPtr<DrawingItem>>& drawings() const noexcept { return drawings_; }
    // Adds the sheet's pictures to the workbook's drawing group, which fills the picture maps the
    // shapes then read; call once per sheet, in sheet order, before the globals are written. A
    // sheet the group has no drawing id left for is left without drawings.
    void addToDrawingGroup(XlsDrawingGroup& group, XlsSheetPictureMaps& maps);
    // Asks for the font index of every text box and comment, so that the fonts their texts name
    // are in the font pool before the globals write it.
    void registerTextFonts() const;
    // The MSODRAWING, OBJ and TXO records of the shapes, then the NOTE records of the comments;
    // nothing for a sheet without drawings.
    void write(BiffScope& sheet);

    // A shape of the sheet's drawing; a group's with the shapes of its members.
    struct Shape {
        core::ComPtr<DrawingItem> drawing;
        std::vector<Shape> members;
    };

private:
    // Adds the drawing's shape, and those of the lines of its drawn sides, to shapes. group: the
    // device rectangle of the group the drawing belongs to, null on the sheet.
    void addShape(const core::ComPtr<DrawingItem>& drawing, std::vector<Shape>& shapes, const core::Rect* group, int depth);
    void addGroup(const core::ComPtr<DrawingItem>& drawing, std::vector<Shape>& shapes, const core::Rect* group, int depth);

    XlsShapeSheet sheet_;
    std::vector<core::ComPtr<DrawingItem>> drawings_;
    std::vector<Shape> shapes_;
    // Comments found in groups, which go on the sheet after the other shapes.
    std::vector<core::ComPtr<DrawingItem>> groupComments_;
    std::map<const DrawingItem*, CellAnchorPair> memberAnchors_;
    // The groups and members given a shape so far.
    std::set<const DrawingItem*> placed_;
    uint32_t drawingId_ = 0;
};

}  // namespace tabra
