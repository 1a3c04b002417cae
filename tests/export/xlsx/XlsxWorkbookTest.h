#pragma once
// The fixture documents of the XLSX workbook tests, written through the file-type table's XLSX
// writer or through the exporter with layouters of the test's own, and the programs that read
// them back.
#include <string>

#include "core/Exception.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "model/interface/IXlsxExporter.h"
#include "persistence/save/PreparedExport.h"

namespace tabra::test {

class XlsxWorkbookTest : public XlsWorkbookTest {
protected:
    std::string writeXlsx(const std::string& name = "book.xlsx")
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), DocumentFileType::XLSX);
        return path;
    }

    // The document through the exporter, its first rows and columns frozen.
    std::string writeFrozen(int32_t rows, int32_t columns, const std::string& name = "frozen.xlsx")
    {
        PreparedExport prepared(ExportLayoutOptions{kScreenExportResolution, false, false, true});
        prepared.add(document.get());
        prepared.layouters()[0]->setFrozenAreaByIndex(rows, columns, 0, 0);
        const core::ComPtr<IXlsxExporter> exporter = process.createObject<IXlsxExporter>(kXlsxExporterClassId);
        EXPECT_TRUE(exporter);
        const std::string path = folder + "/" + name;
        core::ComPtr<IUnknown> result;
        exporter->addDocument(prepared.documents()[0], prepared.layouters()[0], prepared.secondLayouters()[0]);
        exporter->exportToFile(result, core::URL(core::kFileScheme, core::utf8_to_utf16(path)));
        EXPECT_FALSE(result);
        return path;
    }

    static std::string read(const std::string& path) { return probe("xlsx/xlsx_written_probe.py", "'" + path + "'"); }
};

}  // namespace tabra::test
