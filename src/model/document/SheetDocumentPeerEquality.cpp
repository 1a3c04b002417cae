// Equality with a peer document of this class (model/peer/DocumentPeerEquality.h).
#include "model/document/SheetDocument.h"
#include "model/peer/DocumentPeerEquality.h"

namespace tabra {

// A null object, an object that is no document and a document of another class are all unequal.
// Otherwise each side is compared together with the print area of its own print setup.
bool SheetDocument::isEqualTo(IUnknown* peerObject, uint64_t a, uint64_t b)
{
    const core::ComPtr<ITabraDocument> peerDocument = peerObject ? core::query<ITabraDocument>(peerObject) : nullptr;
    auto* peer = dynamic_cast<SheetDocument*>(peerDocument.get());
    if (!peer) return false;
    const PeerSide peerSide{*peer, peer->print_.setup().printArea()};
    return equalPeerDocuments({*this, print_.setup().printArea()}, peerSide, hostView(), a, b);
}

}  // namespace tabra
