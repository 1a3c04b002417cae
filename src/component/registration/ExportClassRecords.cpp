// The class records of the exporters, which the save entries make by class identifier, and of the
// PDF export's appearance painter, which PDF updates make by class identifier.
#include "component/registration/ClassRecord.h"
#include "export/docx/DocxExporter.h"
#include "export/excel/workbook/XlsExporter.h"
#include "export/excel/xlsx/XlsxExporter.h"
#include "export/html/exporter/Html5Exporter.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "export/html/legacy/Html3Exporter.h"
#include "export/ods/exporter/OdsExporter.h"
#include "export/pdf/PdfAppearancePainter.h"
#include "export/pdf/PdfExporter.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(PDFExporter::kClassId, &PDFExporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(PdfAppearancePainter::kClassId, &PdfAppearancePainter::creator, core::SharingKind::Ordinary),
    makeClassRecord(Html3Exporter::kClassId, &Html3Exporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(HtmlCssExporter::kClassId, &HtmlCssExporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(Html5Exporter::kClassId, &Html5Exporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(XlsExporter::kClassId, &XlsExporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(XlsxExporter::kClassId, &XlsxExporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(DocxExporter::kClassId, &DocxExporter::creator, core::SharingKind::Ordinary),
    makeClassRecord(ods::OdsExporter::kClassId, &ods::OdsExporter::creator, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
