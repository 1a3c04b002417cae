#include "compare/items/RowAlignment.h"

#include "compare/items/ItemMatching.h"
#include "compare/tables/OpenTable.h"

namespace tabra {

std::vector<AlignedItem<RowItem>> alignRows(const std::vector<RowItem>& first, const std::vector<RowItem>& second)
{
    if (first.empty() || second.empty()) return alignSequences(first, second, similarRows);
    ITabraDocument* const firstDocument = first.front().document.get();
    ITabraDocument* const secondDocument = second.front().document.get();
    // By (row of the first, row of the second); pairs within one sequence are asked directly.
    PositionTable<bool> known;
    const auto similar = [&](const RowItem& a, const RowItem& b) {
        if (a.document.get() != firstDocument || b.document.get() != secondDocument || firstDocument == secondDocument)
            return similarRows(a, b);
        const auto [answer, made] = known.tryEmplace({a.row, b.row}, false);
        if (made) *answer = similarRows(a, b);
        return *answer;
    };
    return alignSequences(first, second, similar);
}

}  // namespace tabra
