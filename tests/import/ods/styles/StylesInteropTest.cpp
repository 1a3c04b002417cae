// Cell styles that python3-odf writes, with a parent chain, borders, backgrounds, fonts,
// alignments, wrapping and rotation: the format and font we build for each cell look as
// LibreOffice shows the same cell when it converts the book to XLSX (read with openpyxl); column
// widths and row heights are those python3-odf reads and LibreOffice writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/Utf.h"
#include "import/ods/styles/CellFormatState.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/StyleFixture.h"
#include "model/format/CellFormatProperties.h"
#include "model/measure/UnitScale.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::ods::test {
namespace {

std::string scriptPath(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/styles/" + name; }

std::vector<std::vector<std::string>> rows(const std::string& text)
{
    std::vector<std::vector<std::string>> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
        out.push_back(fields);
    }
    return out;
}

std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The faces LibreOffice writes for their metric-compatible twins.
std::string exportedFace(const std::u16string& face)
{
    const std::string name = core::utf16_to_utf8(face);
    if (name == "Liberation Sans") return "Arial";
    if (name == "Liberation Serif") return "Times New Roman";
    return name;
}

// The border word of XLSX that a line of our cell line kinds becomes.
bool sameBorder(const core::Y4Line* line, const std::string& xlsx)
{
    if (!line || line->type == 0) return xlsx == "-";
    switch (line->type) {
    case 1: return xlsx == "thin" || xlsx == "medium" || xlsx == "thick" || xlsx == "hair";
    case 3: return xlsx == "double";
    case 4: return xlsx == "dotted";
    case 6: return xlsx == "dashed" || xlsx == "mediumDashed";
    default: return false;
    }
}

class StylesInterop : public StyleFixture {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tabra-ods-cell-styles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The elements of a styles section of a part, read into the tables.
    void readSection(const std::string& part, std::u16string_view section)
    {
        const std::string xml = fileText(folder_ + "/" + part);
        excel::XmlPartReader reader(std::vector<uint8_t>(xml.begin(), xml.end()));
        while (reader.next())
            if (reader.isStart(section)) break;
        while (reader.next()) {
            if (reader.isEnd(section)) return;
            if (reader.isStart() && !readStyleElement(reader, tables, conversion)) reader.skip();
        }
    }

    std::string folder_;
};

TEST_F(StylesInterop, CellLooksAreWhatLibreOfficeShows)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "openpyxl");
    TABRA_REQUIRE_ORACLE("soffice");
    const tabra::test::CommandResult written = tabra::test::runCommand("/usr/bin/python3 " + scriptPath("write_style_fixture.py") + " '" + folder_ + "'");
    ASSERT_EQ(written.status, 0) << written.out;
    const tabra::test::CommandResult converted = tabra::test::runCommand(
        "cd '" + folder_ + "' && soffice -env:UserInstallation=file://" + folder_ + "/lo --headless --convert-to xlsx --outdir '" + folder_ +
        "' styles.ods 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const tabra::test::CommandResult looks = tabra::test::runCommand("/usr/bin/python3 " + scriptPath("xlsx_cell_looks.py") + " '" + folder_ + "/styles.xlsx' 2>&1");
    ASSERT_EQ(looks.status, 0) << looks.out;

    readSection("styles.xml", u"styles");
    readSection("content.xml", u"automatic-styles");
    std::map<std::string, std::vector<std::string>> shown;
    std::map<std::string, double> rowPoints;
    for (const std::vector<std::string>& line : rows(looks.out)) {
        if (line.size() == 3 && line[0] == "row") rowPoints[line[1]] = std::stod(line[2]);
        else if (line.size() == 13) shown[line[0]] = line;
    }

    CellStyleApplier applier(tables);
    int cells = 0;
    for (const std::vector<std::string>& line : rows(written.out)) {
        if (line.size() == 4 && line[0] == "column") {
            const OdsStyleRecord* style = tables.findStyle(core::utf8_to_utf16(line[2]));
            ASSERT_TRUE(style && style->properties.column) << line[2];
            const double centimetres = std::stod(line[3]);
            EXPECT_EQ(UnitScale::toDevice(conversion.unitScale(), style->properties.column->width), std::lround(centimetres * 96 / 2.54))
                << line[2];
        } else if (line.size() == 4 && line[0] == "row") {
            const OdsStyleRecord* style = tables.findStyle(core::utf8_to_utf16(line[2]));
            ASSERT_TRUE(style && style->properties.row) << line[2];
            ASSERT_TRUE(rowPoints.count(line[1])) << line[1];
            EXPECT_NEAR(style->properties.row->height, rowPoints[line[1]] * 4, 1.0) << line[2];
        } else if (line.size() == 4 && line[0] == "cell") {
            ++cells;
            const std::string& address = line[1];
            ASSERT_TRUE(shown.count(address)) << address;
            const std::vector<std::string>& lo = shown[address];
            OdsCellFormatState state;
            applier.applyCellStyle(core::utf8_to_utf16(line[2]), core::utf8_to_utf16(line[3]), state);
            const CellFormat& format = state.format;
            std::string fill = "-";
            if (const std::optional<uint32_t> back = format.findProperty(kPropBackColor)) {
                const uint32_t value = rgbOf(static_cast<int32_t>(*back));
                char text[8];
                std::snprintf(text, sizeof text, "%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
                fill = text;
            }
            EXPECT_EQ(fill, lo[1]) << address;
            EXPECT_EQ(state.logFont.weight >= 700 ? "1" : "0", lo[2]) << address;
            EXPECT_EQ(state.logFont.italic ? "1" : "0", lo[3]) << address;
            EXPECT_DOUBLE_EQ(state.logFont.height / 10.0, std::stod(lo[4])) << address;
            EXPECT_EQ(exportedFace(state.logFont.faceName()), lo[5]) << address;
            const std::string general = line[3] == "string" ? "left" : "right";
            const std::map<uint32_t, std::string> alignments = {{0, "left"}, {2, "right"}, {6, "center"}};
            EXPECT_EQ(alignments.at(format.propertyOr(kPropHorizontalAlignment, 99)), lo[6] == "general" ? general : lo[6]) << address;
            EXPECT_EQ(format.propertyOr(kPropTextPlacement, 0) == 3 ? "1" : "0", lo[7]) << address;
            EXPECT_EQ(std::to_string(static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0)) / 10), lo[8]) << address;
            const int sides[] = {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder};
            for (int i = 0; i < 4; ++i) {
                const std::optional<uint32_t> index = format.findProperty(sides[i]);
                const core::Y4Line line4 = index ? lineOf(static_cast<int32_t>(*index)) : core::Y4Line();
                EXPECT_TRUE(sameBorder(index ? &line4 : nullptr, lo[9 + i])) << address << " side " << i << " " << lo[9 + i];
            }
        }
    }
    EXPECT_EQ(cells, 6);
}

}  // namespace
}  // namespace tabra::ods::test
