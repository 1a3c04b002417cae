#pragma once
// Telling the change listeners connected at a document's or an embedded object's connection point
// that its content changed.
#include "core/ListenerList.h"

namespace tabra {

// Tells every listener that offers the change-listener interface (IChangeEventListener) that the
// owner changed, once each, in slot order. A notification asked for while one runs (a listener
// changing the owner again) is dropped.
void tellChangeListeners(core::ListenerList& list);

}  // namespace tabra
