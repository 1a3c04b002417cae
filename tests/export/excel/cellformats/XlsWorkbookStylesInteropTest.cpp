// The workbook's fonts, number formats, cell formats and palette as xlrd reads them from a
// globals substream of these records.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/Line.h"
#include "export/excel/BiffTestSupport.h"
#include "export/excel/biff/BiffGlobalsScope.h"
#include "export/excel/cellformats/XlsCellFormats.h"
#include "export/excel/cellformats/XlsDefaultStyles.h"
#include "export/excel/fonts/XlsFonts.h"
#include "export/excel/formats/XlsNumberFormats.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/DocumentTestSupport.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

// Skips what addDefaultFontsAndStyles put in first: 22 XFs, and the first 6 entries of the font
// list, which are the 5 default fonts and xlrd's own entry. The third value of an xf line tells
// whether xlrd takes the number format for a date. The last line prints slot 24, which the test's
// own colour takes, and slot 10, which has to keep its red.
constexpr char kReader[] = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
for i in range(22, len(book.xf_list)):
    x = book.xf_list[i]
    a, b, p = x.alignment, x.border, x.background
    print('xf', x.font_index, x.format_key, book.format_map[x.format_key].type == xlrd.formatting.FDT,
          x._format_flag, x._font_flag, x._alignment_flag, x._border_flag, x._background_flag, x._protection_flag,
          a.hor_align, a.vert_align, a.rotation, a.indent_level, a.text_wrapped,
          b.left_line_style, b.right_line_style, b.top_line_style, b.bottom_line_style, b.left_colour_index, b.bottom_colour_index,
          p.fill_pattern, p.pattern_colour_index, p.background_colour_index, x.protection.cell_locked)
# xlrd holds a stand-in at BIFF font 4.
for f in book.font_list[6:]:
    print('font', f.height, f.italic, f.weight, f.underline_type, f.colour_index, f.name)
print('colour', book.colour_map[24], book.colour_map[10])
)";

TEST(XlsWorkbookStylesInterop, XlrdReadsTheFontsNumberFormatsCellFormatsAndPalette)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd");
    test::CurrentProcess process;
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    XlsPalette palette;
    // Lets a colour that the standard palette lacks take over a slot and not be matched to a near
    // one; the expected output has it in slot 24 with its exact RGB value.
    palette.allowReplacingSlots();
    XlsNumberFormats numberFormats;
    XlsRecordPool fonts(kMaxXlsFonts);
    XlsRecordPool xfs(kMaxXlsCellFormats);
    // Has to come before the test's own formats, since the Python reader skips a fixed number of
    // records at the start of both tables.
    addDefaultFontsAndStyles(*document, palette, fonts, xfs);

    core::Y4LogFont log;
    // Font heights here are tenths of a point while the FONT record counts twentieths, so 145 is
    // read back as 290.
    log.height = 145;
    log.italic = 1;
    log.weight = core::kBoldFontWeight;
    log.underline = 1;
    log.setFaceName(u"Times New Roman");
    const auto font = static_cast<uint32_t>(document->addFont(core::Font(log)));
    // This colour isn't in the standard palette; red is, in slot 10.
    const auto missing = static_cast<uint32_t>(document->addColor(core::Color(0x12, 0x34, 0x56)));
    const auto red = static_cast<uint32_t>(document->addColor(core::Color(0xFF, 0, 0)));
    const auto medium = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass)));
    const auto dashed = static_cast<uint32_t>(document->addLine(core::Y4Line(5, 1, core::kDefaultLineStyleClass)));

    // The indent of 20 is above the limit on purpose and is read back as 15.
    const CellFormat first = test::formatWith({{kPropFont, font},
                                               {kPropTextColor, missing},
                                               {kPropHorizontalAlignment, kAlignRight},
                                               {kPropVerticalAlignment, kAlignMiddle},
                                               {kPropTextOrientation, 2700},
                                               {kPropTextPlacement, 3},
                                               {kPropIndent, 20}});
    const CellFormat second = test::formatWith({{kPropLeftBorder, medium},
                                                {kPropBottomBorder, dashed},
                                                {kPropBorderColor, red},
                                                {kPropBackColor, red},
                                                {kPropPattern, 4},
                                                {kPropPatternColor, missing}});
    // The escaped d makes this a custom format, which gets the first custom id 164. The plain "0"
    // of the next call is built in and has id 1. The order of the two calls is the order of the xf
    // lines in the output.
    xfIndexOfFormat(*document, first, numberFormats.idOf(u"#,##0.00\\ \\d"), {}, palette, fonts, xfs);
    xfIndexOfFormat(*document, second, numberFormats.idOf(u"0"), XfOptions{false, false, {}}, palette, fonts, xfs);

    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffGlobalsScope globals;
    root.open(globals);
    // Taken by value, so writeChild works on a copy and the pool's record isn't touched.
    for (BiffBytesRecord record : fonts.records()) globals.writeChild(record);
    for (const XlsNumberFormats::CustomFormat& format : numberFormats.customFormats()) {
        BiffBytesRecord record = XlsNumberFormats::record(format);
        globals.writeChild(record);
    }
    for (BiffBytesRecord record : xfs.records()) globals.writeChild(record);
    // Fetched after the XFs are built, because building them is what gives the new colour its
    // slot.
    auto paletteRecord = palette.record();
    globals.writeChild(paletteRecord);
    // Ends the globals substream; the bytes are taken after this, when the stream is complete.
    root.close();

    const std::string folder = testing::TempDir();
    const std::vector<uint8_t> bytes = out.bytes();
    // The bare record stream goes into the file without a compound file around it, which xlrd
    // accepts. The temporary stream is closed at the end of the statement, so the data is on disk
    // before Python starts; the script below is written the same way.
    std::ofstream(folder + "styles.xls", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(folder + "styles.py") << kReader;
    const test::CommandResult read = test::runCommand("/usr/bin/python3 " + folder + "styles.py " + folder + "styles.xls");
    // Stops here if Python failed, as the comparison of its output would then say nothing about
    // the records.
    ASSERT_EQ(read.status, 0);
    // BIFF leaves out font index 4, so the sixth font has index 6 and not 5. The six flags after
    // the date test are number format, font, alignment, border, background and protection: 1 1 1 0
    // 0 0 for the first format and 1 0 0 1 1 0 for the second.
    EXPECT_EQ(read.out,
              // Bold italic underlined 14.5 pt in the first free slot; right, middle, 90 degrees
              // clockwise, wrapped, indent 15; a number format with an escaped "d" is no date.
              "xf 6 164 False 1 1 1 0 0 0 3 1 180 15 1 0 0 0 0 0 0 0 64 65 1\n"
              // Left as a number format without a value; medium and dashed lines in red; a 25 %
              // grey pattern of the slot colour on red.
              "xf 0 1 False 1 0 0 1 1 0 1 2 0 0 0 2 0 0 3 10 10 15 24 10 1\n"
              "font 290 1 700 1 24 Times New Roman\n"
              "colour (18, 52, 86) (255, 0, 0)\n");
}

}  // namespace
}  // namespace tabra
