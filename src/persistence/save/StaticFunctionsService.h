/*
 * Declares a class that answers two interfaces through one object and adds no data member, so
 * calls share nothing through it. The work falls into two groups: helpers on enumerations,
 * colours, formats, areas, drawings and settings records, and save entries that take documents and
 * an output. A save entry takes either a document list or a single document, and writes to a
 * stream, a named file or, for XLS, a URL. Many adjacent parameters share one type, so argument
 * order is what a caller must watch.
 */
#pragma once
// The static-functions service: no state; the process keeps its one object, which AddRef and
// Release leave alone and the platform ends through core::IDestroy. Aggregation is refused. The
// shared routines forward to the model (StaticFunctionsService.cpp), the save entries drive the
// exporters (StaticFunctionsSaveEntries.cpp) and the HTML pages put several documents into one
// page (StaticFunctionsHtmlPages.cpp).
#include "core/Com.h"
#include "model/interface/IStaticFunctions.h"
#include "persistence/save/ExportLayout.h"

namespace tabra {

// The one object serves all callers in the process, so a data member added here would be shared
// between unrelated saves. The public methods marked override repeat the interface's signatures
// exactly; changing one here alone stops the build.
class StaticFunctionsService : public core::ObjectRoot, public IStaticFunctions, public core::IDestroy {
public:
    static constexpr GUID kClassId = kStaticFunctionsServiceClassId;
    // The record's creator: E_POINTER for a null out, CLASS_E_NOAGGREGATION with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    // An interface added to the base list must also be named in this template list, or a query for
    // it will not find it.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IStaticFunctions, core::IDestroy>(this, iid); }

    // Plain integers go in and come out of the four mappings, so the compiler does not notice a
    // value handed to the wrong one.
    int32_t mapEnumA(int32_t value) override;
    int32_t mapEnumB(int32_t value) override;
    int32_t mapEnumC(int32_t value) override;
    int32_t mapEnumD(int32_t value) override;
    size_t writeStringToStream(core::IFile& stream, std::u16string_view text) override;
    void readWideString(core::IFile& stream, std::u16string& out) override;
    uint32_t nearestPaletteColor(uint32_t colour) override;
    uint32_t paletteColor(uint32_t index) override;
    void copyCellFormat(const CellFormat& source, CellFormat& target, uint64_t mask, bool onlyMissing) override;
    // This mask has 32 bits, while the cell-format masks have 64. A cell mask passed here silently
    // loses bits 32 to 63: 1 << 40 would arrive as 0.
    void assignDrawingProperties(const ContentRecord& source, ContentRecord& target, uint32_t mask,
                                 bool onlyMissing, bool withNoteObject) override;
    void copyFormatChecked(const FormatPairView& source, CellFormatRef& target, uint64_t mask, bool onlyMissing) override;
    bool coverAreas(const CellArea& first, const CellArea& second, CellArea& out) override;
    // Works in place and returns nothing; a caller that still needs the area as given keeps a
    // copy.
    void normalizeArea(CellArea& area) override;
    uint32_t drawingPropertiesEqual(const ContentRecord& a, const ContentRecord& b, const CellFormat* format,
                                    const core::LocaleKeySet* compareOptions) override;
    // The answer must be kept in 64 bits, the width of copyCellFormat's mask.
    uint64_t cellFormatEqualMask(const CellFormat& a, const CellFormat& b) override;
    // wished is only a view, so it must not look into out's own buffer, which can be overwritten
    // or moved while the name is stored.
    std::u16string& makeUniqueAreaName(std::u16string& out, const NamedAreas& areas, std::u16string_view wished) override;
    core::ComPtr<INoteObject>& ensureDrawingObject(core::ComPtr<INoteObject>& out, RecordDocument& document,
                                                   ContentRecord& properties) override;
    void convertDrawingText(int32_t mode, TextConverter& converter, ContentRecord& properties) override;
    // R1C1 notation counts from 1, so the cell at zero-based row 2 and column 1 is R3C2 in it.
    std::u16string& areaToR1C1Name(std::u16string& out, const AreaRef& area) override;
    // Column comes before row here, the reverse of the document's getOrAddCell. Both are int32_t,
    // so a swap compiles: the cell in row 2, column 1 is passed as (1, 2).
    int32_t updateCellKeepingState(IUnknown* cell, int32_t column, int32_t row) override;
    void putSettingsRecord(IStreamContext& context, const ViewSettings& settings) override;
    // Two readers stand against one writer. Neither takes a version, so the caller has to know
    // which form the record has before it calls.
    void getSettingsRecord(IStreamContext& context, ViewSettings& settings) override;
    void getSettingsRecordOld(IStreamContext& context, ViewSettings& settings) override;
    int32_t fileTypeFromName(std::u16string_view name) override;

    // Takes no sheet names, unlike the list forms for ODS, XLS and XLSX.
    void saveDocxDocuments(const ExportDocumentList& documents, core::IFile* stream) override;
    void saveDocxToStream(ITabraDocument* document, core::IFile* stream) override;
    // The file forms take the name by pointer, so a null can reach the implementation, which a
    // reference would rule out.
    void saveDocxToFile(ITabraDocument* document, const std::u16string* fileName) override;
    void saveOdsDocuments(const ExportDocumentList& documents, const ExportSheetNames& sheetNames, core::IFile* stream) override;
    void saveOdsToStream(ITabraDocument* document, core::IFile* stream) override;
    void saveOdsToFile(ITabraDocument* document, const std::u16string* fileName) override;
    // Three bools and then three int32_t stand side by side; two swapped arguments of one type
    // compile unnoticed.
    void savePdfDocuments(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen, bool printWithDialog,
                          bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight) override;
    // The single-document forms carry the page size but no print or duplex arguments; a caller
    // that needs those uses the list form, with a list of one if need be.
    void savePdfToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight) override;
    void savePdfToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth, int32_t pageHeight) override;
    // Has the same parameters in the same order as savePdfDocuments, so the method's name alone
    // selects the PDF/A level.
    void savePdfA1Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen, bool printWithDialog,
                            bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight) override;
    void savePdfA1ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight) override;
    void savePdfA1ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth, int32_t pageHeight) override;
    void savePdfA2Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen, bool printWithDialog,
                            bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight) override;
    void savePdfA2ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight) override;
    void savePdfA2ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth, int32_t pageHeight) override;
    // Only the PDF/A-3 entries take attachments, since that part of the standard admits embedded
    // files of any format. The type is plain IUnknown, so what the object offers is learned by
    // querying it.
    void savePdfA3Documents(const ExportDocumentList& documents, core::IFile* stream, bool printOnOpen, bool printWithDialog,
                            bool useGivenDuplex, int32_t duplexMode, int32_t pageWidth, int32_t pageHeight,
                            IUnknown* attachments) override;
    void savePdfA3ToStream(ITabraDocument* document, core::IFile* stream, int32_t pageWidth, int32_t pageHeight,
                           IUnknown* attachments) override;
    void savePdfA3ToFile(ITabraDocument* document, const std::u16string* fileName, int32_t pageWidth, int32_t pageHeight,
                         IUnknown* attachments) override;
    // result is a counted pointer that the caller owns; its type is IUnknown, so the caller
    // queries it for a more specific interface.
    void saveXlsDocumentsToStream(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                                  const ExportSheetNames& sheetNames, core::IFile* stream) override;
    // XLS alone has a form that writes to a URL.
    void saveXlsDocumentsToUrl(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                               const ExportSheetNames& sheetNames, const core::URL& url) override;
    void saveXlsToFile(core::ComPtr<IUnknown>& result, ITabraDocument* document, const std::u16string* fileName) override;
    void saveXlsxDocuments(core::ComPtr<IUnknown>& result, const ExportDocumentList& documents,
                           const ExportSheetNames& sheetNames, core::IFile* stream) override;
    void saveXlsxToStream(core::ComPtr<IUnknown>& result, ITabraDocument* document, core::IFile* stream) override;
    void saveXlsxToFile(core::ComPtr<IUnknown>& result, ITabraDocument* document, const std::u16string* fileName) override;
    void saveHtml3(ITabraDocument* document, const std::u16string* fileName) override;
    // The caller chooses the HTML version by the method's name; the mode stays private to the
    // class.
    void writeHtml4FromTemplate(const ExportDocumentList& documents, core::IFile* output) override;
    void saveHtml4(ITabraDocument* document, const std::u16string* fileName) override;
    void writeHtml5FromTemplate(const ExportDocumentList& documents, core::IFile* output) override;
    void saveHtml5(ITabraDocument* document, const std::u16string* fileName) override;
    void saveTextDocuments(const ExportDocumentList& documents, core::IFile* stream) override;
    // The picture provider can be described by an id, by an object or by both, as the two are
    // separate pointers.
    void writeHtml4Print(const ExportDocumentList& documents, core::IFile* output, const GUID* pictureProviderId,
                         IPictureUrlProvider* pictureUrlProvider) override;

private:
    // The template pages: mode 0 the CSS exporter and HTML 4.0, mode 1 the HTML 5 exporter.
    enum class TemplateMode { Css = 0, Html5 = 1 };
    // Not part of IStaticFunctions, so its signature can change without touching the interface or
    // its callers.
    void writeHtmlFromTemplate(const ExportDocumentList& documents, core::IFile* output, TemplateMode mode);
};

}  // namespace tabra
