#pragma once
// The drawings of a document with their operations: attaching, inserting, placing, finding,
// naming and removing drawings, the sheet grown to hold them, and their rectangles in view units
// (a drawing placed at a view rectangle, fitted to its text, measured in a layouter). The list,
// its index and id cache alone are a SheetDrawings; the readers and writers of whole documents
// fill and read it directly (items()). The document is reached through its DrawingHost.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingHost.h"
#include "model/drawing/SheetDrawings.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

struct IMeasureContext;
struct ITabraLayouter;

class PlacedDrawings {
public:
    // The area that holds the drawings (pictures left out); empty for none.
    static CellArea boundingArea(const DrawingList& drawings);
    // The columns the drawing asks of the sheet at the area: up to the last one it covers, 0 for
    // a comment. A drawing may be placed where one edit may make that many columns.
    static int64_t columnsAsked(const DrawingItem& drawing, const CellArea& area) noexcept;

    explicit PlacedDrawings(DrawingHost& host) : host_(host) {}
    PlacedDrawings(const PlacedDrawings&) = delete;
    PlacedDrawings& operator=(const PlacedDrawings&) = delete;

    SheetDrawings& items() noexcept { return items_; }
    DrawingList& list() noexcept { return items_.list(); }

    // Appends a drawing as read, without change marking or a new id.
    void attach(DrawingItem* drawing);
    // Inserts a drawing before another (at the end for none) with a new id, its members with new
    // ids too when renumberMembers, and grows the sheet to hold it.
    void insert(DrawingItem* drawing, DrawingItem* before, bool renumberMembers);
    // Every member of a group, groups excepted, owned by the document.
    void ownGroupMembers(DrawingItem& group);
    void setArea(DrawingItem* drawing, const CellArea& area);
    void remove(DrawingItem* drawing, bool removeName);
    // Removes each drawing of the list (which may be the document's own) with its name.
    void removeEach(const DrawingList& drawings);
    void removeAll();
    // Removes the drawings with their names, each recorded for undo first; controls stay. The
    // extensions told: of every drawing, or of the controls while an undo step records.
    enum class ExtensionNotice { EveryDrawing, ControlsWhileRecording };
    void removeKeepingControls(const DrawingList& drawings, ExtensionNotice notice);
    void replaceAll(const DrawingList& drawings);
    void collectInArea(const AreaRef& area, DrawingList& out);
    // Hidden when every row it covers, or every column, is hidden.
    bool isHidden(DrawingItem* drawing);
    // Its named area's name, else its address text "D<id>".
    void nameOf(std::u16string& out, DrawingItem* drawing);
    core::ComPtr<DrawingItem> findByName(std::u16string_view name);

    // In view units (PlacedDrawingsGeometry.cpp). A drawing that another document owns is refused
    // (core::IllegalArgumentException); the layouter given, else the document's own, and
    // TabraException without one or without its measuring context; the context given, else the
    // layouter's. A null drawing changes nothing.
    void requireOwn(const DrawingItem& drawing, const char16_t* operation);
    core::ComPtr<ITabraLayouter> layouterOrOwn(ITabraLayouter* given);
    static IMeasureContext& measureContextOf(IMeasureContext* given, ITabraLayouter& layouter);
    // The drawing's rectangle in the layouter's view units; withBorder adds half its line.
    core::Rect viewRect(IMeasureContext& measureContext, ITabraLayouter& layouter, const DrawingItem& drawing,
                        bool withBorder);
    // Fits a drawing with automatic size to its text, laid out on one line in a new layouter.
    void autoSize(DrawingItem* drawing);
    // Places a drawing at a rectangle in the layouter's view units; the flags say which axes of
    // the rectangle apply (a comment takes both).
    void placeAtViewRect(DrawingItem* drawing, IMeasureContext* measureContext, ITabraLayouter* layouter,
                         const core::Rect& rect, bool applyHorizontal, bool applyVertical);
    // The rectangle of a drawing in document units (the empty one for any other object).
    core::Rect objectRect(IUnknown* object);

private:
    // Grows the column counts of the sets of the area's rows and the used rows to hold the area.
    void fitSheetTo(const CellArea& area);

    DrawingHost& host_;
    SheetDrawings items_;
};

}  // namespace tabra
