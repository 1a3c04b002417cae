#pragma once
// The comparison of a compared document (A) with a reference document (B): the rows of the two
// are lined up section by section (named row areas, then rows by the similarity of their texts,
// then the cells of each matched pair of rows); every cell of A is recorded with its counterpart
// in B and the properties in which the two differ, or as a cell that B does not have. Masks of
// row, column and default formats and of drawings are computed when asked and kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "compare/format/FormatComparison.h"
#include "compare/items/DocumentItems.h"
#include "compare/tables/OpenTable.h"
#include "core/Com.h"
#include "model/interface/IDocumentComparator.h"

namespace tabra {

class RowTexts;

class DocumentComparator : public core::ObjectRoot, public IDocumentComparator, public ICellChangeReport {
public:
    static constexpr GUID kClassId = kDocumentComparatorClassId;
    // The properties compared: the format's but height, width, hidden, quick drag, mark
    // incomplete, edit format, automatic width and width weight; the content's detail parameter,
    // text, note and picture parameter.
    static constexpr uint64_t kPropertyMask = 0x7800FED7FDFF3F;

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IDocumentComparator, ICellChangeReport>(this, iid);
    }

    void attachDocuments(IUnknown* document) override;
    void attachDocumentPair(IUnknown* reference, IUnknown* compared) override;
    void compare() override;
    void clearResults() override;
    uint32_t cellChange(const ComparedPosition* position) override;
    uint64_t cellChangeMask(const ComparedPosition* position) override;
    uint64_t columnFormatChangeMask(int32_t row, int32_t column) override;
    uint64_t rowFormatChangeMask(int32_t row) override;
    uint64_t defaultFormatChangeMask() override;
    uint64_t documentPropertyChanges() override;
    uint64_t drawingChangeMask(int32_t drawingId) override;
    bool translateArea(const AreaRef& area, AreaRef& result) override;

    void writeCellChanges(const LineSink& sink) override;

private:
    void attach(core::ComPtr<ITabraDocument> reference, core::ComPtr<ITabraDocument> compared);
    void compareRowBands(RowBand inB, RowBand inA);
    // Row i of the reference's band with its counterpart, row j of the compared document's.
    void compareCellsOfRows(const RowTexts& inB, size_t i, const RowTexts& inA, size_t j);
    void compareStructures();
    void markRowsOnlyInA(RowBand band);
    void spreadOverMergedAreas();
    uint64_t cellMask(ComparedPosition inA, ComparedPosition inB);
    std::optional<ComparedPosition> counterpartOf(ComparedPosition inA) const;
    // The cell's recorded mask, or that of its paired cell; none when it has neither.
    std::optional<uint64_t> maskOf(ComparedPosition inA);
    uint64_t cellMask(const ContentRecord* inA, const ContentRecord* inB);
    // The format bits of a cell's mask, for the two format indexes.
    uint64_t formatMask(uint64_t inA, uint64_t inB);

    core::ComPtr<ITabraDocument> a_;
    core::ComPtr<ITabraDocument> b_;
    core::LocaleKeySet languages_;
    std::unique_ptr<ComparisonContext> context_;
    bool ready_ = false;
    std::vector<NamedAreaRecord> namedRowAreasA_;
    std::vector<NamedAreaRecord> namedRowAreasB_;

    // A mask no comparison gives: the cell's mask was taken away (by a merged area).
    static constexpr uint64_t kNoMask = ~uint64_t{0};
    // Rows of A whose cells (row, c), c < width, pair with (rowB, c) of B.
    struct PairedRow {
        int32_t rowB = 0;
        int32_t width = 0;
    };

    PositionTable<uint64_t> cellMasks_;
    IndexTable<PairedRow> pairedRows_;
    // By (format index in A, format index in B).
    PositionTable<uint64_t> formatPairMasks_;
    PositionTable<ComparedPosition> cellCounterparts_;
    PositionSet cellsOnlyInA_;
    IndexTable<int32_t> rowCounterparts_;
    PositionTable<uint64_t> columnFormatMasks_;
    IndexTable<uint64_t> rowFormatMasks_;
    IndexTable<uint64_t> drawingMasks_;
};

}  // namespace tabra
