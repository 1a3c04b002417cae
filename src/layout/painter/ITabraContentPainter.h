#pragma once
// The content painter: paints the cells and drawings of one document, and whole printed sheets,
// onto a paint target (layout/painter/IPaintTarget.h). Every position comes from the layouter the
// target hands out. The operations keep their table order.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Geometry.h"

namespace tabra {

struct IDrawingObject;
struct IPaintTarget;
struct ITabraDocument;
struct ZoomScale;

// How a view wants the cells painted; attach copies it. Colours are 0x00BBGGRR.
struct ContentPainterOptions {
    bool cellHooksEnabled = false;  // the host's cell hooks may override formats and text colours
    int32_t hostContext = 0;        // handed unchanged to the host's hooks
    bool pageBreakMarks = false;    // the host's page-break hooks paint before and after the cells
    bool marginGuides = false;      // page painting draws margin guides, one page per call
    bool blackAndWhite = false;     // cell texts use textColor, not their own colour
    bool showGrid = false;          // screen painting draws the grid lines
    uint32_t markColor = 0;         // the incomplete mark and marked negative numbers
    uint32_t backgroundColor = 0xFFFFFF;
    uint32_t textColor = 0;         // texts without their own colour
    std::u16string language;        // multilingual texts are resolved in it
    core::ComPtr<IUnknown> backgroundPicture;  // the platform image tiled under the cells, or null
    bool hasEditedCell = false;     // the cell at (editedColumn, editedRow) gets no text
    int32_t editedColumn = 0;
    int32_t editedRow = 0;
    core::Point frozenOffset;       // offset of the scrolled data area
    core::Point viewExtent;         // the view's right and bottom edge
    bool paintCellObjects = false;  // paintDrawings also paints objects held by cells
    IDrawingObject* extraObject = nullptr;   // painted last by paintDrawings; not counted
    int32_t activeViewMode = 0;
    IDrawingObject* activeObject = nullptr;  // shown live by the host, left out by paintPart; not counted
};

// The arguments of painting one printed sheet.
struct PrintedSheetRequest {
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;  // millimetres
    core::Rect pageRect;  // the sheet, device units
    int32_t printableLeft = 0, printableTop = 0;
    int32_t paperWidth = 0, paperHeight = 0;
    uint32_t lastPage = 0;
    uint32_t firstPage = 0;
    int32_t copies = 1;
    bool collate = false;
    double headerHeight = 0, footerHeight = 0;  // millimetres
    int32_t placementAlternation = 0;
    int32_t duplex = 0;
};

struct ITabraContentPainter : IUnknown {
    static constexpr GUID iid = core::guid("{43758FE7-5132-42ED-B3C8-49C50F30979C}");

    // Counts document and target and replaces (releasing) the previous ones; copies the metrics
    // and the options and asks the target for the host's hook interfaces.
    virtual void attach(ITabraDocument* document, const ZoomScale& metrics, IPaintTarget* target,
                        const ContentPainterOptions& options) = 0;
    // Everything of the document in rect of the target except its drawings.
    virtual void paint(const core::Rect& rect, int32_t hint1, int32_t hint2) = 0;
    virtual void paintDrawings(const core::Rect& rect) = 0;
    virtual void paintPart(IDrawingObject* object, const core::Rect& rect, const core::Rect& clip, bool force) = 0;
    // The target's hostExtras with the same arguments.
    virtual int32_t forwardToSource(const core::Rect& rect, int32_t flag) = 0;
    virtual bool hasOverlay() = 0;
    virtual void updateRegion(IDrawingObject* object, int32_t viewMode, bool pinned) = 0;
    virtual void updateVisibleRegion(const core::Rect& rect, int32_t viewMode) = 0;
    virtual void finishOverlay() = 0;
    virtual core::Rect getViewRect() = 0;
    virtual bool isOverlay(IDrawingObject* object) = 0;
    // pageNumber and copyNumber are advanced to the last page and copy painted.
    virtual void paintPage(const PrintedSheetRequest& request, uint32_t& pageNumber, int32_t& copyNumber) = 0;
    // Releases the target and the hook interfaces; document, picture and overlay stay.
    virtual void detach() = 0;
    // paint and the drawings up to stopObject under the target's lock, set to lockState meanwhile.
    virtual void repaintLocked(int32_t lockState, const core::Rect& rect, IDrawingObject* stopObject) = 0;
    // Handed to the component services when a cell picture becomes an image.
    virtual void setFlag(bool flag) = 0;

protected:
    ~ITabraContentPainter() = default;
};

}  // namespace tabra
