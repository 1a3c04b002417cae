#pragma once
// What every HTML writer needs while it writes one document: the document, the layouter that
// measures it, the text output (UTF-8, Windows line separators), the target URL or the caller's
// stream, a drawing renderer, and the legacy tag writers (FONT, BASEFONT, TABLE, TR, TD).
//
// The writer operations are virtual, so that a derived writer replaces single ones; the CSS
// writers add theirs after these. Every document string is escaped where it lands.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "core/OutputFileStream.h"
#include "core/Stream.h"
#include "core/Url.h"
#include "export/html/writer/TextOutputThread.h"
#include "layout/render/IDrawingPainter.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class CellFormat;
struct ZoomScale;


// The most cells one page writes: the rows of its output area times its columns. Sixteen times
// the million cells of a large report, so that every sheet of up to 16 columns at the full
// 1,048,576 rows passes; a used area reaching the far corner of the grid (10^10 cells) is
// refused at once instead of writing for hours a page no browser opens.
inline constexpr uint64_t kMaxHtmlPageCells = uint64_t{1} << 24;

class HtmlWriterBase {
public:
    HtmlWriterBase() = default;
    HtmlWriterBase(const HtmlWriterBase&) = delete;
    HtmlWriterBase& operator=(const HtmlWriterBase&) = delete;
    // Closes the output; a failure to close is lost.
    virtual ~HtmlWriterBase();

    // Output choice: each closes the previous output, binds the document and the layouter (which
    // the caller always gives), sets the output area to the used part of the table and opens the
    // output. A file output gets the signature too.
    void setOutputPath(ITabraDocument* document, ITabraLayouter* layouter, const std::u16string& path);
    void setOutputUrl(ITabraDocument* document, ITabraLayouter* layouter, const core::URL& url);
    // The writer keeps a reference on the stream; no picture files are written then.
    void setOutputStream(ITabraDocument* document, ITabraLayouter* layouter, core::IFile* stream);
    // Into the text, which must outlive the output and which the page replaces: the text a
    // stream's UTF-8 reads back as (lone surrogates as U+FFFD), without the signature, lines
    // ending in "\r\n"; no picture files. A page of more than maxUtf8Bytes in UTF-8 raises
    // core::IOException.
    void setOutputText(ITabraDocument* document, ITabraLayouter* layouter, std::u16string& text, uint64_t maxUtf8Bytes);

    // A text run in a FONT tag with I, B and U tags; the text is escaped in place (line feeds
    // become BR). A blank text writes nothing unless force is set, then "&nbsp;".
    virtual void writeFontOpen(const CellFormat& format, std::u16string& text, bool force);
    virtual void writeBaseFont(std::u16string_view face, int32_t size);
    virtual void writeTableStart(bool bordered, bool divForm);
    virtual void writeRowStart(bool divForm);

    void writeRowEnd(bool divForm);
    // What ends a row: the DIV of the layered form, else the TR with its line end.
    static std::u16string_view rowEnd(bool divForm, bool compact) noexcept;
    // The legacy TD opening of a cell: alignments, border and back colours, spans or width.
    void writeCellStart(const CellFormat& format, int32_t columnSpan, int32_t rowSpan, int32_t width);

    int32_t columnCountOfRow(int32_t row);
    int32_t outputAreaTop() const noexcept { return outputArea_.top; }
    int32_t outputAreaBottom() const noexcept { return outputArea_.bottom; }
    // The colour resolved against the document's style design, as 0x00BBGGRR; core::kUnsetRgb
    // for the automatic colour, which has no value of its own.
    uint32_t colorToRgb(const core::Color& color);
    // True unless the pool line is a plain cell border line of a non-zero kind.
    bool isLineAbsent(int32_t lineIndex);
    // "#rrggbb" of a 0x00BBGGRR value.
    static std::u16string colorText(uint32_t rgb);

    void setCompactOutput(bool compact) noexcept { compactOutput_ = compact; }
    bool compactOutput() const noexcept { return compactOutput_; }

protected:
    // The cells of the output area: its rows (to the table's last row when it leaves them open)
    // times its columns (the table's when it leaves them open).
    uint64_t outputAreaCells();
    // Raises TabraException (export error, IDS_TABRAEXCEPTION_EXPORT_HTML_MAXSIZE) when the
    // output area holds more than kMaxHtmlPageCells cells; writers call it before their first pass.
    void checkPageSize();
    // "\n" unless the output is compact.
    void writeLineEnd();
    // Text goes out in pieces of a few thousand characters.
    void writeText(std::u16string_view text)
    {
        pending_ += text;
        if (pending_.size() >= kPendingUnits) flushText();
    }
    // A piece of text made apart, taking its buffer; the piece is left empty.
    void writeTextPiece(std::u16string& piece)
    {
        if (pending_.empty()) pending_.swap(piece);
        else pending_ += piece;
        piece.clear();
        if (pending_.size() >= kPendingUnits) flushText();
    }
    void writeDecimal(int64_t value);
    void flushText();
    // Opens the output (the file or the caller's stream) on the first text written to it.
    void openPendingStream();
    // Writes what is pending and closes the output.
    void closeOutput();
    // The position in the caller's stream after what was written, for fragment offsets: the
    // output is closed and opened again on the stream.
    int64_t streamPosition();
    // The font a format shows: the component's default font, or the document's font of the
    // format's font property made absolute. Fonts are resolved once per output choice.
    const core::Font& cellFont(const CellFormat& format);

    core::ComPtr<ITabraDocument> document_;
    core::ComPtr<ITabraLayouter> layouter_;
    const ZoomScale* metrics_ = nullptr;
    core::OutputFileStream output_;
    core::ComPtr<core::IFile> outputStream_;
    core::URL outputUrl_;
    core::ComPtr<IDrawingPainter> drawingPainter_;
    bool compactOutput_ = false;
    // Cells: left column, top row, right column, bottom row; right and bottom exclusive.
    core::Rect outputArea_{};
    bool noFontScaling_ = false;
    bool rightToLeft_ = false;

private:
    void bind(ITabraDocument* document, ITabraLayouter* layouter);
    core::Font resolvedPoolFont(uint32_t index);

    static constexpr size_t kPendingUnits = 16384;

    // Moves the pending text into the output text; a high surrogate at its end waits for its
    // partner unless the output ends.
    void appendToOutputText(bool final);
    // The output text is made in pieces, each twice as large as the one before up to the
    // largest, and put together once: the text is not copied again and again as it grows, and
    // each piece is given back as soon as it is copied.
    static constexpr size_t kFirstOutputPieceUnits = size_t{1} << 16;
    static constexpr size_t kLargestOutputPieceUnits = size_t{1} << 24;
    // The piece that takes a text of that many units (twice as many once its line ends are CR LF).
    std::u16string& outputPiece(size_t units);
    // Puts the pieces together into the output text.
    void assembleOutputText();

    // Ends the output's thread once the pieces handed to it are written; raises their failure.
    void finishOutputThread();

    std::u16string pending_;
    // Writes the pieces of a file or stream output; made by the first piece.
    std::unique_ptr<html::TextOutputThread> outputThread_;
    bool outputOpenPending_ = false;
    // The text output: the text, the UTF-8 size it may reach and the size written.
    std::u16string* outputText_ = nullptr;
    std::vector<std::u16string> outputPieces_;
    uint64_t outputTextLimit_ = 0;
    uint64_t outputTextBytes_ = 0;
    core::Font defaultFont_;
    std::unordered_map<uint32_t, core::Font> fonts_;
    void makeDrawingPainter();
};

}  // namespace tabra
