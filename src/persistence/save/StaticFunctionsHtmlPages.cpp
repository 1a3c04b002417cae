// The HTML pages of several documents: every document's HTML becomes a script string variable
// shown in an inline frame that grows to its content. Each sheet's HTML is encoded as a
// JavaScript string literal, so that no cell text ends the string or the script element.
#include <string>

#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/OutputFileStream.h"
#include "core/String.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/interface/IHtmlExporter.h"
#include "model/services/ServiceAccess.h"
#include "persistence/save/ExporterCreation.h"
#include "persistence/save/JavaScriptString.h"
#include "persistence/save/PreparedExport.h"
#include "persistence/save/SheetHtmlText.h"
#include "persistence/save/StaticFunctionsService.h"
#include "persistence/save/TemporaryExportFile.h"

namespace tabra {

namespace {

constexpr char16_t kWindowsLineSeparator[] = u"\r\n";
constexpr ExportLayoutOptions kSheetLayout{};

core::IFile& requireOutput(core::IFile* output, const char16_t* entry)
{
    if (!output) throw core::IllegalArgumentException(u"output", u"tabra", entry, u"the HTML page needs an output stream");
    return *output;
}

// The URL the output tells; the template pages put the pictures beside it.
core::URL outputUrl(core::IFile& output)
{
    // An output that is no IFileEx and one whose URL is empty end in the same exception, since
    // both leave text empty.
    core::ComPtr<core::IFileEx> file = core::query<core::IFileEx>(&output);
    const std::u16string text = file ? file->url() : std::u16string();
    if (text.empty())
        throw core::IllegalArgumentException(u"output", u"tabra", u"writeHtmlFromTemplate",
                                             u"the HTML template page needs an output that tells its URL");
    return core::URL(core::kAutoFileScheme, text);
}

// Text between HTML tags: "&", "<", ">" and the double quote as character references.
std::u16string htmlText(std::u16string_view text)
{
    // One pass over the input, so the ampersand of a reference just written is not escaped again:
    // a<b becomes a&lt;b, not a&amp;lt;b.
    std::u16string out;
    for (char16_t c : text) {
        switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Writes the page in a fixed order: writeHead opens the script element, then beginSheet,
// writeSheetHtml and endSheet run once per sheet with indexes rising from 0, and writeBody ends
// the script, writes the frames and closes the stream. The variables stand in the head because the
// frames refer to them by number. No writing call may follow writeBody.
class HtmlPage {
public:
    explicit HtmlPage(core::IFile& output) { out_.open(&output, "UTF-8", true, kWindowsLineSeparator); }

    void writeHead(std::u16string_view doctype, std::u16string_view title)
    {
        out_ << doctype << u"<HTML>\n" << u"<HEAD>\n"
             << u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; CHARSET=utf-8\">\n" << u"<TITLE>"
             << htmlText(title) << u"</TITLE>\n" << u"<script language=\"javascript\">\n";
    }
    // For index 0 this leaves the line at var sheet0 = ' with the quote open; endSheet closes it,
    // so nothing but escaped text may come between.
    void beginSheet(size_t index) { out_ << u"var sheet" << number(index) << u" = '"; }
    void writeSheetHtml(std::u16string_view html) { out_ << escapeJavaScriptString(html); }
    void endSheet() { out_ << u"';\n"; }
    // The resize function, the frames and the end of the page.
    void writeBody(size_t sheetCount)
    {
        // Ends the script that writeHead opened. resizeSheets gets the id of a frame and is called
        // from that frame's onload, as the height of the content is not known before it has
        // loaded.
        out_ << u"resizeSheets = function (id)\n" << u"{\n" << u"\tvar sheetFrame = document.getElementById(id);\n"
             << u"\tsheetFrame.height = sheetFrame.contentWindow.document.body.scrollHeight + \"px\";\n" << u"}\n"
             << u"</script>\n" << u"</HEAD>\n";
        out_ << u"<BODY" << u" STYLE=\"margin: 0px;\"" << u">\n";
        // Frame i loads the value of the parent's variable with the same number: the second frame
        // has the source javascript:parent.sheet1 and calls resizeSheets('sheet1'). sheetCount
        // must therefore equal the number of sheets begun before; with 0 the body stays empty.
        for (size_t i = 0; i < sheetCount; ++i)
            out_ << u"<IFRAME SRC=\"javascript:parent.sheet" << number(i)
                 << u"\" STYLE=\"border: 0px; width: 100%;\"  id=\"sheet" << number(i)
                 << u"\" scrolling=\"no\" onload=\"resizeSheets('sheet" << number(i) << u"')\">" << u"</IFRAME>\n";
        out_ << u"</BODY>\n" << u"</HTML>";
        out_.close();
    }

private:
    static std::u16string number(size_t i) { return core::string_ito(static_cast<int64_t>(i)); }

    core::OutputFileStream out_;
};

// Opens the exporter's temporary file for shared reading and returns its text as one line; a
// missing file system or file ends the export with kExportError.
std::u16string readTemporaryHtml(const TemporaryExportFile& file)
{
    core::IFileSystem* files = getFileSystemService();
    if (!files) throw TabraException(TabraException::kExportError, u"the platform offers no file system to read the export");
    core::ComPtr<core::IFileEx> opened = files->open(file.url(), core::kOpenRead | core::kOpenShareRead);
    if (!opened) throw TabraException(TabraException::kExportError, u"the file system gave no file for " + file.url().toString());
    return readSheetHtmlAsOneLine(*opened);
}

}  // namespace

void StaticFunctionsService::writeHtml4Print(const ExportDocumentList& documents, core::IFile* output,
                                             const GUID* pictureProviderId, IPictureUrlProvider* pictureUrlProvider)
{
    HtmlPage page(requireOutput(output, u"writeHtml4Print"));
    page.writeHead(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n", loadResourceString("IDS_TABRA_PRINT"));
    for (size_t i = 0; i < documents.size(); ++i) {
        PreparedExport prepared(kSheetLayout);
        prepared.add(documents[i]);
        page.beginSheet(i);
        core::ComPtr<core::IFile> sheet = core::create_memory_stream();
        {
            // The exporter lives in this block alone, so its handle is gone before the stream is
            // read back. All settings come before writeDocument, which does the writing.
            auto exporter = createExporter<IHtmlExporter>(kHtmlCssExporterClassId, u"HTML4");
            exporter->setOutputStream(prepared.documents()[0], prepared.layouters()[0], sheet.get(), false, false);
            exporter->setCompactOutput(true);
            exporter->setMode(1);
            exporter->setPictureProviderId(pictureProviderId ? *pictureProviderId : GUID{});
            exporter->setPictureUrlProvider(pictureUrlProvider);
            exporter->writeDocument(nullptr);
        }
        // Writing has moved the position to the end, and the reader starts at the current
        // position; without the seek the sheet's string would be empty.
        sheet->seek(0, core::SeekOrigin::Begin);
        page.writeSheetHtml(readSheetHtmlAsOneLine(*sheet));
        page.endSheet();
    }
    page.writeBody(documents.size());
}

void StaticFunctionsService::writeHtml4FromTemplate(const ExportDocumentList& documents, core::IFile* output)
{
    writeHtmlFromTemplate(documents, output, TemplateMode::Css);
}

void StaticFunctionsService::writeHtml5FromTemplate(const ExportDocumentList& documents, core::IFile* output)
{
    writeHtmlFromTemplate(documents, output, TemplateMode::Html5);
}

// Builds the same kind of page as writeHtml4Print, but each sheet goes through a temporary file,
// and the exporters get the output's folder and file name. The mode picks the exporter and the
// version in the doctype.
void StaticFunctionsService::writeHtmlFromTemplate(const ExportDocumentList& documents, core::IFile* output, TemplateMode mode)
{
    core::IFile& target = requireOutput(output, u"writeHtmlFromTemplate");
    // Asked for before the page is created, so an output without a URL is refused with nothing
    // written to it.
    const core::URL url = outputUrl(target);
    HtmlPage page(target);
    page.writeHead(std::u16string(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML ") + (mode == TemplateMode::Html5 ? u"5.0" : u"4.0") +
                       u" Transitional//EN\">\n",
                   url.file() + u"." + url.ext());
    // Each document has a new exporter, so the picture count is carried along here: set before
    // writeDocument and read back after it. If the first sheet leaves it at 3, the second starts
    // from 3 instead of counting from 0 again for the same folder and file name.
    int64_t pictureCounter = 0;
    for (size_t i = 0; i < documents.size(); ++i) {
        PreparedExport prepared(kSheetLayout);
        prepared.add(documents[i]);
        page.beginSheet(i);
        // Declared outside the branches because the file must outlive the exporter until it is
        // read below.
        TemporaryExportFile sheet(u"html");
        if (mode == TemplateMode::Css) {
            auto exporter = createExporter<IHtmlExporter>(kHtmlCssExporterClassId, u"HTML4");
            exporter->setOutputUrl(prepared.documents()[0], prepared.layouters()[0], sheet.url(), false, false);
            exporter->setCompactOutput(true);
            exporter->setKeepSvgPictures(false);
            exporter->setImageCounter(pictureCounter);
            exporter->setFolderPath(url.filePath());
            exporter->setFileName(url.file());
            exporter->writeDocument(nullptr);
            pictureCounter = exporter->getImageCounter();
        } else {
            auto exporter = createExporter<IHtml5Exporter>(kHtml5ExporterClassId, u"HTML5");
            exporter->setOutputUrl(prepared.documents()[0], prepared.layouters()[0], sheet.url(), false, false);
            exporter->setCompactOutput(true);
            exporter->setImageCounter(pictureCounter);
            exporter->setFolderPath(url.filePath());
            exporter->setFileName(url.file());
            exporter->writeDocument(nullptr);
            pictureCounter = exporter->getImageCounter();
        }
        page.writeSheetHtml(readTemporaryHtml(sheet));
        page.endSheet();
    }
    page.writeBody(documents.size());
}

}  // namespace tabra
