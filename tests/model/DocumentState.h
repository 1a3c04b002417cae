#pragma once
// The state of a document as values, for comparing a document with its earlier states: every
// cell (text, value and format), every row's format, the used row count, the default format and
// the column sets (default set and the sets of rows) with their column formats. A format is its
// record with the pool values it refers to in place of their indexes, so states of two documents
// with different pools compare too.
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/TypeDomain.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra::test {

// A format with the pool values of its pool properties (in list-stream form) in place of indexes.
struct FormatState {
    CellFormat record;  // without the pool properties, which pooled holds
    std::map<int, std::vector<uint8_t>> pooled;
    uint64_t mask() const noexcept { return record.mask(); }
    friend bool operator==(const FormatState&, const FormatState&) = default;
};

inline FormatState formatState(ITabraDocument& document, const CellFormat& format)
{
    FormatState state;
    state.record = format;
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        const FormatPool pool = cellFormatPropertyInfo(n).pool;
        if (!format.hasProperty(n) || pool == FormatPool::None || pool == FormatPool::Picture) continue;
        const uint32_t index = format.storedValue(n);
        core::ListOutStream out;
        core::LocalWString text;
        switch (pool) {
        case FormatPool::Font: core::to_stream(out, document.getFont(index)); break;
        case FormatPool::Line: core::to_stream(out, document.getLine(static_cast<int32_t>(index))); break;
        case FormatPool::Color: core::to_stream(out, document.getColor(static_cast<int32_t>(index))); break;
        case FormatPool::ValueType: document.getTypePattern(static_cast<int32_t>(index)).serialize(out); break;
        case FormatPool::FormatString: document.getFormatString(text, index).serialize(out); break;
        case FormatPool::ControlType: out.putGUID(document.getControlTypeId(static_cast<int32_t>(index))); break;
        case FormatPool::MaskString: document.getMaskString(text, index).serialize(out); break;
        case FormatPool::None:
        case FormatPool::Picture: break;
        }
        state.record.resetProperty(n);
        state.pooled[n] = out.take();
    }
    return state;
}

inline FormatState formatState(ITabraDocument& document, uint64_t index) { return formatState(document, *document.getFormat(index)); }

struct ColumnSetState {
    int32_t count = 0;
    FormatState defaultFormat;
    std::map<int32_t, FormatState> columns;
    friend bool operator==(const ColumnSetState&, const ColumnSetState&) = default;
};

struct CellState {
    core::LocalWString text;
    core::Value value;
    FormatState format;
    friend bool operator==(const CellState& a, const CellState& b)
    {
        return a.text == b.text && a.value.equals(b.value) && a.format == b.format;
    }
};

struct DocumentState {
    std::map<std::pair<int32_t, int32_t>, CellState> cells;  // by (row, column)
    std::map<int32_t, FormatState> rows;
    int32_t usedRows = 0;
    FormatState defaultFormat;
    ColumnSetState defaultColumnSet;
    std::map<int32_t, ColumnSetState> rowColumnSets;
    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

inline ColumnSetState columnSetState(ITabraDocument& document, ColumnSet& set)
{
    ColumnSetState state;
    state.count = set.getColumnCount();
    state.defaultFormat = formatState(document, set.getDefaultFormat());
    for (const auto& [column, format] : set.columns()) state.columns[column] = formatState(document, format);
    return state;
}

inline DocumentState stateOf(ITabraDocument& document)
{
    DocumentState state;
    for (const auto& [row, entry] : document.getRowMap()) {
        state.rows[row] = formatState(document, static_cast<uint64_t>(entry.formatIndex));
        CellVector* cells = nullptr;
        if (!document.getRowCells(row, cells)) continue;
        for (const CellRecord& cell : cells->records()) {
            state.cells[{row, cell.column}] = CellState{cell.properties.getLocalString(), cell.properties.getValue(),
                                                        formatState(document, cell.properties.getFormatIndex())};
        }
    }
    state.usedRows = document.getUsedRowCount();
    state.defaultFormat = formatState(document, document.getDefaultFormatRecord());
    state.defaultColumnSet = columnSetState(document, *document.getDefaultColumnSet());
    for (const auto& [row, set] : document.getColumnSetMap()) state.rowColumnSets[row] = columnSetState(document, *set);
    return state;
}

inline std::ostream& operator<<(std::ostream& out, const DocumentState& state)
{
    out << "{" << state.cells.size() << " cells:";
    for (const auto& [position, cell] : state.cells)
        out << " (" << position.first << "," << position.second << ") '"
            << core::utf16_to_utf8(cell.text.getString(core::kNeutralLanguageKey)) << "' mask " << cell.format.mask();
    out << "; " << state.rows.size() << " rows; used " << state.usedRows << "; default mask " << state.defaultFormat.mask()
        << "; " << state.defaultColumnSet.count << " columns, " << state.defaultColumnSet.columns.size() << " with formats; "
        << state.rowColumnSets.size() << " row column sets}";
    return out;
}

}  // namespace tabra::test
