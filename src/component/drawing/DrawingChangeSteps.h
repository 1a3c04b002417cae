#pragma once
// Steps every change of a drawing or of the drawing list shares.
#include <cstdint>

#include "component/scripting/ContextExceptions.h"
#include "core/Com.h"
#include "model/interface/ITabraDocument.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

// The row that refreshViewsFromRow takes to name no row.
inline constexpr int32_t kNoRow = -1;

// The document's undo recorder when it records, else null.
inline core::ComPtr<IChangeLog> recordingUndo(ITabraDocument& document)
{
    core::ComPtr<IChangeLog> recorder = document.getUndoRecorder();
    return recorder && recorder->isRecording() ? recorder : nullptr;
}

// Refuses a change of a document in compact mode (nothing without a document), before anything
// changes.
inline void refuseInCompactMode(ITabraDocument* document)
{
    if (document && document->isCompactMode()) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

}  // namespace tabra
