/*
 * Captures parts of the attached view's state in change records and hands them back when a step is
 * replayed. The display record swaps its values with the view's on each apply, so one record
 * serves both undo and redo. The object record keeps only an id and a name, looks the object up
 * again on apply and flips the applied flag to tell the directions apart. Each readItems takes the
 * items in exactly the order its writeItems put them, as the items carry no names.
 */
#include "model/undo/ViewStateChangeRecords.h"

#include "core/ListStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/table/EmbeddedTable.h"
#include "model/stream/StreamContext.h"

namespace tabra {

// ---- Index state ---------------------------------------------------------------------------

ViewIndexStateChangeRecord::ViewIndexStateChangeRecord(int32_t kind, ITabraDocument& document, uint32_t index)
    : ChangeRecord(kind, kRecordViewIndexState), index_(index)
{
    // The index is stored before this check, so a record made without a view still names its index
    // and holds a default state.
    IAttachedView* view = attachedViewOf(document);
    if (!view) return;
    if (const core::ComPtr<IUnknown> settings = view->getDisplaySettings()) view->getIndexState(settings.get(), index_, state_);
}

bool ViewIndexStateChangeRecord::apply(ITabraDocument& document)
{
    IAttachedView* view = attachedViewOf(document);
    if (!view) return isApplied();
    if (const core::ComPtr<IUnknown> settings = view->getDisplaySettings()) view->setIndexState(settings.get(), index_, state_);
    // The flag is returned as it stands; this record does not toggle it on any path.
    return isApplied();
}

void ViewIndexStateChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putULong(index_);
    // The second flag goes out before the first, and readItems follows suit. Both are bools, so
    // changing the order on one side would swap them without an error.
    out.putBool(state_.second);
    out.putBool(state_.first);
    for (const int32_t number : state_.numbers) out.putLong(number);
}

void ViewIndexStateChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    index_ = in.getULong();
    state_.second = in.getBool();
    state_.first = in.getBool();
    for (int32_t& number : state_.numbers) number = in.getLong();
}

// ---- Display settings ----------------------------------------------------------------------

ViewDisplayChangeRecord::ViewDisplayChangeRecord(ITabraDocument& document) : ChangeRecord(kChangeViewDisplay, kRecordViewDisplay)
{
    IAttachedView* view = attachedViewOf(document);
    if (!view) return;
    const core::ComPtr<IUnknown> settings = view->getDisplaySettings();
    if (!settings) return;
    view->getBorderAndColor(settings.get(), border_, color_);
    // Border and colour come from the view, but the display values need a settings object that
    // offers this interface. Without it values_ keeps its defaults and the rest of the record is
    // still filled.
    if (const core::ComPtr<IViewDisplaySettings> values = core::query<IViewDisplaySettings>(settings))
        values_ = values->getDisplayValues();
}

bool ViewDisplayChangeRecord::apply(ITabraDocument& document)
{
    IAttachedView* view = attachedViewOf(document);
    if (!view) return isApplied();
    const core::ComPtr<IUnknown> settings = view->getDisplaySettings();
    if (!settings) return isApplied();
    core::Y4Border currentBorder;
    core::Color currentColor;
    // The view's present border and colour go into locals, because the held ones are still being
    // passed in as the new values. Note that the new pair is given colour first.
    view->exchangeBorderAndColor(settings.get(), currentBorder, currentColor, color_, border_);
    if (const core::ComPtr<IViewDisplaySettings> values = core::query<IViewDisplaySettings>(settings)) {
        // The present values must be read before they are overwritten. If the record holds 3 and
        // the view shows 5, the view gets 3 and the record keeps 5, so the next apply brings 5
        // back.
        const ViewDisplayValues current = values->getDisplayValues();
        values->setDisplayValues(values_);
        values->commitDisplayValues();
        values_ = current;
    }
    border_ = currentBorder;
    color_ = currentColor;
    // The view is told last, when the border, colour and values are all in place and the record
    // already holds the former state.
    view->displaySettingsChanged(settings.get());
    return isApplied();
}

void ViewDisplayChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    core::to_stream(out, color_);
    core::to_stream(out, border_);
    out.putInt(values_.numbers[0]);
    out.putInt(values_.numbers[1]);
}

void ViewDisplayChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    core::from_stream(in, color_);
    core::from_stream(in, border_);
    // Only the two numbers are read, so the reset is what clears the flags a reused record might
    // still hold.
    values_ = ViewDisplayValues{};
    values_.numbers[0] = in.getInt();
    values_.numbers[1] = in.getInt();
}

// ---- Current object ------------------------------------------------------------------------

ViewObjectChangeRecord::ViewObjectChangeRecord(ITabraDocument& document, IUnknown* object)
    : ChangeRecord(kChangeViewDisplay, kRecordViewObject)
{
    if (IAttachedView* view = attachedViewOf(document)) view->getCurrentObject(object, drawingId_, name_, which_);
}

bool ViewObjectChangeRecord::apply(ITabraDocument& document)
{
    if (IAttachedView* view = attachedViewOf(document)) {
        // Tables are found by name, and any other value of which_ is looked up as a drawing id. An
        // object that is gone is simply not activated.
        if (which_ == kCurrentEmbeddedTable) {
            if (const uint64_t number = document.findEmbeddedTable(name_))
                if (const core::ComPtr<EmbeddedTable> table = document.getEmbeddedTable(number))
                    view->activateEmbeddedTable(table.get(), isApplied());
        } else if (DrawingItem* drawing = document.findDrawingById(drawingId_)) {
            view->activateDrawing(drawing, isApplied());
        }
    }
    // Toggled after the activation, which needs the old flag, and outside the view check, so the
    // flag flips even when nothing was activated.
    toggleApplied();
    return isApplied();
}

void ViewObjectChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    // The id and the name are both written whatever which_ says, so the reader needs no branch.
    out.putInt(which_);
    out.putULong(drawingId_);
    out.putString(name_);
}

void ViewObjectChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    which_ = in.getInt();
    drawingId_ = in.getULong();
    name_ = in.getString();
}

}  // namespace tabra
