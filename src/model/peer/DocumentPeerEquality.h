#pragma once
// Whether two documents of the document's class are equal as peers: the same shape, then every
// part handed to the platform's comparer (model/peer/PeerComparison.h), the print settings, the
// host's view (when attached) and the original sheets of compact mode.
#include <cstdint>

namespace tabra {

class AreaRef;
struct IAttachedView;
struct ITabraDocument;

// One side of the comparison: the document and its print area as it keeps it.
struct PeerSide {
    ITabraDocument& document;
    const AreaRef& printArea;
};

// a and b go on to the comparer and to the parts compared as peers of their own; view is the
// host's view of mine, or null.
bool equalPeerDocuments(const PeerSide& mine, const PeerSide& peer, IAttachedView* view, uint64_t a, uint64_t b);

}  // namespace tabra
