/*
 * Decides whether two documents are equal by pairing their parts and asking the comparer about
 * each pair. Each public method answers for one kind of part and calls no other public one, so the
 * caller sets the order; sameShape is static and needs no comparer. Most parts reach the comparer
 * through the describer of their own document, myParts_ or peerParts_, and the two must not be
 * swapped. Rows, cells, column sets and merges are matched by key, while drawings, row groups and
 * page breaks are matched by position. A false result ends the method at once.
 */
#include "model/peer/PeerComparison.h"

#include <map>
#include <vector>

#include "model/common/TextUtilities.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/RowStorage.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

namespace {

// The format properties a cell may carry and still be blank, and that cells compare without.
constexpr uint64_t kCellSizeProperties = propertyBit(kPropHeight) | propertyBit(kPropWidth);
constexpr uint32_t kHeaderFooterParts = 3;

bool isControl(const DrawingItem& drawing) { return drawing.getDrawingType() == kControlDrawing; }

// Only area entries are filtered by their flag; an entry of another kind is compared whatever its
// flag says.
bool isPassedOverName(const NamedAreaRef& entry)
{
    return entry.kind == NamedAreaRef::kArea && entry.flag != NamedAreaRef::kOrdinaryArea;
}

// The map sorts by name, so documents that hold the same tables in a different order still line
// up. The pointers are not owned: the document has to keep its tables while the map is in use.
std::map<std::u16string, EmbeddedTable*> placedTablesByName(ITabraDocument& document)
{
    std::map<std::u16string, EmbeddedTable*> placed;
    // emplace keeps the first table found under a name, so the map's size counts distinct names.
    for (const core::ComPtr<EmbeddedTable>& table : document.getEmbeddedTables())
        if (document.isEmbeddedTablePlaced(table.get())) placed.emplace(table->getName(), table.get());
    return placed;
}

}  // namespace

// Both documents and the comparer are held by reference and must outlive this object. Each
// describer is bound to one document, which is why the methods below keep to the order mine, then
// peer.
PeerComparison::PeerComparison(ITabraDocument& mine, ITabraDocument& peer, services::IEqualityComparer& comparer)
    : mine_(mine), peer_(peer), comparer_(comparer), myParts_(mine), peerParts_(peer)
{
}

// Looks at counts and settings without going into any part. The later methods still check sizes of
// their own: merged cells, for example, are counted here by their outer entries, and the entries
// beneath each one are counted in sameMergeStore.
bool PeerComparison::sameShape(ITabraDocument& mine, ITabraDocument& peer)
{
    return mine.getUsedRowCount() == peer.getUsedRowCount() && mine.getColumnSetMap().size() == peer.getColumnSetMap().size()
        && mine.getMergedCells().size() == peer.getMergedCells().size()
        && mine.getMergedRows().size() == peer.getMergedRows().size()
        && mine.getMergedColumns().size() == peer.getMergedColumns().size()
        && mine.getRowGroups().size() == peer.getRowGroups().size()
        && mine.getColumnGroups().size() == peer.getColumnGroups().size()
        && mine.getVerticalPageBreaks().size() == peer.getVerticalPageBreaks().size()
        && mine.getHorizontalPageBreaks().size() == peer.getHorizontalPageBreaks().size()
        && mine.getRepeatRowsBegin() == peer.getRepeatRowsBegin() && mine.getRepeatRowsEnd() == peer.getRepeatRowsEnd()
        && mine.getRepeatColumnsBegin() == peer.getRepeatColumnsBegin()
        && mine.getRepeatColumnsEnd() == peer.getRepeatColumnsEnd() && mine.getReadOnly() == peer.getReadOnly()
        && mine.getProtection() == peer.getProtection() && mine.getCellObjectMap().size() == peer.getCellObjectMap().size()
        && stringEquals(mine.getPrintSettingsName(), peer.getPrintSettingsName())
        && stringEquals(mine.getWindowOptionsKey(), peer.getWindowOptionsKey())
        && mine.getTotalsBelow() == peer.getTotalsBelow() && mine.getTotalsRight() == peer.getTotalsRight()
        && mine.getFixedBackground() == peer.getFixedBackground()
        && mine.getSaveViewSettings() == peer.getSaveViewSettings() && mine.isTemplateMode() == peer.isTemplateMode()
        && mine.getStepDirection() == peer.getStepDirection();
}

bool PeerComparison::headerFooterAndDefaultFormat()
{
    // The mask 0 leaves no property out, unlike the cells in sameCells, which are compared without
    // their height and width.
    for (uint32_t part = 0; part < kHeaderFooterParts; ++part) {
        if (!comparer_.compareProperties(myParts_.record(mine_.getHeaderPart(part)),
                                         peerParts_.record(peer_.getHeaderPart(part)), 0, false))
            return false;
        if (!comparer_.compareProperties(myParts_.record(mine_.getFooterPart(part)),
                                         peerParts_.record(peer_.getFooterPart(part)), 0, false))
            return false;
    }
    return comparer_.compareFormatRecords(myParts_.format(mine_.getDefaultFormatRecord()),
                                          peerParts_.format(peer_.getDefaultFormatRecord()), 0, false);
}

bool PeerComparison::backgroundPicture()
{
    // The pictures go to the comparer as the documents return them, without a describer.
    return comparer_.comparePictures(mine_.getBackgroundPicture(), peer_.getBackgroundPicture());
}

// The areas come from the caller and are not read from the documents here. Each must belong to the
// document of its side, since that document's describer prepares it.
bool PeerComparison::printArea(const AreaRef& mine, const AreaRef& peer)
{
    return comparer_.compareAreaRefs(myParts_.area(mine), peerParts_.area(peer));
}

bool PeerComparison::repeatColumnsColumnSet()
{
    const core::ComPtr<ColumnSet> mine = mine_.getRepeatColumnsColumnSet();
    const core::ComPtr<ColumnSet> peer = peer_.getRepeatColumnsColumnSet();
    // Two missing sets are equal and one missing set is a difference; past this line both can be
    // dereferenced.
    if (!mine || !peer) return !mine && !peer;
    return comparer_.compareColumnSets(myParts_.columnSet(*mine), peerParts_.columnSet(*peer));
}

// Blank means no properties on the content record and a format with nothing but height or width. A
// mask holding just those two bits becomes 0 after the and, so the cell is blank; one further bit,
// such as the back colour, survives and makes it count.
bool PeerComparison::blankCell(ITabraDocument& document, const ContentRecord& record)
{
    return record.getPropertyBits() == 0 && (document.getFormat(record.getFormatIndex())->mask() & ~kCellSizeProperties) == 0;
}

// Stricter for the row's own format than for its cells: any property there, height included, makes
// the row count, while a cell may carry height and width. A row without cell storage is blank once
// its format has passed.
bool PeerComparison::blankRow(ITabraDocument& document, int32_t row, int64_t format)
{
    if (document.getFormat(static_cast<uint64_t>(format))->mask() != 0) return false;
    CellVector* cells = nullptr;
    if (!document.getRowCells(row, cells) || !cells) return true;
    for (const CellRecord& cell : cells->records())
        if (!blankCell(document, cell.properties)) return false;
    return true;
}

// Walks both cell lists together like the merge step of a merge sort, which needs the records in
// ascending column order. With columns 1 and 3 here and 1, 2 and 3 in the peer, column 1 is
// compared, the peer's column 2 must be blank, then column 3 is compared.
bool PeerComparison::sameCells(int32_t row)
{
    CellVector* myCells = nullptr;
    CellVector* peerCells = nullptr;
    // Stands in for the cells of a row that has none, so that the walk needs no null case; it must
    // live as long as the references below.
    const CellVector::Records none;
    const CellVector::Records& mine = mine_.getRowCells(row, myCells) && myCells ? myCells->records() : none;
    const CellVector::Records& peer = peer_.getRowCells(row, peerCells) && peerCells ? peerCells->records() : none;
    auto my = mine.begin();
    auto their = peer.begin();
    while (my != mine.end() || their != peer.end()) {
        // The end test comes first because their may not be dereferenced once the peer's list is
        // used up.
        if (their == peer.end() || (my != mine.end() && my->column < their->column)) {
            // The cell is judged against its own document, because its format index has a meaning
            // only in that document's pool.
            if (!blankCell(mine_, (my++)->properties)) return false;
            continue;
        }
        if (my == mine.end() || their->column < my->column) {
            if (!blankCell(peer_, (their++)->properties)) return false;
            continue;
        }
        const services::ComparedPart a = myParts_.record(my->properties);
        const services::ComparedPart b = peerParts_.record(their->properties);
        // The properties are compared before the contents, and compareCells gets the position as
        // column, then row.
        if (!comparer_.compareProperties(a, b, kCellSizeProperties, false)) return false;
        if (!comparer_.compareCells(a, {my->column, row}, b, {their->column, row})) return false;
        ++my;
        ++their;
    }
    return true;
}

// The same walk as in sameCells, one level up and keyed by row number. It relies on both row maps
// being in ascending row order. If row 5 exists in one document only, it is tested with blankRow
// and only that side moves on.
bool PeerComparison::rowsAndCells()
{
    const RowMap& mine = mine_.getRowMap();
    const RowMap& peer = peer_.getRowMap();
    auto my = mine.begin();
    auto their = peer.begin();
    while (my != mine.end() || their != peer.end()) {
        if (their == peer.end() || (my != mine.end() && my->first < their->first)) {
            if (!blankRow(mine_, my->first, my->second.formatIndex)) return false;
            ++my;
            continue;
        }
        if (my == mine.end() || their->first < my->first) {
            if (!blankRow(peer_, their->first, their->second.formatIndex)) return false;
            ++their;
            continue;
        }
        // The two indexes may differ and still name equal formats, since each belongs to its own
        // document's pool; formatAt resolves each on its own side.
        if (!comparer_.compareFormatIndexes(myParts_.formatAt(static_cast<uint64_t>(my->second.formatIndex)),
                                            peerParts_.formatAt(static_cast<uint64_t>(their->second.formatIndex)), 0,
                                            false))
            return false;
        if (!sameCells(my->first)) return false;
        ++my;
        ++their;
    }
    return true;
}

// Besides the contents of the sets, this checks how rows share them. If rows 1 and 2 share set A
// here while the peer has X on row 1 and Y on row 2, row 1 pairs A with X, and row 2 fails because
// A has a partner and Y has none, even when X and Y are equal.
bool PeerComparison::columnSets()
{
    if (!comparer_.compareColumnSets(myParts_.columnSet(*mine_.getDefaultColumnSet()),
                                     peerParts_.columnSet(*peer_.getDefaultColumnSet())))
        return false;
    // Both directions in one map: a set of either document to its partner.
    std::map<const ColumnSet*, const ColumnSet*> partners;
    const RowColumnSetMap& mine = mine_.getColumnSetMap();
    const RowColumnSetMap& peer = peer_.getColumnSetMap();
    // The loop tests only the end of mine, so equal sizes are what keep their from running past
    // its end.
    if (mine.size() != peer.size()) return false;
    for (auto my = mine.begin(), their = peer.begin(); my != mine.end(); ++my, ++their) {
        if (my->first != their->first) return false;
        const auto myPartner = partners.find(my->second.get());
        const auto theirPartner = partners.find(their->second.get());
        // Contents are compared once, when both sets are first met; later rows with the same pair
        // need only the pointer checks below.
        if (myPartner == partners.end() && theirPartner == partners.end()) {
            partners.emplace(my->second.get(), their->second.get());
            partners.emplace(their->second.get(), my->second.get());
            if (!comparer_.compareColumnSets(myParts_.columnSet(*my->second), peerParts_.columnSet(*their->second)))
                return false;
            continue;
        }
        // One set already paired and the other new means that the sharing differs.
        if (myPartner == partners.end() || theirPartner == partners.end()) return false;
        // Both directions are checked, so a set can never serve two partners.
        if (myPartner->second != their->second.get() || theirPartner->second != my->second.get()) return false;
    }
    return true;
}

// Drawings are matched by their order in the lists, not by an identifier. A control does not shift
// the pairing: a list of control, a, b equals a list of a, b.
bool PeerComparison::drawings()
{
    const DrawingList& mine = mine_.getDrawings();
    const DrawingList& peer = peer_.getDrawings();
    auto my = mine.begin();
    auto their = peer.begin();
    for (;;) {
        while (my != mine.end() && isControl(**my)) ++my;
        while (their != peer.end() && isControl(**their)) ++their;
        // Tested after the skipping, so trailing controls on one side do not count as a
        // difference.
        if (my == mine.end() || their == peer.end()) return my == mine.end() && their == peer.end();
        if (!comparer_.compareDrawings(myParts_.drawing(**my), peerParts_.drawing(**their), true)) return false;
        ++my;
        ++their;
    }
}

// Pairs the remaining entries by position, so both containers must present their names in the same
// order. The names match regardless of case, unlike those in embeddedTables.
bool PeerComparison::namedItems()
{
    const NamedAreas& mine = mine_.getNamedAreas();
    const NamedAreas& peer = peer_.getNamedAreas();
    auto my = mine.begin();
    auto their = peer.begin();
    for (;;) {
        while (my != mine.end() && isPassedOverName(my->second)) ++my;
        while (their != peer.end() && isPassedOverName(their->second)) ++their;
        if (my == mine.end() || their == peer.end()) return my == mine.end() && their == peer.end();
        if (compareNoCase(my->first, their->first) != 0) return false;
        if (!comparer_.compareNamedAreas(myParts_.namedArea(my->second), peerParts_.namedArea(their->second))) return false;
        ++my;
        ++their;
    }
}

// Lines may hold several entries under one key, so equal keys are handled as a run. If key 3 holds
// a, b here and b, a in the peer, a takes candidate 1, b takes candidate 0, and the run matches.
bool PeerComparison::sameMergeStore(const MergedLines& mine, const MergedLines& peer)
{
    if (mine.size() != peer.size()) return false;
    auto my = mine.begin();
    auto their = peer.begin();
    while (my != mine.end()) {
        const auto myRunEnd = mine.upper_bound(my->first);
        const auto theirRunEnd = peer.upper_bound(their->first);
        // Because the totals agree and each matched run has the same length on both sides, their
        // reaches its end together with my and is valid at the top of every round.
        if (my->first != their->first || std::distance(my, myRunEnd) != std::distance(their, theirRunEnd)) return false;
        // Within a run the order does not matter: each entry takes the first equal one not used yet.
        std::vector<services::ComparedPart> candidates;
        for (auto it = their; it != theirRunEnd; ++it) candidates.push_back(peerParts_.mergeEntry(it->second));
        std::vector<bool> used(candidates.size(), false);
        for (; my != myRunEnd; ++my) {
            const services::ComparedPart entry = myParts_.mergeEntry(my->second);
            size_t at = 0;
            while (at < candidates.size() && (used[at] || !comparer_.compareMergeEntries(entry, candidates[at]))) ++at;
            // No unused equal entry is left. Since the runs are equally long, placing every entry
            // of mine also uses up every candidate.
            if (at == candidates.size()) return false;
            used[at] = true;
        }
        their = theirRunEnd;
    }
    return true;
}

// The outer keys must agree pairwise before the stores beneath them are compared; merged rows and
// columns are single stores and go straight to sameMergeStore.
bool PeerComparison::mergeEntries()
{
    const MergedRectangles& mine = mine_.getMergedCells();
    const MergedRectangles& peer = peer_.getMergedCells();
    if (mine.size() != peer.size()) return false;
    for (auto my = mine.begin(), their = peer.begin(); my != mine.end(); ++my, ++their)
        if (my->first != their->first || !sameMergeStore(my->second, their->second)) return false;
    return sameMergeStore(mine_.getMergedRows(), peer_.getMergedRows())
        && sameMergeStore(mine_.getMergedColumns(), peer_.getMergedColumns());
}

// Groups are paired by their index in the node lists, so the same groups in another order count as
// different.
bool PeerComparison::rowGroups()
{
    const GroupTree::Nodes& mine = mine_.getRowGroups().nodes();
    const GroupTree::Nodes& peer = peer_.getRowGroups().nodes();
    if (mine.size() != peer.size()) return false;
    for (size_t at = 0; at < mine.size(); ++at)
        if (!comparer_.compareGroups(myParts_.group(*mine[at]), peerParts_.group(*peer[at]), true)) return false;
    return true;
}

// Column set pointers mean nothing across documents, so a peer set is translated through its first
// row. If a peer set first appears on row 5, its groups are filed under the set of this document
// that first appears on row 5.
bool PeerComparison::columnGroups()
{
    // The inverse of firstRows for this document, from row to set, for looking up the row found on
    // the peer's side.
    std::map<int32_t, const ColumnSet*> mySets;
    for (const auto& [set, row] : myParts_.firstRows()) mySets.emplace(row, set);
    const std::map<const ColumnSet*, int32_t>& peerRows = peerParts_.firstRows();

    // The groups of one column set from both documents, in node order; the key in bySet is the set
    // of this document on both sides.
    struct Lists {
        std::vector<const GroupNode*> mine;
        std::vector<const GroupNode*> peer;
    };
    std::map<const ColumnSet*, Lists> bySet;
    // A group without a set of its own belongs to its document's default set.
    const auto setOf = [](ITabraDocument& document, const GroupNode& node) -> const ColumnSet* {
        return node.columnSet ? node.columnSet.get() : document.getDefaultColumnSet().get();
    };
    for (const RefPtr<GroupNode>& node : mine_.getColumnGroups().nodes()) bySet[setOf(mine_, *node)].mine.push_back(node.get());
    for (const RefPtr<GroupNode>& node : peer_.getColumnGroups().nodes()) {
        const auto row = peerRows.find(setOf(peer_, *node));
        // A peer set without a first row, or one whose row matches no set here, leaves the group
        // without a counterpart.
        if (row == peerRows.end()) return false;
        const auto set = mySets.find(row->second);
        if (set == mySets.end()) return false;
        bySet[set->second].peer.push_back(node.get());
    }
    for (const auto& [set, lists] : bySet) {
        // Also catches a set whose groups exist on one side only, as the other list is then empty.
        if (lists.mine.size() != lists.peer.size()) return false;
        for (size_t at = 0; at < lists.mine.size(); ++at)
            if (!comparer_.compareGroups(myParts_.group(*lists.mine[at]), peerParts_.group(*lists.peer[at]), true))
                return false;
    }
    return true;
}

// Breaks are paired by list position, the vertical ones before the horizontal ones.
bool PeerComparison::pageBreaks()
{
    const auto same = [this](const PageBreakList& mine, const PageBreakList& peer) {
        if (mine.size() != peer.size()) return false;
        for (size_t at = 0; at < mine.size(); ++at)
            if (!comparer_.comparePageBreaks(myParts_.pageBreak(mine[at]), peerParts_.pageBreak(peer[at]))) return false;
        return true;
    };
    return same(mine_.getVerticalPageBreaks(), peer_.getVerticalPageBreaks())
        && same(mine_.getHorizontalPageBreaks(), peer_.getHorizontalPageBreaks());
}

// Names must match exactly, and the tables compare themselves through isEqualTo instead of through
// the comparer.
bool PeerComparison::embeddedTables(uint64_t a, uint64_t b)
{
    const std::map<std::u16string, EmbeddedTable*> mine = placedTablesByName(mine_);
    const std::map<std::u16string, EmbeddedTable*> peer = placedTablesByName(peer_);
    if (mine.size() != peer.size()) return false;
    for (auto my = mine.begin(), their = peer.begin(); my != mine.end(); ++my, ++their)
        if (my->first != their->first || !my->second->isEqualTo(*their->second, a, b)) return false;
    return true;
}

}  // namespace tabra
