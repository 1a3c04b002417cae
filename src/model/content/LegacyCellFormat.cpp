/*
 * Turns a cell format and a content's text into the legacy byte layout and back. Writing builds
 * the mask and the whole block in memory, puts both out, and then adds the text. Reading starts
 * with the mask, because it decides which block fields count and which strings or bytes follow,
 * while the document's revision gives the block's length. Fonts, colours and lines found in the
 * block are added to the document's pools, and the format keeps their indexes. Nothing in the
 * stream marks where a part begins, so the parts must be read in exactly the order they were
 * written.
 */
#include "model/content/LegacyCellFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/Geometry.h"
#include "core/String.h"
#include "model/format/FormatCodes.h"
#include "model/format/LegacyPalette.h"
#include "model/stream/LegacyStrings.h"

namespace tabra {
namespace {

using B = ContentRecord;

// Legacy mask bits. Bits 0 to 4 stand for the font together; for 5 <= k <= 28 bit k stands for
// property k - 4.
constexpr uint32_t kLegacyFontBits = 0x1F;
// The reader tests these five bits one by one, so a mask may bring only a weight and leave the
// rest to the default font. The writer sets all five together.
constexpr uint32_t kLegacyFaceBit = 1u << 0;
constexpr uint32_t kLegacySizeBit = 1u << 1;
constexpr uint32_t kLegacyWeightBit = 1u << 2;
constexpr uint32_t kLegacyItalicBit = 1u << 3;
constexpr uint32_t kLegacyUnderlineBit = 1u << 4;
constexpr int kLegacyPropertyShift = 4;
// In a drawing these two bits describe one line: the left border's byte holds its kind and the top
// border's byte its width less 1.
constexpr uint32_t kLegacyLeftBorderBit = 1u << 5;
constexpr uint32_t kLegacyTopBorderBit = 1u << 6;
constexpr uint32_t kLegacyHeightBit = 1u << 10;
constexpr uint32_t kLegacyByteBlockBit = 1u << 21;    // in a legacy cell: a counted byte block follows
constexpr uint32_t kLegacyOrientationBit = 1u << 22;  // the text orientation is in the block
constexpr uint32_t kLegacyThirdStringBit = 1u << 29;
constexpr uint32_t kLegacyDetailBit = 1u << 30;
constexpr uint32_t kLegacyTextBit = 1u << 31;
constexpr uint32_t kLegacyPropertyBits = 0x1FFFFFFF;
// The properties the writer keeps: 0 to 16 and detailsUse.
constexpr uint64_t kWrittenProperties = ((uint64_t{1} << 17) - 1) | propertyBit(kPropDetailsUse);

// Block sizes by revision, and the revisions that add fields.
constexpr size_t kShortBlock = 24;
constexpr size_t kWrittenBlock = 26;
constexpr size_t kLongBlock = 28;
constexpr uint16_t kProtectionRevision = 3;
constexpr uint16_t kByteBlockRevision = 4;
constexpr uint16_t kOrientationRevision = 7;

// Block offsets.
constexpr size_t kHeightAt = 0;
constexpr size_t kWidthAt = 2;
constexpr size_t kFaceAt = 4;
constexpr size_t kSizeAt = 6;
constexpr size_t kWeightAt = 8;
constexpr size_t kItalicAt = 9;
constexpr size_t kUnderlineAt = 10;
constexpr size_t kHorizontalAlignmentAt = 11;
constexpr size_t kVerticalAlignmentAt = 12;
constexpr size_t kPatternAt = 13;
constexpr size_t kLeftBorderAt = 14;  // then top, right and bottom
constexpr size_t kTextPlacementAt = 22;
constexpr size_t kFillTypeAt = 23;
constexpr size_t kProtectionAt = 24;
constexpr size_t kOrientationAt = 26;

// The colour bytes of the block and their properties.
constexpr struct {
    size_t at;
    int property;
} kColorBytes[] = {{18, kPropPatternColor}, {19, kPropBorderColor}, {20, kPropTextColor}, {21, kPropBackColor}};

// The order is that of the block's bytes from kLeftBorderAt on. The writer uses the position here
// as the byte's offset, so the right border, at position 2, goes to byte 16.
constexpr int kBorderProperties[] = {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder};

// The alignment bit that marks text spanning the selected columns.
constexpr uint8_t kBySelectedColumnsFlag = 0x20;
// Text placements 4 and 5 of old files mark negatives: 4 with no placement, 5 with placement 2.
constexpr uint32_t kMarkNegativesPlacement = 4;
constexpr uint32_t kMarkNegativesWrapPlacement = 5;
constexpr uint32_t kWrapPlacement = 2;

// The size field counts 1/288 inch, three to a screen pixel of 1/96 inch.
constexpr int32_t kLegacyPointsDpi = 288;
constexpr int32_t kScreenDpi = 96;
constexpr int32_t kTenthsOfPointsPerInch = 720;
constexpr size_t kSkipChunk = 1024;

using Block = std::array<uint8_t, kLongBlock>;

[[noreturn]] void endsEarly()
{
    // Must not return: readExact relies on this throw to leave its loop when the stream gives
    // nothing more.
    throw core::FileException(core::FileException::kWrongFormat, u"LegacyCellFormat.cpp", __LINE__, u"",
                              u"legacy cell format: the stream ends early");
}

void readExact(core::IByteStream& in, uint8_t* data, size_t size)
{
    // A read may give fewer bytes than asked for, so the loop goes on where the last one stopped.
    // Only a read of 0 bytes counts as the end.
    for (size_t got = 0; got < size;) {
        const size_t n = in.read(data + got, size - got);
        if (n == 0) endsEarly();
        got += n;
    }
}

void writeAll(core::IByteStream& out, const uint8_t* data, size_t size)
{
    // Unlike a short read, a short write is not continued but raised as an error.
    if (out.write(data, size) != size) throw core::IOException(u"legacy cell format: the stream takes no more bytes");
}

uint16_t get16(const Block& block, size_t at)
{
    // The result is unsigned. The users of signed fields, the font size and the text orientation,
    // cast it themselves: the bytes F6 FF read as 65526 and become -10.
    return static_cast<uint16_t>(block[at] | block[at + 1] << 8);
}

void put16(Block& block, size_t at, uint32_t value)
{
    // Only the low 16 bits are kept: 0x12345 is stored as the bytes 45 23.
    block[at] = static_cast<uint8_t>(value);
    block[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The legacy code of a drawing line's kind.
uint8_t lineKindCode(uint32_t type)
{
    // Type 0 is stored as 6, which readLegacy turns back into 0 because it lies outside 1 to 5.
    // Types above 5 become 1 and do not come back as they were.
    if (type == 0) return 6;
    if (type >= 2 && type <= 5) return static_cast<uint8_t>(type);
    return 1;
}

// A drawing line's width less 1 in one byte; 0 for a line without width.
uint8_t lineWidthByte(uint32_t width)
{
    // Widths 1 to 256 fill the byte's range 0 to 255; 257 would wrap to 0, so it is refused. Width
    // 0 shares the byte 0 with width 1 and is read back as 1.
    if (width > 256) {
        throw core::IllegalArgumentException(
            u"width", u"tabra", u"CellFormat::writeLegacy",
            core::string_printf("a drawing line of width %u does not fit the legacy layout", width));
    }
    return static_cast<uint8_t>(width == 0 ? 0 : width - 1);
}

size_t blockSize(uint16_t revision)
{
    // The reader fills a zeroed block of 28 bytes with only this many, so fields past the end of a
    // shorter block read as 0.
    if (revision < kProtectionRevision) return kShortBlock;
    if (revision < kOrientationRevision) return kWrittenBlock;
    return kLongBlock;
}

// The field of property n in the block; the properties that the mask only marks present read 0.
uint32_t blockValue(const Block& block, int n)
{
    // Colours have no case here because their bytes are palette indexes, which readLegacy converts
    // itself. Border bytes are returned raw.
    switch (n) {
    case kPropHeight: return get16(block, kHeightAt);
    case kPropWidth: return get16(block, kWidthAt);
    case kPropHorizontalAlignment: return block[kHorizontalAlignmentAt];
    case kPropVerticalAlignment: return block[kVerticalAlignmentAt];
    case kPropPattern: return block[kPatternAt];
    case kPropLeftBorder: return block[kLeftBorderAt];
    case kPropTopBorder: return block[kLeftBorderAt + 1];
    case kPropRightBorder: return block[kLeftBorderAt + 2];
    case kPropBottomBorder: return block[kLeftBorderAt + 3];
    case kPropTextPlacement: return block[kTextPlacementAt];
    case kPropFillType: return block[kFillTypeAt];
    case kPropProtection: return block[kProtectionAt];
    default: return 0;
    }
}

core::Font legacyFont(LegacyFormatDocument& doc, const Block& block, uint32_t legacyMask, const core::Font& defaultFont)
{
    core::Font font = defaultFont;
    core::Y4LogFont& log = font.logFont();
    const uint16_t face = get16(block, kFaceAt);
    // The table record goes in first, so that the block's own size, weight, italic and underline
    // can replace its values below. A face index past the table leaves the default font's values.
    if ((legacyMask & kLegacyFaceBit) && face < doc.legacyFontCount()) {
        const LOGFONTA& record = doc.legacyFont(face);
        log.height = record.lfHeight;
        log.width = record.lfWidth;
        log.escapement = record.lfEscapement;
        log.orientation = record.lfOrientation;
        log.weight = record.lfWeight;
        log.italic = record.lfItalic;
        log.underline = record.lfUnderline;
        log.strikeOut = record.lfStrikeOut;
        log.charSet = record.lfCharSet;
        log.outPrecision = record.lfOutPrecision;
        log.clipPrecision = record.lfClipPrecision;
        log.quality = record.lfQuality;
        log.pitchAndFamily = record.lfPitchAndFamily;
        const char* name = record.lfFaceName;
        // A name may fill all LF_FACESIZE characters without a closing zero, so the search for its
        // end is bounded.
        log.setFaceName(core::Converter::system().widen(std::string_view(name, strnlen(name, LF_FACESIZE))));
    }
    // The field is signed: -120 becomes -120 * 96 / 288 = -40 screen pixels.
    if (legacyMask & kLegacySizeBit) log.height = core::MulDiv(static_cast<int16_t>(get16(block, kSizeAt)), kScreenDpi, kLegacyPointsDpi);
    if (legacyMask & kLegacyWeightBit) log.weight = block[kWeightAt] * 100;
    if (legacyMask & kLegacyItalicBit) log.italic = block[kItalicAt];
    if (legacyMask & kLegacyUnderlineBit) log.underline = block[kUnderlineAt];
    const bool sizeCounts = font.kind() == core::kLogicalFont || (font.attributeMask() & core::kFontHeight) != 0;
    // A negative height is in pixels and becomes tenths of a point: -40 gives 40 * 720 / 96 = 300,
    // which is 30 points. This also converts a height that came from the table record or the
    // default font. A positive height stays as it is.
    if (sizeCounts && log.height < 0) log.height = core::MulDiv(-log.height, kTenthsOfPointsPerInch, kScreenDpi);
    return font;
}

}  // namespace

void CellFormat::writeLegacy(core::IByteStream& out, LegacyFormatDocument& doc, const CellFormat& f, bool drawingMode,
                             uint32_t contentBits)
{
    const uint64_t kept = f.mask_ & kWrittenProperties;
    uint32_t legacy = static_cast<uint32_t>(kept & 1);
    for (int n = 1; n < kCellFormatPropertyCount; ++n) {
        // Property 6 goes to bit 10, for example; bits 1 to 4 stay free for the font attributes,
        // which are set further down.
        if (kept & propertyBit(n)) legacy |= 1u << (n + kLegacyPropertyShift);
    }
    if (contentBits & B::bit(B::kText)) legacy |= kLegacyTextBit;

    Block block{};
    // A height that is negative as a 16-bit number is not stored: its mask bit is cleared and the
    // field stays 0.
    if (static_cast<int16_t>(f.values_[kPropHeight]) < 0) {
        legacy &= ~kLegacyHeightBit;
    } else {
        put16(block, kHeightAt, f.values_[kPropHeight]);
    }
    put16(block, kWidthAt, f.values_[kPropWidth]);
    if (f.hasProperty(kPropFont)) {
        const LegacyFontReference font = doc.legacyFontReference(f.font());
        put16(block, kFaceAt, font.faceIndex);
        put16(block, kSizeAt, font.size);
        block[kWeightAt] = font.weightHundreds;
        block[kItalicAt] = font.italic;
        block[kUnderlineAt] = font.underline;
        legacy |= kLegacyFontBits;
    }
    block[kHorizontalAlignmentAt] = f.horizontalAlignment();
    block[kVerticalAlignmentAt] = f.verticalAlignment();
    block[kPatternAt] = f.pattern();
    for (size_t k = 0; k < std::size(kBorderProperties); ++k)
        block[kLeftBorderAt + k] = static_cast<uint8_t>(f.storedValue(kBorderProperties[k]));
    for (const auto& colour : kColorBytes) {
        // The skipped byte stays 0, which is also a valid palette index; only the mask tells the
        // two apart.
        if (!f.hasProperty(colour.property)) continue;
        block[colour.at] =
            nearestPaletteColor(doc.resolveColorRgb(static_cast<int32_t>(f.storedValue(colour.property))));
    }
    block[kTextPlacementAt] = f.textPlacement();
    block[kFillTypeAt] = static_cast<uint8_t>(f.fillType());
    block[kProtectionAt] = static_cast<uint8_t>(f.values_[kPropProtection]);
    // For a cell each border byte becomes the legacy code of its pool line, replacing the low byte
    // of the pool index put there above.
    if (!drawingMode) {
        for (size_t k = 0; k < std::size(kBorderProperties); ++k) {
            const int property = kBorderProperties[k];
            if (f.hasProperty(property))
                block[kLeftBorderAt + k] = doc.legacyBorderCode(static_cast<int32_t>(f.storedValue(property)));
        }
    } else if (f.hasProperty(kPropLeftBorder)) {
        // A drawing has a single line, held in the left border. Its width takes the top border's
        // byte, and the top border's bit must be set or the reader would ignore that byte and take
        // width 1.
        const core::Y4Line line = doc.resolveLine(f.leftBorder());
        block[kLeftBorderAt] = lineKindCode(line.type);
        block[kLeftBorderAt + 1] = lineWidthByte(line.width);
        legacy |= kLegacyTopBorderBit;
    }

    // Nothing has been written up to here, so a line too wide for the layout raises its exception
    // without leaving half a format in the stream.
    const uint8_t mask[4] = {static_cast<uint8_t>(legacy), static_cast<uint8_t>(legacy >> 8), static_cast<uint8_t>(legacy >> 16),
                             static_cast<uint8_t>(legacy >> 24)};
    writeAll(out, mask, sizeof(mask));
    writeAll(out, block.data(), kWrittenBlock);
}

void CellFormat::readLegacy(core::IByteStream& in, LegacyFormatDocument& doc, CellFormat& f, const core::Font& defaultFont,
                            bool drawingMode, uint32_t* rawMask)
{
    uint8_t maskBytes[4];
    readExact(in, maskBytes, sizeof(maskBytes));
    const uint32_t raw = uint32_t(maskBytes[0]) | uint32_t(maskBytes[1]) << 8 | uint32_t(maskBytes[2]) << 16 |
                         uint32_t(maskBytes[3]) << 24;
    // Handed out unchanged because the caller needs the bits for the strings and the byte block,
    // some of which are masked off in the next step.
    if (rawMask) *rawMask = raw;
    uint32_t legacy = raw & kLegacyPropertyBits;
    const bool orientation = (legacy & kLegacyOrientationBit) != 0;
    // Taken out before the bits are mapped, since the orientation is set separately and bit 22
    // must not count as property 18.
    legacy &= ~kLegacyOrientationBit;
    uint64_t present = legacy;
    // Dropping bits 4 to 1 moves each higher bit down by four, so bit 10 lands on property 6.
    // Going from the top down keeps the positions still to be dropped in place.
    for (int k = kLegacyPropertyShift; k >= 1; --k) present = removeMaskBit(present, k);

    const uint16_t revision = doc.getFormatVersion().revision;
    Block block{};
    readExact(in, block.data(), blockSize(revision));

    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        if (!(present & propertyBit(n)) || n == kPropFont) continue;
        // Left to the colour loop below: set here, a colour whose byte lies past the palette would
        // become 0 instead of staying unset.
        if (kColorPropertiesMask & propertyBit(n)) continue;
        f.setProperty(n, blockValue(block, n));
    }
    // The property holds ten times the signed field: -45 gives -450.
    if (orientation) f.setProperty(kPropTextOrientation, static_cast<uint32_t>(static_cast<int16_t>(get16(block, kOrientationAt)) * 10));
    for (const auto& colour : kColorBytes) {
        if (!(present & propertyBit(colour.property))) continue;
        const uint8_t index = block[colour.at];
        // A byte past the palette means no colour.
        if (index < kLegacyPaletteSize) {
            f.setProperty(colour.property, static_cast<uint32_t>(doc.addColor(core::Color::fromRgb(kLegacyPalette[index]))));
        }
    }
    // The flag shares the alignment byte, so it is split off: 0x22 becomes the selected-columns
    // property and alignment 2.
    if (f.hasProperty(kPropHorizontalAlignment) && (f.values_[kPropHorizontalAlignment] & kBySelectedColumnsFlag)) {
        f.setProperty(kPropBySelectedColumns, 1);
        f.setProperty(kPropHorizontalAlignment, f.values_[kPropHorizontalAlignment] & ~uint32_t{kBySelectedColumnsFlag});
    }
    uint32_t placement = 0;
    if (f.getProperty(kPropTextPlacement, placement)) {
        if (placement == kMarkNegativesPlacement) {
            f.setProperty(kPropMarkNegatives, 1);
            f.resetProperty(kPropTextPlacement);
        } else if (placement == kMarkNegativesWrapPlacement) {
            f.setProperty(kPropMarkNegatives, 1);
            f.setProperty(kPropTextPlacement, kWrapPlacement);
        }
    }
    // Tests the legacy mask and not the shifted one, which has lost bits 1 to 4; a single font bit
    // is enough to pool a font.
    if (legacy & kLegacyFontBits) {
        f.setProperty(kPropFont, static_cast<uint32_t>(doc.addFont(legacyFont(doc, block, legacy, defaultFont))));
    }
    if (!drawingMode) {
        for (int property : kBorderProperties) {
            if (!(present & propertyBit(property))) continue;
            // The first loop stored the raw legacy index; it is replaced here by the pool index of
            // the line it stands for.
            f.setProperty(property, static_cast<uint32_t>(doc.addLine(lineFromLegacyIndex(f.storedValue(property)))));
        }
    } else if (legacy & (kLegacyLeftBorderBit | kLegacyTopBorderBit)) {
        // A stored byte of 2 gives width 3. Without the top border's bit the width is 1, and
        // without the left border's bit the kind is 1.
        const uint32_t width = ((legacy & kLegacyTopBorderBit) ? block[kLeftBorderAt + 1] : 0) + 1u;
        const uint32_t kind = (legacy & kLegacyLeftBorderBit) ? block[kLeftBorderAt] : 1u;
        const uint32_t type = kind >= 1 && kind <= 5 ? kind : 0;
        const core::Y4Line line(type, width, core::kDrawingLineStyleClass);
        f.setProperty(kPropLeftBorder, static_cast<uint32_t>(doc.addLine(line)));
    }
}

void writeLegacyCell(core::IByteStream& out, LegacyFormatDocument& doc, const ContentRecord& content, bool drawingMode)
{
    static const CellFormat kEmpty;
    const CellFormat* format = doc.getFormat(content.getFormatIndex());
    CellFormat::writeLegacy(out, doc, format ? *format : kEmpty, drawingMode, content.getPropertyBits());
    // Must agree with the text bit that writeLegacy took from the property bits, because the
    // reader expects a string exactly when that bit is set.
    if (content.hasProperty(B::kText)) {
        writeNarrowString(out, doc.plainTextInDocumentLanguage(content.getFormattedText()), core::Converter::system());
    }
}

void readLegacyCell(core::IByteStream& in, LegacyFormatDocument& doc, ContentRecord& content,
                    const core::Font& defaultFont, bool drawingMode)
{
    CellFormat format;
    uint32_t legacy = 0;
    CellFormat::readLegacy(in, doc, format, defaultFont, drawingMode, &legacy);
    content.setFormatIndex(static_cast<uint32_t>(doc.addFormat(format)));
    const core::Converter& converter = core::Converter::system();
    std::u16string text;
    if (legacy & kLegacyTextBit) {
        readNarrowString(in, text, converter);
        uint32_t fillType = 0;
        // With fill type 1 the text is kept under the neutral language key instead of the
        // document's language.
        const bool parameter = format.getProperty(kPropFillType, fillType) && fillType == 1;
        B::setTextForLanguage(content, parameter ? std::u16string(core::kNeutralLanguageKey) : doc.legacyTextLanguage(), text);
    }
    if (legacy & kLegacyDetailBit) {
        readNarrowString(in, text, converter);
        content.setDetailParameter(text);
    }
    // The string is not kept, but it must be read to bring the stream to what follows it.
    if (legacy & kLegacyThirdStringBit) readNarrowString(in, text, converter);
    // Before revision 4 the bit alone announces no bytes, so nothing is skipped.
    if ((legacy & kLegacyByteBlockBit) && doc.getFormatVersion().revision >= kByteBlockRevision) {
        std::array<uint8_t, kSkipChunk> chunk{};
        for (uint64_t left = readCount(in); left > 0;) {
            // A count of 2500 is skipped as 1024, 1024 and 452 bytes. A count larger than the rest
            // of the stream ends in the exception of readExact.
            const size_t size = static_cast<size_t>(std::min<uint64_t>(left, chunk.size()));
            readExact(in, chunk.data(), size);
            left -= size;
        }
    }
}

}  // namespace tabra
