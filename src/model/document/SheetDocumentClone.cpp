// The copy of the whole document: a new document holding the whole table, made as the document
// operations make the document of an area, then given this document's settings and link number.
// Areas that name a column set (the print area, the repeated columns) name the copy's set of the
// same identifier.
#include <mutex>

#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentOperations.h"

namespace tabra {

namespace {

// Every side open: the whole table.
const core::Rect kWholeTable{-1, -1, -1, -1};

}  // namespace

core::ComPtr<IUnknown> SheetDocument::clone()
{
    const std::lock_guard lock(documentLock_);
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(static_cast<ITabraDocument*>(this));
    if (!operations) return nullptr;
    core::ComPtr<IDocumentOperations> made;
    operations->getAreaByRect(made, kWholeTable);
    const core::ComPtr<ITabraDocument> copy = core::query<ITabraDocument>(made);
    const core::ComPtr<IDocumentText> copyText = core::query<IDocumentText>(made);
    const core::ComPtr<IDocumentLink> copyLink = core::query<IDocumentLink>(made);
    if (!copy || !copyText || !copyLink) return nullptr;
    const auto copySetOf = [&](const AreaOwner& owner) -> AreaOwner {
        const core::ComPtr<ColumnSet> set = ColumnSet::from(owner.get());
        return core::query<IUnknown>(copyText->getColumnSetByIdOrDefault(set ? set->getUuid() : core::kUUIDNull));
    };

    made->setTemplateModeThroughExtension(isTemplateMode());
    copy->setTotalsBelow(getTotalsBelow());
    copy->setTotalsRight(getTotalsRight());
    copy->setTextDirection(getTextDirection());
    if (!settings_.backgroundPicture.isEmpty()) copy->setBackgroundPicture(settings_.backgroundPicture);
    copy->setFixedBackground(getFixedBackground());
    copy->setStepDirection(getStepDirection());
    copy->setSaveViewSettings(getSaveViewSettings());
    AreaRef printArea;
    getPrintArea(printArea);
    printArea.rebindOwner(copySetOf(printArea.getOwner()));
    copy->setPrintArea(printArea);
    copy->setRepeatColumnsBegin(getRepeatColumnsBegin());
    copy->setRepeatColumnsEnd(getRepeatColumnsEnd());
    if (const core::ComPtr<ColumnSet> set = getRepeatColumnsColumnSet())
        copy->setRepeatColumnsColumnSet(ColumnSet::from(copySetOf(core::query<IUnknown>(set)).get()));
    copy->setRepeatRowsBegin(getRepeatRowsBegin());
    copy->setRepeatRowsEnd(getRepeatRowsEnd());
    copyLink->setLinkInt(getLinkInt());
    return core::query<IUnknown>(copy);
}

}  // namespace tabra
