/*
 * Copies a document by having its operations build a document for an open-sided area, then
 * carrying the settings over one by one. The copy has column sets of its own, so any setting that
 * refers to a set is translated before it is stored.
 */
#include "model/edit/DocumentClone.h"

#include "model/area/AreaRef.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/IDocumentOperations.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Every side open: the whole table.
const core::Rect kWholeTable{-1, -1, -1, -1};

}  // namespace

core::ComPtr<IUnknown> cloneDocument(ITabraDocument& source, int32_t linkInt)
{
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(&source);
    if (!operations) return nullptr;
    core::ComPtr<IDocumentOperations> made;
    operations->getAreaByRect(made, kWholeTable);
    const core::ComPtr<ITabraDocument> copy = core::query<ITabraDocument>(made);
    const core::ComPtr<IDocumentText> copyText = core::query<IDocumentText>(made);
    const core::ComPtr<IDocumentLink> copyLink = core::query<IDocumentLink>(made);
    if (!copy || !copyText || !copyLink) return nullptr;
    // Finds the copy's set through the identifier of the source's set. An owner that is no column
    // set is looked up by the null identifier, for which the document's default may be returned.
    const auto copySetOf = [&](const AreaOwner& owner) -> AreaOwner {
        const core::ComPtr<ColumnSet> set = ColumnSet::from(owner.get());
        return core::query<IUnknown>(copyText->getColumnSetByIdOrDefault(set ? set->getUuid() : core::kUUIDNull));
    };

    made->setTemplateModeThroughExtension(source.isTemplateMode());
    copy->setTotalsBelow(source.getTotalsBelow());
    copy->setTotalsRight(source.getTotalsRight());
    copy->setTextDirection(source.getTextDirection());
    // An empty background is not passed on; the copy then keeps whatever it was made with.
    if (!source.getBackgroundPicture().isEmpty()) copy->setBackgroundPicture(source.getBackgroundPicture());
    copy->setFixedBackground(source.getFixedBackground());
    copy->setStepDirection(source.getStepDirection());
    copy->setSaveViewSettings(source.getSaveViewSettings());
    AreaRef printArea;
    source.getPrintArea(printArea);
    // Rebound before it is stored, as the area read from the source still refers to a column set
    // of the source.
    printArea.rebindOwner(copySetOf(printArea.getOwner()));
    copy->setPrintArea(printArea);
    copy->setRepeatColumnsBegin(source.getRepeatColumnsBegin());
    copy->setRepeatColumnsEnd(source.getRepeatColumnsEnd());
    // Without a set in the source, the copy's own setting is left alone.
    if (const core::ComPtr<ColumnSet> set = source.getRepeatColumnsColumnSet())
        copy->setRepeatColumnsColumnSet(ColumnSet::from(copySetOf(core::query<IUnknown>(set)).get()));
    copy->setRepeatRowsBegin(source.getRepeatRowsBegin());
    copy->setRepeatRowsEnd(source.getRepeatRowsEnd());
    // The number comes from the caller, not from the source.
    copyLink->setLinkInt(linkInt);
    return core::query<IUnknown>(copy);
}

}  // namespace tabra
