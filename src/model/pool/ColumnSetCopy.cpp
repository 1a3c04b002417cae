#include "model/pool/ColumnSetCopy.h"

#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// The record of the source's properties selected by mask (none for mask 0).
CellFormat selectedProperties(const CellFormat& source, uint64_t mask)
{
    CellFormat record;
    const uint64_t selected = source.mask() & mask & kAllCellFormatProperties;
    if (selected != 0) CellFormat::copyTo(source, record, selected, false);
    return record;
}

void importColumnSet(ITabraDocument& document, ColumnSet& to, const ColumnSet& from, ITabraDocument& sourceDocument,
                     uint64_t mask, bool convert)
{
    // The formats move into the document's pool, with their pool references translated.
    const auto imported = [&](uint64_t index) -> uint64_t {
        if (mask == 0) return 0;
        const CellFormat& record = *sourceDocument.getFormat(index);
        CellFormat format = selectedProperties(record, mask);
        document.importFormatFromDocument(format, &sourceDocument, record, convert, mask);
        return static_cast<uint64_t>(document.addFormat(format));
    };
    // Built apart first: the destination may be the source itself, and a failed import leaves the
    // destination as it was.
    ColumnFormats entries;
    for (const auto& [column, index] : from.columns()) entries.emplace(column, imported(index));
    const uint64_t defaultFormat = imported(from.getDefaultFormat());
    to.clear();
    for (const auto& [column, index] : entries) to.insert(column, index);
    to.setDefaultFormat(defaultFormat);
}

}  // namespace

void copyColumnSet(ITabraDocument& document, ColumnSet& to, ColumnSet& from, ITabraDocument* sourceDocument,
                   uint64_t mask, bool convert)
{
    if (sourceDocument) {
        importColumnSet(document, to, from, *sourceDocument, mask, convert);
    } else if (&to != &from) {
        to.clear();
        for (const auto& [column, index] : from.columns()) to.insert(column, index);
        to.setDefaultFormat(from.getDefaultFormat());
    }
    to.setColumnCount(from.getColumnCount());
    to.setUuid(from.getUuid());
}

}  // namespace tabra
