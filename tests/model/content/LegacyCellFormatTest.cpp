/*
 * Checks the reading and writing of cell formats and whole cells in an old binary layout: a 32-bit
 * mask, a fixed block whose length depends on the revision, then optional strings. A fake document
 * supplies the pools and legacy tables that both directions look things up in, so one instance has
 * to serve a whole round trip for the indexes to match. Small helpers build or capture raw bytes,
 * and the tests either set single bytes of the block and read them, or write a format and inspect
 * the offsets. Truncated input and indexes too large for their field must end in exceptions.
 */
#include "model/content/LegacyCellFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Converter.h"
#include "core/Exception.h"
#include "core/Geometry.h"
#include "model/format/FormatCodes.h"
#include "model/format/LegacyPalette.h"
#include "model/stream/LegacyStrings.h"

namespace tabra {
namespace {

using R = ContentRecord;

// Returns the index of an equal entry, appending the value if there is none, so equal values share
// one index and existing indexes never shift. The iterator returned by insert is used because the
// insertion may move the pool and invalidate older iterators.
template <class T>
int32_t addOrFind(std::vector<T>& pool, const T& value)
{
    auto found = std::find(pool.begin(), pool.end(), value);
    if (found == pool.end()) found = pool.insert(pool.end(), value);
    return static_cast<int32_t>(found - pool.begin());
}

// A document whose legacy tables name pool entries one to one: line i has border code i and is
// the line of that legacy index, font i has the face i of the legacy font table.
class FakeLegacyDocument final : public LegacyFormatDocument {
public:
    // The last number is the revision, which decides the block length; 6 means 26 bytes. Tests of
    // other lengths overwrite it.
    FormatVersion version{1, 0, 6};
    std::vector<core::Font> fonts;
    std::vector<core::Color> colors;
    std::vector<core::Y4Line> lines;
    // Index 0 is taken by the default format, so the first differing format gets index 1.
    std::vector<CellFormat> formats{CellFormat()};
    std::vector<LOGFONTA> legacyFonts;
    // Pool indexes handed out past the pools' ends, to try the fields' limits.
    int32_t lineIndexOffset = 0;
    int32_t fontIndexOffset = 0;

    FakeLegacyDocument()
    {
        for (uint32_t code = 0; code < 10; ++code) lines.push_back(lineFromLegacyIndex(code));
        LOGFONTA courier;
        courier.lfHeight = -16;
        courier.lfWeight = 700;
        std::strcpy(courier.lfFaceName, "Courier New");
        legacyFonts = {courier};
    }

    FormatVersion& getFormatVersion() override { return version; }
    // The offset is added only to the returned number. With an offset set, the index no longer
    // leads to an entry of the pool.
    int32_t addFont(const core::Font& font) override { return addOrFind(fonts, font) + fontIndexOffset; }
    int32_t addColor(const core::Color& color) override { return addOrFind(colors, color); }
    int32_t addLine(const core::Y4Line& line) override { return addOrFind(lines, line) + lineIndexOffset; }
    int32_t addFormat(const CellFormat& format) override { return addOrFind(formats, format); }
    const CellFormat* getFormat(uint64_t index) override { return index < formats.size() ? &formats[index] : nullptr; }
    LegacyFontReference legacyFontReference(int32_t fontIndex) override
    {
        // The face index repeats the font index, so a test can recognise it in the output; size
        // 30, weight 4 and italic 1 are fixed.
        return {static_cast<uint16_t>(fontIndex), 30, 4, 1, 0};
    }
    uint8_t legacyBorderCode(int32_t lineIndex) override { return static_cast<uint8_t>(lineIndex); }
    size_t legacyFontCount() override { return legacyFonts.size(); }
    const LOGFONTA& legacyFont(size_t faceIndex) override { return legacyFonts.at(faceIndex); }
    // Here and in the neighbouring lookups at() throws std::out_of_range for a bad index, which
    // differs from the exceptions the tests expect and therefore fails them.
    uint32_t resolveColorRgb(int32_t colorIndex) override { return colors.at(static_cast<size_t>(colorIndex)).rgb(); }
    core::Y4Line resolveLine(int32_t lineIndex) override { return lines.at(static_cast<size_t>(lineIndex)); }
    std::u16string legacyTextLanguage() override { return u"ru"; }
    std::u16string plainTextInDocumentLanguage(const core::FormattedString& text) override { return text.getPureString(u"ru"); }
};

// Puts the mask in front of the block, lowest byte first. Block offset n is thus byte 4 + n of the
// result, which is how the tests below write their offsets.
std::vector<uint8_t> legacyBytes(uint32_t mask, std::vector<uint8_t> block)
{
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(mask), static_cast<uint8_t>(mask >> 8), static_cast<uint8_t>(mask >> 16),
                                  static_cast<uint8_t>(mask >> 24)};
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

CellFormat readFormat(FakeLegacyDocument& doc, const std::vector<uint8_t>& bytes, bool drawingMode = false)
{
    core::ComPtr<core::IByteStream> in = core::create_memory_stream(bytes);
    CellFormat f;
    // The default font supplies whatever the bytes leave open, and the null pointer means the raw
    // mask is not wanted.
    CellFormat::readLegacy(*in, doc, f, core::Font(), drawingMode, nullptr);
    return f;
}

std::vector<uint8_t> writeFormat(FakeLegacyDocument& doc, const CellFormat& f, bool drawingMode = false, uint32_t contentBits = 0)
{
    core::ComPtr<core::IByteStream> out = core::create_memory_stream();
    CellFormat::writeLegacy(*out, doc, f, drawingMode, contentBits);
    // Writing leaves the position at the end, so without the seek nothing would be read back.
    out->seek(0, core::SeekOrigin::Begin);
    return core::read_all(*out, 1024);
}

uint32_t maskOf(const std::vector<uint8_t>& bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// The font takes the lowest five mask bits (0x1F), so the properties after it are shifted by four:
// property 1 has bit 5 and property 16 has bit 20.
constexpr uint32_t legacyBit(int property)
{
    return 1u << (property + 4);
}

TEST(LegacyCellFormatTest, TheWriterKeepsProperties0To16AndDetailsUse)
{
    FakeLegacyDocument doc;
    // Every property below is set to 0, so the colour properties refer to colour 0 and the pool
    // must have one for the writer to resolve.
    doc.colors = {core::Color::fromRgb(0)};
    CellFormat f;
    // Sets everything except property 0, including properties the old layout has no place for. The
    // expected mask therefore has none of the font bits and nothing for the later properties other
    // than details use.
    for (int n = 1; n < kCellFormatPropertyCount; ++n) f.setProperty(n, 0);
    const std::vector<uint8_t> bytes = writeFormat(doc, f, false, R::bit(R::kText));
    ASSERT_EQ(bytes.size(), 4u + 26u);
    // Bit 31 announces a text. It comes from the content bits passed to the writer, not from the
    // format.
    uint32_t expected = 1u << 31;
    for (int n = 1; n <= 16; ++n) expected |= legacyBit(n);
    expected |= legacyBit(kPropDetailsUse);
    EXPECT_EQ(maskOf(bytes), expected);
}

TEST(LegacyCellFormatTest, ANegativeHeightIsWrittenAsNoHeight)
{
    FakeLegacyDocument doc;
    CellFormat f;
    // The stored value is unsigned, so -5 is kept as 0xFFFFFFFB and must be recognised as negative
    // when written.
    f.setProperty(kPropHeight, static_cast<uint32_t>(-5));
    f.setProperty(kPropWidth, 300);
    const std::vector<uint8_t> bytes = writeFormat(doc, f);
    EXPECT_FALSE(maskOf(bytes) & legacyBit(kPropHeight));
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 0);
    // The width follows the two height bytes, low byte first: 300 is 0x2C, 0x01. It keeps its
    // offset although no height was written.
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 300);
}

TEST(LegacyCellFormatTest, CellFormatsRoundTripThroughTheLegacyTables)
{
    FakeLegacyDocument doc;
    // Both colours are palette entries, since a colour is written as one palette index. Reading
    // turns the byte back into the same colour, and the pool then returns the same index, 0 or 1.
    doc.colors = {core::Color::fromRgb(kLegacyPalette[2]), core::Color::fromRgb(kLegacyPalette[7])};
    CellFormat f;
    // Border values stay within 0 to 9, the lines the fake document starts with, where the line
    // index and its border code are the same number.
    f.setProperty(kPropLeftBorder, 3);
    f.setProperty(kPropTopBorder, 0);
    f.setProperty(kPropRightBorder, 9);
    f.setProperty(kPropBottomBorder, 5);
    f.setProperty(kPropTextColor, 0);
    f.setProperty(kPropBackColor, 1);
    f.setProperty(kPropHeight, 60);
    f.setProperty(kPropWidth, 80);
    f.setProperty(kPropHorizontalAlignment, 6);
    f.setProperty(kPropVerticalAlignment, 2);
    f.setProperty(kPropPattern, 12);
    f.setProperty(kPropTextPlacement, 3);
    f.setProperty(kPropFillType, 2);
    f.setProperty(kPropProtection, 1);
    f.setProperty(kPropDetailsUse, 0);
    EXPECT_EQ(readFormat(doc, writeFormat(doc, f)), f);
}

TEST(LegacyCellFormatTest, ColourBytesArePaletteIndexes)
{
    FakeLegacyDocument doc;
    std::vector<uint8_t> block(26, 0);
    block[19] = 200;  // border colour: past the palette
    block[20] = 2;    // text colour: red
    const CellFormat f = readFormat(doc, legacyBytes(legacyBit(kPropBorderColor) | legacyBit(kPropTextColor), block));
    // The mask bit alone is not enough: with an index past the palette the property stays unset
    // instead of getting a substitute colour.
    EXPECT_FALSE(f.hasProperty(kPropBorderColor));
    ASSERT_TRUE(f.hasProperty(kPropTextColor));
    const core::Color& red = doc.colors.at(f.storedValue(kPropTextColor));
    EXPECT_EQ(red.red(), 0xFF);
    EXPECT_EQ(red.green(), 0);
    EXPECT_EQ(red.blue(), 0);
}

TEST(LegacyCellFormatTest, OldAlignmentAndPlacementCodesAreTranslated)
{
    struct Case {
        uint8_t alignment;
        uint8_t placement;
        uint32_t expectedAlignment;
        bool bySelectedColumns;
        bool hasPlacement;
        uint32_t expectedPlacement;
        bool markNegatives;
    };
    // Alignment 0x21 splits into the flag 0x20, meaning by selected columns, and alignment 1.
    // Placement codes 4 and 5 both mark negatives; 5 also gives placement 2, while 4 gives none.
    // Codes 1 and 3 pass through unchanged.
    const Case cases[] = {
        {0x21, 1, 1, true, true, 1, false},
        {0x02, 5, 2, false, true, 2, true},
        {0x00, 4, 0, false, false, 0, true},
        {0x06, 3, 6, false, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        FakeLegacyDocument doc;
        std::vector<uint8_t> block(26, 0);
        block[11] = c.alignment;
        block[22] = c.placement;
        const CellFormat f = readFormat(doc, legacyBytes(legacyBit(kPropHorizontalAlignment) | legacyBit(kPropTextPlacement), block));
        EXPECT_EQ(f.storedValue(kPropHorizontalAlignment), c.expectedAlignment);
        EXPECT_EQ(f.hasProperty(kPropBySelectedColumns), c.bySelectedColumns);
        EXPECT_EQ(f.hasProperty(kPropTextPlacement), c.hasPlacement);
        // For the case without a placement this expects 0, as storedValue yields 0 for a property
        // that is not set.
        EXPECT_EQ(f.storedValue(kPropTextPlacement), c.expectedPlacement);
        EXPECT_EQ(f.hasProperty(kPropMarkNegatives), c.markNegatives);
    }
}

TEST(LegacyCellFormatTest, TheBlockLengthFollowsTheRevision)
{
    struct Case {
        uint16_t revision;
        size_t block;
        bool protectedOff;
        bool orientation;
    };
    // Revision 3 adds two bytes that hold the protection, and revision 7 two more for the
    // orientation; 6 checks that the length stays at 26 until then.
    const Case cases[] = {{2, 24, false, false}, {3, 26, true, false}, {6, 26, true, false}, {7, 28, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revision);
        FakeLegacyDocument doc;
        doc.version.revision = c.revision;
        std::vector<uint8_t> block(c.block, 0);
        // With only 24 bytes there is no protection byte. The mask bit still sets the property,
        // but its value is then 0.
        if (c.block > 24) block[24] = 1;
        if (c.block > 26) {
            // A signed 16-bit number, low byte first: -45 is 0xFFD3, stored as 0xD3, 0xFF. The
            // reader multiplies it by ten, giving the -450 expected below.
            const int16_t tenth = -45;
            block[26] = static_cast<uint8_t>(tenth);
            block[27] = static_cast<uint8_t>(static_cast<uint16_t>(tenth) >> 8);
        }
        const uint32_t mask = legacyBit(kPropProtection) | (c.orientation ? 1u << 22 : 0);
        std::vector<uint8_t> bytes = legacyBytes(mask, block);
        bytes.push_back(0x7E);  // the next byte of the file stays unread
        core::ComPtr<core::IByteStream> in = core::create_memory_stream(bytes);
        CellFormat f;
        uint32_t raw = 0;
        CellFormat::readLegacy(*in, doc, f, core::Font(), false, &raw);
        EXPECT_EQ(raw, mask);
        EXPECT_TRUE(f.hasProperty(kPropProtection));
        EXPECT_EQ(f.storedValue(kPropProtection) == 1, c.protectedOff);
        EXPECT_EQ(f.hasProperty(kPropTextOrientation), c.orientation);
        EXPECT_EQ(f.textOrientation(), c.orientation ? -450 : 0);
        uint8_t next = 0;
        // Reading exactly the marker byte proves that the block was consumed to its end and no
        // further, whatever its length.
        EXPECT_EQ(in->read(&next, 1), 1u);
        EXPECT_EQ(next, 0x7E);
    }
}

TEST(LegacyCellFormatTest, FontsComeFromTheLegacyFontTable)
{
    FakeLegacyDocument doc;
    std::vector<uint8_t> block(26, 0);
    block[6] = 36;  // size 36: MulDiv(36, 96, 288) = 12
    block[8] = 4;   // weight 400
    block[9] = 1;   // italic
    // Mask 0x1F takes all font parts from the block, while the face index at block[4] is still 0
    // and selects Courier New.
    CellFormat f = readFormat(doc, legacyBytes(0x1F, block));
    ASSERT_TRUE(f.hasProperty(kPropFont));
    // Use this before the next read: that may add a font and move the entries of the pool.
    const core::Y4LogFont& sized = doc.fonts.at(f.storedValue(kPropFont)).logFont();
    EXPECT_EQ(sized.faceName(), u"Courier New");
    EXPECT_EQ(sized.height, 12);
    EXPECT_EQ(sized.weight, 400);
    EXPECT_EQ(sized.italic, 1);

    // Only the face: the table's pixel height becomes tenths of a point.
    f = readFormat(doc, legacyBytes(0x01, block));
    EXPECT_EQ(doc.fonts.at(f.storedValue(kPropFont)).logFont().height, core::MulDiv(16, 720, 96));
    EXPECT_EQ(doc.fonts.at(f.storedValue(kPropFont)).logFont().weight, 700);

    // A face past the table keeps the default font's face.
    block[4] = 9;
    f = readFormat(doc, legacyBytes(0x01, block));
    EXPECT_EQ(doc.fonts.at(f.storedValue(kPropFont)).faceName(), core::Font().faceName());
}

TEST(LegacyCellFormatTest, TheWriterNamesFontsByTheirLegacyReference)
{
    FakeLegacyDocument doc;
    CellFormat f;
    // The font pool is empty; the writer needs only the reference the document gives for index 3.
    f.setProperty(kPropFont, 3);
    const std::vector<uint8_t> bytes = writeFormat(doc, f);
    EXPECT_EQ(maskOf(bytes) & 0x1F, 0x1Fu);
    EXPECT_EQ(bytes[4 + 4], 3);   // face index
    EXPECT_EQ(bytes[4 + 6], 30);  // size
    EXPECT_EQ(bytes[4 + 8], 4);   // weight / 100
    EXPECT_EQ(bytes[4 + 9], 1);   // italic
}

// In drawing mode the border properties change meaning: left holds the line, right the sides and
// bottom the not-printed flag. The line itself is stored as a kind code and its width less one.
TEST(LegacyCellFormatTest, DrawingsKeepTheirLineInTheBorderBytes)
{
    struct Case {
        core::Y4Line line;
        uint8_t kindCode;
        uint8_t widthByte;
        core::Y4Line readBack;
    };
    // Line type 0 is stored as kind 6 and comes back as 0. Type 8 has no code of its own: it is
    // stored as kind 1 and reads back as type 1, so that case does not round trip.
    const Case cases[] = {
        {core::Y4Line(3, 2, core::kDrawingLineStyleClass), 3, 1, core::Y4Line(3, 2, core::kDrawingLineStyleClass)},
        {core::Y4Line(0, 1, core::kDrawingLineStyleClass), 6, 0, core::Y4Line(0, 1, core::kDrawingLineStyleClass)},
        {core::Y4Line(1, 4, core::kDrawingLineStyleClass), 1, 3, core::Y4Line(1, 4, core::kDrawingLineStyleClass)},
        {core::Y4Line(8, 1, core::kDrawingLineStyleClass), 1, 0, core::Y4Line(1, 1, core::kDrawingLineStyleClass)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.type);
        FakeLegacyDocument doc;
        const int32_t index = doc.addLine(c.line);
        CellFormat f;
        f.setProperty(kPropLeftBorder, static_cast<uint32_t>(index));
        f.setProperty(kPropRightBorder, 0x0B);   // border sides
        f.setProperty(kPropBottomBorder, 1);     // not printed
        const std::vector<uint8_t> bytes = writeFormat(doc, f, true);
        // The mask names the top border although the format sets none.
        EXPECT_TRUE(maskOf(bytes) & legacyBit(kPropTopBorder));
        EXPECT_EQ(bytes[4 + 14], c.kindCode);
        EXPECT_EQ(bytes[4 + 15], c.widthByte);
        const CellFormat read = readFormat(doc, bytes, true);
        // The line is compared through the pool and not by index, since a line that reads back
        // differently gets an entry of its own.
        EXPECT_EQ(doc.lines.at(read.storedValue(kPropLeftBorder)), c.readBack);
        EXPECT_EQ(read.storedValue(kPropRightBorder), 0x0Bu);
        EXPECT_EQ(read.storedValue(kPropBottomBorder), 1u);
    }
    FakeLegacyDocument doc;
    CellFormat thick;
    // A width of 300 would be stored as 299, which does not fit one byte, so the writer must throw
    // instead of cutting it off.
    thick.setProperty(kPropLeftBorder, static_cast<uint32_t>(doc.addLine(core::Y4Line(1, 300, core::kDrawingLineStyleClass))));
    EXPECT_THROW(writeFormat(doc, thick, true), core::IllegalArgumentException);
}

TEST(LegacyCellFormatTest, PoolIndexesBeyondANarrowFieldAreRefused)
{
    FakeLegacyDocument doc;
    doc.lineIndexOffset = 256;
    std::vector<uint8_t> block(26, 0);
    EXPECT_THROW(readFormat(doc, legacyBytes(legacyBit(kPropLeftBorder), block)), core::IllegalArgumentException);
    FakeLegacyDocument fonts;
    // Likewise the first font is reported as 65536, one past the 16-bit range.
    fonts.fontIndexOffset = 0x10000;
    EXPECT_THROW(readFormat(fonts, legacyBytes(0x1F, block)), core::IllegalArgumentException);
}

TEST(LegacyCellFormatTest, EveryPrefixIsAWrongFormat)
{
    FakeLegacyDocument doc;
    CellFormat f;
    f.setProperty(kPropWidth, 10);
    const std::vector<uint8_t> bytes = writeFormat(doc, f);
    // Covers every cut from an empty stream to one byte short, inside the mask as well as inside
    // the block. An exception of another type is not caught here and fails the test.
    for (size_t length = 0; length < bytes.size(); ++length) {
        core::ComPtr<core::IByteStream> in = core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.begin() + length));
        CellFormat read;
        try {
            CellFormat::readLegacy(*in, doc, read, core::Font(), false, nullptr);
            ADD_FAILURE() << "prefix " << length;
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        }
    }
}

std::vector<uint8_t> cellBytes(FakeLegacyDocument& doc, const R& content)
{
    core::ComPtr<core::IByteStream> out = core::create_memory_stream();
    writeLegacyCell(*out, doc, content, false);
    out->seek(0, core::SeekOrigin::Begin);
    return core::read_all(*out, 1024);
}

// Takes the caller's stream, so a test can go on reading where the cell ended.
R readCell(FakeLegacyDocument& doc, core::IByteStream& in)
{
    R content;
    readLegacyCell(in, doc, content, core::Font(), false);
    return content;
}

R readCell(FakeLegacyDocument& doc, const std::vector<uint8_t>& bytes)
{
    // The temporary stream lives until the end of this full expression, so it outlasts the read.
    return readCell(doc, *core::create_memory_stream(bytes));
}

TEST(LegacyCellFormatTest, ACellsTextFollowsItsFormatInTheDocumentsLanguage)
{
    FakeLegacyDocument doc;
    CellFormat format;
    format.setProperty(kPropWidth, 10);
    R content;
    content.setFormatIndex(static_cast<uint64_t>(doc.addFormat(format)));
    core::LocalWString text(u"ru", u"Итого");
    // The English text is there to be lost: one plain string is written, in the document's
    // language "ru".
    text.setString(u"en", u"Total");
    content.setText(text);
    const std::vector<uint8_t> bytes = cellBytes(doc, content);
    EXPECT_TRUE(maskOf(bytes) & (1u << 31));
    const R read = readCell(doc, bytes);
    // Reading builds an equal format and adds it to the same document, which finds the existing
    // entry and returns its index.
    EXPECT_EQ(read.getFormatIndex(), content.getFormatIndex());
    EXPECT_EQ(read.getLocalString(), core::LocalWString(u"ru", u"Итого"));
}

TEST(LegacyCellFormatTest, AParameterCellKeepsAPlainText)
{
    FakeLegacyDocument doc;
    CellFormat format;
    // With fill type 1 the string is not taken as text in the document's language: it comes back
    // under the neutral key "#" instead of "ru".
    format.setProperty(kPropFillType, 1);
    R content;
    content.setFormatIndex(static_cast<uint64_t>(doc.addFormat(format)));
    content.setText(core::LocalWString(u"#", u"Name"));
    const R read = readCell(doc, cellBytes(doc, content));
    EXPECT_TRUE(read.isInlineForm());
    EXPECT_EQ(read.getLocalString(), core::LocalWString(u"#", u"Name"));
}

TEST(LegacyCellFormatTest, ACellsStringsAndByteBlockAreReadInOrder)
{
    FakeLegacyDocument doc;
    doc.version.revision = 4;
    core::ComPtr<core::IByteStream> out = core::create_memory_stream();
    // Bit 31 announces the text, 30 the detail parameter, 29 a string that is read and dropped,
    // and 21 the counted bytes. They follow the block in this order.
    const uint32_t mask = (1u << 31) | (1u << 30) | (1u << 29) | (1u << 21);
    const std::vector<uint8_t> head = legacyBytes(mask, std::vector<uint8_t>(26, 0));
    out->write(head.data(), head.size());
    const core::Converter& converter = core::Converter::system();
    writeNarrowString(*out, u"text", converter);
    writeNarrowString(*out, u"detail", converter);
    writeNarrowString(*out, u"dropped", converter);
    // A 16-bit count of 0xFFFF means that a 32-bit count follows, here 3, for the bytes a, b and
    // c. The final 0x5A lies behind the cell as a marker.
    const uint8_t count[] = {0xFF, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c', 0x5A};
    out->write(count, sizeof(count));
    out->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*out, 1024);
    core::ComPtr<core::IByteStream> in = core::create_memory_stream(bytes);
    const R read = readCell(doc, *in);
    EXPECT_EQ(read.getLocalString(), core::LocalWString(u"ru", u"text"));
    EXPECT_EQ(read.getDetailParameter(), u"detail");
    uint8_t next = 0;
    ASSERT_EQ(in->read(&next, 1), 1u);
    EXPECT_EQ(next, 0x5A) << "exactly the counted bytes are skipped";

    // Starts where the strings begin, as shorter cuts fall within the mask and block. It stops
    // before bytes.size() - 1, because that prefix lacks only the marker and is a complete cell.
    for (size_t length = head.size(); length + 1 < bytes.size(); ++length) {
        EXPECT_THROW(readCell(doc, std::vector<uint8_t>(bytes.begin(), bytes.begin() + length)), core::FileException) << length;
    }
}

}  // namespace
}  // namespace tabra
