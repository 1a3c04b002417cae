#pragma once
// What the placed drawings of a document ask of the document beyond its main interface: change
// marking, the host's view, the undo records of an open step, the binding of a bound range to a
// drawing, growing the sheet and its column sets to hold a drawing, and the layouters drawings
// are measured in.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "model/area/NamedAreas.h"

namespace tabra {

struct IAttachedView;
struct IDocumentText;
struct ITabraDocument;
struct ITabraLayouter;
class ColumnSet;
class DrawingItem;

class DrawingHost {
public:
    // The document's main interface: its column sets and widths, hidden lines, named areas, merged
    // areas, formats, lines and texts.
    virtual ITabraDocument& drawingDocument() = 0;
    // The document's texts in its current language.
    virtual IDocumentText& drawingTexts() = 0;
    // The document changed (a plain change mark).
    virtual void markDrawingsChanged() = 0;
    // The attached view as the host's full view, or null.
    virtual IAttachedView* drawingView() = 0;
    // Undo records, made only while a step records: whether one records, a drawing removed, a
    // named area's change.
    virtual bool isRecordingUndo() = 0;
    virtual void recordDrawingRemoved(DrawingItem& drawing) = 0;
    virtual void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) = 0;
    // A bound range that fed the drawing keeps its binding without it.
    virtual void releaseDrawingBinding(uint32_t drawingId) = 0;
    // The used row count grows to hold the row; the set's column count grows to count.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;
    // A new layouter over the screen measuring context, and the layouter kept for the document's
    // life; null when none can be made.
    virtual core::ComPtr<ITabraLayouter> newDrawingLayouter() = 0;
    virtual core::ComPtr<ITabraLayouter> documentLayouter() = 0;

protected:
    ~DrawingHost() = default;
};

}  // namespace tabra
