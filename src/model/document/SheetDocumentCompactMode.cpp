// Compact mode: the document shows a compact presentation of itself, built by the component
// environment, while a complete copy of it is kept as the original sheet; leaving the mode puts
// the original back.
#include <utility>
#include <vector>

#include "model/area/PutAreaOptions.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ICompactWidthService.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/UnitScale.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The level when neither the component environment nor the platform gives one.
constexpr int32_t kDefaultCompactLevel = 160;
// The level when the host's first compact width entry gives no width.
constexpr int32_t kNoCompactLevel = -1;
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
    if (IComponentServices* environment = getTabraEnvironment()) {
        const int32_t level = environment->getCompactWidth();
        if (level >= 0) return level;
    }
    ICompactWidthService* service = serviceById<ICompactWidthService>(ICompactWidthService::iid);
    if (!service) return kDefaultCompactLevel;
    const std::vector<core::ComPtr<IUnknown>> entries = service->getEntries();
    if (entries.empty()) return kDefaultCompactLevel;
    const core::ComPtr<ICompactWidthEntry> entry = core::query<ICompactWidthEntry>(entries.front());
    if (!entry) return kNoCompactLevel;
    // The host's width is in screen device units: a layouter of this document converts it, on the
    // enlarged scale where the host's interface variant shows one.
    const core::ComPtr<ITabraLayouter> layouter = createLayouter();
    if (!layouter || !layouter->getMetrics())
        throw TabraException(TabraException::kFailure,
                             u"the host's compact width is converted by a layouter, and the process has none");
    core::IPlatformEnvironment* platform = getPlatformEnvironment();
    layouter->setEnlargedScale(platform && isOneOf8_16_32(static_cast<uint32_t>(platform->getInterfaceVariant())));
    return UnitScale::fromDevice(*layouter->getMetrics(), entry->getWidth());
}

void SheetDocument::replaceContentBy(ITabraDocument& source, bool convertLanguages)
{
    clearContent();
    putWholeDocument(*this, source, convertLanguages);
    ViewSettings settings;
    source.getViewSettings(settings);
    setViewSettings(settings);
}

void SheetDocument::enterCompactMode(int32_t level, uint32_t flags)
{
    if (settings_.compactMode) return;
    // Both copies are made before the document changes.
    IComponentServices* environment = getTabraEnvironment();
    if (!environment) notImplemented("buildCompactDocument");
    const core::ComPtr<ITabraDocument> compact =
        environment->createCompactDocument(this, level < 0 ? getCompactModeLevel() : level, static_cast<int32_t>(flags));
    if (!compact) throw TabraException(TabraException::kFailure, u"no compact copy of the document was built");
    compact->markCompactCells(true);
    const core::ComPtr<ITabraDocument> original = completeCopy(*this, true);
    original->setViewSettings(hostLinks_.views().settings());

    settings_.compactMode = true;
    settings_.originalSheet = original;
    replaceContentBy(*compact, true);
}

void SheetDocument::leaveCompactMode()
{
    if (!settings_.compactMode) return;
    // Without an original sheet the compact content stays: it is all the document has. A failed
    // restore keeps the mode and the original, so that leaving can be tried again.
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
    if (!on) {
        AreaRef whole;
        whole.setOwner(getDefaultColumnSet());
        setAreaHorizontalStretch(whole, false);
        return;
    }
    if (rows_.usedRowCount() <= 0) return;
    // Rows share their column sets: each set of the used rows is changed once.
    const auto sets = columnSetsOfRows(0, rows_.usedRowCount() - 1);
    for (const auto& [identity, set] : sets) checkLinesPerEdit(set->getColumnCount(), u"columns");
    for (const auto& [identity, set] : sets) {
        const int32_t count = set->getColumnCount();
        for (int32_t column = 0; column < count; ++column) {
            CellFormat format;
            getColumnFormat(column, set.get(), format);
            format.setProperty(kPropAutoWidthCalculation, 1);
            format.setProperty(kPropWidthWeightFactor, static_cast<uint32_t>(getColumnWidth(column, set.get())));
            setColumnFormat(column, set.get(), format);
        }
    }
}

}  // namespace tabra
