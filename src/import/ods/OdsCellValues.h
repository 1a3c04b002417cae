#pragma once
// A parsed table cell written into the document: over its column repeat and its row's repeat,
// with its spans merged, its styles applied, and either its paragraphs' text (text mode, and
// every string cell) or its typed value with the text the document shows for it (value mode).
// An annotation becomes the cell's note with its comment box.
#include <optional>
#include <string>
#include <string_view>

#include "core/TypedValue.h"

namespace tabra::ods {

struct OdsTableState;
struct OdsCellRecord;
struct OdsRowRecord;
struct OdsCellAttributes;
struct OdsAnnotationRecord;
class OdsParagraphRecord;

// What a cell's attributes and paragraphs give before it is written, made on the thread that
// read the cell: its typed value (value mode), the text style-map conditions compare, and its
// paragraphs' text.
struct OdsCellContent {
    std::optional<core::TypedValue> value;
    std::u16string content;
    std::u16string text;
    bool textTooLong = false;  // the paragraphs hold more than a cell text may; text is cut
};
// valueMode: the import reads typed values (a string cell is read as text all the same).
OdsCellContent cellContentOf(const OdsCellRecord& cell, bool valueMode);

// Writes the cell at the state's column position, which then stands after the cell's last
// column; true when at least one column of it was written. prepared: the cell's content made
// beforehand; without it the content is made here, for a cell that is not passed over.
bool applyCell(OdsTableState& state, const OdsCellRecord& cell, const OdsRowRecord& row, const OdsCellContent* prepared = nullptr);

// The value the cell's attributes give for its value type: numbers (float, currency, and
// percentage times 100), booleans, dates and times (durations after day 0); none for other types
// and for a value that cannot be read.
std::optional<core::TypedValue> typedValueOf(const OdsCellAttributes& attributes);
// The cell's value as the text that style-map conditions compare: numbers and booleans as
// written, dates and times as serial day numbers; empty for other types.
std::u16string contentTextOf(const OdsCellAttributes& attributes);

}  // namespace tabra::ods
