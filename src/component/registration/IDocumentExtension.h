#pragma once
// The host's document extension: the class the host registers under the document-extension
// category is aggregated into every new document, and this interface of it (the category's
// identifier) is the document's attached view together with the operations below. Reading and
// writing through the host, showing, hiding and printing, the printer margins, the current view,
// notifications and unit conversions go to it; without an extension the document behaves as on
// the server. The operations are the host's; the component only calls them, and exceptions they
// raise pass to the calling operation.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/ScriptingInterfaces.h"
#include "model/area/AreaRef.h"
#include "model/interface/IDocumentExtensionView.h"

namespace core {
struct IByteStream;
class Y4Picture;
}  // namespace core

namespace tabra {

class ViewSettings;
struct ITabraDocumentHandle;

// The area current in a view: its kind, its rectangle and the identifier of its column set.
struct CurrentAreaRecord {
    AreaKind kind = AreaKind::Rectangle;
    core::Rect rectangle;
    GUID columnSetId = core::kUUIDNull;
};

// The view of the window that shows a document, handed out by the extension.
struct IDocumentCurrentView : IUnknown {
    static constexpr GUID iid = core::guid("{DEF1D449-7B9B-46A0-9D4E-7EF480F0863B}");

    // View settings: whether the view keeps a record of its own, which it then reads and writes.
    virtual bool holdsOwnViewSettings() = 0;
    virtual void readViewSettings(ViewSettings& out) = 0;
    virtual void writeViewSettings(const ViewSettings& settings) = 0;
    virtual void applyFixedAreas() = 0;
    virtual void readOnlyChanged(bool readOnly) = 0;

    // Current area or drawing and the selection. Drawings are named by their identifiers.
    virtual bool isDrawingCurrent() = 0;
    virtual uint32_t currentDrawingId() = 0;
    // False when no area is current.
    virtual bool currentArea(CurrentAreaRecord& out) = 0;
    virtual void selectDrawing(uint32_t drawingId) = 0;
    virtual void selectArea(const AreaRef& area) = 0;
    // Appends the selected ranges and drawings.
    virtual void selectedObjects(std::vector<core::ComPtr<IUnknown>>& out) = 0;

protected:
    ~IDocumentCurrentView() = default;
};

// A pair of values along x and y.
using DoublePair = std::pair<double, double>;
using IntPair = std::pair<int32_t, int32_t>;

struct IDocumentExtension : IDocumentExtensionView {
    // The host's reading and writing, in place of the native reader and of every writer.
    // fileType is a SpreadsheetDocumentFileType code; attachments may be null.
    virtual void readFromStream(core::IByteStream& stream) = 0;
    virtual void readFromUrl(std::u16string_view url) = 0;
    virtual void writeToStream(core::IByteStream& stream, int32_t fileType, IUnknown* attachments) = 0;
    virtual void writeToUrl(std::u16string_view url, int32_t fileType) = 0;

    // The document's own window. fileName may be null.
    virtual void show(const std::u16string& title, const std::u16string* fileName, bool activate) = 0;
    virtual void print(bool flag) = 0;
    virtual void hide() = 0;
    // The document's pictures are about to be replaced.
    virtual void picturesReplacing() = 0;

    // The printer's margins: (left, top) and (right, bottom).
    virtual DoublePair getPrinterLeftTopMargins() = 0;
    virtual DoublePair getPrinterRightBottomMargins() = 0;

    // The view of the window that shows the document; null when none does.
    virtual core::ComPtr<IDocumentCurrentView> currentView() = 0;

    // Notifications.
    virtual void settingsChanged() = 0;
    virtual void backgroundPictureChanged(const core::Y4Picture& picture) = 0;
    virtual void setTemplateMode(bool on) = 0;
    virtual void printerChanged() = 0;
    virtual void viewsInvalidated() = 0;

    // Conversions between millimetres, screen pixels, cells and document units, in place of the
    // document's own.
    virtual IntPair millimetresToUnits(const DoublePair& millimetres) = 0;
    virtual DoublePair unitsToMillimetres(const IntPair& units) = 0;
    virtual IntPair screenPixelsToUnits(const IntPair& pixels) = 0;
    virtual IntPair unitsToScreenPixels(const IntPair& units) = 0;
    virtual int32_t scaleBy21(double value) = 0;
    virtual double divideBy21(int32_t value) = 0;
    // cell: (column, row); point: document position.
    virtual void cellToDocumentPoint(core::Point& out, const core::Point& cell) = 0;
    virtual void documentPointToCell(core::Point& out, const core::Point& point) = 0;
    // The object the extension hands out on request; null when it has none.
    virtual core::ComPtr<IUnknown> getExtensionObject() = 0;

    // Template output: a document handle for a Put or Join argument that is not a document
    // (null when the extension supplies none), and whether the host's insertArea may go on.
    virtual core::ComPtr<ITabraDocumentHandle> documentHandleFor(const core::ArgumentList& arguments) = 0;
    virtual bool acceptInsertArea(const AreaRef& area, bool vertical) = 0;

protected:
    ~IDocumentExtension() = default;
};

}  // namespace tabra
