#include "import/xls/WorkbookGlobals.h"

#include <algorithm>

#include "core/Exception.h"
#include "ext/Zip.h"
#include "import/xls/BiffReader.h"
#include "import/xls/FullColors.h"
#include "import/xls/XlsErrors.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xls {

namespace {

enum GlobalsRecord : uint16_t {
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kFont = 0x0031,
    kBoundSheet = 0x0085,
    kPalette = 0x0092,
    kXf = 0x00E0,
    kMsoDrawingGroup = 0x00EB,
    kSst = 0x00FC,
    kFormat = 0x041E,
    kBof = 0x0809,
    kContinueFrt12 = 0x0875,
    kXfCrc = 0x087C,
    kXfExt = 0x087D,
    kTheme = 0x0896,
    kDxf = 0x088D,
    kTableStyle = 0x088F,
    kTableStyleElement = 0x0890,
};

// Extension properties of an XFEXT record that the cell formats take: the fill's foreground and
// background colours, the border colours, the text colour.
enum XfExtProperty : uint16_t {
    kExtRawForeground = 0,
    kExtRawBackground = 1,
    kExtForeground = 4,
    kExtBackground = 5,
    kExtTopBorder = 7,
    kExtRightBorder = 10,
    kExtTextColor = 13,
};
constexpr size_t kExtPropertyHeader = 4;

// The first palette index a PALETTE record sets, and the most it sets.
constexpr uint32_t kFirstPaletteIndex = 8;
constexpr uint32_t kPaletteColors = 56;
// The FRT header of future records and of their continuations.
constexpr size_t kFrtHeaderSize = 12;
// The least bytes one shared string takes: its count and its flags.
constexpr size_t kLeastStringSize = 3;
// The bounds of the theme package that the THEME record holds.
constexpr uint64_t kMaxThemeEntrySize = uint64_t{16} << 20;
constexpr uint64_t kMaxThemeEntries = 1000;

void readBof(BiffReader& reader)
{
    if (reader.u16() != kBiff8Version) raiseWrongFormat(kLineWrongVersion, u"the workbook is not of BIFF8");
}

FontRecord readFont(BiffReader& reader)
{
    FontRecord font;
    font.height = reader.u16();
    font.flags = reader.u16();
    font.color = reader.u16();
    font.weight = reader.u16();
    font.escapement = reader.u16();
    font.underline = reader.u8();
    font.family = reader.u8();
    font.charset = reader.u8();
    reader.u8();
    font.name = reader.shortString();
    return font;
}

XfRecord readXf(BiffReader& reader)
{
    XfRecord xf;
    xf.font = reader.u16();
    xf.format = reader.u16();
    xf.typeAndProtection = reader.u16();
    xf.alignment = reader.u8();
    xf.rotation = reader.u8();
    xf.indent = reader.u8();
    xf.used = reader.u8();
    xf.border = reader.u32();
    xf.borderAndPattern = reader.u32();
    xf.patternColors = reader.u16();
    return xf;
}

void readPalette(BiffReader& reader, excel::WorkbookColors& colors)
{
    const uint32_t count = std::min<uint32_t>({reader.u16(), kPaletteColors, uint32_t(reader.left() / 4)});
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t red = reader.u8(), green = reader.u8(), blue = reader.u8();
        reader.u8();
        colors.setIndexedColor(kFirstPaletteIndex + i, 0xFF000000u | red << 16 | green << 8 | blue);
    }
}

// The strings of the SST record and its CONTINUE records; no more than the records can hold,
// whatever count the record announces.
void readSharedStrings(BiffReader& reader, excel::SharedStringTable& strings)
{
    reader.u32();
    const uint32_t unique = reader.u32();
    for (uint32_t i = 0; i < unique; ++i) {
        if (reader.left() < kLeastStringSize && !(reader.left() == 0 && reader.peekId() == kRecordContinue)) break;
        strings.add(reader.longString());
    }
    strings.shrinkToFit();
}

// An XFEXT record's colours into its XF; properties are read no further than the record holds.
void readXfExt(BiffReader& reader, std::vector<XfRecord>& xfs)
{
    reader.skip(kFrtHeaderSize);
    reader.u16();
    const uint16_t index = reader.u16();
    reader.u16();
    const uint16_t count = reader.u16();
    if (index >= xfs.size()) return;
    XfRecord& xf = xfs[index];
    for (uint16_t i = 0; i < count && reader.left() >= kExtPropertyHeader; ++i) {
        const uint16_t type = reader.u16();
        const uint16_t size = reader.u16();
        if (size < kExtPropertyHeader || reader.left() < size - kExtPropertyHeader) return;
        const size_t end = reader.left() - (size - kExtPropertyHeader);
        if ((type == kExtRawForeground || type == kExtRawBackground) && size - kExtPropertyHeader >= 4)
            (type == kExtRawForeground ? xf.foregroundColor : xf.backgroundColor) = rawColor(reader.u32());
        if (size - kExtPropertyHeader >= 8) {
            if (type == kExtForeground) xf.foregroundColor = readFullColor(reader);
            if (type == kExtBackground) xf.backgroundColor = readFullColor(reader);
            if (type == kExtTextColor) xf.textColor = readFullColor(reader);
            if (type >= kExtTopBorder && type <= kExtRightBorder && !xf.borderColor) xf.borderColor = readFullColor(reader);
        }
        reader.skip(reader.left() - end);
    }
}

// The Office theme's colours, which a workbook without a theme of its own shows.
void setDefaultTheme(excel::WorkbookColors& colors)
{
    constexpr uint32_t kOfficeTheme[] = {0xFFFFFF, 0x000000, 0xEEECE1, 0x1F497D, 0x4F81BD, 0xC0504D,
                                         0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080};
    for (uint32_t slot = 0; slot < std::size(kOfficeTheme); ++slot) colors.setThemeColor(slot, kOfficeTheme[slot]);
}

// The body of a THEME record with the continuations in ContinueFrt12 records after it.
std::vector<uint8_t> themePackage(BiffReader& reader)
{
    const std::span<const uint8_t> first = reader.bytes(reader.left());
    std::vector<uint8_t> bytes(first.begin(), first.end());
    while (reader.peekId() == kContinueFrt12) {
        reader.next();
        reader.skip(kFrtHeaderSize);
        const std::span<const uint8_t> more = reader.bytes(reader.left());
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return bytes;
}

// A theme of the workbook's own (version 0) is a package whose theme part gives its colours; a
// package that cannot be read leaves the default theme.
void readTheme(BiffReader& reader, excel::WorkbookColors& colors)
{
    reader.skip(kFrtHeaderSize);
    if (reader.u32() != 0) return;
    std::vector<uint8_t> package = themePackage(reader);
    try {
        core::ComPtr<ext::IZipReader> zip = ext::create_zip_reader();
        ext::ZipLimits limits;
        limits.maxEntries = kMaxThemeEntries;
        limits.maxEntrySize = kMaxThemeEntrySize;
        limits.maxTotal = kMaxThemeEntrySize;
        zip->setLimits(limits);
        zip->openMemory(std::move(package), u"");
        const size_t entry = zip->find(u"theme/theme/theme1.xml");
        if (entry >= zip->entryCount()) return;
        excel::XmlPartReader part(zip->readEntry(entry));
        colors.readTheme(part);
    } catch (const core::Exception&) {
        // A damaged theme package leaves the default theme.
    }
}

void appendDrawingGroup(BiffReader& reader, std::vector<uint8_t>& bytes)
{
    for (bool more = true; more; more = reader.peekId() == kRecordContinue && reader.next()) {
        const std::span<const uint8_t> body = reader.bytes(reader.left());
        bytes.insert(bytes.end(), body.begin(), body.end());
    }
}

}  // namespace

WorkbookGlobals readWorkbookGlobals(BiffReader& reader)
{
    WorkbookGlobals globals;
    setDefaultTheme(globals.colors);
    // XFEXT colours count only while an XFCRC record finds as many XF records as it counts.
    bool extensionsValid = true;
    if (!reader.next() || reader.id() != kBof) raiseWrongFormat(kLineWrongVersion, u"the workbook stream starts with no BOF record");
    readBof(reader);
    while (true) {
        if (!reader.next()) raiseWrongFormat(kLineNoGlobalsEnd, u"the workbook globals end before their EOF record");
        switch (reader.id()) {
        case kEof:
            if (!extensionsValid)
                for (XfRecord& xf : globals.xfs) xf.textColor = xf.foregroundColor = xf.backgroundColor = xf.borderColor = std::nullopt;
            return globals;
        case kFilePass: raiseFileNotFound(kLineEncrypted, u"the workbook is encrypted");
        case kBof: readBof(reader); break;
        case kDateMode: globals.date1904 = reader.u16() == 1; break;
        case kFont: globals.fonts.push_back(readFont(reader)); break;
        case kBoundSheet: {
            SheetRecord sheet;
            sheet.offset = reader.u32();
            sheet.flags = reader.u16();
            sheet.name = reader.shortString();
            globals.sheets.push_back(std::move(sheet));
            break;
        }
        case kPalette: readPalette(reader, globals.colors); break;
        case kXf: globals.xfs.push_back(readXf(reader)); break;
        case kSst: readSharedStrings(reader, globals.sharedStrings); break;
        case kFormat: {
            const uint16_t id = reader.u16();
            globals.formats[id] = reader.longString();
            break;
        }
        case kTheme: readTheme(reader, globals.colors); break;
        case kXfCrc:
            reader.skip(kFrtHeaderSize + 2);
            if (reader.u16() != globals.xfs.size()) extensionsValid = false;
            break;
        case kXfExt: readXfExt(reader, globals.xfs); break;
        case kDxf: readDifferentialFormat(reader, globals.tableStyles); break;
        case kTableStyle: readTableStyle(reader, globals.tableStyles); break;
        case kTableStyleElement: readTableStyleElement(reader, globals.tableStyles); break;
        case kMsoDrawingGroup: appendDrawingGroup(reader, globals.drawingGroup); break;
        default: break;
        }
    }
}

}  // namespace tabra::xls
