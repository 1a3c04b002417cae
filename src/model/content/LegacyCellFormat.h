#pragma once
// The legacy binary layout of a cell format and of a cell or drawing content, as the legacy
// native file writes and old native files hold them. A format is a 32-bit legacy mask and a
// block of little-endian fields (24 bytes before revision 3, 26 up to revision 6, 28 from 7 on;
// 26 written); fonts, lines and colours go through the legacy tables of the document and the
// 56-colour palette. A content is its format followed by its strings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Font.h"
#include "core/FormattedString.h"
#include "core/Line.h"
#include "core/Stream.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/interface/FormatVersion.h"

namespace tabra {

// How the legacy layout names a pool font: its entry in the legacy font table and attributes.
struct LegacyFontReference {
    uint16_t faceIndex = 0;
    uint16_t size = 0;
    uint8_t weightHundreds = 0;  // weight divided by 100
    uint8_t italic = 0;
    uint8_t underline = 0;
};

// What the legacy layout needs of the document. Operations that the main document interface has
// too carry its signatures, so that the document class implements both at once.
class LegacyFormatDocument {
public:
    // The file being read; only its revision word counts here.
    virtual FormatVersion& getFormatVersion() = 0;
    virtual int32_t addFont(const core::Font& font) = 0;
    virtual int32_t addColor(const core::Color& color) = 0;
    virtual int32_t addLine(const core::Y4Line& line) = 0;
    virtual int32_t addFormat(const CellFormat& format) = 0;
    // The format at a format-pool index (an empty format for an index out of range).
    virtual const CellFormat* getFormat(uint64_t index) = 0;

    // The legacy tables built for writing: the reference of a pool font, and the legacy border
    // code of a pool line (the first byte of its legacy line record).
    virtual LegacyFontReference legacyFontReference(int32_t fontIndex) = 0;
    virtual uint8_t legacyBorderCode(int32_t lineIndex) = 0;
    // The legacy font table of the file being read.
    virtual size_t legacyFontCount() = 0;
    virtual const LOGFONTA& legacyFont(size_t faceIndex) = 0;
    // A pool colour as RGB and a pool line as type and width, resolved against the document's
    // style design by the platform environment.
    virtual uint32_t resolveColorRgb(int32_t colorIndex) = 0;
    virtual core::Y4Line resolveLine(int32_t lineIndex) = 0;
    // The language code of the document's language settings, and a text as one plain string in
    // the document's language (through the document's text source).
    virtual std::u16string legacyTextLanguage() = 0;
    virtual std::u16string plainTextInDocumentLanguage(const core::FormattedString& text) = 0;

protected:
    ~LegacyFormatDocument() = default;
};

// Legacy forms of a cell or drawing content: the format of its format index (writeLegacy), then
// the text in the system code page when the content has one. The reader pools the format, sets
// the content's text, detail parameter and format index, and skips what it does not keep. A
// stream that ends early raises core::FileException (wrong format).
void writeLegacyCell(core::IByteStream& out, LegacyFormatDocument& doc, const ContentRecord& content, bool drawingMode);
void readLegacyCell(core::IByteStream& in, LegacyFormatDocument& doc, ContentRecord& content,
                    const core::Font& defaultFont, bool drawingMode);

}  // namespace tabra
