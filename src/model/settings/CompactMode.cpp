/*
 * Determines the width level for compact mode, has the component environment build the compact
 * copy, and sets or clears the column settings that go with it. The level comes from the component
 * first, then from the host's compact-width service, then from a constant. The copy is marked
 * compact after it is built, so the source document is not touched by the marking.
 */
#include "model/settings/CompactMode.h"

#include <vector>

#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ICompactWidthService.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/UnitScale.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

namespace {

// The level when neither the component environment nor the platform gives one.
constexpr int32_t kDefaultCompactLevel = 160;
// The level when the host's first compact width entry gives no width.
constexpr int32_t kNoCompactLevel = -1;

// The host's width is in screen device units: a layouter of the document converts it, on the
// enlarged scale where the host's interface variant shows one.
int32_t levelOfWidth(int32_t width, const std::function<core::ComPtr<ITabraLayouter>()>& createLayouter)
{
    const core::ComPtr<ITabraLayouter> layouter = createLayouter();
    if (!layouter || !layouter->getMetrics())
        throw TabraException(TabraException::kFailure,
                             u"the host's compact width is converted by a layouter, and the process has none");
    core::IPlatformEnvironment* platform = getPlatformEnvironment();
    // The scale is set before the conversion reads the metrics, so that the width is converted on
    // the scale the host shows. Without a platform environment the normal scale applies.
    layouter->setEnlargedScale(platform && isOneOf8_16_32(static_cast<uint32_t>(platform->getInterfaceVariant())));
    return UnitScale::fromDevice(*layouter->getMetrics(), width);
}

}  // namespace

int32_t compactModeLevel(const std::function<core::ComPtr<ITabraLayouter>()>& createLayouter)
{
    if (IComponentServices* environment = getTabraEnvironment()) {
        const int32_t level = environment->getCompactWidth();
        // Zero counts as a set width and is returned; a negative value means unset and moves on to
        // the host's service.
        if (level >= 0) return level;
    }
    ICompactWidthService* service = serviceById<ICompactWidthService>(ICompactWidthService::iid);
    if (!service) return kDefaultCompactLevel;
    const std::vector<core::ComPtr<IUnknown>> entries = service->getEntries();
    if (entries.empty()) return kDefaultCompactLevel;
    const core::ComPtr<ICompactWidthEntry> entry = core::query<ICompactWidthEntry>(entries.front());
    // This -1 differs from the 160 used for a missing service or an empty list:
    // buildCompactDocument treats a negative level as a request for defaultLevel.
    if (!entry) return kNoCompactLevel;
    // createLayouter is called on this path alone, so the earlier answers cost no layouter.
    return levelOfWidth(entry->getWidth(), createLayouter);
}

core::ComPtr<ITabraDocument> buildCompactDocument(ITabraDocument& document, int32_t level, uint32_t flags,
                                                  const std::function<int32_t()>& defaultLevel)
{
    IComponentServices* environment = getTabraEnvironment();
    if (!environment) throw TabraException(TabraException::kFailure, u"not implemented: buildCompactDocument");
    // defaultLevel runs just for a negative level: -1 asks it, while 0 is passed on as it is. The
    // flags travel as the environment's width reduction mode.
    const core::ComPtr<ITabraDocument> compact =
        environment->createCompactDocument(&document, level < 0 ? defaultLevel() : level, static_cast<int32_t>(flags));
    if (!compact) throw TabraException(TabraException::kFailure, u"no compact copy of the document was built");
    compact->markCompactCells(true);
    return compact;
}

void markCompactColumns(ITabraDocument& document, const std::map<ColumnSet*, core::ComPtr<ColumnSet>>& sets)
{
    // Rows share their column sets: each set of the used rows is changed once.
    for (const auto& [identity, set] : sets) checkLinesPerEdit(set->getColumnCount(), u"columns");
    // The limit was checked for all sets before this loop, so a refusal leaves no column half
    // converted. It applies per set: sets of 300 and 400 columns are checked as 300 and 400, not
    // as 700.
    for (const auto& [identity, set] : sets) {
        const int32_t count = set->getColumnCount();
        for (int32_t column = 0; column < count; ++column) {
            CellFormat format;
            // The current format is read first so that its other properties survive when it is
            // written back.
            document.getColumnFormat(column, set.get(), format);
            format.setProperty(kPropAutoWidthCalculation, 1);
            // Using the width as the weight keeps the proportions: columns of widths 100 and 300
            // get weights 100 and 300, still 1 to 3.
            format.setProperty(kPropWidthWeightFactor,
                               static_cast<uint32_t>(document.getColumnWidth(column, set.get())));
            document.setColumnFormat(column, set.get(), format);
        }
    }
}

void unmarkCompactColumns(ITabraDocument& document)
{
    AreaRef whole;
    whole.setOwner(document.getDefaultColumnSet());
    document.setAreaHorizontalStretch(whole, false);
}

}  // namespace tabra
