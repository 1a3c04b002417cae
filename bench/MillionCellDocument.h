/*
 * Builds the same document on every run, since each cell's format and content follow from its row
 * and column alone. The formats are added first, and the indexes the document returns for them are
 * then used for the cells, row by row.
 */
#pragma once
// The million-cell document of the benchmarks: 100,000 rows of 10 columns (texts in the even
// columns, numbers in the odd ones) with 20 distinct formats.
#include <string>
#include <vector>

#include "core/LocalWString.h"
#include "core/Numeric.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace bench {

constexpr int32_t kRows = 100'000;
constexpr int32_t kColumns = 10;
constexpr int32_t kFormats = 20;
constexpr double kCells = double(kRows) * kColumns;

inline void fill(tabra::ITabraDocument& document)
{
    std::vector<uint64_t> formats;
    for (uint32_t i = 0; i < kFormats; ++i) {
        tabra::CellFormat format;
        // The pair (i % 4, (i / 4) % 5) is different for each i below 20, for example 7 gives 3
        // and 1; from 20 on the pairs would repeat.
        format.setProperty(tabra::kPropFont, i % 4);
        format.setProperty(tabra::kPropHorizontalAlignment, (i / 4) % 5);
        formats.push_back(static_cast<uint64_t>(document.addFormat(format)));
    }
    tabra::ContentRecord record;
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            // Starting from an empty record keeps the previous cell's text or number out of this
            // one.
            record = tabra::ContentRecord();
            // Row 3, column 4 takes format 34 % 20 = 14, so the pattern repeats every two rows.
            record.setFormatIndex(formats[static_cast<size_t>((row * kColumns + column) % kFormats)]);
            if (column % 2 == 0) {
                record.setText(core::LocalWString(core::kNeutralLanguageKey,
                                                  u"R" + core::utf8_to_utf16(std::to_string(row)) + u"C" +
                                                      core::utf8_to_utf16(std::to_string(column))));
            } else {
                record.setValue(core::Value(core::Numeric(int64_t{row} * kColumns + column)));
            }
            document.setCellContent(row, column, record);
        }
    }
}

}  // namespace bench
