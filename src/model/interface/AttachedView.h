#pragma once
// What the component passes to the host's views and relies on: the attached view of a document
// (its primary view, the view interface of the document extension) and the view handed to each
// undo step. Every caller skips the call when there is no view; exceptions a view raises pass to
// the caller. What the views do with the calls is the host's.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "model/interface/IDocumentControl.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

class CellFormat;
class CellFormatRef;
class DrawingItem;
class ContentRecord;
class EmbeddedTable;
struct IStreamContext;
class ViewSettings;

// The view state the attached view keeps for one index (two flags and eight numbers).
struct ViewIndexState {
    bool first = true;
    bool second = false;
    std::array<int32_t, 8> numbers{};
    friend bool operator==(const ViewIndexState&, const ViewIndexState&) = default;
};

// Which kind of object a view shows as its current object.
inline constexpr int32_t kCurrentEmbeddedTable = 1;

// The host view handed to an undo step when it begins and when it is replayed.
struct IStepView {
    // Fills the whole record, and applies one.
    virtual void readViewSettings(ViewSettings& out) = 0;
    virtual void applyViewSettings(const ViewSettings& settings) = 0;
    virtual void refreshRows(int32_t firstRow, int32_t lastRow, uint32_t flag) = 0;

protected:
    ~IStepView() = default;
};

// The attached view: the document extension's view with the operations the persistence and undo
// code calls.
struct IAttachedView : IDocumentExtensionView {
    // What the view shows of the document is no longer valid.
    virtual void invalidateView() = 0;
    // The rows from row on changed (the row as ITabraDocument::refreshViewsFromRow was given it).
    virtual void rowsChanged(int32_t row) = 0;
    // A cell the document sends (ITabraDocument::sendAreaCellsToView): its content record and
    // format, at (column, row); true when the view took it.
    virtual bool receiveCell(const CellFormatRef& cell, int32_t column, int32_t row) = 0;
    // The view's paginator of the document, made by the view (IDocumentText::createView), or
    // null; and the view lets it go (IDocumentText::releaseView).
    virtual core::ComPtr<IPaginator> createViewPaginator(ITabraDocument* document) = 0;
    virtual void releaseViewPaginator() = 0;
    // The paginator the view lays the document out with (ITabraDocument::getPaginator); with
    // create the view makes one when it has none; null when it has none.
    virtual core::ComPtr<IPaginator> getViewPaginator(bool create) = 0;
    // A command the document passes on unchanged (ITabraDocument::forwardToView).
    virtual void forwardedCommand(int32_t command, IUnknown* argument) = 0;

    // Undo steps: the name the view gives a step, and a step that was replayed with stepView.
    virtual void getStepName(std::u16string& out, uint32_t stepId) = 0;
    virtual void stepReplayed(IStepView* stepView) = 0;
    // The undo history of the embedded object of a drawing (kind 4 or 10), written into and read
    // from the list stream of the document's history.
    virtual void saveObjectUndoHistory(IStreamContext& context, DrawingItem& drawing) = 0;
    virtual void loadObjectUndoHistory(IStreamContext& context, DrawingItem& drawing) = 0;

    // Settings records of the undo history.
    virtual void showBackgroundPicture(const core::Y4Picture& picture) = 0;
    virtual void showTemplateMode(bool templateMode) = 0;
    // The view's display-settings object, or null.
    virtual core::ComPtr<IUnknown> getDisplaySettings() = 0;
    virtual void getIndexState(IUnknown* displaySettings, uint32_t index, ViewIndexState& state) = 0;
    virtual void setIndexState(IUnknown* displaySettings, uint32_t index, ViewIndexState& state) = 0;
    virtual void getBorderAndColor(IUnknown* displaySettings, core::Y4Border& border, core::Color& color) = 0;
    virtual void exchangeBorderAndColor(IUnknown* displaySettings, core::Y4Border& currentBorder, core::Color& currentColor,
                                        core::Color& recordColor, core::Y4Border& recordBorder) = 0;
    virtual void displaySettingsChanged(IUnknown* displaySettings) = 0;
    // The object the view shows as current: which (kCurrentEmbeddedTable, or a drawing), the
    // drawing's id and the embedded table's name.
    virtual void getCurrentObject(IUnknown* displaySettings, uint32_t& drawingId, std::u16string& name, int32_t& which) = 0;
    virtual void activateDrawing(DrawingItem* drawing, bool active) = 0;
    virtual void activateEmbeddedTable(EmbeddedTable* table, bool active) = 0;
    // Drawings: one attached with its id, one inserted with a new id, one removed, and one
    // placed at a new rectangle (moved to the origin, right and bottom inclusive).
    virtual void drawingAdded(DrawingItem* drawing) = 0;
    virtual void drawingInserted(DrawingItem* drawing) = 0;
    virtual void drawingRemoved(DrawingItem* drawing) = 0;
    virtual void drawingRectChanged(DrawingItem* drawing, const core::Rect& rect) = 0;
    // Drawings of the document copied into target (ITabraDocument::copyDrawingsToDocument), with
    // their bounding rectangle in view units.
    virtual void drawingsCopied(ITabraDocument* target, const DrawingList& drawings, const core::Rect& bounds) = 0;

    // Embedded tables: one about to be made (a flag, the content class, the area), and one added,
    // given as its identity (IEmbeddedTableIdentity).
    virtual void embeddedTableInserting(int32_t flag, const GUID& contentClassId, const AreaRef& area) = 0;
    virtual void embeddedTableAdded(IUnknown* table) = 0;

    // Controls: the view makes one for a drawing (drawing set, cell null) or for a cell (cell
    // set), or null when it shows none; each control made is then registered with it.
    virtual core::ComPtr<IDocumentControl> createControl(const CellFormat& format, DrawingItem* drawing,
                                                         const ContentRecord* cell, bool flag) = 0;
    virtual void registerControl(IDocumentControl* control) = 0;

    // Writing a document for view: each value may be replaced by its presentation form.
    virtual void presentFont(core::Font& font) = 0;
    virtual void presentColor(core::Color& color) = 0;
    virtual void presentTypePattern(core::TypeDomainPattern& pattern) = 0;

    // Rebuilding the style remap: each may replace the pool value by its style substitute and
    // answers whether it did; styleRemapped follows when the document answers with them.
    virtual bool substituteFont(core::Font& font) = 0;
    virtual bool substituteColor(core::Color& color) = 0;
    virtual bool substituteTypePattern(core::TypeDomainPattern& pattern) = 0;
    virtual void styleRemapped() = 0;
    // Brings the document's type entries up to date.
    virtual void refreshTypeEntries(TypeEntryList& entries) = 0;

    // The picture pool: a holder was added; before the pictures are rendered for a new picture
    // context, each pool holder and then the background picture.
    virtual void pictureAdded(PictureHolder* holder) = 0;
    virtual void pictureReset(PictureHolder* holder) = 0;
    virtual void backgroundPictureReset(core::Y4Picture& picture) = 0;

    // The print-settings object of that name (compatibility versions 0 and 1), or null.
    virtual core::ComPtr<IUnknown> createPrintSettings(const std::u16string& name) = 0;

    // The object whose text interface gives the texts of cell contents, or null for the document.
    virtual core::ComPtr<IUnknown> getTextSource() = 0;
    // The old control form: writes the state of an embedded object into the list stream.
    virtual void writeObject(IUnknown* object, core::ListOutStream& out) = 0;
    // The host of control drawings, or null.
    virtual core::ComPtr<IUnknown> getControlHost() = 0;
    // The offset of an embedded object in view coordinates.
    virtual core::Rect getOffsetRect(IUnknown* object) = 0;
    // Services registered with the document, and all of them for a drawing's embedded object.
    virtual void registerServiceInView(IUnknown* object, const GUID& key) = 0;
    virtual void attachServicesInView(DrawingItem* drawing) = 0;
    // The view's part of the document's equality with a peer (its main interface); a as given to the test.
    virtual bool isEqualInView(ITabraDocument* peer, uint64_t a) = 0;

    // The printer's smallest margins in millimetres: left and top, right and bottom.
    virtual std::pair<double, double> getMinimumMarginsLeftTop() = 0;
    virtual std::pair<double, double> getMinimumMarginsRightBottom() = 0;

protected:
    ~IAttachedView() = default;
};

}  // namespace tabra
