// The row texts' keyed comparisons against the plain ones they stand for, on random rows whose
// texts repeat in every form a cell can hold them: similarRows, equalCells place by place and the
// alignment of two bands.
#include "compare/items/RowTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "compare/ComparedDocuments.h"
#include "compare/items/ItemMatching.h"
#include "compare/items/RowAlignment.h"
#include "core/LocalWString.h"
#include "core/Value.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/interface/IDocumentChangeTracking.h"

namespace tabra {
namespace {

// The ways a cell holds a text (or none), which the keys must all tell apart or send to the full
// comparison.
enum class Form { FormattedPlain, Neutral, OneLanguage, TwoLanguages, Markup, NumberOnly, kCount };

void setCell(ITabraDocument& document, int32_t row, int32_t column, Form form, const std::u16string& text)
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    ContentRecord& content = *cell.owner();
    switch (form) {
    case Form::FormattedPlain: content.setFormattedText(core::FormattedString(text)); break;
    case Form::Neutral: content.setText(core::LocalWString(core::kNeutralLanguageKey, text)); break;
    case Form::OneLanguage: content.setText(core::LocalWString(u"en", text)); break;
    case Form::TwoLanguages: {
        core::LocalWString both(u"en", text);
        both.setString(u"ru", u"x");
        content.setText(both);
        break;
    }
    case Form::Markup: content.setFormattedText(core::FormattedString(core::LocalWString(core::kNeutralLanguageKey, text), true)); break;
    case Form::NumberOnly: content.setValue(core::Value(1.5)); break;
    case Form::kCount: break;
    }
}


struct CellSpec {
    int32_t column;
    Form form;
    std::u16string text;
};
using RowSpecs = std::vector<std::vector<CellSpec>>;

// Rows of a few cells whose texts repeat, in every form.
RowSpecs randomRows(std::mt19937& random, size_t rows)
{
    const std::u16string texts[] = {u"a", u"b", u"c", u"", u"\u00e9", u"\u0416", u"&", u"&amp;"};
    RowSpecs specs(rows);
    for (auto& cells : specs) {
        const int count = static_cast<int>(random() % 6);
        for (int i = 0; i < count; ++i)
            cells.push_back({static_cast<int32_t>(random() % 8), static_cast<Form>(random() % static_cast<unsigned>(Form::kCount)),
                             texts[random() % std::size(texts)]});
    }
    return specs;
}

// Half of the rows kept, their plain texts given in either plain form.
RowSpecs variantOf(std::mt19937& random, const RowSpecs& rows)
{
    RowSpecs variant = randomRows(random, rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        if (random() % 2) continue;
        variant[row] = rows[row];
        for (CellSpec& cell : variant[row])
            if ((cell.form == Form::FormattedPlain || cell.form == Form::Neutral) && random() % 2)
                cell.form = cell.form == Form::Neutral ? Form::FormattedPlain : Form::Neutral;
    }
    return variant;
}

// The rows' cells, and named areas of shared names starting at some of them.
core::ComPtr<ITabraDocument> documentOf(std::mt19937& random, const RowSpecs& rows)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    for (size_t row = 0; row < rows.size(); ++row)
        for (const CellSpec& cell : rows[row]) setCell(*document, static_cast<int32_t>(row), cell.column, cell.form, cell.text);
    for (const char16_t* name : {u"N1", u"N2", u"N3"}) {
        const auto row = static_cast<int32_t>(random() % rows.size());
        const auto column = static_cast<int32_t>(random() % 8);
        document->addNamedArea(name, NamedAreaRef(AreaRef::makeRect(row, column, row, column + 1, nullptr)), 0, nullptr);
    }
    return document;
}

// Whether the cells of two rows pair place by place.
bool equalCellsByColumn(const core::ComPtr<ITabraDocument>& a, int32_t rowA, const core::ComPtr<ITabraDocument>& b, int32_t rowB)
{
    const std::vector<CellItem> cellsA = cellsOfRow(a, rowA);
    const std::vector<CellItem> cellsB = cellsOfRow(b, rowB);
    return cellsA.size() == cellsB.size() && std::equal(cellsA.begin(), cellsA.end(), cellsB.begin(), equalCells);
}

TEST(RowTextsTest, TheKeyedComparisonsAnswerAsSimilarRowsAndEqualCellsByColumn)
{
    constexpr int32_t kRows = 40;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const RowSpecs rows = randomRows(random, kRows);
        const auto a = documentOf(random, rows);
        const auto b = documentOf(random, variantOf(random, rows));
        const std::vector<RowItem> rowsA = rowsOfBand(a, {0, kRows - 1});
        const std::vector<RowItem> rowsB = rowsOfBand(b, {0, kRows - 1});
        const RowTexts textsA(*a, {0, kRows - 1});
        const RowTexts textsB(*b, {0, kRows - 1});
        for (size_t i = 0; i < rowsA.size(); ++i) {
            for (size_t j = 0; j < rowsB.size(); ++j) {
                ASSERT_EQ(textsA.similar(i, textsB, j), similarRows(rowsA[i], rowsB[j])) << i << " " << j;
                // Asked after similar(), which remembers the rows it found equal.
                ASSERT_EQ(textsA.pairsByColumn(i, textsB, j), equalCellsByColumn(a, rowsA[i].row, b, rowsB[j].row)) << i << " " << j;
                ASSERT_EQ(textsA.similar(i, textsA, j), similarRows(rowsA[i], rowsA[j])) << i << " " << j;
            }
        }
    }
}

TEST(RowTextsTest, RowsAlignAsWithSimilarRows)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const RowSpecs rows = randomRows(random, 30);
        RowSpecs variant = variantOf(random, rows);
        variant.erase(variant.begin() + 3, variant.begin() + 8);
        const auto a = documentOf(random, rows);
        const auto b = documentOf(random, variant);
        const std::vector<RowItem> rowsA = rowsOfBand(a, {0, 29});
        const std::vector<RowItem> rowsB = rowsOfBand(b, {0, 24});
        const auto expected = alignSequences(rowsA, rowsB, similarRows);
        const RowTexts textsA(*a, {0, 29});
        const RowTexts textsB(*b, {0, 24});
        const auto aligned = alignRows(textsA, textsB);
        ASSERT_EQ(aligned.size(), expected.size());
        for (size_t k = 0; k < aligned.size(); ++k) {
            EXPECT_EQ(aligned[k].side, expected[k].side) << k;
            if (expected[k].side != AlignSide::SecondOnly) {
                EXPECT_EQ(static_cast<int32_t>(aligned[k].first), expected[k].first.row) << k;
            }
            if (expected[k].side != AlignSide::FirstOnly) {
                EXPECT_EQ(static_cast<int32_t>(aligned[k].second), expected[k].second.row) << k;
            }
        }
    }
}

// Rows that wait at a row source are fetched as the band is read, and read as they are once in
// memory, also where the source removes a row while it serves the fetch of that row.
TEST(RowTextsTest, RowsAtARowSourceAreFetchedAsTheBandIsRead)
{
    constexpr int32_t kRows = 100;
    core::ComPtr<ITabraDocument> distributed = test::newDocument();
    // The source serves row r as "r<r>" in column 0 and a number reading "number" in column 1.
    distributed->ensureColumnCountOfRow(0, 2);
    for (int32_t row = 0; row < kRows; ++row) distributed->getOrAddRow(row);
    distributed->setDistributedKey({1, 2, 3});
    core::ComPtr<IRowSource> sourceObject;
    ASSERT_EQ(core::create_plain<test::FakeRowSource>(IRowSource::iid, sourceObject.putVoid()), S_OK);
    auto* source = static_cast<test::FakeRowSource*>(sourceObject.get());
    core::query<IDocumentChangeSource>(distributed)->attachChangeSource(sourceObject.get());
    core::query<IDocumentChangeTracking>(distributed)->resetChangeTracking();
    source->duringFetch = [&] {
        if (source->batches.size() == 1) distributed->clearRow(0);
    };
    const RowTexts fetched(*distributed, {0, kRows - 1});
    const size_t batches = source->batches.size();
    EXPECT_GT(batches, 1u);
    const RowTexts inMemory(*distributed, {0, kRows - 1});
    EXPECT_EQ(source->batches.size(), batches);
    for (size_t i = 0; i < static_cast<size_t>(kRows); ++i) {
        EXPECT_EQ(fetched.recordsOf(i).size(), i == 0 ? 0u : 2u) << i;
        EXPECT_TRUE(fetched.similar(i, inMemory, i)) << i;
        EXPECT_TRUE(fetched.pairsByColumn(i, inMemory, i)) << i;
        if (i > 0 && i + 1 < static_cast<size_t>(kRows)) {
            EXPECT_FALSE(fetched.pairsByColumn(i, inMemory, i + 1)) << i;
        }
    }
}

}  // namespace
}  // namespace tabra
