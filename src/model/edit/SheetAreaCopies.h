#pragma once
// The copies of a document's areas and drawings into another document of its class, the target,
// which is emptied first: an area's first row and column become the target's row 0 and column 0,
// and the target gets the document's pools, the column sets, rows and cells, and with the whole
// copy the drawings, named items, merged areas and, for the whole document, page breaks, groups
// and header and footer; drawings go out placed by their rectangles in a view.
//
// It owns no state of its own: it reads the document's parts given at construction and reaches
// the document and the target through their AreaEditHost. Holding references only, it is made
// by the document for each copy.
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/areaformat/SheetAreaFormats.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/edit/AreaEditHost.h"
#include "model/group/SheetOutlineGroups.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/pool/DocumentPools.h"
#include "model/pool/FormatRecordPool.h"
#include "model/range/SheetNamedAreas.h"
#include "model/settings/DocumentSettings.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

struct IMeasureContext;
struct ITabraLayouter;

// The parts of the document a copy reads.
struct AreaCopyParts {
    SheetColumnSets& sets;
    RowStorage& rows;
    SheetNamedAreas& namedAreas;
    SheetOutlineGroups& groups;
    PlacedDrawings& drawings;
    SheetAreaFormats& areaFormats;
    const FormatRecordPool& formats;
    DocumentPools& pools;
    const DocumentSettings& settings;
};

class SheetAreaCopies {
public:
    SheetAreaCopies(AreaEditHost& host, const AreaCopyParts& parts)
        : host_(host), sheetSets_(parts.sets), rows_(parts.rows), namedAreas_(parts.namedAreas), groups_(parts.groups),
          drawings_(parts.drawings), areaFormats_(parts.areaFormats), formats_(parts.formats), pools_(parts.pools),
          settings_(parts.settings)
    {
    }
    SheetAreaCopies(const SheetAreaCopies&) = delete;
    SheetAreaCopies& operator=(const SheetAreaCopies&) = delete;

    // Columns and rectangle areas of more than kMaxCellsPerEdit cells are refused (TabraException)
    // before any change.
    void copyAreaToDocument(ITabraDocument* target, const AreaRef& area);
    void copyAreaContentToDocument(ITabraDocument* target, const AreaRef& area);
    // As copyAreaContentToDocument, but a rectangle or columns area keeps the cells that exist as
    // they are (not as they show): what an undo step puts back.
    void copyAreaCellsToDocument(ITabraDocument* target, const AreaRef& area);
    // The target gets copies of the drawings (controls left out), placed by their view rectangles
    // from the drawings' bounding rectangle; a single comment keeps its place.
    void copyDrawingsToDocument(ITabraDocument* target, IMeasureContext* measureContext, ITabraLayouter* layouter,
                                ITabraLayouter* viewLayouter, const DrawingList& drawings, core::Point point,
                                core::Size& outSize, core::Point& outOffset);

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    ColumnSet& setOrDefault(ColumnSet* set) noexcept { return sheetSets_.orDefault(set); }

    // The target's edits, refused when it is no other document of this class; the copied area's
    // column set and bounds (its size checked), and the steps of the copy into target.
    AreaEditHost& requireTarget(ITabraDocument* target, const char16_t* operation);
    ColumnSet& copiedAreaColumnSet(const AreaRef& area);
    core::Rect copiedAreaBounds(const AreaRef& area);
    void copyPoolsToDocument(ITabraDocument& target);
    void copyRowColumnSets(ITabraDocument& target, const core::Rect& bounds, bool rectangle);
    void copyRowsAndCells(ITabraDocument& target, const core::Rect& bounds);
    void copyEffectiveCells(ITabraDocument& target, const core::Rect& bounds, ColumnSet& areaSet);
    void copyCellsOfSet(ITabraDocument& target, const core::Rect& bounds, ColumnSet& areaSet);
    void copyAreaContent(AreaEditHost& target, const AreaRef& area, bool effectiveCells, const char16_t* operation);
    void copyDrawingsOfArea(AreaEditHost& target, const AreaRef& area, const core::Rect& bounds);
    // A copy of the drawing in the target with the target's pools, its offsets replaced by
    // offsets when given, inserted at the end with its members renumbered.
    core::ComPtr<DrawingItem> copyDrawingInto(ITabraDocument& target, DrawingItem& drawing, const core::Rect* offsets);
    void copyGroups(AreaEditHost& target, bool columns);
    // A header or footer part whose format is the target's copy of its format.
    ContentRecord partWithTargetFormat(ITabraDocument& target, const ContentRecord& part);
    void copyNamedItems(ITabraDocument& target, const AreaRef& area, const core::Rect& bounds);
    // A copy of the table of an embedded-table item added to the target at the area.
    void copyEmbeddedTableTo(ITabraDocument& target, const NamedAreaRef& item, const AreaRef& area);
    void copyMergedAreas(AreaEditHost& target, const AreaRef& area, const core::Rect& bounds);

    AreaEditHost& host_;
    const SheetColumnSets& sheetSets_;
    RowStorage& rows_;
    SheetNamedAreas& namedAreas_;
    SheetOutlineGroups& groups_;
    PlacedDrawings& drawings_;
    SheetAreaFormats& areaFormats_;
    const FormatRecordPool& formats_;
    DocumentPools& pools_;
    const DocumentSettings& settings_;
};

}  // namespace tabra
