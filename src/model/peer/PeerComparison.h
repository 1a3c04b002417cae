#pragma once
// The structural comparison of two documents (core::IPeerEquality of the document): sizes and
// flags first, then every pair of matching parts handed to the platform's comparer, side by side,
// stopping at the first difference. Neither document changes.
#include <cstdint>

#include "model/peer/PartDescriber.h"
#include "services/EqualityComparer.h"

namespace tabra {

struct ITabraDocument;

class PeerComparison {
public:
    PeerComparison(ITabraDocument& mine, ITabraDocument& peer, services::IEqualityComparer& comparer);

    // The counts and flags that must agree before the comparer is made.
    static bool sameShape(ITabraDocument& mine, ITabraDocument& peer);

    // The page header and footer parts, then the default format records.
    bool headerFooterAndDefaultFormat();
    bool backgroundPicture();
    bool printArea(const AreaRef& mine, const AreaRef& peer);
    bool repeatColumnsColumnSet();
    // Rows present in one document only must be blank; rows in both compare their formats and cells.
    bool rowsAndCells();
    // The default column sets, then the rows' column sets, one peer set for each set of this document.
    bool columnSets();
    // Controls are passed over on both sides.
    bool drawings();
    // Named items of embedded tables and bound ranges are passed over on both sides.
    bool namedItems();
    bool mergeEntries();
    bool rowGroups();
    // Column groups, per column set: each set stands for the first row that has it.
    bool columnGroups();
    bool pageBreaks();
    // The placed tables by name; a and b go on to the tables' comparison.
    bool embeddedTables(uint64_t a, uint64_t b);

private:
    bool blankRow(ITabraDocument& document, int32_t row, int64_t format);
    static bool blankCell(ITabraDocument& document, const ContentRecord& record);
    bool sameCells(int32_t row);
    bool sameMergeStore(const MergedLines& mine, const MergedLines& peer);

    ITabraDocument& mine_;
    ITabraDocument& peer_;
    services::IEqualityComparer& comparer_;
    PartDescriber myParts_;
    PartDescriber peerParts_;
};

}  // namespace tabra
