#pragma once
// The parse records of the body of content.xml: what the row, column, group, cell and text
// readers take of their elements, attributes kept as written (empty when absent).
#include <cstdint>
#include <string>
#include <vector>

#include "model/common/RefCounted.h"
#include "model/format/CellFormat.h"

namespace tabra::ods {

// A table:table-row.
struct OdsRowRecord {
    std::u16string defaultCellStyleName;
    int32_t repeat = 0;  // table:number-rows-repeated; 0 when absent
    std::u16string styleName;
    std::u16string visibility;
};

// A table:table-column, covering the table's columns firstColumn to lastColumn.
struct OdsColumnRecord {
    std::u16string defaultCellStyleName;
    std::u16string styleName;
    std::u16string visibility;
    int32_t firstColumn = 0;
    int32_t lastColumn = 0;
};

// A table:table-column-group, listed when it ends (inner groups first).
struct OdsColumnGroupEntry {
    int32_t firstColumn = 0;
    int32_t lastColumn = 0;
    int32_t level = 0;
    bool collapsed = false;
};

// A row format waiting for a row with content: document rows firstRow to lastRow.
struct OdsRowFormat {
    int32_t firstRow = 0;
    int32_t lastRow = 0;
    CellFormat format;
};

// Document rows first to last, each asked to begin a page.
struct OdsPageBreak {
    int32_t first = 0;
    int32_t last = 0;
};

// A text:span (or the text between spans): its style and text.
struct OdsSpanRecord {
    std::u16string styleName;
    std::u16string text;
};

// A text:p: its style and its text in spans, in document order.
class OdsParagraphRecord : public RefCounted {
public:
    std::u16string styleName;
    std::vector<OdsSpanRecord> spans;

    // The spans' texts joined.
    std::u16string text() const;
};

// The attributes of an office:annotation that its box uses.
struct OdsAnnotationAttributes {
    std::u16string styleName;      // draw:style-name
    std::u16string textStyleName;  // draw:text-style-name
    std::u16string x, y, width, height;  // svg:x, svg:y, svg:width, svg:height
    std::u16string display;        // office:display
};

// An office:annotation: its attributes and paragraphs (the author and date are not kept).
class OdsAnnotationRecord : public RefCounted {
public:
    OdsAnnotationAttributes attributes;
    std::vector<RefPtr<OdsParagraphRecord>> paragraphs;
};

// The attributes of a table:table-cell that the import uses.
struct OdsCellAttributes {
    std::u16string booleanValue;    // office:boolean-value
    std::u16string dateValue;       // office:date-value
    std::u16string timeValue;       // office:time-value
    std::u16string value;           // office:value
    std::u16string valueType;       // office:value-type
    std::u16string columnsRepeated; // table:number-columns-repeated
    std::u16string columnsSpanned;  // table:number-columns-spanned
    std::u16string rowsSpanned;     // table:number-rows-spanned
    std::u16string styleName;       // table:style-name
    std::u16string datatype;        // xhtml:datatype
};

// A table:table-cell: its attributes, paragraphs and last annotation.
struct OdsCellRecord {
    OdsCellAttributes attributes;
    std::vector<RefPtr<OdsParagraphRecord>> paragraphs;
    RefPtr<OdsAnnotationRecord> annotation;
};

}  // namespace tabra::ods
