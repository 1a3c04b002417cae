// Members of the document that the main interface sets and reads as they are.
#include "model/document/SheetDocument.h"

namespace tabra {

void SheetDocument::invalidatePageExtent()
{
    setPageExtentInvalid(true);
    pageExtent_ = core::kEmptyPoint;
}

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

void SheetDocument::setHeaderPart(const ContentRecord& part, uint32_t index)
{
    printSetup_.headerPart(index) = part;
    markChanged(kMarkChanged);
}

void SheetDocument::setFooterPart(const ContentRecord& part, uint32_t index)
{
    printSetup_.footerPart(index) = part;
    markChanged(kMarkChanged);
}

ContentRecord& SheetDocument::getHeaderPart(uint32_t index) { return printSetup_.headerPart(index); }
ContentRecord& SheetDocument::getFooterPart(uint32_t index) { return printSetup_.footerPart(index); }

void SheetDocument::setPrintSettingsName(std::u16string_view name)
{
    printSetup_.setName(name);
    markChanged(kMarkChanged);
}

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
