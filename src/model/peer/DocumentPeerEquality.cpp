/*
 * Decides whether two documents are equal as peers, going through a chain of checks that ends at
 * the first difference. The shape is compared first, then a comparer is created and told of both
 * documents, and PeerComparison uses it for the parts. Print settings, the view and the
 * compact-mode sheets follow.
 */
#include "model/peer/DocumentPeerEquality.h"

#include "core/PeerEquality.h"
#include "core/PrintSettings.h"
#include "model/area/AreaRef.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IPeerEquality.h"
#include "model/interface/ITabraDocument.h"
#include "model/peer/PeerComparison.h"
#include "model/services/ServiceAccess.h"
#include "services/EqualityComparer.h"

namespace tabra {

namespace {

// The sheets of two documents compared through the first one's equality with peers; both null pass.
bool equalPeers(IUnknown* mine, IUnknown* peer, uint64_t a, uint64_t b)
{
    // One null against one object is a difference. An object that does not offer IPeerEquality
    // counts as unequal too.
    if (!mine || !peer) return !mine && !peer;
    const core::ComPtr<IPeerEquality> equality = core::query<IPeerEquality>(mine);
    return equality && equality->isEqualTo(peer, a, b);
}

// The && chain stops at the first unequal part, so later parts may never be compared.
bool equalParts(PeerComparison& parts, const PeerSide& mine, const PeerSide& peer, uint64_t a, uint64_t b)
{
    return parts.headerFooterAndDefaultFormat() && parts.backgroundPicture() &&
           parts.printArea(mine.printArea, peer.printArea) && parts.repeatColumnsColumnSet() && parts.rowsAndCells() &&
           parts.columnSets() && parts.drawings() && parts.namedItems() && parts.mergeEntries() && parts.rowGroups() &&
           parts.columnGroups() && parts.pageBreaks() && parts.embeddedTables(a, b);
}

}  // namespace

bool equalPeerDocuments(const PeerSide& mineSide, const PeerSide& peerSide, IAttachedView* view, uint64_t a, uint64_t b)
{
    ITabraDocument& mine = mineSide.document;
    ITabraDocument& peer = peerSide.document;
    if (!PeerComparison::sameShape(mine, peer)) return false;
    const core::ComPtr<services::IEqualityComparer> comparer =
        createByIds<services::IEqualityComparer>(services::kEqualityComparerClassId, services::IEqualityComparer::iid);
    // Without a comparer the answer is unequal, not an error.
    if (!comparer) return false;
    // Has to come before the parts, which are compared through this comparer.
    comparer->beginComparison(&mine, &peer, a, b);

    PeerComparison parts(mine, peer, *comparer);
    if (!equalParts(parts, mineSide, peerSide, a, b)) return false;
    const core::ComPtr<IPrintSettings> settings = mine.getPrintSettings();
    const core::ComPtr<IPrintSettings> peerSettings = peer.getPrintSettings();
    // Two documents that share one settings object, or both have none, pass without a comparison.
    if (settings.get() != peerSettings.get() && !equalPeers(settings.get(), peerSettings.get(), a, b)) return false;
    if (view && !view->isEqualInView(&peer, a)) return false;
    if (mine.isCompactMode() != peer.isCompactMode()) return false;
    // The modes are equal here, so the original sheets matter only when both documents are
    // compact.
    return !mine.isCompactMode() || equalPeers(mine.getOriginalSheet().get(), peer.getOriginalSheet().get(), a, b);
}

}  // namespace tabra
