/*
 * Turns the calls made on an exporter into lines of text in one shared record, which a test
 * compares with the lines it expects. The calls that set documents and targets only note them; a
 * later export or write call sends the content to the stream, text or file noted last in the
 * object. So a target has to be set first, or nothing is written. One class plays all exporter
 * kinds, and only the "create" line logged by its creator tells which kind was asked for. The
 * fixture registers these creators and empties the record around each test.
 */
#pragma once
// An exporter of every kind that records the calls it gets, with the layout objects it is handed
// (resolution, zoom, layout flag), and writes a small known content into its output. Registered
// under the exporters' class identifiers in a component process, it stands for the exporters of
// the save entries. A test may make it fail after it has written part of its output.
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "services/PlatformServices.h"
#include "model/common/TabraException.h"
#include "model/interface/IDocxExporter.h"
#include "model/interface/IHtml3Exporter.h"
#include "model/interface/IHtmlExporter.h"
#include "model/interface/IOdsExporter.h"
#include "model/interface/IPdfExporter.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/IXlsExporter.h"
#include "model/interface/IXlsxExporter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"

namespace tabra::test {

// What the recording exporters of one test saw and do.
struct ExportRecord {
    // Shared by all exporters, so the lines also show the order of calls between two of them, with
    // the "create" lines in between.
    std::vector<std::string> calls;
    // The documents the exporters were given, in order.
    std::vector<ITabraDocument*> documents;
    // The files they were told to write, and the modes those files had when the export began
    // (0 when none stood there).
    std::vector<std::string> files;
    // Filled together with files, so the same index belongs to the same target.
    std::vector<unsigned> fileModes;
    // The HTML each HTML exporter writes, one string per exporter made (then "<p>sheet</p>").
    std::vector<std::string> sheetHtml;
    // Index of the next string in sheetHtml. It moves on with each writeDocument call, so a second
    // call on the same exporter also takes the next string.
    size_t htmlWritten = 0;
    // Pictures each HTML exporter adds to its image counter.
    int32_t picturesPerSheet = 0;
    // Applies to all exporters alike until the record is reset.
    bool failExport = false;
};

// A static in an inline function is one object for the whole program, so test code and exporters
// share it across source files. The fixture resets it by assignment, which keeps references to it
// valid.
inline ExportRecord& exportRecord()
{
    static ExportRecord record;
    return record;
}

// Written as a std::string, so the output has these 8 bytes without the terminating zero.
inline constexpr char kExporterContent[] = "EXPORTED";

// Names a layout by its horizontal resolution, so that a test can tell the screen's from the
// printer's. At 96 dpi with the layout flag set the text starts "L96 flag zoom "; without a
// measure context the number is 0, and a null layout gives "none".
inline std::string describe(ITabraLayouter* layouter)
{
    if (!layouter) return "none";
    IMeasureContext* context = layouter->getMeasureContext();
    const int32_t dpi = context ? context->getZoomScale().horizontalResolution : 0;
    return "L" + std::to_string(dpi) + (layouter->getLayoutFlag() ? " flag" : "") + " zoom " +
           std::to_string(layouter->getZoom());
}

// Lists the layouts in order, null ones included: one null layout gives "[none]", an empty list
// "[]".
inline std::string describe(const ExportLayouterList& layouters)
{
    std::string text = "[";
    for (size_t i = 0; i < layouters.size(); ++i) text += (i ? ", " : "") + describe(layouters[i]);
    return text + "]";
}

// A picture URL provider that gives no URLs, for the calls that hand one on.
struct NoPictureUrls final : IPictureUrlProvider {
    // Every interface is refused, IUnknown too, and out is set to null so that the caller never
    // sees an old pointer.
    HRESULT QueryInterface(const IID&, void** out) override
    {
        if (out) *out = nullptr;
        return E_NOINTERFACE;
    }
    // The object is not counted: Release never destroys it, so whoever declares it owns it and
    // must keep it alive while an exporter may use it.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    std::u16string pictureUrl(core::IValue&, const GUID&) override { return {}; }
};

class RecordingExporter : public core::ObjectRoot,
                          public IPdfExporter,
                          public IXlsExporter,
                          public IXlsxExporter,
                          public IOdsExporter,
                          public IDocxExporter,
                          public IHtml3Exporter,
                          public IHtmlTextOutput,
                          public IHtml5Exporter {
public:
    // An interface is found only if it stands in this list. A base class added above must be added
    // here too.
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IPdfExporter, IXlsExporter, IXlsxExporter, IOdsExporter, IDocxExporter, IHtml3Exporter,
                            IHtmlExporter, IHtmlTextOutput, IHtml5Exporter>(this, iid);
    }

    // PDF
    void addDocumentToStream(ITabraDocument* d, ITabraLayouter* l, core::IFile* s, int32_t w, int32_t h) override
    {
        take(d);
        stream_ = s;
        log("addDocumentToStream(" + describe(l) + ", " + std::to_string(w) + ", " + std::to_string(h) + ")");
    }
    // The target is noted here and not at export time, so the recorded file mode is the one from
    // before the export.
    void addDocumentToUrl(ITabraDocument* d, ITabraLayouter* l, const core::URL& url, int32_t w, int32_t h) override
    {
        take(d);
        target(url);
        log("addDocumentToUrl(" + describe(l) + ", " + std::to_string(w) + ", " + std::to_string(h) + ")");
    }
    void exportTo(bool printOnOpen, bool withDialog, bool givenDuplex, int32_t level, IUnknown* attachments) override
    {
        // Logged before the output is written, so the line is there even if the export then fails.
        // With printing on open, no dialog, given duplex, level 2 and no attachments it reads
        // "exportTo(101, level 2, none)".
        log("exportTo(" + flags({printOnOpen, withDialog, givenDuplex}) + ", level " + std::to_string(level) +
            (attachments ? ", attachments)" : ", none)"));
        writeOutput();
    }
    void setDocuments(const ExportDocumentList& d, const ExportLayouterList& l, core::IFile* s, int32_t duplex, int32_t w,
                      int32_t h) override
    {
        for (ITabraDocument* document : d) take(document);
        stream_ = s;
        log("setDocuments(" + describe(l) + ", duplex " + std::to_string(duplex) + ", " + std::to_string(w) + ", " +
            std::to_string(h) + ")");
    }

    // XLS and XLSX
    void addDocument(ITabraDocument* d, ITabraLayouter* l, ITabraLayouter* second) override
    {
        take(d);
        log("addDocument(" + describe(l) + ", " + describe(second) + ")");
    }
    // The result is assigned last, so a failing export leaves the caller's pointer as it was.
    void exportTo(core::ComPtr<IUnknown>& result, const core::URL& url) override
    {
        target(url);
        log("exportTo(url)");
        writeOutput();
        // The class has several IUnknown bases, one through each interface, so the conversion must
        // go through a named one.
        result = core::ComPtr<IUnknown>(static_cast<IPdfExporter*>(this));
    }
    void setDocuments(const ExportDocumentList& d, const ExportSheetNames& names, const ExportLayouterList& l,
                      const ExportLayouterList& second) override
    {
        for (ITabraDocument* document : d) take(document);
        // Only the number of sheet names is logged, not the names.
        log("setDocuments(" + std::to_string(names.size()) + " names, " + describe(l) + ", " + describe(second) + ")");
    }
    void exportToFile(core::ComPtr<IUnknown>& result, const core::URL& url) override
    {
        target(url);
        log("exportToFile(url)");
        writeOutput();
        result = core::ComPtr<IUnknown>(static_cast<IPdfExporter*>(this));
    }
    void exportToStream(core::ComPtr<IUnknown>& result, core::IFile* s) override
    {
        stream_ = s;
        // The texts differ between overloads, here "(result, stream)" and in the other "(stream)",
        // so a test can see which one was called.
        log("exportToStream(result, stream)");
        writeOutput();
        result = core::ComPtr<IUnknown>(static_cast<IPdfExporter*>(this));
    }

    // ODS and DOCX
    void addSheet(ITabraDocument* d, ITabraLayouter* l) override
    {
        take(d);
        log("addSheet(" + describe(l) + ")");
    }
    void exportToFile(const std::u16string& fileName) override
    {
        // The plain name becomes a file URL, so that target() can handle both forms.
        target(core::URL(core::kFileScheme, fileName));
        log("exportToFile(name)");
        writeOutput();
    }
    void exportToStream(core::IFile* s) override
    {
        stream_ = s;
        log("exportToStream(stream)");
        writeOutput();
    }
    void setSheets(const ExportDocumentList& d, const ExportSheetNames& names, const ExportLayouterList& l) override
    {
        for (ITabraDocument* document : d) take(document);
        log("setSheets(" + std::to_string(names.size()) + " names, " + describe(l) + ")");
    }
    void addDocument(ITabraDocument* d, ITabraLayouter* l) override
    {
        take(d);
        log("addDocument(" + describe(l) + ")");
    }
    void setDocuments(const ExportDocumentList& d, const ExportLayouterList& l) override
    {
        for (ITabraDocument* document : d) take(document);
        log("setDocuments(" + describe(l) + ")");
    }

    // HTML
    void setOutputStream(ITabraDocument* d, ITabraLayouter* l, core::IFile* s) override
    {
        take(d);
        stream_ = s;
        log("setOutputStream(" + describe(l) + ")");
    }
    // Only the call is logged; document and path are not kept.
    void setOutputPath(ITabraDocument*, ITabraLayouter*, const std::u16string&) override { log("setOutputPath"); }
    void setOutputUrl(ITabraDocument* d, ITabraLayouter* l, const core::URL& url) override
    {
        take(d);
        target(url);
        log("setOutputUrl(" + describe(l) + ")");
    }
    // Writes the fixed content, unlike writeDocument, which takes the HTML given by the test. A
    // fragment without offsets is logged as "write(true, null)".
    void write(bool fragment, HtmlPageOffsets* offsets) override
    {
        log(std::string("write(") + (fragment ? "true" : "false") + (offsets ? ", offsets)" : ", null)"));
        writeOutput();
    }
    bool writeDocument(HtmlPageOffsets* offsets) override
    {
        log(std::string("writeDocument(") + (offsets ? "offsets" : "null") + ")");
        writeHtml();
        return true;
    }
    void setOutputStream(ITabraDocument* d, ITabraLayouter* l, core::IFile* s, bool a, bool b) override
    {
        take(d);
        stream_ = s;
        log("setOutputStream(" + describe(l) + ", " + flags({a, b}) + ")");
    }
    // The string is borrowed and must live until writeDocument fills it. The number passed in
    // between is not logged.
    void setOutputText(ITabraDocument* d, ITabraLayouter* l, std::u16string* text, uint64_t, bool a, bool b) override
    {
        take(d);
        text_ = text;
        log("setOutputText(" + describe(l) + ", " + flags({a, b}) + ")");
    }
    void setOutputPath(ITabraDocument*, ITabraLayouter*, const std::u16string&, bool, bool) override { log("setOutputPath"); }
    void setOutputUrl(ITabraDocument* d, ITabraLayouter* l, const core::URL& url, bool a, bool b) override
    {
        take(d);
        target(url);
        log("setOutputUrl(" + describe(l) + ", " + flags({a, b}) + ")");
    }
    void setSeanceId(const GUID&) override { log("setSeanceId"); }
    void setMode(uint32_t mode) override { log("setMode(" + std::to_string(mode) + ")"); }
    // std::to_string turns the uint8_t into an int, so it logs a number and not a character. Both
    // overloads give the same text for the same value.
    void setMode(uint8_t mode) override { log("setMode(" + std::to_string(mode) + ")"); }
    void setWebViewParameters(const HtmlWebViewParameters&) override { log("setWebViewParameters"); }
    void setPictureOptions(bool convert, bool inFilesFolder) override
    {
        log("setPictureOptions(" + flags({convert, inFilesFolder}) + ")");
    }
    void setImageUrlPrefix(const std::u16string& prefix) override { log("setImageUrlPrefix(" + core::utf16_to_utf8(prefix) + ")"); }
    // Only the first field of the identifier is logged, so test identifiers should differ there.
    void setPictureProviderId(const GUID& id) override { log("setPictureProviderId(" + std::to_string(id.Data1) + ")"); }
    void setPictureUrlProvider(IPictureUrlProvider* provider) override
    {
        log(std::string("setPictureUrlProvider(") + (provider ? "provider" : "null") + ")");
    }
    void getSavedPictures(std::vector<core::Y4Picture>& out) override
    {
        out.clear();
        log("getSavedPictures");
    }
    void setCompactOutput(bool on) override { log(std::string("setCompactOutput(") + (on ? "true" : "false") + ")"); }
    void setKeepSvgPictures(bool on) override { log(std::string("setKeepSvgPictures(") + (on ? "true" : "false") + ")"); }
    // This getter, like those for height, page size and image counter, adds no line to the record.
    bool getKeepSvgPictures() override { return true; }
    void getWebViewResults(HtmlWebViewResults& out) override
    {
        out = HtmlWebViewResults{};
        log("getWebViewResults");
    }
    void setBaseUrlSuffix(const std::u16string& suffix) override { log("setBaseUrlSuffix(" + core::utf16_to_utf8(suffix) + ")"); }
    uint32_t getRenderedHeight() override { return 0; }
    void setPageSizeLimit(int32_t width, int32_t height) override
    {
        log("setPageSizeLimit(" + std::to_string(width) + ", " + std::to_string(height) + ")");
    }
    core::Size getPageSize() override { return {}; }
    void setVisibleWidth(int32_t width, int32_t x, bool rowGroups, bool groupArea, bool rowHeaders) override
    {
        log("setVisibleWidth(" + std::to_string(width) + ", " + std::to_string(x) + ", " +
            flags({rowGroups, groupArea, rowHeaders}) + ")");
    }
    void setFileName(const std::u16string& name) override { log("setFileName(" + core::utf16_to_utf8(name) + ")"); }
    void setFolderPath(const std::u16string& path) override { log("setFolderPath(" + core::utf16_to_utf8(path) + ")"); }
    void setImageCounter(int64_t next) override
    {
        counter_ = next;
        log("setImageCounter(" + std::to_string(next) + ")");
    }
    // Answers as if the pictures had been added, whether or not anything was written: a counter
    // set to 5 with 2 pictures per sheet gives 7. A caller that hands this on to the next exporter
    // shows up there as "setImageCounter(7)".
    int64_t getImageCounter() override { return counter_ + exportRecord().picturesPerSheet; }
    void setBlackAndWhite(bool on) override { log(std::string("setBlackAndWhite(") + (on ? "true" : "false") + ")"); }

private:
    // One digit per value in the given order, so {true, false, true} becomes "101".
    static std::string flags(std::initializer_list<bool> values)
    {
        std::string text;
        for (bool v : values) text += v ? '1' : '0';
        return text;
    }
    static void log(std::string call) { exportRecord().calls.push_back(std::move(call)); }
    // The pointer is kept without a reference. A test can compare it at any time, but may use the
    // document only while something else keeps it alive.
    static void take(ITabraDocument* document) { exportRecord().documents.push_back(document); }

    void target(const core::URL& url)
    {
        path_ = core::utf16_to_utf8(url.path());
        struct stat info {};
        exportRecord().files.push_back(path_);
        // The mask drops the file type and keeps the permission bits, so a regular file with
        // rw-r--r-- gives 0644. If stat fails, the entry is 0, which keeps both vectors equally
        // long.
        exportRecord().fileModes.push_back(::stat(path_.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0u);
    }

    // A stream goes before a path, and target() does not clear a stream set earlier. With neither
    // set, nothing is written.
    void writeBytes(const std::string& bytes)
    {
        if (stream_) {
            stream_->write(bytes.data(), bytes.size());
        } else if (!path_.empty()) {
            // Opening truncates a file that is already there. The temporary is destroyed at the
            // end of this statement, so the file is closed and complete before a caller throws.
            std::ofstream(path_, std::ios::binary) << bytes;
        }
    }
    void writeOutput()
    {
        writeBytes(kExporterContent);
        // Thrown only after the content is out, so the code under test meets a failed export that
        // has left output behind.
        if (exportRecord().failExport) throw TabraException(TabraException::kExportError, u"the recording exporter fails");
    }
    void writeHtml()
    {
        ExportRecord& record = exportRecord();
        // With one string in sheetHtml, the first call writes that string and the second
        // "<p>sheet</p>".
        const std::string html =
            record.htmlWritten < record.sheetHtml.size() ? record.sheetHtml[record.htmlWritten] : "<p>sheet</p>";
        // Counted before the possible throw, so a failed write uses up its string too.
        ++record.htmlWritten;
        // Text output gets UTF-16 without a byte-order mark; a stream or file gets UTF-8 with the
        // three-byte mark in front.
        if (text_)
            *text_ = core::utf8_to_utf16(html);
        else
            writeBytes("\xEF\xBB\xBF" + html);
        if (record.failExport) throw TabraException(TabraException::kExportError, u"the recording exporter fails");
    }

    // Borrowed without a reference, so the caller must keep the stream alive until the export call
    // returns.
    core::IFile* stream_ = nullptr;
    std::u16string* text_ = nullptr;
    std::string path_;
    int64_t counter_ = 0;
};

// Each exporter class logs its kind when it is made.
template <const char* Kind>
HRESULT createRecordingExporter(IUnknown* outer, const IID& iid, void** out) noexcept
{
    // Logged before the object is made, so a request for an interface the class does not have
    // still leaves its line.
    exportRecord().calls.push_back(std::string("create ") + Kind);
    return core::creator_plain_or_aggregated<RecordingExporter>(outer, iid, out);
}

// Named arrays, because a string literal cannot be a template argument. Being inline, each is one
// object in the whole program.
inline constexpr char kPdfKind[] = "PDF";
inline constexpr char kXlsKind[] = "XLS";
inline constexpr char kXlsxKind[] = "XLSX";
inline constexpr char kOdsKind[] = "ODS";
inline constexpr char kDocxKind[] = "DOCX";
inline constexpr char kHtml3Kind[] = "HTML3";
inline constexpr char kCssKind[] = "CSS";
inline constexpr char kHtml5Kind[] = "HTML5";

// A component process with the platform's services and, unless told otherwise, the recording
// exporters in place of the component's own; told otherwise, no exporter at all.
class RecordingExportTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        // Reset before the base class sets up, so that anything logged during setup belongs to
        // this test.
        exportRecord() = ExportRecord{};
        ComponentProcessTest::SetUp();
        // Read during SetUp, so a derived test has to change withExporters_ earlier, in its
        // constructor or before it calls this SetUp.
        if (withExporters_)
            registerExporters();
        else
        {
            // The component registers its own.
            process.revokeClass(kPdfExporterClassId);
            process.revokeClass(kXlsExporterClassId);
            process.revokeClass(kXlsxExporterClassId);
            process.revokeClass(kDocxExporterClassId);
            process.revokeClass(kOdsExporterClassId);
        }
    }
    void TearDown() override
    {
        // Lets go of the document pointers before the base class tears down.
        exportRecord() = ExportRecord{};
        ComponentProcessTest::TearDown();
    }
    void registerExporters()
    {
        auto add = [this](const GUID& classId, core::Creator creator) {
            core::ZOKA_Process::ClassEntry entry;
            entry.clsid = classId;
            entry.creator = creator;
            process.registerClass(std::move(entry));
        };
        // Each kind gives its own instance of the template, so the process holds eight different
        // creators although all of them make the same class.
        add(kPdfExporterClassId, &createRecordingExporter<kPdfKind>);
        add(kXlsExporterClassId, &createRecordingExporter<kXlsKind>);
        add(kXlsxExporterClassId, &createRecordingExporter<kXlsxKind>);
        add(kOdsExporterClassId, &createRecordingExporter<kOdsKind>);
        add(kDocxExporterClassId, &createRecordingExporter<kDocxKind>);
        add(kHtml3ExporterClassId, &createRecordingExporter<kHtml3Kind>);
        add(kHtmlCssExporterClassId, &createRecordingExporter<kCssKind>);
        add(kHtml5ExporterClassId, &createRecordingExporter<kHtml5Kind>);
    }
    // The live list, not a copy: a test may clear it to look only at the calls that follow.
    static std::vector<std::string>& calls() { return exportRecord().calls; }

    bool withExporters_ = true;
};

}  // namespace tabra::test
