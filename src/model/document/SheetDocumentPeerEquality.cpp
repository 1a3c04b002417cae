// Equality with a peer document (model/peer/PeerComparison.h).
#include "core/PeerEquality.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/peer/PeerComparison.h"
#include "services/EqualityComparer.h"

namespace tabra {

namespace {

// The sheets of two documents compared through the first one's equality with peers; both null pass.
bool equalPeers(IUnknown* mine, IUnknown* peer, uint64_t a, uint64_t b)
{
    if (!mine || !peer) return !mine && !peer;
    const core::ComPtr<IPeerEquality> equality = core::query<IPeerEquality>(mine);
    return equality && equality->isEqualTo(peer, a, b);
}

}  // namespace

bool SheetDocument::isEqualTo(IUnknown* peerObject, uint64_t a, uint64_t b)
{
    const core::ComPtr<ITabraDocument> peerDocument = peerObject ? core::query<ITabraDocument>(peerObject) : nullptr;
    auto* peer = dynamic_cast<SheetDocument*>(peerDocument.get());
    if (!peer || !PeerComparison::sameShape(*this, *peer)) return false;
    const core::ComPtr<services::IEqualityComparer> comparer =
        createByIds<services::IEqualityComparer>(services::kEqualityComparerClassId, services::IEqualityComparer::iid);
    if (!comparer) return false;
    comparer->beginComparison(static_cast<ITabraDocument*>(this), peerDocument.get(), a, b);

    PeerComparison parts(*this, *peer, *comparer);
    if (!parts.headerFooterAndDefaultFormat() || !parts.backgroundPicture() ||
        !parts.printArea(print_.setup().printArea(), peer->print_.setup().printArea()) ||
        !parts.repeatColumnsColumnSet() || !parts.rowsAndCells() || !parts.columnSets() || !parts.drawings() ||
        !parts.namedItems() || !parts.mergeEntries() || !parts.rowGroups() || !parts.columnGroups() ||
        !parts.pageBreaks() || !parts.embeddedTables(a, b))
        return false;
    const core::ComPtr<IPrintSettings> settings = getPrintSettings();
    const core::ComPtr<IPrintSettings> peerSettings = peer->getPrintSettings();
    if (settings.get() != peerSettings.get() && !equalPeers(settings.get(), peerSettings.get(), a, b)) return false;
    if (IAttachedView* view = hostView(); view && !view->isEqualInView(peerDocument.get(), a)) return false;
    if (isCompactMode() != peer->isCompactMode()) return false;
    return !isCompactMode() || equalPeers(getOriginalSheet().get(), peer->getOriginalSheet().get(), a, b);
}

}  // namespace tabra
