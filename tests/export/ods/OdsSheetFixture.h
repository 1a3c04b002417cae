#pragma once
// A document with a layouter over it, a drawing renderer in the process, and the ODS sheet record
// of both; its column sets are given widths, and the parts of the sheet's XML are written into
// memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Stream.h"
#include "core/TextOutput.h"
#include "core/Utf.h"
#include "export/ods/exporter/XmlWriterSlot.h"
#include "export/ods/sheet/SheetData.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/ExportGeometryFixture.h"
#include "model/sheet/ColumnSet.h"
#include "xml2/XmlServices.h"

namespace tabra::test {

// Registers the layout's drawing renderer in the process (kept out of this header: the
// renderer's graphics names and the model's cell picture names share some spellings).
void registerDrawingRenderer(core::ZOKA_Process& process);

class OdsSheetFixture : public ExportGeometryFixture {
protected:
    OdsSheetFixture()
    {
        registerDrawingRenderer(process_.process());
        xml2::register_xml_services(process_.process());
    }
    ~OdsSheetFixture() override { sheet = ods::SheetData(); }

    // The sheet record of the document, with the layouter attached.
    ods::SheetData& bindSheet(int32_t version = kCurrentVersion)
    {
        bind(version);
        sheet = ods::SheetData();
        sheet.document = document;
        sheet.name = u"Sheet1";
        sheet.attachLayouter(layouter.get());
        return sheet;
    }
    void setWidths(ColumnSet* set, std::initializer_list<uint32_t> widths)
    {
        set->setColumnCount(static_cast<int32_t>(widths.size()));
        int32_t column = 0;
        for (const uint32_t width : widths) setColumnFormat(set, column++, {{kPropWidth, width}});
    }
    // A new column set with the widths, given to the rows.
    core::ComPtr<ColumnSet> setOfRows(int32_t first, int32_t last, std::initializer_list<uint32_t> widths)
    {
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        for (int32_t row = first; row <= last; ++row) document->setColumnSetOfRow(row, set);
        setWidths(set.get(), widths);
        return set;
    }
    // A drawing of the kind over the anchor with a format of the properties, in the document.
    core::ComPtr<DrawingItem> addDrawing(uint32_t kind, const CellAnchorPair& anchor, const CellFormat& format = {})
    {
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(document.get(), kind);
        drawing->setAnchor(cellAreaOf(anchor));
        drawing->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->insertDrawing(drawing.get(), nullptr, false);
        return drawing;
    }

    // A writer slot that writes a document into memory; text() ends the document.
    class MemoryPart {
    public:
        MemoryPart() : stream_(core::create_memory_stream()), output_(core::create_text_output())
        {
            output_->openTextOutput(u"UTF-8", stream_.get(), true);
            slot.writer = xml2::create_xml_writer();
            slot.writer->startDocument(output_.get(), xml2::XmlWriterSettings{});
        }
        std::string text()
        {
            slot.writer->endDocument();
            output_->close();
            stream_->seek(0, core::SeekOrigin::Begin);
            std::string bytes(static_cast<size_t>(stream_->size()), '\0');
            stream_->read(bytes.data(), bytes.size());
            return bytes;
        }
        ods::XmlWriterSlot slot;

    private:
        core::ComPtr<core::IByteStream> stream_;
        core::ComPtr<core::ITextOutput> output_;
    };

    ods::SheetData sheet;
};

}  // namespace tabra::test
