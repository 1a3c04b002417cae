/*
 * Drives the merge of the document's content in a fixed order. Formats and the default column set
 * come first because rows refer to them; then the head, the body and the tail are written
 * downwards, each adding to the end of the result. The body is merged section by section when all
 * three inputs yield a structure sequence, otherwise as one band. Areas come last, since they are
 * placed through the row, column and cell landings that the earlier steps recorded.
 */
#include "compare/merge/ContentMerge.h"

#include <vector>

#include "compare/align/SequenceAlignment.h"
#include "compare/items/DocumentItems.h"
#include "compare/merge/AlignmentMerge.h"
#include "compare/merge/AreaMerge.h"
#include "compare/merge/ColumnSetMerge.h"
#include "compare/merge/RowMerge.h"
#include "model/sheet/ColumnSet.h"
#include "model/area/NamedAreas.h"
#include "model/format/CellFormat.h"

namespace tabra {

namespace {

// The order matches the array places used throughout: base 0, second version 1, third version 2.
constexpr std::array<Version, 3> kInputs{Version::Base, Version::Second, Version::Third};

// The three default formats are first added to the result's pool, because the merge works on
// format indices of the result and not on those of the inputs.
void mergeDefaultFormat(MergeContext& context)
{
    std::array<int32_t, 3> formats{};
    for (Version version : kInputs) {
        CellFormat format;
        context.input(version).getDefaultFormat(format);
        formats[static_cast<size_t>(version)] = context.result().addFormat(context.resultRecord(version, format));
    }
    const int32_t merged = context.mergedFormat(formats[0], formats[1], formats[2]);
    context.result().setDefaultFormat(*context.result().getFormat(static_cast<uint64_t>(merged)));
}

// Collects the named row areas of each input, lets bandOf pick that input's band from them, and
// merges the three bands. Returns the rows the merged band takes in the result.
template <class BandOf>
RowBand mergeBandsOf(MergeContext& context, BandOf&& bandOf)
{
    std::array<RowBand, 3> bands;
    for (Version version : kInputs) {
        ITabraDocument& document = context.input(version);
        bands[static_cast<size_t>(version)] = bandOf(document, collectNamedAreas(document, AreaKind::Rows));
    }
    return mergeBands(context, bands);
}

// No rows in a document that lacks the section's names.
RowBand sectionBand(ITabraDocument& document, const ComparisonItem& section)
{
    // A negative top means that the document has no such name. For a gap between two areas both
    // names must be there, otherwise the section counts as empty.
    const core::Rect upper = namedAreaRect(document, section.firstName);
    if (upper.top < 0) return {};
    if (section.isArea) return {upper.top, upper.bottom};
    if (namedAreaRect(document, section.secondName).top < 0) return {};
    return bandBetweenNamedAreas(document, section.firstName, section.secondName);
}

// True only when the name stands for an area of whole rows; the same name on columns, a rectangle
// or something other than an area does not count.
bool hasRowArea(ITabraDocument& document, std::u16string_view name)
{
    NamedAreaRef target;
    return document.findNamedArea(name, target) && target.kind == NamedAreaRef::kArea && target.area.kind() == AreaKind::Rows;
}

// Gives the result rows the section's name. A band without rows stays unnamed; a name the result
// holds already stays where it is.
void nameSection(MergeContext& context, const ComparisonItem& section, RowBand band)
{
    if (!section.isArea || band.bottom < band.top || hasRowArea(context.result(), section.firstName)) return;
    // The owner is the column set of the band's first result row, so the rows must have been
    // written before they are named.
    const AreaRef rows(band.top, band.bottom, AreaOwner(context.result().getColumnSetOfRow(band.top)));
    context.result().addNamedArea(section.firstName, NamedAreaRef(rows), 0, nullptr);
}

// Copies a section that only one version has, row by row to the end of the result. With the next
// free row at 10 and three rows copied, the section is named over rows 10 to 12.
void copySection(MergeContext& context, Version version, const ComparisonItem& section)
{
    const RowBand band = sectionBand(context.input(version), section);
    if (band.bottom < band.top) return;
    const int32_t first = context.nextRow();
    for (int32_t row = band.top; row <= band.bottom; ++row) copyRow(context, version, row);
    // A name both versions added to sections of their own is given once, to the third's rows.
    if (version == Version::Second && section.isArea && hasRowArea(context.input(Version::Third), section.firstName) &&
        !hasRowArea(context.input(Version::Base), section.firstName))
        return;
    nameSection(context, section, {first, context.nextRow() - 1});
}

// Returns false when an input yields no structure sequence. That is known before any row is
// written, so the caller can still merge the whole body as one band.
bool mergeSections(MergeContext& context)
{
    std::array<std::vector<ComparisonItem>, 3> sequences;
    for (Version version : {Version::Base, Version::Third, Version::Second})
        if (!buildStructureSequence(context.input(version), sequences[static_cast<size_t>(version)])) return false;
    const auto withThird = alignSequences(sequences[0], sequences[2], equalComparisonItems);
    const auto withSecond = alignSequences(sequences[0], sequences[1], equalComparisonItems);
    const auto entries = mergeAlignments(withSecond, withThird,
                                         [](MergedList<ComparisonItem>& list, const ComparisonItem& second, const ComparisonItem& third) {
                                             // Equal sections added by both versions become one
                                             // merged entry with an empty base item. Different
                                             // ones are both kept, the second version's above the
                                             // third's.
                                             if (equalComparisonItems(second, third)) {
                                                 list.merged({}, second, third);
                                                 return;
                                             }
                                             list.fromSecond(second);
                                             list.fromThird(third);
                                         });
    for (const auto& entry : entries) {
        switch (entry.source) {
        case MergeSource::Merged: {
            const ComparisonItem& section = entry.third;
            std::array<RowBand, 3> bands;
            // The third version's item serves to find the rows in all three inputs. An input
            // without those names gives an empty band, as the base does for a section that both
            // versions added.
            for (Version version : kInputs) bands[static_cast<size_t>(version)] = sectionBand(context.input(version), section);
            nameSection(context, section, mergeBands(context, bands));
            break;
        }
        case MergeSource::ThirdVersion: copySection(context, Version::Third, entry.third); break;
        case MergeSource::SecondVersion: copySection(context, Version::Second, entry.second); break;
        }
    }
    return true;
}

}  // namespace

void mergeContent(MergeContext& context)
{
    mergeDefaultFormat(context);
    recordDefaultColumnSet(context);
    mergeBandsOf(context, headBand);
    if (!mergeSections(context)) mergeBandsOf(context, bodyBand);
    mergeBandsOf(context, tailBand);
    // Needed even if no row asked for another set. It has to precede the area steps, which rely on
    // the column landings it records.
    mergeDefaultColumnSet(context);
    mergeMergedAreas(context);
    addNamedColumnAreas(context);
    // The argument is evaluated first, so the third version's rectangles are in the result before
    // the second version's are considered.
    addSecondVersionRectangles(context, addThirdVersionRectangles(context));
    restoreNamedRowAreas(context);
}

}  // namespace tabra
