/*
 * Queries each connected listener for IChangeEventListener and passes over those that do not offer
 * it.
 */
#include "model/document/ChangeListeners.h"

#include "model/interface/IChangeEventListener.h"

namespace tabra {

void tellChangeListeners(core::ListenerList& list)
{
    list.notifyEach([](IUnknown* listener) {
        if (auto changeListener = core::query<IChangeEventListener>(listener)) changeListener->changed();
    });
}

}  // namespace tabra
