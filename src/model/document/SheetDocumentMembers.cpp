// Members of the document that the main interface sets and reads as they are.
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::setTemplateMode(bool on)
{
    // Setting the mode it has marks the document changed all the same, but there is nothing to undo.
    const core::ComPtr<IChangeLog> recorder = on != settings_.templateMode ? activeUndoRecorder() : nullptr;
    if (recorder) recorder->recordObjectChange(kChangeDocumentFlags, nullptr);
    settings_.templateMode = on;
    markChanged(kMarkChanged);
}

void SheetDocument::setColorIndexSlot(int32_t& slot, int32_t colorIndex)
{
    slot = colorIndex;
    markChanged(kMarkChanged);
}

void SheetDocument::setGroupsBackColor(int32_t colorIndex) { setColorIndexSlot(settings_.groupsBackColor, colorIndex); }
void SheetDocument::setGroupsColor(int32_t colorIndex) { setColorIndexSlot(settings_.groupsColor, colorIndex); }
void SheetDocument::setHeadersBackColor(int32_t colorIndex)
{
    setColorIndexSlot(settings_.headersBackColor, colorIndex);
}
void SheetDocument::setHeadersColor(int32_t colorIndex) { setColorIndexSlot(settings_.headersColor, colorIndex); }

void SheetDocument::setBackgroundPicture(const core::Y4Picture& picture)
{
    settings_.backgroundPicture = picture;
    markChanged(kMarkChanged);
}

void SheetDocument::setTextDirection(uint32_t direction)
{
    if (direction == settings_.textDirection) return;
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder()) recorder->recordObjectChange(kChangeDocumentFlags, nullptr);
    settings_.textDirection = direction;
    markChanged(kMarkChanged);
    notifyChangeListeners();
}

}  // namespace tabra
