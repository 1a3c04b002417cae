#include "import/xls/WorkbookGlobals.h"

#include <algorithm>

#include "core/Exception.h"
#include "ext/Zip.h"
#include "import/xls/BiffReader.h"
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
    kSst = 0x00FC,
    kFormat = 0x041E,
    kBof = 0x0809,
    kContinueFrt12 = 0x0875,
    kTheme = 0x0896,
};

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
void readSharedStrings(BiffReader& reader, std::vector<std::u16string>& strings)
{
    reader.u32();
    const uint32_t unique = reader.u32();
    for (uint32_t i = 0; i < unique; ++i) {
        if (reader.left() < kLeastStringSize && !(reader.left() == 0 && reader.peekId() == kRecordContinue)) break;
        strings.push_back(reader.longString());
    }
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

}  // namespace

WorkbookGlobals readWorkbookGlobals(BiffReader& reader)
{
    WorkbookGlobals globals;
    if (!reader.next() || reader.id() != kBof) raiseWrongFormat(kLineWrongVersion, u"the workbook stream starts with no BOF record");
    readBof(reader);
    while (true) {
        if (!reader.next()) raiseWrongFormat(kLineNoGlobalsEnd, u"the workbook globals end before their EOF record");
        switch (reader.id()) {
        case kEof: return globals;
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
        default: break;
        }
    }
}

}  // namespace tabra::xls
