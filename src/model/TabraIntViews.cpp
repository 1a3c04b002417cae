// The document's dealings with its attached view: invalidating what the views show, and commands
// passed on to the view. Without an attached view (or with a view that is not the host's full
// attached view) each call does nothing.
#include "component/scripting/ListenerList.h"
#include "model/AttachedView.h"
#include "model/TabraInt.h"

namespace tabra {

IAttachedView* TabraInt::hostView() const noexcept
{
    return dynamic_cast<IAttachedView*>(attachedView_);
}

void TabraInt::invalidateViews()
{
    if (IAttachedView* view = hostView()) view->invalidateView();
}

void TabraInt::forwardToView(int32_t command, IUnknown* argument)
{
    if (IAttachedView* view = hostView()) view->forwardedCommand(command, argument);
}

void TabraInt::notifyChangeListeners() { notifyListeners(listeners()); }

}  // namespace tabra
