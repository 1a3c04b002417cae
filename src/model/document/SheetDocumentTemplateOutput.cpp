// Template output: a source document written into this document at an offset, with what lies
// in rows (SheetDocumentCellsOutput.cpp), then drawings (SheetDocumentDrawingsOutput.cpp), merged areas,
// page breaks, groups and the header and footer.
#include <vector>

#include "core/Com.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/Saturate.h"
#include "model/common/TabraException.h"
#include "model/document/FormatImport.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentText.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/GroupNode.h"
#include "model/undo/ChangeState.h"

namespace tabra {

namespace {

// Axes of the grouping records.
constexpr uint32_t kRowAxis = 0;
constexpr uint32_t kColumnAxis = 1;

}  // namespace

// Runs in a fixed order: groups and breaks of unknown column sets are collected, the cells are put
// out, then drawings, merges, breaks and groups follow. A Table area replaces this document's
// breaks and groups, while the other kinds add to them.
void SheetDocument::putAreaFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                   const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                   bool fillParameters, IUnknown* parameters)
{
    requireSourceDocument(source, u"SheetDocument::putAreaFromDocument");
    const core::Point offset = outputOffset(area, position);
    const AreaKind kind = area.kind();

    // Column groups of sets this document does not have yet, before the output copies the sets.
    GroupTree::Nodes newColumnGroups;
    // A group without a set is collected too. The shift is made on copies, so the source's nodes
    // stay as they are: with offset.x 3, a group over columns 2 to 4 is collected as 5 to 7.
    if (kind != AreaKind::Table && options.groupsAndPageBreaks)
        for (const RefPtr<GroupNode>& node : source->getColumnGroups().nodes()) {
            const core::ComPtr<ColumnSet> set = node->getColumnSet();
            if (set && findColumnSetById(set->getUuid())) continue;
            RefPtr<GroupNode> copy = node->copyFields();
            copy->begin = saturatingAdd(copy->begin, offset.x);
            copy->end = saturatingAdd(copy->end, offset.x);
            newColumnGroups.push_back(std::move(copy));
        }
    // Horizontal page breaks of sets this document does not have yet, likewise.
    PageBreakList newHorizontalBreaks;
    // A break without a set counts as new. Positions get offset.x here already, which is why they
    // are shifted by 0 when they are added further down.
    if (kind != AreaKind::Table)
        for (const PageBreak& pageBreak : source->getHorizontalPageBreaks())
            if (!pageBreak.columnSet || !findColumnSetById(pageBreak.columnSet->getUuid()))
                newHorizontalBreaks.push_back(
                    {saturatingAdd(pageBreak.position, offset.x), pageBreak.columnSet});

    // Must come after both collections: once the output has copied the source's sets,
    // findColumnSetById would find them and nothing would look new. It must come before the
    // merges, which ask for the column sets of the rows put out.
    putAreaCellsFromDocument(source, area, position, options, convertLanguages, namedAreaMode, fillParameters, parameters);
    const core::ComPtr<IChangeLog> recorder = activeUndoRecorder();
    if (options.drawings)
        putDrawings(*source, offset, options, convertLanguages, namedAreaMode, fillParameters, parameters, recorder);
    if (options.merges) putMergedAreas(*source, offset);

    // Both axes are recorded before either tree is touched, so that undo has the earlier state to
    // return to.
    if (recorder) {
        recorder->recordGroupingChange(kChangeGroupingFirst, kRowAxis);
        recorder->recordGroupingChange(kChangeGroupingFirst, kColumnAxis);
    }
    if (kind == AreaKind::Table) {
        if (options.groupsAndPageBreaks) {
            // Both lists are taken before either is replaced: the source may be this document.
            PageBreakList vertical = pageBreaksHere(source->getVerticalPageBreaks(), 0);
            PageBreakList horizontal = pageBreaksHere(source->getHorizontalPageBreaks(), 0);
            getVerticalPageBreaks() = std::move(vertical);
            getHorizontalPageBreaks() = std::move(horizontal);
            putDocumentGroups(*source, options.columnSets);
        }
        if (options.headerFooter) {
            if (recorder) recorder->recordObjectChange(kChangeHeaderFooter, nullptr);
            putHeaderFooter(*source, convertLanguages);
        }
    } else {
        // The source's vertical breaks move with its rows and join this document's own.
        const PageBreakList vertical = pageBreaksHere(source->getVerticalPageBreaks(), offset.y);
        // The list inserted is a separate one built by pageBreaksHere, so appending works even
        // when the source is this document. Breaks already at the same position are not looked
        // for.
        PageBreakList& verticalHere = getVerticalPageBreaks();
        verticalHere.insert(verticalHere.end(), vertical.begin(), vertical.end());
        if (options.groupsAndPageBreaks) putAreaGroups(*source, offset, newColumnGroups);
        const PageBreakList horizontal = pageBreaksHere(newHorizontalBreaks, 0);
        PageBreakList& horizontalHere = getHorizontalPageBreaks();
        horizontalHere.insert(horizontalHere.end(), horizontal.begin(), horizontal.end());
        // Only Table and Rows output go on to the relinking of sets below; the other kinds keep
        // the sets that putAreaGroups gave.
        if (kind != AreaKind::Rows) return;
    }
    // Column groups keep the set of their identifier in this document, or none.
    for (const RefPtr<GroupNode>& node : getColumnGroups().nodes())
        node->columnSet = node->columnSet ? findColumnSetById(node->columnSet->getUuid()) : nullptr;
}

void SheetDocument::copyAreaFromDocument(ITabraDocument* source, const AreaRef& area, const PutAreaOptions& options)
{
    requireSourceDocument(source, u"SheetDocument::copyAreaFromDocument");
    // One document with a single language, on either side, is enough to need the conversion.
    const bool convertLanguages = hasSingleLanguage() || source->hasSingleLanguage();
    // The null position leaves the offset to outputOffset.
    putAreaFromDocument(source, area, nullptr, options, convertLanguages, static_cast<int32_t>(NamePolicy::RenameNew), false,
                        nullptr);
}

// Copies every merge of the source, shifted, into one list and applies it at the end through
// mergeArea, cells first, then whole rows, then whole columns.
void SheetDocument::putMergedAreas(ITabraDocument& source, const core::Point& offset)
{
    MergeList merges;
    for (const auto& [top, row] : source.getMergedCells())
        for (const auto& [left, entry] : row) {
            MergeEntry copy(entry);
            copy.rect.left = saturatingAdd(copy.rect.left, offset.x);
            copy.rect.right = saturatingAdd(copy.rect.right, offset.x);
            copy.rect.top = saturatingAdd(copy.rect.top, offset.y);
            copy.rect.bottom = saturatingAdd(copy.rect.bottom, offset.y);
            // The set comes from the row at the shifted top, not from the source's entry, since
            // that row decides which columns the merge lies in here.
            copy.columnSet = getColumnSetOfRow(copy.rect.top);
            // The right bound is an index, so a merge ending at column 4 needs 5 columns.
            ensureColumnCount(*copy.columnSet, saturatingAdd(copy.rect.right, 1));
            merges.push_back(std::move(copy));
        }
    // Whole-row merges move only down; their left and right bounds are kept as they are.
    for (const auto& [top, entry] : source.getMergedRows()) {
        MergeEntry copy(entry);
        copy.rect.top = saturatingAdd(copy.rect.top, offset.y);
        copy.rect.bottom = saturatingAdd(copy.rect.bottom, offset.y);
        copy.columnSet = getColumnSetOfRow(copy.rect.top);
        merges.push_back(std::move(copy));
    }
    for (const auto& [left, entry] : source.getMergedColumns()) {
        MergeEntry copy(entry);
        copy.rect.left = saturatingAdd(copy.rect.left, offset.x);
        copy.rect.right = saturatingAdd(copy.rect.right, offset.x);
        // A whole-column merge has no row to take a set from, so the source entry's set is matched
        // to one here.
        copy.columnSet = columnSetNamedLike(entry.columnSet.get());
        merges.push_back(std::move(copy));
    }
    // Applied only after all three loops: if the source is this document, merging inside them
    // would change the containers being walked.
    for (const MergeEntry& entry : merges) mergeArea(entry);
}

// Returns a new list and leaves the given one alone. A break at 10 moved by 5 lands at 15, with
// its set exchanged for the one of this document.
PageBreakList SheetDocument::pageBreaksHere(const PageBreakList& breaks, int32_t by)
{
    PageBreakList here;
    here.reserve(breaks.size());
    for (const PageBreak& pageBreak : breaks)
        here.push_back({saturatingAdd(pageBreak.position, by),
                        columnSetNamedLike(pageBreak.columnSet.get())});
    return here;
}

void SheetDocument::putDocumentGroups(ITabraDocument& source, bool withColumnGroups)
{
    // Taken apart first: the source may be this document.
    const GroupTree::Nodes rowGroups = source.getRowGroups().nodes();
    const GroupTree::Nodes columnGroups = source.getColumnGroups().nodes();
    GroupTree& rows = getRowGroups();
    GroupTree& columns = getColumnGroups();
    // The node lists copied above keep the nodes alive through this. Both trees are emptied, so
    // without withColumnGroups the column tree stays empty.
    rows.clear();
    columns.clear();
    const auto put = [this](GroupTree& tree, const GroupTree::Nodes& nodes) {
        for (const RefPtr<GroupNode>& node : nodes) {
            RefPtr<GroupNode> copy = node->copyFields();
            copy->columnSet = columnSetNamedLike(node->columnSet.get());
            tree.insert(std::move(copy));
        }
    };
    put(rows, rowGroups);
    if (withColumnGroups) put(columns, columnGroups);
    // Parents and children are linked only once both trees hold all their nodes.
    linkGroupHierarchy();
}

void SheetDocument::putAreaGroups(ITabraDocument& source, const core::Point& offset, const GroupTree::Nodes& columnGroups)
{
    // A copy of the list, because inserting into the tree would change it during the loop if the
    // source is this document.
    const GroupTree::Nodes rowGroups = source.getRowGroups().nodes();
    GroupTree& rows = getRowGroups();
    for (const RefPtr<GroupNode>& node : rowGroups) {
        RefPtr<GroupNode> copy = node->copyFields();
        copy->begin = saturatingAdd(copy->begin, offset.y);
        copy->end = saturatingAdd(copy->end, offset.y);
        copy->columnSet = columnSetNamedLike(node->columnSet.get());
        rows.insert(std::move(copy));
    }
    GroupTree& columns = getColumnGroups();
    // These nodes are already shifted copies made by putAreaFromDocument, so they are inserted
    // themselves and only their set is exchanged. That has to wait until the cells' output has
    // brought the sets over.
    for (const RefPtr<GroupNode>& node : columnGroups) {
        node->columnSet = columnSetNamedLike(node->columnSet.get());
        columns.insert(node);
    }
    const auto link = [](const GroupTree& tree, bool sameColumnSet) {
        const GroupTree::Nodes& nodes = tree.nodes();
        // Goes over the whole tree, older groups included, since a new group may become the parent
        // or child of one of them.
        for (size_t at = 0; at < nodes.size(); ++at) linkGroupChildren(*nodes[at], nodes, at, nodes.size(), sameColumnSet);
    };
    // Column numbers mean something only within one set, so column groups are linked only inside
    // the same set; row groups need no such test. A tree that gained nothing is left alone.
    if (!columnGroups.empty()) link(columns, true);
    if (!rowGroups.empty()) link(rows, false);
}

// Needs nodes ordered by begin, with node itself at index from. For a level 1 node over 2 to 10, a
// level 2 group beginning at 3 becomes a child, a level 3 group beginning at 4 is passed over, and
// a group beginning at 12 ends the search.
void SheetDocument::linkGroupChildren(GroupNode& node, const GroupTree::Nodes& nodes, size_t from, size_t to, bool sameColumnSet)
{
    for (size_t at = from + 1; at < std::min(to, nodes.size()); ++at) {
        GroupNode& candidate = *nodes[at];
        // Ends the whole search rather than skipping one candidate, which is right only because
        // later nodes begin no earlier. A group that begins exactly at node.end is still
        // considered.
        if (candidate.begin > node.end) return;
        if (candidate.level != node.level + 1) continue;
        if (sameColumnSet && candidate.columnSet != node.columnSet) continue;
        node.addChildOnce(candidate);
    }
}

void SheetDocument::putHeaderFooter(ITabraDocument& source, bool convertLanguages)
{
    FormatImport import(*this, source, convertLanguages);
    const auto put = [&](const ContentRecord& sourcePart, ContentRecord& part) {
        // The copied record still carries a format index of the source's pool. It is replaced
        // below by the index of the translated format added to this document.
        part = sourcePart;
        const CellFormat& sourceFormat = *source.getFormat(sourcePart.getFormatIndex());
        CellFormat format = sourceFormat;
        import.importCellFormat(format, sourceFormat, kTranslateAllProperties);
        part.setFormatIndex(static_cast<uint64_t>(addFormat(format)));
    };
    constexpr uint32_t kParts = 3;
    for (uint32_t index = 0; index < kParts; ++index) {
        put(source.getHeaderPart(index), getHeaderPart(index));
        put(source.getFooterPart(index), getFooterPart(index));
        if (!convertLanguages) continue;
        // Has to follow put, which overwrites the whole part and would undo a text converted
        // earlier.
        convertHeaderFooterPartText(source.getHeaderPart(index), getHeaderPart(index), source);
        convertHeaderFooterPartText(source.getFooterPart(index), getFooterPart(index), source);
    }
}

void SheetDocument::convertHeaderFooterPartText(const ContentRecord& part, ContentRecord& target,
                                           ITabraDocument& source)
{
    // A part without text keeps what the plain copy gave it.
    if (!part.hasProperty(ContentRecord::kText)) return;
    const core::ComPtr<IDocumentText> sourceText = core::query<IDocumentText>(static_cast<IUnknown*>(&source));
    if (!sourceText)
        throw core::IllegalArgumentException(u"source", u"tabra", u"SheetDocument::convertHeaderFooterPartText",
                                             u"the source document gives no texts");
    std::u16string text;
    const core::FormattedString formatted = part.getFormattedText();
    // Formatted text is preferred; if there is none or it comes out empty, the plain text below is
    // used.
    if (formatted.getFormatted() && !sourceText->getFormattedText(text, formatted).empty()) {
        core::FormattedString converted;
        setFormattedText(converted, text);
        target.setFormattedText(converted);
        return;
    }
    core::LocalWString local;
    setLocalText(local, sourceText->getText(text, part));
    target.setText(local);
}

}  // namespace tabra
