// The save entries of the static-functions service: one exporter per call, made by class
// identifier, fed with the resolved documents and their layout objects.
#include <array>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "model/interface/IDocxExporter.h"
#include "model/interface/IHtml3Exporter.h"
#include "model/interface/IHtmlExporter.h"
#include "model/interface/IOdsExporter.h"
#include "model/interface/IPdfExporter.h"
#include "model/interface/IXlsExporter.h"
#include "model/interface/IXlsxExporter.h"
#include "persistence/save/ExporterCreation.h"
#include "persistence/save/OutputDocument.h"
#include "persistence/save/PreparedExport.h"
#include "persistence/save/StaticFunctionsService.h"
#include "persistence/save/TabSeparatedOutput.h"
#include "persistence/save/TemporaryExportFile.h"
#include "persistence/save/Utf16Output.h"

namespace tabra {

namespace {

constexpr ExportLayoutOptions kSheetLayout{};
constexpr ExportLayoutOptions kPdfLayout{kPdfExportResolution, true, false, false};
// The XLS and XLSX entries also read secondLayouters(), and this is the layout they prepare with;
// the PDF and HTML layouts leave the last flag false.
constexpr ExportLayoutOptions kSpreadsheetLayout{kScreenExportResolution, false, false, true};
constexpr ExportLayoutOptions kHtmlLayout{kScreenExportResolution, false, true, false};

// By PDF/A level (0 plain PDF).
constexpr std::array<std::u16string_view, 4> kPdfTypeNames = {u"PDF", u"PDF_A_1", u"PDF_A_2", u"PDF_A_3"};

// The entries below pass only the levels 0 to 3.
std::u16string_view pdfTypeName(int32_t level) { return kPdfTypeNames[static_cast<size_t>(level)]; }

// The PDF, XLS, XLSX and HTML file entries turn the name into a URL with this; the DOCX and ODS
// ones give the plain name to the exporter.
core::URL fileUrl(const std::u16string& fileName) { return core::URL(core::kFileScheme, fileName); }

// For the entries that use the stream themselves, the XLS list and the text list, where null is an
// argument error. The PDF list returns quietly on null, and the remaining stream entries pass the
// pointer on to their exporter.
core::IFile& requireStream(core::IFile* stream, const char16_t* entry)
{
    if (!stream)
        throw core::IllegalArgumentException(u"stream", u"tabra", entry, u"the save needs a stream to write into");
    return *stream;
}

// Common body of the four PDF list entries. The level is used twice, for the type name and as an
// argument of exportTo: savePdfA2Documents passes 2, which picks PDF_A_2 and hands 2 to the
// exporter. The three bools and the three integers stand side by side, so the compiler does not
// notice swapped arguments in the callers.
void savePdfDocumentsAt(int32_t level, const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                        bool printWithDialog, bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight,
                        IUnknown* attachments)
{
    // Stands before addAll, so a null stream ends the call before any document is prepared.
    if (!stream) return;
    PreparedExport prepared(kPdfLayout);
    prepared.addAll(documents);
    auto exporter = createExporter<IPdfExporter>(kPdfExporterClassId, pdfTypeName(level));
    // The duplex setting is split over two calls: the mode goes in here with the page width and
    // height, the flag useGivenDuplex goes into exportTo.
    exporter->setDocuments(prepared.documents(), prepared.layouters(), stream, duplexMode, pageWidth, pageHeight);
    exporter->exportTo(printOnOpen, printWithDialog, useGivenDuplex, level, attachments);
}

void savePdfToStreamAt(int32_t level, ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight,
                       IUnknown* attachments)
{
    PreparedExport prepared(kPdfLayout);
    // prepared is new, so the document added here is entry 0 of both lists; the other
    // single-document entries rely on the same.
    prepared.add(document);
    auto exporter = createExporter<IPdfExporter>(kPdfExporterClassId, pdfTypeName(level));
    exporter->addDocumentToStream(prepared.documents()[0], prepared.layouters()[0], stream, pageWidth, pageHeight);
    // The three flags stand where savePdfDocumentsAt passes printOnOpen, printWithDialog and
    // useGivenDuplex: a single document is saved with all of them off.
    exporter->exportTo(false, false, false, level, attachments);
}

void savePdfToFileAt(int32_t level, ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                     int32_t pageHeight, IUnknown* attachments)
{
    // A null name makes the call do nothing, as in the other entries that take a file name; an
    // empty name is not null and goes on to the exporter.
    if (!fileName) return;
    PreparedExport prepared(kPdfLayout);
    prepared.add(document);
    auto exporter = createExporter<IPdfExporter>(kPdfExporterClassId, pdfTypeName(level));
    exporter->addDocumentToUrl(prepared.documents()[0], prepared.layouters()[0], fileUrl(*fileName), pageWidth, pageHeight);
    exporter->exportTo(false, false, false, level, attachments);
}

}  // namespace

// The documents are handed over first and written by the last call. prepared is declared before
// the exporter and so is destroyed after it, which keeps the prepared documents and layouters
// there as long as this exporter handle lives. The other entries declare the two in the same order
// for the same effect.
void StaticFunctionsService::saveDocxDocuments(const ExportDocumentList& documents, core::IFile* stream)
{
    PreparedExport prepared(kSheetLayout);
    prepared.addAll(documents);
    auto exporter = createExporter<IDocxExporter>(kDocxExporterClassId, u"DOCX");
    exporter->setDocuments(prepared.documents(), prepared.layouters());
    exporter->exportToStream(stream);
}

// One document goes in through addDocument instead of setDocuments; the stream is handed on as
// given, null included.
void StaticFunctionsService::saveDocxToStream(ITabraDocument* document, core::IFile* stream)
{
    PreparedExport prepared(kSheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IDocxExporter>(kDocxExporterClassId, u"DOCX");
    exporter->addDocument(prepared.documents()[0], prepared.layouters()[0]);
    exporter->exportToStream(stream);
}

void StaticFunctionsService::saveDocxToFile(ITabraDocument* document, const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kSheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IDocxExporter>(kDocxExporterClassId, u"DOCX");
    exporter->addDocument(prepared.documents()[0], prepared.layouters()[0]);
    exporter->exportToFile(*fileName);
}

// The sheet names go to the exporter beside the documents just as the caller gave them; their
// number is not compared with that of the documents here.
void StaticFunctionsService::saveOdsDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                                              core::IFile* stream)
{
    PreparedExport prepared(kSheetLayout);
    prepared.addAll(documents);
    auto exporter = createExporter<IOdsExporter>(kOdsExporterClassId, u"ODS");
    exporter->setSheets(prepared.documents(), sheetNames, prepared.layouters());
    exporter->exportToStream(stream);
}

void StaticFunctionsService::saveOdsToStream(ITabraDocument* document, core::IFile* stream)
{
    PreparedExport prepared(kSheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IOdsExporter>(kOdsExporterClassId, u"ODS");
    exporter->addSheet(prepared.documents()[0], prepared.layouters()[0]);
    exporter->exportToStream(stream);
}

void StaticFunctionsService::saveOdsToFile(ITabraDocument* document, const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kSheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IOdsExporter>(kOdsExporterClassId, u"ODS");
    exporter->addSheet(prepared.documents()[0], prepared.layouters()[0]);
    exporter->exportToFile(*fileName);
}

// Level 0 is plain PDF. There is no parameter for attachments, so null goes in, as in the PDF/A-1
// and PDF/A-2 entries.
void StaticFunctionsService::savePdfDocuments(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                              bool printWithDialog, bool useGivenDuplex, int32_t duplexMode,
                                              int32_t pageWidth, int32_t pageHeight)
{
    savePdfDocumentsAt(0, documents, stream, printOnOpen, printWithDialog, useGivenDuplex, duplexMode, pageWidth, pageHeight,
                       nullptr);
}

// Print and duplex settings have no parameters here; savePdfToStreamAt sets the flags to false.
void StaticFunctionsService::savePdfToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth,
                                             int32_t pageHeight)
{
    savePdfToStreamAt(0, document, stream, pageWidth, pageHeight, nullptr);
}

void StaticFunctionsService::savePdfToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                           int32_t pageHeight)
{
    savePdfToFileAt(0, document, fileName, pageWidth, pageHeight, nullptr);
}

// Differs from savePdfDocuments by the level alone, 1 here, so a new print or page parameter has
// to be added to all four list entries and to savePdfDocumentsAt.
void StaticFunctionsService::savePdfA1Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                                bool printWithDialog, bool useGivenDuplex, int32_t duplexMode,
                                                int32_t pageWidth, int32_t pageHeight)
{
    savePdfDocumentsAt(1, documents, stream, printOnOpen, printWithDialog, useGivenDuplex, duplexMode, pageWidth, pageHeight,
                       nullptr);
}

void StaticFunctionsService::savePdfA1ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth,
                                               int32_t pageHeight)
{
    savePdfToStreamAt(1, document, stream, pageWidth, pageHeight, nullptr);
}

void StaticFunctionsService::savePdfA1ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                             int32_t pageHeight)
{
    savePdfToFileAt(1, document, fileName, pageWidth, pageHeight, nullptr);
}

void StaticFunctionsService::savePdfA2Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                                bool printWithDialog, bool useGivenDuplex, int32_t duplexMode,
                                                int32_t pageWidth, int32_t pageHeight)
{
    savePdfDocumentsAt(2, documents, stream, printOnOpen, printWithDialog, useGivenDuplex, duplexMode, pageWidth, pageHeight,
                       nullptr);
}

void StaticFunctionsService::savePdfA2ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth,
                                               int32_t pageHeight)
{
    savePdfToStreamAt(2, document, stream, pageWidth, pageHeight, nullptr);
}

void StaticFunctionsService::savePdfA2ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                             int32_t pageHeight)
{
    savePdfToFileAt(2, document, fileName, pageWidth, pageHeight, nullptr);
}

// The three PDF/A-3 entries are the ones that take attachments: PDF/A-3 allows embedded files of
// any format, which the earlier parts of the standard do not.
void StaticFunctionsService::savePdfA3Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                                bool printWithDialog, bool useGivenDuplex, int32_t duplexMode,
                                                int32_t pageWidth, int32_t pageHeight, IUnknown* attachments)
{
    savePdfDocumentsAt(3, documents, stream, printOnOpen, printWithDialog, useGivenDuplex, duplexMode, pageWidth, pageHeight,
                       attachments);
}

void StaticFunctionsService::savePdfA3ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth,
                                               int32_t pageHeight, IUnknown* attachments)
{
    savePdfToStreamAt(3, document, stream, pageWidth, pageHeight, attachments);
}

void StaticFunctionsService::savePdfA3ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                             int32_t pageHeight, IUnknown* attachments)
{
    savePdfToFileAt(3, document, fileName, pageWidth, pageHeight, attachments);
}

// XLS reaches a stream by way of a file: the export writes to a temporary URL, then the file is
// copied into the stream. The stream is checked first, so a null one fails before the work starts,
// and it is not written to until the export has returned without an exception.
void StaticFunctionsService::saveXlsDocumentsToStream(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                                      const ExportSheetNames& sheetNames, core::IFile* stream)
{
    core::IFile& output = requireStream(stream, u"saveXlsDocumentsToStream");
    TemporaryExportFile workbook(u"xls");
    saveXlsDocumentsToUrl(result, documents, sheetNames, workbook.url());
    // Releases what the export put into result before the file is read back, so the caller gets an
    // empty result from this entry, unlike from saveXlsDocumentsToUrl.
    result.reset();
    workbook.copyInto(output);
}

// Also does the work for saveXlsDocumentsToStream, so a change here reaches both. The second
// layouters come from the same prepared object and go in as a further list beside documents, names
// and first layouters.
void StaticFunctionsService::saveXlsDocumentsToUrl(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                                   const ExportSheetNames& sheetNames, const core::URL& url)
{
    PreparedExport prepared(kSpreadsheetLayout);
    prepared.addAll(documents);
    auto exporter = createExporter<IXlsExporter>(kXlsExporterClassId, u"XLS");
    exporter->setDocuments(prepared.documents(), sheetNames, prepared.layouters(), prepared.secondLayouters());
    exporter->exportTo(result, url);
}

// The exporter takes both layouters of the document, entry 0 of each list. exportTo receives
// result; with a null name it stays as the caller passed it.
void StaticFunctionsService::saveXlsToFile(core::ComPtr<IUnknown>& result, ITabraDocument* document,
                                           const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kSpreadsheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IXlsExporter>(kXlsExporterClassId, u"XLS");
    exporter->addDocument(prepared.documents()[0], prepared.layouters()[0], prepared.secondLayouters()[0]);
    exporter->exportTo(result, fileUrl(*fileName));
}

// The XLSX exporter takes the stream directly, so no temporary file is needed and result is not
// reset afterwards as it is for XLS.
void StaticFunctionsService::saveXlsxDocuments(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                               const ExportSheetNames& sheetNames, core::IFile* stream)
{
    PreparedExport prepared(kSpreadsheetLayout);
    prepared.addAll(documents);
    auto exporter = createExporter<IXlsxExporter>(kXlsxExporterClassId, u"XLSX");
    exporter->setDocuments(prepared.documents(), sheetNames, prepared.layouters(), prepared.secondLayouters());
    exporter->exportToStream(result, stream);
}

void StaticFunctionsService::saveXlsxToStream(core::ComPtr<IUnknown>& result, ITabraDocument* document, core::IFile* stream)
{
    PreparedExport prepared(kSpreadsheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IXlsxExporter>(kXlsxExporterClassId, u"XLSX");
    exporter->addDocument(prepared.documents()[0], prepared.layouters()[0], prepared.secondLayouters()[0]);
    exporter->exportToStream(result, stream);
}

void StaticFunctionsService::saveXlsxToFile(core::ComPtr<IUnknown>& result, ITabraDocument* document,
                                            const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kSpreadsheetLayout);
    prepared.add(document);
    auto exporter = createExporter<IXlsxExporter>(kXlsxExporterClassId, u"XLSX");
    exporter->addDocument(prepared.documents()[0], prepared.layouters()[0], prepared.secondLayouters()[0]);
    exporter->exportToFile(result, fileUrl(*fileName));
}

// The HTML entries set the target first and write last. The writing call of this exporter is
// write, with a flag and a pointer, where the other two have writeDocument.
void StaticFunctionsService::saveHtml3(ITabraDocument* document, const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kHtmlLayout);
    prepared.add(document);
    auto exporter = createExporter<IHtml3Exporter>(kHtml3ExporterClassId, u"HTML3");
    exporter->setOutputUrl(prepared.documents()[0], prepared.layouters()[0], fileUrl(*fileName));
    exporter->write(false, nullptr);
}

// Sets the same SVG option as the template page does for this exporter, but no compact output,
// picture counter, folder or file name, as one document goes straight into its own file.
void StaticFunctionsService::saveHtml4(ITabraDocument* document, const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kHtmlLayout);
    prepared.add(document);
    auto exporter = createExporter<IHtmlExporter>(kHtmlCssExporterClassId, u"HTML4");
    exporter->setOutputUrl(prepared.documents()[0], prepared.layouters()[0], fileUrl(*fileName), false, false);
    exporter->setKeepSvgPictures(false);
    exporter->writeDocument(nullptr);
}

// No SVG option is set for this exporter, just as in the template page.
void StaticFunctionsService::saveHtml5(ITabraDocument* document, const std::u16string* fileName)
{
    if (!fileName) return;
    PreparedExport prepared(kHtmlLayout);
    prepared.add(document);
    auto exporter = createExporter<IHtml5Exporter>(kHtml5ExporterClassId, u"HTML5");
    exporter->setOutputUrl(prepared.documents()[0], prepared.layouters()[0], fileUrl(*fileName), false, false);
    exporter->writeDocument(nullptr);
}

void StaticFunctionsService::saveTextDocuments(const ExportDocumentList& documents, core::IFile* stream)
{
    core::IFile& output = requireStream(stream, u"saveTextDocuments");
    // Every document is resolved before anything is written: one that is refused leaves the
    // stream as it was.
    std::vector<core::ComPtr<ITabraDocument>> resolved;
    // The vector holds a reference to each resolved document until the last one is written.
    for (ITabraDocument* document : documents) resolved.push_back(resolveDocumentForOutput(document));
    for (size_t i = 0; i < resolved.size(); ++i) {
        // A line feed goes between two documents and none is added after the last: three documents
        // get two of them, and an empty list writes nothing.
        if (i > 0) writeUtf16Units(output, u"\n");
        writeTabSeparatedUtf16(*resolved[i], output);
    }
}

}  // namespace tabra
