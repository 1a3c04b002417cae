#pragma once
// What the print setup and the page geometry ask of the document beyond its main interface: change
// marking, invalidating the views, the undo records of an open step, the host's view and the
// measuring contexts the document's layouters and paginators measure with.
#include "core/Com.h"

namespace tabra {

struct IAttachedView;
struct IDocumentText;
struct IMeasureContext;
struct ITabraDocument;
class AreaRef;

class PrintHost {
public:
    // The document's main interface: its formats, rows, column sets, page flags and views.
    virtual ITabraDocument& printDocument() = 0;
    // The document's texts of cells and of header and footer parts, shown in its language.
    virtual IDocumentText& printText() = 0;
    // The document changed (a plain change mark).
    virtual void markPrintChanged() = 0;
    // What the views show is no longer valid: the host's view is told and the paginators let go.
    virtual void invalidateViews() = 0;
    // Undo records, made only while a step records: the cells of an area whose page flags change,
    // the print settings before they change.
    virtual void recordPageFlagCells(const AreaRef& area) = 0;
    virtual void recordPrintSettings() = 0;
    // The attached view as the host's full view, or null.
    virtual IAttachedView* printView() = 0;
    // A new measuring context at screen resolution (raises when none can be made); the print
    // measuring context, made on first use and kept until the views are invalidated.
    virtual core::ComPtr<IMeasureContext> screenMeasureContext() = 0;
    virtual core::ComPtr<IMeasureContext> printMeasureContext() = 0;

protected:
    ~PrintHost() = default;
};

}  // namespace tabra
