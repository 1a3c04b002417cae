#pragma once
// The static-functions service: shared routines of the model reached through one registered
// class (value mappers, the counted string form of binary streams, the 56-colour palette, copying
// and comparing formats and drawing properties, cell areas, area names, the view-settings record)
// and the save entry of every export format and target. Made by createStaticFunctionsService
// (model/services/ServiceAccess.h). The operations keep their table order.
//
// Save entries: a null document is saved as a new empty one and a document in compact mode as
// its original sheet; every document gets a layouter with a measuring context (96 dots per inch,
// 600 for PDF) and one exporter made by class identifier drives the export. An exporter that
// cannot be made raises TabraException (kExportError) naming the file type. A null file name
// makes a to-file entry do nothing; the stream of a stream entry goes to the exporter as given.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/LocalWString.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "model/interface/ExportDocuments.h"
#include "model/interface/IHtmlExporter.h"

namespace tabra {

class AreaRef;
class CellFormat;
class CellFormatRef;
class ContentRecord;
class FormatPairView;
class NamedAreas;
class RecordDocument;
class TextConverter;
class ViewSettings;
struct CellArea;
struct INoteObject;
struct IStreamContext;

// The static-functions service class of the persistence layer.
inline constexpr GUID kStaticFunctionsServiceClassId = core::guid("{86377B63-7F03-4756-8F18-DFC64047E197}");

struct IStaticFunctions : IUnknown {
    static constexpr GUID iid = core::guid("{02F2C6BE-0E93-4C9B-B8D8-20B2B83A2B99}");

    // Stored horizontal alignment (0, 6, 2, 4, 5) to its interface code (0 to 4); others 0.
    virtual int32_t mapEnumA(int32_t value) = 0;
    // Stored vertical alignment (0, 24, 8) to its interface code (0 to 2); others 2.
    virtual int32_t mapEnumB(int32_t value) = 0;
    // Interface horizontal alignment 0 to 4 to its stored code; others 0.
    virtual int32_t mapEnumC(int32_t value) = 0;
    // Interface vertical alignment 0 and 1 to 0 and 24; others 8.
    virtual int32_t mapEnumD(int32_t value) = 0;
    // The count (length + 1) as a little-endian 32-bit number, then the units with the final
    // zero; answers the bytes of the last write.
    virtual size_t writeStringToStream(core::IFile& stream, std::u16string_view text) = 0;
    // Reads what writeStringToStream writes and appends it to out.
    virtual void readWideString(core::IFile& stream, std::u16string& out) = 0;
    virtual uint32_t nearestPaletteColor(uint32_t colour) = 0;
    // The palette colour (red in the low byte); black for an index outside 0 to 55.
    virtual uint32_t paletteColor(uint32_t index) = 0;
    virtual void copyCellFormat(const CellFormat& source, CellFormat& target, uint64_t mask, bool onlyMissing) = 0;
    virtual void assignDrawingProperties(const ContentRecord& source, ContentRecord& target, uint32_t mask,
                                         bool onlyMissing, bool withNoteObject) = 0;
    // Mask bits 48 to 63 select content properties, 0 to 47 format properties; 0 selects all.
    virtual void copyFormatChecked(const FormatPairView& source, CellFormatRef& target, uint64_t mask, bool onlyMissing) = 0;
    virtual bool coverAreas(const CellArea& first, const CellArea& second, CellArea& out) = 0;
    virtual void normalizeArea(CellArea& area) = 0;
    virtual uint32_t drawingPropertiesEqual(const ContentRecord& a, const ContentRecord& b,
                                            const CellFormat* format, const core::LocaleKeySet* compareOptions) = 0;
    virtual uint64_t cellFormatEqualMask(const CellFormat& a, const CellFormat& b) = 0;
    virtual std::u16string& makeUniqueAreaName(std::u16string& out, const NamedAreas& areas, std::u16string_view wished) = 0;
    virtual core::ComPtr<INoteObject>& ensureDrawingObject(core::ComPtr<INoteObject>& out, RecordDocument& document,
                                                           ContentRecord& properties) = 0;
    virtual void convertDrawingText(int32_t mode, TextConverter& converter, ContentRecord& properties) = 0;
    virtual std::u16string& areaToR1C1Name(std::u16string& out, const AreaRef& area) = 0;
    virtual int32_t updateCellKeepingState(IUnknown* cell, int32_t column, int32_t row) = 0;
    virtual void putSettingsRecord(IStreamContext& context, const ViewSettings& settings) = 0;
    virtual void getSettingsRecord(IStreamContext& context, ViewSettings& settings) = 0;
    virtual void getSettingsRecordOld(IStreamContext& context, ViewSettings& settings) = 0;
    // The SpreadsheetDocumentFileType code of a name (any case); 0 for any other name.
    virtual int32_t fileTypeFromName(std::u16string_view name) = 0;

    virtual void saveDocxDocuments(const ExportDocumentList& documents, core::IFile* stream) = 0;
    virtual void saveDocxToStream(ITabraDocument* document, core::IFile* stream) = 0;
    virtual void saveDocxToFile(ITabraDocument* document, const std::u16string* fileName) = 0;
    virtual void saveOdsDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames,
                                  core::IFile* stream) = 0;
    virtual void saveOdsToStream(ITabraDocument* document, core::IFile* stream) = 0;
    virtual void saveOdsToFile(ITabraDocument* document, const std::u16string* fileName) = 0;
    // Page width and height in tenths of a millimetre; 0 and 0 keep the documents' paper.
    virtual void savePdfDocuments(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                  bool printWithDialog, bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth,
                                  int32_t pageHeight) = 0;
    virtual void savePdfToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight) = 0;
    virtual void savePdfToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                               int32_t pageHeight) = 0;
    virtual void savePdfA1Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                    bool printWithDialog, bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth,
                                    int32_t pageHeight) = 0;
    virtual void savePdfA1ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight) = 0;
    virtual void savePdfA1ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                 int32_t pageHeight) = 0;
    virtual void savePdfA2Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                    bool printWithDialog, bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth,
                                    int32_t pageHeight) = 0;
    virtual void savePdfA2ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight) = 0;
    virtual void savePdfA2ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                 int32_t pageHeight) = 0;
    virtual void savePdfA3Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen,
                                    bool printWithDialog, bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth,
                                    int32_t pageHeight, IUnknown* attachments) = 0;
    virtual void savePdfA3ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight,
                                   IUnknown* attachments) = 0;
    virtual void savePdfA3ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth,
                                 int32_t pageHeight, IUnknown* attachments) = 0;
    // Through a temporary file; result is set to null.
    virtual void saveXlsDocumentsToStream(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                          const ExportSheetNames& sheetNames, core::IFile* stream) = 0;
    virtual void saveXlsDocumentsToUrl(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                       const ExportSheetNames& sheetNames, const core::URL& url) = 0;
    virtual void saveXlsToFile(core::ComPtr<IUnknown>& result, ITabraDocument* document, const std::u16string* fileName) = 0;
    virtual void saveXlsxDocuments(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                   const ExportSheetNames& sheetNames, core::IFile* stream) = 0;
    virtual void saveXlsxToStream(core::ComPtr<IUnknown>& result, ITabraDocument* document, core::IFile* stream) = 0;
    virtual void saveXlsxToFile(core::ComPtr<IUnknown>& result, ITabraDocument* document, const std::u16string* fileName) = 0;
    virtual void saveHtml3(ITabraDocument* document, const std::u16string* fileName) = 0;
    // One HTML page that shows every document in a frame; output must tell its URL (IFileEx):
    // the pictures go beside it.
    virtual void writeHtml4FromTemplate(const ExportDocumentList& documents, core::IFile* output) = 0;
    virtual void saveHtml4(ITabraDocument* document, const std::u16string* fileName) = 0;
    virtual void writeHtml5FromTemplate(const ExportDocumentList& documents, core::IFile* output) = 0;
    virtual void saveHtml5(ITabraDocument* document, const std::u16string* fileName) = 0;
    // The documents' tab-separated texts, one line feed between two, as UTF-16 units without a
    // byte-order mark.
    virtual void saveTextDocuments(const ExportDocumentList& documents, core::IFile* stream) = 0;
    // The print page of the documents; every sheet's exporter gets the picture provider
    // identifier (null: the null identifier) and the picture URL provider (may be null).
    virtual void writeHtml4Print(const ExportDocumentList& documents, core::IFile* output,
                                 const GUID* pictureProviderId, IPictureUrlProvider* pictureUrlProvider) = 0;

protected:
    ~IStaticFunctions() = default;
};

}  // namespace tabra
