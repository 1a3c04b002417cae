/*
 * Writes the changes element from the state of the change tracking. A fully changed document goes
 * out as one part through the document's own writer; otherwise the part outside the cells, the
 * changed cells, or both are written. A state that matches none of these gives an empty element.
 * The nesting and order of the elements must fit ZedoChangesReader.
 */
#include "model/zedo/ZedoChangesWriter.h"

#include "core/ListStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/LanguageCodeVersion.h"
#include "model/sheet/RowStorage.h"
#include "model/undo/ChangeState.h"
#include "model/undo/ChangeTracking.h"
#include "model/zedo/ZedoChangedCells.h"
#include "model/zedo/ZedoSerializerAccess.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoSerializer.h"

namespace tabra::zedo {

namespace {

// Must run straight after the part's start element, as namespace declarations belong to the start
// tag and cannot follow content.
void declarePartPrefixes(xml2::IXmlWriter& writer)
{
    writer.writeNamespace(u"style", ::zedo::kUiStyleNamespace);
    writer.writeNamespace(u"y4", ::zedo::kCoreNamespace);
    writer.writeNamespace(u"y4ui", ::zedo::kUiNamespace);
}

}  // namespace

void ZedoChangesWriter::write(ITabraDocument& document, ChangeTracking& changes, RowStorage& rows, IUnknown* serializer,
                              xml2::IXmlWriter* writer)
{
    if (!writer) throw makeInvalidValueError(u"writer");
    const core::ComPtr<::zedo::IZedoSerializer> values = serializerOf(serializer);
    ZedoChangesWriter(document, changes, rows, *values, *writer).write();
}

// Texts keep all their languages only if the document is in template mode and the compatibility
// version is above kLanguageCodeVersion.
ZedoChangesWriter::ZedoChangesWriter(ITabraDocument& document, ChangeTracking& changes, RowStorage& rows,
                                     ::zedo::IZedoSerializer& serializer, xml2::IXmlWriter& writer)
    : document_(document), changes_(changes), rows_(rows), serializer_(serializer), writer_(writer),
      currentLanguageTexts_(!(getCompatibilityVersion() > kLanguageCodeVersion && document.isTemplateMode()))
{
}

void ZedoChangesWriter::write()
{
    // The state is taken once, before clearWorkingPosition touches the tracking, and decides all
    // that follows.
    const uint32_t state = changes_.state();
    startElement(writer_, kChangesElement);
    if (state == kChangedEverything) {
        writePart(kFullDocument, true);
    } else {
        changes_.clearWorkingPosition();
        if (state == kChangedBeyondCells || state == kChangedCellsAndMore) writePart(kCommonPart, false);
        if (state == kChangedCellsOnly || state == kChangedCellsAndMore) writeChangedCells();
    }
    writer_.endElement();
}

void ZedoChangesWriter::writePart(std::u16string_view part, bool allRows)
{
    startElement(writer_, part);
    declarePartPrefixes(writer_);
    document_.writeZEDO(&serializer_, &writer_, nullptr, false, allRows, currentLanguageTexts_, false, false);
    writer_.endElement();
}

void ZedoChangesWriter::writeChangedCells()
{
    WriteNumbering pictures;
    PoolNumbering pools(true);
    WriteNumbering tables;
    // One target serves all the cells, so its numberings run on from row to row.
    const WriteTarget target{document_, serializer_, writer_, pictures, pools, tables};
    for (const auto& [row, columns] : changes_.changedCells()) {
        startElement(writer_, u"row");
        // The index comes before the inner row and the column before the inner c, since the reader
        // refuses the other order.
        writeNumberElement(writer_, u"index", core::Numeric(row));
        startElement(writer_, u"row");
        CellVector* cells = rows_.findCells(row);
        for (const int32_t column : columns) {
            startElement(writer_, u"c");
            writeNumberElement(writer_, u"i", core::Numeric(column));
            startElement(writer_, u"c");
            // A changed cell that no longer exists, or whose row holds no cells, is written from a
            // default record, so the reading side still learns of it.
            const CellRecord* cell = cells ? cells->find(column) : nullptr;
            writeCell(target, cell ? cell->properties : ContentRecord(), currentLanguageTexts_);
            writer_.endElement();
            writer_.endElement();
        }
        writer_.endElement();
        writer_.endElement();
    }
}

}  // namespace tabra::zedo
