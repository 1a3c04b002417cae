// Compact mode: the document shows a compact presentation of itself, built by the component
// environment, while a complete copy of it is kept as the original sheet; leaving the mode puts
// the original back.
#include <utility>

#include "model/area/PutAreaOptions.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/settings/CompactMode.h"

namespace tabra {

namespace {

// Named items of the source replace those of the document, as the scripting Put has them.
constexpr int32_t kReplaceNamedItems = 3;

// The whole source put out into the target, as into a document without used rows.
void putWholeDocument(ITabraDocument& target, ITabraDocument& source, bool convertLanguages)
{
    AreaRef whole;
    whole.setOwner(target.getDefaultColumnSet());
    target.putAreaFromDocument(&source, whole, nullptr, PutAreaOptions{}, convertLanguages, kReplaceNamedItems, false, nullptr);
}

}  // namespace

core::ComPtr<ITabraDocument> SheetDocument::completeCopy(ITabraDocument& source, bool convertLanguages)
{
    core::ComPtr<ITabraDocument> copy;
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, copy.putVoid())) || !copy)
        throw TabraException(TabraException::kFailure, u"the copy of the document could not be made");
    putWholeDocument(*copy, source, convertLanguages);
    return copy;
}

int32_t SheetDocument::getCompactModeLevel()
{
    return compactModeLevel([this] { return createLayouter(); });
}

void SheetDocument::replaceContentBy(ITabraDocument& source, bool convertLanguages)
{
    clearContent();
    putWholeDocument(*this, source, convertLanguages);
    ViewSettings settings;
    source.getViewSettings(settings);
    setViewSettings(settings);
}

// Both copies are made before the document changes.
void SheetDocument::enterCompactMode(int32_t level, uint32_t flags)
{
    if (settings_.compactMode) return;
    const core::ComPtr<ITabraDocument> compact =
        buildCompactDocument(*this, level, flags, [this] { return getCompactModeLevel(); });
    restoreCompactMode(originalSheetCopy());
    replaceContentBy(*compact, true);
}

core::ComPtr<ITabraDocument> SheetDocument::originalSheetCopy()
{
    const core::ComPtr<ITabraDocument> original = completeCopy(*this, true);
    original->setViewSettings(hostLinks_.views().settings());
    return original;
}

// Without an original sheet the compact content stays: it is all the document has. A failed
// restore keeps the mode and the original, so that leaving can be tried again.
void SheetDocument::leaveCompactMode()
{
    if (!settings_.compactMode) return;
    if (const core::ComPtr<ITabraDocument> original = getOriginalSheet()) replaceContentBy(*original, true);
    settings_.compactMode = false;
    settings_.originalSheet.reset();
}

void SheetDocument::restoreCompactMode(core::ComPtr<ITabraDocument> original)
{
    settings_.compactMode = true;
    settings_.originalSheet = std::move(original);
}

void SheetDocument::markCompactCells(bool on)
{
    if (!on) unmarkCompactColumns(*this);
    else if (rows_.usedRowCount() > 0) markCompactColumns(*this, columnSetsOfRows(0, rows_.usedRowCount() - 1));
}

}  // namespace tabra
