/*
 * Gives HTML writers their output and the markup shared by tables, cells and fonts. One of the
 * setOutput methods closes the previous output, binds the document and layouter and chooses a
 * file, a stream or a string. Markup gathers in pending_; flushText passes it on, to a background
 * thread for a file or stream and to a list of pieces for a string, and closeOutput delivers the
 * rest. Files and streams are opened only when there is text for them. The cell helpers look up
 * fonts and colours by the document's indexes and resolve them through the platform environment.
 */
#include "export/html/writer/HtmlWriterBase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Converter.h"
#include "core/Environment.h"
#include "core/Exception.h"
#include "core/Line.h"
#include "core/Narrow.h"
#include "core/Utf.h"
#include "export/html/writer/DecimalText.h"
#include "export/html/writer/HtmlEscaping.h"
#include "layout/render/IDrawingRenderer.h"
#include "model/common/ModelUtilities.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/common/TextUtilities.h"
#include "model/format/AbsoluteFont.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// Whether the 4 * words units at text are all ASCII and none is a line feed: such units go into
// the text as they are, one UTF-8 byte each.
template <size_t words>
bool plainAscii(const char16_t* text) noexcept
{
    // Any bit of this mask set in a unit means a value of 0x80 or more. All the constants repeat
    // one 16-bit pattern, so the byte order of the machine does not matter.
    constexpr uint64_t kHighBits = 0xFF80FF80FF80FF80u;
    constexpr uint64_t kLineFeeds = 0x000A000A000A000Au;
    constexpr uint64_t kOnes = 0x0001000100010001u;
    constexpr uint64_t kSigns = 0x8000800080008000u;
    uint64_t high = 0;
    uint64_t feedSigns = 0;
    for (size_t word = 0; word < words; ++word) {
        uint64_t units = 0;
        // memcpy reads the word without requiring the text to be aligned for 64 bits.
        std::memcpy(&units, text + 4 * word, sizeof units);
        high |= units & kHighBits;
        const uint64_t feeds = units ^ kLineFeeds;
        // A line feed makes its 16-bit lane zero after the XOR, and subtracting 1 from zero sets
        // the lane's top bit: 0 - 1 = 0xFFFF. Masking with ~feeds discards lanes whose top bit was
        // set before. A borrow into the next lane can only start at a zero lane, so it never
        // reports a line feed where there is none at all.
        feedSigns |= (feeds - kOnes) & ~feeds;
    }
    return high == 0 && (feedSigns & kSigns) == 0;
}

constexpr const char* kEncoding = "UTF-8";
// Only weights above this are bold: 500 is not, 600 is.
constexpr int32_t kBoldWeight = 500;
// A font of this many points is the page's base font size and gets no SIZE.
constexpr int32_t kBaseFontPoints = 8;
constexpr uint32_t kWhite = 0xFFFFFF;

// The HTML font size (1 to 7) of a font size in points.
int32_t htmlFontSize(int32_t points) noexcept
{
    if (points < 8) return 1;
    if (points <= 9) return 3;
    if (points == 10) return 4;
    if (points <= 12) return 5;
    if (points <= 16) return 6;
    return 7;
}

}  // namespace

void HtmlWriterBase::writeDecimal(int64_t value) { html::appendDecimal(pending_, value); }

void HtmlWriterBase::openPendingStream()
{
    if (!outputOpenPending_) return;
    // Cleared before the opening, so an opening that throws is not tried again by later text or by
    // the destructor.
    outputOpenPending_ = false;
    if (outputStream_)
        output_.open(outputStream_.get(), kEncoding, true, core::kWindowsLineSeparator);
    else
        output_.open(outputUrl_, kEncoding, true, core::kWindowsLineSeparator);
}

// Works only for a writer on a stream, since outputStream_ is used unchecked. The output has to be
// closed first, because text still pending or on the output thread is not yet in the stream and
// the position would be too small. It is then opened again at once, not on the next text, as
// closeOutput has cleared the pending opening.
int64_t HtmlWriterBase::streamPosition()
{
    closeOutput();
    const int64_t position = static_cast<int64_t>(outputStream_->seek(0, core::SeekOrigin::Current));
    output_.open(outputStream_.get(), kEncoding, true, core::kWindowsLineSeparator);
    return position;
}

// Moves pending_ into the pieces with line feeds as CR LF and lone surrogates replaced, and counts
// the bytes the text will take as UTF-8. The final call also joins the pieces into the caller's
// string and lets go of it. The limit is tested after the whole portion is added, so the text can
// pass it by up to one portion before the exception.
void HtmlWriterBase::appendToOutputText(bool final)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const auto isHigh = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    std::u16string_view text = pending_;
    // The second half of a pair may come with the next portion, so a high surrogate at the end
    // waits in pending_. In the final call nothing can follow and it is replaced as unpaired.
    if (!final && !text.empty() && isHigh(text.back())) text.remove_suffix(1);
    std::u16string& out = outputPiece(text.size());
    // Every unit makes at least one byte; what else the others make is counted apart.
    uint64_t extraBytes = 0;
    size_t runStart = 0;
    // Runs of units that stay as they are are copied whole.
    const auto endRun = [&](size_t at) { out.append(text.substr(runStart, at - runStart)); };
    for (size_t i = 0; i < text.size(); ++i) {
        while (i + 16 <= text.size() && plainAscii<4>(text.data() + i)) i += 16;
        while (i + 4 <= text.size() && plainAscii<1>(text.data() + i)) i += 4;
        if (i == text.size()) break;
        const char16_t c = text[i];
        if (c < 0x80) {
            if (c != u'\n') continue;
            // The run up to the line feed is copied before the replacement, and the next run
            // starts behind it; otherwise the line feed would be copied as well.
            endRun(i);
            out += u"\r\n";
            ++extraBytes;
            runStart = i + 1;
        } else if (isHigh(c) && i + 1 < text.size() && isLow(text[i + 1])) {
            // A pair is two units and four bytes, so two more than the one per unit; it stays in
            // the run.
            extraBytes += 2;
            ++i;
        } else if (isHigh(c) || isLow(c)) {
            endRun(i);
            out += static_cast<char16_t>(kReplacement);
            // The replacement character takes three bytes in UTF-8, one of them counted with the
            // unit.
            extraBytes += 2;
            runStart = i + 1;
        } else {
            // Two bytes below 0x800, three from there on. For "é" and a line feed the sum is 2
            // units + 1 + 1 = 4 bytes.
            extraBytes += c < 0x800 ? 1 : 2;
        }
    }
    endRun(text.size());
    const uint64_t bytes = outputTextBytes_ + text.size() + extraBytes;
    outputTextBytes_ = bytes;
    // Leaves just a high surrogate held back above, if there was one.
    pending_.erase(0, text.size());
    if (final || bytes > outputTextLimit_) {
        assembleOutputText();
        outputText_ = nullptr;
    }
    if (bytes > outputTextLimit_) {
        // The refused page's text is left as far as it got, and the writer writes no more into it.
        throw core::IOException(u"the HTML text is longer than the limit of " +
                                core::utf8_to_utf16(std::to_string(outputTextLimit_)) + u" bytes");
    }
}

// Returns a piece with room for the units without growing. New pieces double the previous capacity
// between a lower and an upper bound, so a long page is not copied again and again as one string
// would be. The reference holds only until the next piece is added.
std::u16string& HtmlWriterBase::outputPiece(size_t units)
{
    // The worst case is a portion of line feeds only, each of which becomes two units.
    const size_t room = 2 * units;
    if (outputPieces_.empty() || outputPieces_.back().capacity() - outputPieces_.back().size() < room) {
        const size_t previous = outputPieces_.empty() ? 0 : outputPieces_.back().capacity();
        std::u16string piece;
        piece.reserve(std::max(std::clamp(2 * previous, kFirstOutputPieceUnits, kLargestOutputPieceUnits), room));
        outputPieces_.push_back(std::move(piece));
    }
    return outputPieces_.back();
}

void HtmlWriterBase::assembleOutputText()
{
    size_t units = 0;
    for (const std::u16string& piece : outputPieces_) units += piece.size();
    std::u16string& text = *outputText_;
    text.reserve(text.size() + units);
    for (std::u16string& piece : outputPieces_) {
        text += piece;
        // Swapping with an empty string frees the piece's memory right after its copy, which keeps
        // the peak below two full copies of the page; clear would keep the capacity.
        std::u16string().swap(piece);
    }
    outputPieces_.clear();
}

void HtmlWriterBase::flushText()
{
    if (pending_.empty()) return;
    if (outputText_) {
        appendToOutputText(false);
        return;
    }
    // The output must be open before the thread that writes to it is made.
    openPendingStream();
    // The output encodes and writes the piece on its thread while the page goes on.
    if (!outputThread_) outputThread_ = std::make_unique<html::TextOutputThread>(output_);
    outputThread_->write(pending_);
}

void HtmlWriterBase::finishOutputThread()
{
    // Taken out of the member first, so that the member is empty even when finish throws and a
    // later close does not finish the same thread twice.
    const std::unique_ptr<html::TextOutputThread> thread = std::move(outputThread_);
    if (thread) thread->finish();
}

void HtmlWriterBase::closeOutput()
{
    if (outputText_) {
        appendToOutputText(true);
        return;
    }
    // What a failed output kept pending is dropped with it.
    std::u16string pending = std::move(pending_);
    pending_.clear();
    // The thread has to be done before this method touches output_, or the last text could
    // overtake earlier pieces.
    finishOutputThread();
    // With no text at all the file or stream is never opened, and the next line drops the pending
    // opening. A second call then finds nothing left to write.
    if (!pending.empty()) openPendingStream();
    outputOpenPending_ = false;
    if (output_.isOpen() && !pending.empty()) output_.write(pending);
    output_.close();
}

HtmlWriterBase::~HtmlWriterBase()
{
    try {
        closeOutput();
    } catch (const core::Exception&) {
        // A failure to close at destruction has nobody to report to.
    }
}

// Needs a document and a layouter that are not null. The output area starts as all columns and the
// used rows; right and bottom are exclusive.
void HtmlWriterBase::bind(ITabraDocument* document, ITabraLayouter* layouter)
{
    document_ = core::ComPtr<ITabraDocument>(document);
    layouter_ = core::ComPtr<ITabraLayouter>(layouter);
    metrics_ = layouter_->getMetrics();
    IComponentServices* services = getTabraEnvironment();
    defaultFont_ = services ? services->getDefaultFont() : core::Font();
    // The fonts are kept by index, and an index means another font in another document.
    fonts_.clear();
    const auto [columns, rows] = document_->getTableSize();
    (void)rows;
    outputArea_ = core::Rect{0, 0, core::narrow<int32_t>(columns), document_->getUsedRowCount()};
}

// Must run after bind, whose document, metrics and layouter it passes on. One object is asked for
// two interfaces: the renderer receives the target and the painter is kept, so the painter draws
// with that target.
void HtmlWriterBase::makeDrawingPainter()
{
    const core::ComPtr<IUnknown> made = createDrawingRenderer();
    const core::ComPtr<IDrawingRenderer> renderer = core::query<IDrawingRenderer>(made.get());
    if (renderer) renderer->setTarget(document_.get(), metrics_, layouter_->getMeasureContext(), layouter_.get());
    drawingPainter_ = core::query<IDrawingPainter>(made.get());
    rightToLeft_ = document_->getTextDirection() == 1;
}

void HtmlWriterBase::setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path)
{
    setOutputUrl(document, layouter, core::URL(core::kFileScheme, path, false));
}

void HtmlWriterBase::setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url)
{
    // Comes first so that the earlier output is finished with its own document and target; when it
    // throws, the old binding is still in place.
    closeOutput();
    bind(document, layouter);
    outputText_ = nullptr;
    outputUrl_ = url;
    outputStream_.reset();
    // Opened by the first text, so that a page that is refused leaves no file.
    outputOpenPending_ = true;
    makeDrawingPainter();
}

// The limit counts UTF-8 bytes with line ends as CR LF, not the units of the string. The string is
// kept by address and filled only when the output is closed or the limit is passed, so it must
// live until then, at the latest until the writer is destroyed.
void HtmlWriterBase::setOutputText(ITabraDocument* document, ITabraLayouter* layouter, std::u16string& text,
                                   uint64_t maxUtf8Bytes)
{
    closeOutput();
    bind(document, layouter);
    outputUrl_ = core::URL();
    outputStream_.reset();
    // Must be false here: after the string is let go, closeOutput takes the file branch, and a
    // pending opening would make it open an output.
    outputOpenPending_ = false;
    outputText_ = &text;
    outputTextLimit_ = maxUtf8Bytes;
    outputTextBytes_ = 0;
    text.clear();
    makeDrawingPainter();
}

void HtmlWriterBase::setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream)
{
    closeOutput();
    bind(document, layouter);
    outputText_ = nullptr;
    outputUrl_ = core::URL();
    outputStream_ = core::ComPtr<core::IFile>(stream);
    // Opened by the first text, so that a page that is refused leaves the stream untouched.
    outputOpenPending_ = true;
    makeDrawingPainter();
}

// A bottom of 0 or less means the end of the table, but only a negative right means all columns; a
// right of 0 gives no cells. Columns 2 to 5 and rows 0 to 10 give 3 * 10 = 30. The sizes are 64
// bits wide because the product can exceed 32, and a reversed area counts as empty.
uint64_t HtmlWriterBase::outputAreaCells()
{
    const auto [tableColumns, tableRows] = document_->getTableSize();
    const int64_t firstRow = std::max(outputArea_.top, 0);
    const int64_t endRow = outputArea_.bottom > 0 ? outputArea_.bottom : int64_t{tableRows};
    const int64_t columns =
        outputArea_.right >= 0 ? int64_t{outputArea_.right} - std::max(outputArea_.left, 0) : int64_t{tableColumns};
    const auto rows = static_cast<uint64_t>(std::max<int64_t>(endRow - firstRow, 0));
    return rows * static_cast<uint64_t>(std::max<int64_t>(columns, 0));
}

void HtmlWriterBase::checkPageSize()
{
    // A page of exactly the maximum passes. Checked before any text is written, a refusal leaves
    // no file, as the output is not yet open.
    if (outputAreaCells() > kMaxHtmlPageCells)
        throw TabraException(TabraException::kExportError, loadResourceString("IDS_TABRAEXCEPTION_EXPORT_HTML_MAXSIZE"));
}

void HtmlWriterBase::writeLineEnd()
{
    if (!compactOutput_) writeText(u"\n");
}

const core::Font& HtmlWriterBase::cellFont(const CellFormat& format)
{
    uint32_t index = 0;
    // A format without a font property uses the default font, which is not resolved here.
    if (!format.getProperty(kPropFont, index)) return defaultFont_;
    auto found = fonts_.find(index);
    // Each index is resolved once per binding; later cells with the same font take the stored one.
    if (found == fonts_.end()) found = fonts_.emplace(index, resolvedPoolFont(index)).first;
    return found->second;
}

core::Font HtmlWriterBase::resolvedPoolFont(uint32_t index)
{
    // A local font is changed, first by the document's style design and then by resolveFont, which
    // gets it as both input and output.
    core::Font font = document_->getFont(index);
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleFont(font, document_->getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    resolveFont(font, font);
    return font;
}

uint32_t HtmlWriterBase::colorToRgb(const core::Color& color)
{
    core::Color resolved = color;
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, document_ ? document_->getStyleDesign().get() : nullptr,
                                       core::kInvalidY4StyleEntryId);
    return resolved.rgb();
}

// Two lower-case digits for each part, leading zeros kept: red 255, green 128, blue 0 gives
// #ff8000.
std::u16string HtmlWriterBase::colorText(uint32_t rgb)
{
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    const core::Color color = core::Color::fromRgb(rgb);
    std::u16string text = u"#";
    for (uint8_t part : {color.red(), color.green(), color.blue()}) {
        text += kHex[part >> 4];
        text += kHex[part & 0xF];
    }
    return text;
}

// A line is present only with the plain kind, the default style class and a type other than 0;
// everything else counts as no border.
bool HtmlWriterBase::isLineAbsent(int32_t lineIndex)
{
    const core::Y4Line line = document_->getLine(lineIndex);
    return !(line.valueKind == core::kPlainLine && line.styleClass == core::kDefaultLineStyleClass && line.type != 0);
}

int32_t HtmlWriterBase::columnCountOfRow(int32_t row)
{
    const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(row);
    return set ? set->getColumnCount() : 0;
}

void HtmlWriterBase::writeBaseFont(std::u16string_view face, int32_t size)
{
    // Closed at once: LibreOffice's Calc import takes what follows an open BASEFONT as its content;
    // browsers drop the end tag.
    writeText(u"<BASEFONT FACE=\"");
    writeText(escapedAttribute(face));
    writeText(u"\" SIZE=");
    writeDecimal(size);
    writeText(u"></BASEFONT>");
    writeLineEnd();
}

void HtmlWriterBase::writeTableStart(bool bordered, bool divForm)
{
    if (divForm) {
        writeText(u"<DIV>\n");
        return;
    }
    writeText(u"<TABLE BORDERCOLOR=#ffffff ");
    if (bordered) writeText(u"BORDER ");
    writeText(u"CELLSPACING=0>");
    writeLineEnd();
}

void HtmlWriterBase::writeRowStart(bool divForm)
{
    // Nothing here opens the DIV that rowEnd closes in this form, so the row's content has to
    // bring it.
    if (divForm) return;
    writeText(u"<TR>");
    writeLineEnd();
}

void HtmlWriterBase::writeRowEnd(bool divForm) { writeText(rowEnd(divForm, compactOutput_)); }

std::u16string_view HtmlWriterBase::rowEnd(bool divForm, bool compact) noexcept
{
    // No line feed follows in this form, whether the output is compact or not.
    if (divForm) return u"</DIV>";
    return compact ? u"</TR>" : u"</TR>\n";
}

// Writes the whole content of a cell, closing tags included, not just the opening. The text is
// replaced by its escaped form when it needs escapes, so passing the same string again would
// escape it twice. Blank text writes nothing unless forced.
void HtmlWriterBase::writeFontOpen(const CellFormat& format, std::u16string& text, bool force)
{
    if (!force && isBlank(text)) return;
    // Without a font property the default font still decides italic, bold and underline, though no
    // face or size is written for it.
    const core::Font& font = cellFont(format);
    const core::Y4LogFont& logFont = font.logFont();
    const bool italic = logFont.italic != 0;
    const bool bold = logFont.weight > kBoldWeight;
    const bool underline = logFont.underline != 0;
    const bool hasFont = format.hasProperty(kPropFont);
    uint32_t textColor = 0;
    const bool hasColor = format.getProperty(kPropTextColor, textColor);
    uint32_t colorRgb = core::Color::kUnsetRgb;
    if (hasColor) colorRgb = colorToRgb(document_->getColor(static_cast<int32_t>(textColor)));
    // A colour that resolves to unset does not justify a tag on its own. The same flag decides the
    // closing tag at the end.
    const bool fontTag = hasFont || (hasColor && colorRgb != core::Color::kUnsetRgb);
    if (fontTag) {
        writeText(u"<FONT");
        if (hasFont) {
            writeText(u" FACE=\"");
            writeText(escapedAttribute(font.faceName()));
            writeText(u"\"");
            // Only the magnitude counts; 8 points writes no size, while 10 writes 4 and 12 writes
            // 5.
            const int32_t points = std::abs(fontPointsFromSize(font.size()));
            if (points != kBaseFontPoints) {
                writeText(u" SIZE=");
                writeDecimal(htmlFontSize(points));
            }
        }
        if (colorRgb != core::Color::kUnsetRgb) {
            writeText(u" COLOR=\"");
            writeText(colorText(colorRgb));
            writeText(u"\"");
        }
        writeText(u">");
    }
    if (italic) writeText(u"<I>");
    if (bold) writeText(u"<B>");
    if (underline) writeText(u"<U>");
    // Most texts need no escape: they stay as they are.
    if (text.find_first_of(u"&<>\n") != std::u16string::npos) {
        std::u16string edited;
        edited.reserve(text.size() + 8);
        std::u16string_view rest = text;
        // The text is split at line feeds and each part escaped by itself, because escaping after
        // the insertion would turn the break tags into visible text.
        for (size_t lineEnd = rest.find(u'\n'); lineEnd != std::u16string_view::npos; lineEnd = rest.find(u'\n')) {
            appendEscapedText(edited, rest.substr(0, lineEnd));
            edited += u"<BR>";
            rest.remove_prefix(lineEnd + 1);
        }
        appendEscapedText(edited, rest);
        text = std::move(edited);
    }
    // A forced blank cell gets a non-breaking space, since browsers may otherwise treat the cell
    // as empty and leave out its border.
    writeText(isBlank(text) ? std::u16string_view(u"&nbsp;") : std::u16string_view(text));
    // The tags close in the reverse order of their opening to stay properly nested.
    if (underline) writeText(u"</U>");
    if (bold) writeText(u"</B>");
    if (italic) writeText(u"</I>");
    if (fontTag) writeText(u"</FONT>");
}

// Writes just the opening tag; content and end tag are left to the caller. Attributes are written
// only for properties that the format has, so the rest falls to the table or the browser.
void HtmlWriterBase::writeCellStart(const CellFormat& format, int32_t columnSpan, int32_t rowSpan, int32_t width)
{
    bool bordered = false;
    // One side with a visible line is enough, as the tag carries a single border colour for all
    // four.
    for (int property : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder}) {
        uint32_t line = 0;
        if (format.getProperty(property, line) && !isLineAbsent(static_cast<int32_t>(line))) {
            bordered = true;
            break;
        }
    }
    writeText(u"<TD");
    uint32_t value = 0;
    if (format.getProperty(kPropHorizontalAlignment, value)) {
        writeText(u" ALIGN=");
        // Every value not listed, here and for the vertical alignment, falls to the last choice:
        // LEFT and BOTTOM.
        writeText(value == 2 ? u"RIGHT" : value == 4 || value == 6 ? u"CENTER" : u"LEFT");
    }
    if (format.getProperty(kPropVerticalAlignment, value)) {
        writeText(u" VALIGN=");
        writeText(value == 0 ? u"TOP" : value == 24 ? u"CENTER" : u"BOTTOM");
    }
    uint32_t backColor = 0;
    const bool hasBack = format.getProperty(kPropBackColor, backColor);
    const uint32_t backRgb = hasBack ? colorToRgb(document_->getColor(static_cast<int32_t>(backColor))) : core::Color::kUnsetRgb;
    uint32_t borderRgb = core::Color::kUnsetRgb;
    if (bordered) {
        uint32_t borderColor = 0;
        // A bordered cell without a border colour gets 0, which is black. A cell without borders
        // takes its background colour, so that the table's grid does not show around it.
        borderRgb = format.getProperty(kPropBorderColor, borderColor)
                        ? colorToRgb(document_->getColor(static_cast<int32_t>(borderColor)))
                        : 0;
    } else {
        borderRgb = backRgb;
    }
    // White is left out because writeTableStart already sets it for the whole table.
    if (borderRgb != core::Color::kUnsetRgb && borderRgb != kWhite)
    {
        writeText(u" BORDERCOLOR=\"");
        writeText(colorText(borderRgb));
        writeText(u"\"");
    }
    if (backRgb != core::Color::kUnsetRgb) {
        writeText(u" BGCOLOR=\"");
        writeText(colorText(backRgb));
        writeText(u"\"");
    }
    // A cell over several columns gets no width, as the given one is ignored then: span 3 and
    // width 120 writes only the span. A width of 0 means none.
    if (columnSpan >= 2) {
        writeText(u" COLSPAN=");
        writeDecimal(columnSpan);
    } else if (width != 0) {
        writeText(u" WIDTH = ");
        writeDecimal(width);
    }
    if (rowSpan > 1) {
        writeText(u" ROWSPAN=");
        writeDecimal(rowSpan);
    }
    writeText(u">");
}

}  // namespace tabra
