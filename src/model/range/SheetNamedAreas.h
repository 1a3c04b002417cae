#pragma once
// The named areas of a document with the live and bound ranges that are kept in step with them:
// adding, changing, removing and finding named areas, row-column addresses in place of names,
// named areas following rows that change their column sets; the live ranges told of changed
// cells and replaced areas; the ranges bound to hidden named areas and to drawings.
//
// The items are a NamedAreas and the ranges a LiveRanges; the readers and writers of whole
// documents fill and read them directly (items(), ranges()). The document is reached through its
// NamedAreaHost.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/range/IRangeListener.h"
#include "model/range/LiveRanges.h"
#include "model/range/NamedAreaHost.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class SheetNamedAreas {
public:
    // The kind of record of a named area whose area changed.
    static constexpr int32_t kDesignationChanged = 31;

    SheetNamedAreas(NamedAreaHost& host, const SheetColumnSets& sets) : host_(host), sets_(sets) {}
    SheetNamedAreas(const SheetNamedAreas&) = delete;
    SheetNamedAreas& operator=(const SheetNamedAreas&) = delete;

    NamedAreas& items() noexcept { return items_; }
    LiveRanges& ranges() noexcept { return ranges_; }

    // ---- Named areas --------------------------------------------------------------------------
    bool find(std::u16string_view name, NamedAreaRef& out);
    // Stores the entry by the mode's name policy; an area grows the sheet to hold it.
    bool add(std::u16string_view name, const NamedAreaRef& entry, int32_t mode, std::u16string* actualName);
    void change(std::u16string_view name, const NamedAreaRef& entry);
    bool remove(std::u16string_view name);
    // An area item moved to a new area (a bound range's range follows), and an item removed (a
    // bound range's binding loses its range and drawing); each answers the position after it.
    NamedAreas::iterator move(NamedAreas::iterator item, const AreaRef& area);
    NamedAreas::iterator removeItem(NamedAreas::iterator item);
    bool parseAddress(std::u16string_view text, NamedAreaRef& out);
    // A name, else a row-column address of an area.
    bool resolveName(std::u16string_view text, NamedAreaRef& out);
    void resolveReference(NamedAreaRef& entry);
    bool findInArea(const AreaRef& area, NamedAreaRefList& out, uint32_t flagFilter, bool onlyPartial);
    void removeInArea(const AreaRef& area);
    // After rows changed their column sets: the named areas of the rows follow them (a rows
    // area; other kinds change nothing); one item after rows first..last changed theirs.
    void rebindToRows(const AreaRef& rows);
    void rebindItemToRows(NamedAreas::iterator item, int32_t first, int32_t last);
    bool findAtIndex(int32_t axis, int32_t index, int32_t maxLevel, ColumnSet* set, NamedAreaRef& out);

    // ---- Live ranges --------------------------------------------------------------------------
    void registerListener(IRangeListener* listener);
    void unregisterListener(IUnknown* range);
    void notifyListeners(int32_t row, int32_t column);
    // While held, a changed area is told to no live range: an operation of many steps tells the
    // whole area it changed once, at its end, instead of every range at every step.
    void clipListeners(const AreaRef& area);
    void holdClips(bool held) noexcept { clipsHeld_ = held; }
    void assignListeners(RangeListenerSet& out);

    // ---- Bound ranges -------------------------------------------------------------------------
    core::ComPtr<IUnknown> createBoundRange(const AreaRef& area);
    void setBoundRangeDrawingId(IRangeListener* listener, uint32_t drawingId);
    IUnknown* findBoundRangeByDrawingId(uint32_t drawingId) { return ranges_.rangeOfDrawing(drawingId); }
    uint32_t boundRangeDrawingId(uint64_t bindingIndex);
    // The area of a bound range as its range gives it, owned by the column set of row 0 when the
    // range gives none or has gone.
    AreaRef boundRangeArea(uint64_t bindingIndex);
    void bindToDrawing(std::u16string_view name, uint32_t drawingId);
    // The binding's range and its drawing: the drawing's embedded object is given the range's
    // data interface, or null.
    void bindDrawingData(uint32_t drawingId, IRangeListener* range);

private:
    // The binding of the listener's range, made with its hidden named item when there is none.
    uint64_t bindRange(IRangeListener& listener);
    void growSheetFor(const AreaRef& area);
    void rebindRectangleToRows(NamedAreas::iterator item, int32_t first, int32_t last);
    void dropColumnsOfUnusedSet(NamedAreas::iterator item);

    NamedAreaHost& host_;
    const SheetColumnSets& sets_;
    NamedAreas items_;
    LiveRanges ranges_;
    bool clipsHeld_ = false;
};

}  // namespace tabra
