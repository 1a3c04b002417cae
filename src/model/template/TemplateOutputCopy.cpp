// Template output: a source document written into this document at an offset, with what lies
// in rows (TemplateOutputCells.cpp), then drawings (TemplateOutputDrawings.cpp), merged areas,
// page breaks, groups and the header and footer.
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/FormattedString.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/Saturate.h"
#include "model/content/ContentRecord.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/SourceDocument.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/FormatTranslation.h"
#include "model/settings/PageBreak.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/template/TemplateOutput.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

// Axes of the grouping records.
constexpr uint32_t kRowAxis = 0;
constexpr uint32_t kColumnAxis = 1;

}  // namespace

// Runs in a fixed order: first it gathers the column groups and horizontal breaks whose column
// sets are missing here, then writes the cells, then drawings and merged areas, and last breaks
// and groups. A Table replaces this document's breaks and groups; the other kinds add theirs to
// what is already here.
void TemplateOutput::putAreaFromDocument(ITabraDocument* source, const AreaRef& area, const core::Point* position,
                                         const PutAreaOptions& options, bool convertLanguages, int32_t namedAreaMode,
                                         bool fillParameters, IUnknown* parameters)
{
    requireSourceDocument(source, u"SheetDocument::putAreaFromDocument");
    const core::Point offset = outputOffset(area, position);
    const AreaKind kind = area.kind();

    // Column groups of sets this document does not have yet, before the output copies the sets.
    GroupTree::Nodes newColumnGroups;
    // This test has to run before the cells are written, because afterwards the source's sets
    // would be found here and every group tied to one would be skipped. With offset.x 3, a group
    // over columns 2 to 4 is kept as 5 to 7.
    if (kind != AreaKind::Table && options.groupsAndPageBreaks)
        for (const RefPtr<GroupNode>& node : source->getColumnGroups().nodes()) {
            const core::ComPtr<ColumnSet> set = node->getColumnSet();
            // A group without a column set passes this test, so it is carried over on every
            // output.
            if (set && document().findColumnSetById(set->getUuid())) continue;
            // The copy is what gets shifted; the node itself still belongs to the source's tree.
            RefPtr<GroupNode> copy = node->copyFields();
            copy->begin = saturatingAdd(copy->begin, offset.x);
            copy->end = saturatingAdd(copy->end, offset.x);
            newColumnGroups.push_back(std::move(copy));
        }
    // Horizontal page breaks of sets this document does not have yet, likewise.
    PageBreakList newHorizontalBreaks;
    if (kind != AreaKind::Table)
        for (const PageBreak& pageBreak : source->getHorizontalPageBreaks())
            if (!pageBreak.columnSet || !document().findColumnSetById(pageBreak.columnSet->getUuid()))
                newHorizontalBreaks.push_back({saturatingAdd(pageBreak.position, offset.x), pageBreak.columnSet});

    // Everything below relies on this call having run: merged areas ask this document for the
    // column set of a destination row, and groups and breaks look up sets by way of the host.
    putAreaCellsFromDocument(source, area, position, options, convertLanguages, namedAreaMode, fillParameters,
                             parameters);
    // May be null when nothing is being recorded, so each use tests it first.
    const core::ComPtr<IChangeLog> recorder = host_.templateUndoRecorder();
    if (options.drawings)
        putDrawings(*source, offset, options, convertLanguages, namedAreaMode, fillParameters, parameters, recorder);
    if (options.merges) putMergedAreas(*source, offset);

    // Both axes are reported before either branch below touches the group trees, even if the
    // options then leave the groups as they were.
    if (recorder) {
        recorder->recordGroupingChange(kChangeGroupingFirst, kRowAxis);
        recorder->recordGroupingChange(kChangeGroupingFirst, kColumnAxis);
    }
    if (kind == AreaKind::Table) {
        if (options.groupsAndPageBreaks) {
            // Both lists are taken before either is replaced: the source may be this document.
            PageBreakList vertical = pageBreaksHere(source->getVerticalPageBreaks(), 0);
            // A shift of 0 keeps the positions of the source; only the column set of each break is
            // exchanged for one of this document.
            PageBreakList horizontal = pageBreaksHere(source->getHorizontalPageBreaks(), 0);
            document().getVerticalPageBreaks() = std::move(vertical);
            document().getHorizontalPageBreaks() = std::move(horizontal);
            putDocumentGroups(*source, options.columnSets);
        }
        if (options.headerFooter) {
            if (recorder) recorder->recordObjectChange(kChangeHeaderFooter, nullptr);
            putHeaderFooter(*source, convertLanguages);
        }
    } else {
        // The source's vertical breaks move with its rows and join this document's own.
        const PageBreakList vertical = pageBreaksHere(source->getVerticalPageBreaks(), offset.y);
        // The list being added is a separate one made by pageBreaksHere, so growing this one is
        // harmless even when the source is this document. Breaks at equal positions are not
        // filtered out.
        PageBreakList& verticalHere = document().getVerticalPageBreaks();
        verticalHere.insert(verticalHere.end(), vertical.begin(), vertical.end());
        if (options.groupsAndPageBreaks) putAreaGroups(*source, offset, newColumnGroups);
        // The positions were already shifted by offset.x when the list was gathered, hence the 0;
        // a second shift would move them twice. The sets are resolved only now, after the cells
        // were written.
        const PageBreakList horizontal = pageBreaksHere(newHorizontalBreaks, 0);
        PageBreakList& horizontalHere = document().getHorizontalPageBreaks();
        horizontalHere.insert(horizontalHere.end(), horizontal.begin(), horizontal.end());
        // Only Rows and Table go on to the loop below, which looks up every column group's set
        // again, including groups that were here before.
        if (kind != AreaKind::Rows) return;
    }
    // Column groups keep the set of their identifier in this document, or none.
    for (const RefPtr<GroupNode>& node : document().getColumnGroups().nodes())
        node->columnSet = node->columnSet ? document().findColumnSetById(node->columnSet->getUuid()) : nullptr;
}

// Outputs at no explicit position, without parameters and with new names renamed on a clash. Texts
// are converted as soon as either document has a single language, so a one-language source copied
// into a document with several is converted too.
void TemplateOutput::copyAreaFromDocument(ITabraDocument* source, const AreaRef& area, const PutAreaOptions& options)
{
    requireSourceDocument(source, u"SheetDocument::copyAreaFromDocument");
    const bool convertLanguages = document().hasSingleLanguage() || source->hasSingleLanguage();
    putAreaFromDocument(source, area, nullptr, options, convertLanguages, static_cast<int32_t>(NamePolicy::RenameNew),
                        false, nullptr);
}

// Gathers all shifted entries first and merges them at the end, since the source may be this
// document and merging would change the maps while they are being walked. Cell merges move on both
// axes, row merges only vertically and column merges only horizontally.
void TemplateOutput::putMergedAreas(ITabraDocument& source, const core::Point& offset)
{
    MergeList merges;
    for (const auto& [top, row] : source.getMergedCells())
        for (const auto& [left, entry] : row) {
            MergeEntry copy(entry);
            copy.rect.left = saturatingAdd(copy.rect.left, offset.x);
            copy.rect.right = saturatingAdd(copy.rect.right, offset.x);
            copy.rect.top = saturatingAdd(copy.rect.top, offset.y);
            copy.rect.bottom = saturatingAdd(copy.rect.bottom, offset.y);
            // Looked up with the shifted top, not the source's: a merge at row 2 with offset.y 10
            // takes the set of row 12.
            copy.columnSet = document().getColumnSetOfRow(copy.rect.top);
            // The right edge is an index and the call wants a count, hence the 1. Columns 1 to 3
            // shifted by 4 become 5 to 7, so the set must have 8 columns. This comes before the
            // merge, which needs those columns to exist.
            host_.ensureColumnCount(*copy.columnSet, saturatingAdd(copy.rect.right, 1));
            merges.push_back(std::move(copy));
        }
    for (const auto& [top, entry] : source.getMergedRows()) {
        MergeEntry copy(entry);
        // Left and right stay as copied, since a row merge has no horizontal position to move.
        copy.rect.top = saturatingAdd(copy.rect.top, offset.y);
        copy.rect.bottom = saturatingAdd(copy.rect.bottom, offset.y);
        copy.columnSet = document().getColumnSetOfRow(copy.rect.top);
        merges.push_back(std::move(copy));
    }
    for (const auto& [left, entry] : source.getMergedColumns()) {
        MergeEntry copy(entry);
        copy.rect.left = saturatingAdd(copy.rect.left, offset.x);
        copy.rect.right = saturatingAdd(copy.rect.right, offset.x);
        // A column merge has no row from which to find a set, so the set is matched from the
        // source entry's own.
        copy.columnSet = host_.columnSetNamedLike(entry.columnSet.get());
        merges.push_back(std::move(copy));
    }
    for (const MergeEntry& entry : merges) document().mergeArea(entry);
}

// Builds a new list and leaves the given one untouched, so callers may pass a live list of this
// document. Position 12 with a shift of 5 becomes 17.
PageBreakList TemplateOutput::pageBreaksHere(const PageBreakList& breaks, int32_t by)
{
    PageBreakList here;
    here.reserve(breaks.size());
    for (const PageBreak& pageBreak : breaks)
        here.push_back({saturatingAdd(pageBreak.position, by), host_.columnSetNamedLike(pageBreak.columnSet.get())});
    return here;
}

void TemplateOutput::putDocumentGroups(ITabraDocument& source, bool withColumnGroups)
{
    // Taken apart first: the source may be this document.
    const GroupTree::Nodes rowGroups = source.getRowGroups().nodes();
    // Copied by value: the references in these lists keep the nodes alive after the trees are
    // cleared below.
    const GroupTree::Nodes columnGroups = source.getColumnGroups().nodes();
    GroupTree& rows = document().getRowGroups();
    GroupTree& columns = document().getColumnGroups();
    rows.clear();
    columns.clear();
    const auto put = [this](GroupTree& tree, const GroupTree::Nodes& nodes) {
        for (const RefPtr<GroupNode>& node : nodes) {
            // Setting the column set on the node itself would alter the source's group, so a copy
            // goes into the tree.
            RefPtr<GroupNode> copy = node->copyFields();
            copy->columnSet = host_.columnSetNamedLike(node->columnSet.get());
            tree.insert(std::move(copy));
        }
    };
    put(rows, rowGroups);
    // Without column sets the column tree stays empty, because it was cleared above in either
    // case.
    if (withColumnGroups) put(columns, columnGroups);
    document().linkGroupHierarchy();
}

// Row groups are copied and shifted here, whereas the column groups arrive already copied and
// shifted by putAreaFromDocument and only need their set resolved. That is why those nodes are
// changed and inserted directly.
void TemplateOutput::putAreaGroups(ITabraDocument& source, const core::Point& offset,
                                   const GroupTree::Nodes& columnGroups)
{
    // Taken by value, so inserting into this document's tree does not lengthen the list being
    // walked when the source is the same document.
    const GroupTree::Nodes rowGroups = source.getRowGroups().nodes();
    GroupTree& rows = document().getRowGroups();
    for (const RefPtr<GroupNode>& node : rowGroups) {
        RefPtr<GroupNode> copy = node->copyFields();
        copy->begin = saturatingAdd(copy->begin, offset.y);
        copy->end = saturatingAdd(copy->end, offset.y);
        copy->columnSet = host_.columnSetNamedLike(node->columnSet.get());
        rows.insert(std::move(copy));
    }
    GroupTree& columns = document().getColumnGroups();
    for (const RefPtr<GroupNode>& node : columnGroups) {
        node->columnSet = host_.columnSetNamedLike(node->columnSet.get());
        columns.insert(node);
    }
    // Goes over the whole tree, older nodes included, because a new group may belong under an
    // existing one or the reverse. Pairs already linked come up again, which is why children are
    // added with addChildOnce.
    const auto link = [](const GroupTree& tree, bool sameColumnSet) {
        const GroupTree::Nodes& nodes = tree.nodes();
        for (size_t at = 0; at < nodes.size(); ++at)
            linkGroupChildren(*nodes[at], nodes, at, nodes.size(), sameColumnSet);
    };
    // Column positions only compare within one column set, so parent and child must share it; row
    // groups are linked across sets.
    if (!columnGroups.empty()) link(columns, true);
    if (!rowGroups.empty()) link(rows, false);
}

// Relies on the nodes being ordered by begin, with a parent ahead of its children. For a level 1
// node over 2 to 10, a level 2 node beginning at 3 becomes a child, a level 3 node at 4 is passed
// over, and a node beginning at 11 ends the search.
void TemplateOutput::linkGroupChildren(GroupNode& node, const GroupTree::Nodes& nodes, size_t from, size_t to,
                                       bool sameColumnSet)
{
    for (size_t at = from + 1; at < std::min(to, nodes.size()); ++at) {
        GroupNode& candidate = *nodes[at];
        // Strictly greater, so a group that begins exactly at the node's end still counts as
        // inside.
        if (candidate.begin > node.end) return;
        if (candidate.level != node.level + 1) continue;
        // Compares the objects, not identifiers, so the sets must have been resolved to this
        // document's before linking.
        if (sameColumnSet && candidate.columnSet != node.columnSet) continue;
        node.addChildOnce(candidate);
    }
}

void TemplateOutput::putHeaderFooter(ITabraDocument& source, bool convertLanguages)
{
    const auto put = [&](const ContentRecord& sourcePart, ContentRecord& part) {
        // Also copies the source's format index, which means nothing in this document's pool until
        // it is replaced below.
        part = sourcePart;
        const CellFormat& sourceFormat = *source.getFormat(sourcePart.getFormatIndex());
        CellFormat format = sourceFormat;
        document().importFormatFromDocument(format, &source, sourceFormat, convertLanguages, kTranslateAllProperties);
        part.setFormatIndex(static_cast<uint64_t>(document().addFormat(format)));
    };
    constexpr uint32_t kParts = 3;
    for (uint32_t index = 0; index < kParts; ++index) {
        put(source.getHeaderPart(index), document().getHeaderPart(index));
        put(source.getFooterPart(index), document().getFooterPart(index));
        if (!convertLanguages) continue;
        // The text is read from the source's part; the copy made above is only the target.
        convertHeaderFooterPartText(source.getHeaderPart(index), document().getHeaderPart(index), source);
        convertHeaderFooterPartText(source.getFooterPart(index), document().getFooterPart(index), source);
    }
}

// Tries the formatted text first and falls back to the plain text if there is none or it comes out
// empty. A source that gives no texts raises the exception only when a part actually has text.
void TemplateOutput::convertHeaderFooterPartText(const ContentRecord& part, ContentRecord& target,
                                                 ITabraDocument& source)
{
    if (!part.hasProperty(ContentRecord::kText)) return;
    const core::ComPtr<IDocumentText> sourceText = core::query<IDocumentText>(static_cast<IUnknown*>(&source));
    if (!sourceText)
        throw core::IllegalArgumentException(u"source", u"tabra", u"SheetDocument::convertHeaderFooterPartText",
                                             u"the source document gives no texts");
    std::u16string text;
    const core::FormattedString formatted = part.getFormattedText();
    if (formatted.getFormatted() && !sourceText->getFormattedText(text, formatted).empty()) {
        core::FormattedString converted;
        host_.templateTexts().setFormattedText(converted, text);
        target.setFormattedText(converted);
        return;
    }
    // Starts as a fresh string, so the target ends up with just the text set here instead of the
    // copied one.
    core::LocalWString local;
    host_.templateTexts().setLocalText(local, sourceText->getText(text, part));
    target.setText(local);
}

}  // namespace tabra
