/*
 * Creates controls through the attached view and keeps one per cell or drawing. A request first
 * looks in the map, then asks the view for a control, binds it to the document, stores it and
 * registers it with the view. Removal takes the control out of the map before calling it.
 */
#include "model/control/DocumentControls.h"

#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

IDocumentControl* DocumentControls::find(const Key& key) const
{
    auto it = controls_.find(key);
    return it == controls_.end() ? nullptr : it->second.get();
}

void DocumentControls::store(const Key& key, IDocumentControl* control) { controls_[key] = control; }

void DocumentControls::detach(const Key& key)
{
    auto it = controls_.find(key);
    if (it == controls_.end()) return;
    // Taken out first: a control that calls back into the document finds itself gone.
    core::ComPtr<IDocumentControl> control = std::move(it->second);
    controls_.erase(it);
    control->detach();
}

void DocumentControls::releaseAll()
{
    // Moved to a local map so that a control calling back during detach finds none registered,
    // while the local references keep all of them alive until the loop ends.
    std::map<Key, core::ComPtr<IDocumentControl>> controls = std::move(controls_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    controls_.clear();
    for (const auto& [key, control] : controls) control->detach();
}

core::ComPtr<IUnknown> DocumentControls::drawingControl(ITabraDocument& document, IAttachedView* view,
                                                        int32_t drawingId)
{
    const Key key = drawingKey(drawingId);
    // Checked before the view, so a control made earlier is still returned when no view is
    // attached.
    if (IDocumentControl* control = find(key)) return core::ComPtr<IUnknown>(control);
    // A negative id is refused before the cast, which would turn -1 into 4294967295.
    DrawingItem* drawing = drawingId < 0 ? nullptr : document.findDrawingById(static_cast<uint32_t>(drawingId));
    if (!drawing || !view) return nullptr;
    const core::ComPtr<IDocumentControl> control =
        view->createControl(*document.getFormat(drawing->getContent().getFormatIndex()), drawing, nullptr, false);
    if (!control) return nullptr;
    // Bound before it is kept, so the view is only handed a control that already has its document.
    control->bindToDrawing(&document, static_cast<uint32_t>(drawingId));
    return keep(key, *view, control);
}

core::ComPtr<IUnknown> DocumentControls::cellControl(ITabraDocument& document, IAttachedView* view,
                                                     const core::Rect& area, bool flag)
{
    // The top-left cell stands for the whole merged area: columns 2 to 4 from row 5 give the key
    // (2, 5).
    const Key key{area.left, area.top};
    if (IDocumentControl* control = find(key)) return core::ComPtr<IUnknown>(control);
    if (!view) return nullptr;
    FormatPairView cell;
    if (!document.findCell(area.top, area.left, cell) || !cell.first()) return nullptr;
    const core::ComPtr<IDocumentControl> control = view->createControl(*cell.second(), nullptr, cell.first(), flag);
    if (!control) return nullptr;
    control->bindToCell(&document, CellPosition{area.left, area.top}, *cell.first());
    return keep(key, *view, control);
}

core::ComPtr<IUnknown> DocumentControls::keep(const Key& key, IAttachedView& view,
                                              const core::ComPtr<IDocumentControl>& control)
{
    // Stored before the view hears of it, so a lookup made during registration finds this control
    // instead of making a second.
    store(key, control.get());
    view.registerControl(control.get());
    return core::ComPtr<IUnknown>(control.get());
}

void DocumentControls::saveControlState(IAttachedView& view, IUnknown& object, core::IByteStream& target)
{
    // The state is gathered in memory first, so target gets it in one write whose count can be
    // checked; an empty state writes nothing.
    core::ListOutStream writer;
    view.writeObject(&object, writer);
    const std::vector<uint8_t>& bytes = writer.data();
    if (!bytes.empty() && target.write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"the state the view wrote of a control was cut short");
}

}  // namespace tabra
