#pragma once
// A host view for tests: registered as the document-extension class, it becomes the attached
// view of every new document; it records the operations called, by name, and gives the answers
// set on it.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/AttachedView.h"
#include "model/interface/PrintLayoutParams.h"
#include "model/interface/ViewDisplaySettings.h"
#include "model/stream/StreamContext.h"

namespace tabra::test {

// A display-settings object of the view with the numbers and flags it was given last, and how
// often they were committed.
class TestDisplaySettings : public core::ObjectRoot, public IViewDisplaySettings {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IViewDisplaySettings>(this, iid); }
    ViewDisplayValues getDisplayValues() override { return values; }
    void setDisplayValues(const ViewDisplayValues& given) override { values = given; }
    void commitDisplayValues() override { ++commits; }

    ViewDisplayValues values;
    int commits = 0;
};

class RecordingAttachedView : public core::ObjectRoot, public IAttachedView {
public:
    static constexpr GUID kClassId = core::guid("{5C3A1E7B-9D2F-4B6A-8E1C-7F0A2B3C4D5E}");

    // The view made last, and the answers the next views give.
    static inline RecordingAttachedView* last = nullptr;
    static inline bool hostsControls = false;

    RecordingAttachedView() { last = this; }
    ~RecordingAttachedView() override
    {
        if (last == this) last = nullptr;
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IAttachedView>(this, iid); }

    std::vector<std::string> calls;
    std::u16string stepName = u"step";
    // The style substitutes the view gives (none when unset), and the type entries it refreshes to.
    std::function<bool(core::Font&)> fontSubstitute;
    std::function<bool(core::Color&)> colorSubstitute;
    std::function<bool(core::TypeDomainPattern&)> typePatternSubstitute;
    TypeEntryList typeEntries;
    // The controls the view makes (none when unset), and those registered with it.
    std::function<core::ComPtr<IDocumentControl>()> controlMaker;
    std::vector<core::ComPtr<IDocumentControl>> registeredControls;
    // What the view writes of an object's state for the old control form (nothing when unset).
    std::function<void(IUnknown*, core::ListOutStream&)> objectWriter;
    // The printer's smallest margins the view reports, millimetres.
    PageMarginsMm minimumMargins;
    // The embedded tables the view was told of, as given.
    std::vector<core::ComPtr<IUnknown>> addedTables;
    // What the view answers to an equality test.
    bool equalInView = true;
    // The cells sent to the view, as (column, row, content text), and what it answers to each.
    struct ReceivedCell {
        int32_t column;
        int32_t row;
        std::u16string text;
        friend bool operator==(const ReceivedCell&, const ReceivedCell&) = default;
    };
    std::vector<ReceivedCell> receivedCells;
    bool takesCells = true;
    // The rows the view was told changed from.
    std::vector<int32_t> changedRows;
    // The paginator the view makes, and the documents it made one for.
    core::ComPtr<IPaginator> paginator;
    std::vector<ITabraDocument*> paginatedDocuments;
    // The display settings the view gives (none when unset) and its state per index.
    core::ComPtr<IUnknown> displaySettings;
    core::Y4Border border;
    core::Color color;
    std::map<uint32_t, ViewIndexState> indexStates;
    // The current object the view reports, and the drawings it was told to activate.
    uint32_t currentDrawingId = 0;
    std::u16string currentName;
    int32_t currentWhich = 0;
    std::vector<std::pair<DrawingItem*, bool>> activations;
    // The rectangles drawings were placed at, as the view was told them.
    std::vector<core::Rect> drawingRects;
    // The drawings copied out: the target, how many were listed, and their bounding rectangle.
    ITabraDocument* copyTarget = nullptr;
    size_t copiedDrawingCount = 0;
    core::Rect copiedBounds;
    // The offset the view gives an embedded object.
    core::Rect objectOffset;

    // IDocumentExtensionView
    void attachDocument(ITabraDocument*) override { calls.push_back("attachDocument"); }
    void documentClosing(const std::u16string&) override { calls.push_back("documentClosing"); }
    void beginRowLoading() override { calls.push_back("beginRowLoading"); }
    void endRowLoading() override { calls.push_back("endRowLoading"); }
    bool getViewWindow(ViewWindow&) override
    {
        calls.push_back("getViewWindow");
        return false;
    }
    void documentCleared() override { calls.push_back("documentCleared"); }
    void refreshView() override { calls.push_back("refreshView"); }

    // IAttachedView
    void invalidateView() override { calls.push_back("invalidateView"); }
    void forwardedCommand(int32_t, IUnknown*) override { calls.push_back("forwardedCommand"); }
    void rowsChanged(int32_t row) override
    {
        calls.push_back("rowsChanged");
        changedRows.push_back(row);
    }
    bool receiveCell(const CellFormatRef& cell, int32_t column, int32_t row) override
    {
        calls.push_back("receiveCell");
        receivedCells.push_back({column, row, cell.owner()->getLocalString().getString(core::kNeutralLanguageKey)});
        return takesCells;
    }
    core::ComPtr<IPaginator> createViewPaginator(ITabraDocument* document) override
    {
        calls.push_back("createViewPaginator");
        paginatedDocuments.push_back(document);
        return paginator;
    }
    void releaseViewPaginator() override { calls.push_back("releaseViewPaginator"); }
    core::ComPtr<IPaginator> getViewPaginator(bool) override
    {
        calls.push_back("getViewPaginator");
        return paginator;
    }
    void getStepName(std::u16string& out, uint32_t) override
    {
        calls.push_back("getStepName");
        out = stepName;
    }
    void stepReplayed(IStepView*) override { calls.push_back("stepReplayed"); }
    // An embedded object's history is the drawing's type; those read back, in order.
    std::vector<int32_t> loadedObjectHistories;
    void saveObjectUndoHistory(IStreamContext& context, DrawingItem& drawing) override
    {
        calls.push_back("saveObjectUndoHistory");
        context.listOut().putInt(static_cast<int32_t>(drawing.getDrawingType()));
    }
    void loadObjectUndoHistory(IStreamContext& context, DrawingItem&) override
    {
        calls.push_back("loadObjectUndoHistory");
        loadedObjectHistories.push_back(context.listIn().getInt());
    }
    void showBackgroundPicture(const core::Y4Picture&) override { calls.push_back("showBackgroundPicture"); }
    void showTemplateMode(bool) override { calls.push_back("showTemplateMode"); }
    core::ComPtr<IUnknown> getDisplaySettings() override
    {
        calls.push_back("getDisplaySettings");
        return displaySettings;
    }
    // The state of an index is kept in indexStates; setting one hands back the previous state.
    void getIndexState(IUnknown*, uint32_t index, ViewIndexState& state) override
    {
        calls.push_back("getIndexState");
        state = indexStates[index];
    }
    void setIndexState(IUnknown*, uint32_t index, ViewIndexState& state) override
    {
        calls.push_back("setIndexState");
        std::swap(indexStates[index], state);
    }
    // The border and colour shown are kept in border and color; the exchange hands back the
    // previous ones.
    void getBorderAndColor(IUnknown*, core::Y4Border& outBorder, core::Color& outColor) override
    {
        calls.push_back("getBorderAndColor");
        outBorder = border;
        outColor = color;
    }
    void exchangeBorderAndColor(IUnknown*, core::Y4Border& currentBorder, core::Color& currentColor, core::Color& recordColor,
                                core::Y4Border& recordBorder) override
    {
        calls.push_back("exchangeBorderAndColor");
        currentBorder = std::exchange(border, recordBorder);
        currentColor = std::exchange(color, recordColor);
    }
    void displaySettingsChanged(IUnknown*) override { calls.push_back("displaySettingsChanged"); }
    void getCurrentObject(IUnknown*, uint32_t& drawingId, std::u16string& name, int32_t& which) override
    {
        calls.push_back("getCurrentObject");
        drawingId = currentDrawingId;
        name = currentName;
        which = currentWhich;
    }
    void activateDrawing(DrawingItem* drawing, bool active) override
    {
        calls.push_back("activateDrawing");
        activations.emplace_back(drawing, active);
    }
    void activateEmbeddedTable(EmbeddedTable*, bool) override { calls.push_back("activateEmbeddedTable"); }
    void drawingAdded(DrawingItem*) override { calls.push_back("drawingAdded"); }
    void drawingInserted(DrawingItem*) override { calls.push_back("drawingInserted"); }
    void drawingRemoved(DrawingItem*) override { calls.push_back("drawingRemoved"); }
    void drawingRectChanged(DrawingItem*, const core::Rect& rect) override
    {
        calls.push_back("drawingRectChanged");
        drawingRects.push_back(rect);
    }
    void drawingsCopied(ITabraDocument* target, const DrawingList& drawings, const core::Rect& bounds) override
    {
        calls.push_back("drawingsCopied");
        copyTarget = target;
        copiedDrawingCount = drawings.size();
        copiedBounds = bounds;
    }
    void embeddedTableInserting(int32_t, const GUID&, const AreaRef&) override { calls.push_back("embeddedTableInserting"); }
    void embeddedTableAdded(IUnknown* table) override
    {
        calls.push_back("embeddedTableAdded");
        addedTables.push_back(core::ComPtr<IUnknown>(table));
    }
    core::ComPtr<IDocumentControl> createControl(const CellFormat&, DrawingItem*, const ContentRecord*, bool) override
    {
        calls.push_back("createControl");
        return controlMaker ? controlMaker() : nullptr;
    }
    void registerControl(IDocumentControl* control) override
    {
        calls.push_back("registerControl");
        registeredControls.emplace_back(control);
    }
    void presentFont(core::Font&) override { calls.push_back("presentFont"); }
    void presentColor(core::Color&) override { calls.push_back("presentColor"); }
    void presentTypePattern(core::TypeDomainPattern&) override { calls.push_back("presentTypePattern"); }
    bool substituteFont(core::Font& font) override
    {
        calls.push_back("substituteFont");
        return fontSubstitute && fontSubstitute(font);
    }
    bool substituteColor(core::Color& color) override
    {
        calls.push_back("substituteColor");
        return colorSubstitute && colorSubstitute(color);
    }
    bool substituteTypePattern(core::TypeDomainPattern& pattern) override
    {
        calls.push_back("substituteTypePattern");
        return typePatternSubstitute && typePatternSubstitute(pattern);
    }
    void styleRemapped() override { calls.push_back("styleRemapped"); }
    void refreshTypeEntries(TypeEntryList& entries) override
    {
        calls.push_back("refreshTypeEntries");
        entries = typeEntries;
    }
    void pictureAdded(PictureHolder*) override { calls.push_back("pictureAdded"); }
    void pictureReset(PictureHolder*) override { calls.push_back("pictureReset"); }
    void backgroundPictureReset(core::Y4Picture&) override { calls.push_back("backgroundPictureReset"); }
    core::ComPtr<IUnknown> createPrintSettings(const std::u16string&) override
    {
        calls.push_back("createPrintSettings");
        return nullptr;
    }
    core::ComPtr<IUnknown> getTextSource() override
    {
        calls.push_back("getTextSource");
        return nullptr;
    }
    void writeObject(IUnknown* object, core::ListOutStream& out) override
    {
        calls.push_back("writeObject");
        if (objectWriter) objectWriter(object, out);
    }
    core::ComPtr<IUnknown> getControlHost() override
    {
        calls.push_back("getControlHost");
        return hostsControls ? core::ComPtr<IUnknown>(controllingUnknown()) : nullptr;
    }
    core::Rect getOffsetRect(IUnknown*) override
    {
        calls.push_back("getOffsetRect");
        return objectOffset;
    }
    std::pair<double, double> getMinimumMarginsLeftTop() override
    {
        calls.push_back("getMinimumMarginsLeftTop");
        return {minimumMargins.left, minimumMargins.top};
    }
    std::pair<double, double> getMinimumMarginsRightBottom() override
    {
        calls.push_back("getMinimumMarginsRightBottom");
        return {minimumMargins.right, minimumMargins.bottom};
    }
    void registerServiceInView(IUnknown*, const GUID&) override { calls.push_back("registerServiceInView"); }
    void attachServicesInView(DrawingItem*) override { calls.push_back("attachServicesInView"); }
    bool isEqualInView(ITabraDocument*, uint64_t) override
    {
        calls.push_back("isEqualInView");
        return equalInView;
    }
};

}  // namespace tabra::test
