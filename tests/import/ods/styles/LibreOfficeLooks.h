#pragma once
// The book of write_style_fixture.py in a folder of its own, what python3-odf reads of it and
// what LibreOffice shows of its cells once it has converted the book to XLSX (xlsx_cell_looks.py),
// and the comparison of a cell's format and font with LibreOffice's look of the cell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/Font.h"
#include "core/Line.h"
#include "core/Utf.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "support/CommandOutput.h"

namespace tabra::ods::test {

using Fields = std::vector<std::string>;

inline std::vector<Fields> tabSeparatedLines(const std::string& text)
{
    std::vector<Fields> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        Fields fields;
        std::istringstream cells(line);
        for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
        out.push_back(fields);
    }
    return out;
}

inline std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class StyleFixtureBook {
public:
    StyleFixtureBook()
    {
        char pattern[] = "/tmp/tabra-ods-cell-styles-XXXXXX";
        if (mkdtemp(pattern)) folder_ = pattern;
    }
    ~StyleFixtureBook()
    {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // Writes the book and converts it; false (with a failure added) when a program fails.
    bool make()
    {
        const tabra::test::CommandResult written = tabra::test::runCommand("/usr/bin/python3 " + script("write_style_fixture.py") + " '" + folder_ + "'");
        EXPECT_EQ(written.status, 0) << written.out;
        const tabra::test::CommandResult converted =
            tabra::test::runCommand("cd '" + folder_ + "' && soffice -env:UserInstallation=file://" + folder_ +
                                    "/lo --headless --convert-to xlsx --outdir '" + folder_ + "' styles.ods 2>&1");
        EXPECT_EQ(converted.status, 0) << converted.out;
        const tabra::test::CommandResult looks =
            tabra::test::runCommand("/usr/bin/python3 " + script("xlsx_cell_looks.py") + " '" + folder_ + "/styles.xlsx' 2>&1");
        EXPECT_EQ(looks.status, 0) << looks.out;
        if (written.status != 0 || converted.status != 0 || looks.status != 0) return false;
        written_ = tabSeparatedLines(written.out);
        for (const Fields& line : tabSeparatedLines(looks.out)) {
            if (line.size() == 3 && line[0] == "row") rowPoints_[std::stoi(line[1])] = std::stod(line[2]);
            else if (line.size() == 13) looks_[line[0]] = line;
        }
        return true;
    }

    const std::string& folder() const { return folder_; }
    // python3-odf's lines: "cell" address style value-type, "column" index style width, "row"
    // index style height.
    const std::vector<Fields>& written() const { return written_; }
    // LibreOffice's look of the cell at the address (see xlsx_cell_looks.py); empty when none.
    Fields look(const std::string& address) const
    {
        const auto found = looks_.find(address);
        return found == looks_.end() ? Fields() : found->second;
    }
    // The height LibreOffice gives the row, in points; -1 when none.
    double rowPoints(int row) const
    {
        const auto found = rowPoints_.find(row);
        return found == rowPoints_.end() ? -1 : found->second;
    }

private:
    static std::string script(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/styles/" + name; }

    std::string folder_;
    std::vector<Fields> written_;
    std::map<std::string, Fields> looks_;
    std::map<int, double> rowPoints_;
};

// The faces LibreOffice writes for their metric-compatible twins.
inline std::string exportedFace(const std::u16string& face)
{
    const std::string name = core::utf16_to_utf8(face);
    if (name == "Liberation Sans") return "Arial";
    if (name == "Liberation Serif") return "Times New Roman";
    return name;
}

// Whether a line of the cell line kinds (none without a line) is the XLSX border of the word.
inline bool sameBorder(const core::Y4Line* line, const std::string& xlsx)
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

// The cell of that value type, with its format and font, looks as LibreOffice shows it (lo).
inline void expectLook(const CellFormat& format, const core::Y4LogFont& font, const std::string& valueType, const Fields& lo,
                       ITabraDocument& document)
{
    ASSERT_EQ(lo.size(), 13u);
    const std::string& address = lo[0];
    std::string fill = "-";
    if (const std::optional<uint32_t> back = format.findProperty(kPropBackColor)) {
        const uint32_t value = document.getColor(static_cast<int32_t>(*back)).rgb();
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
        fill = text;
    }
    EXPECT_EQ(fill, lo[1]) << address;
    EXPECT_EQ(font.weight >= 700 ? "1" : "0", lo[2]) << address;
    EXPECT_EQ(font.italic ? "1" : "0", lo[3]) << address;
    EXPECT_DOUBLE_EQ(font.height / 10.0, std::stod(lo[4])) << address;
    EXPECT_EQ(exportedFace(font.faceName()), lo[5]) << address;
    // LibreOffice's "general" is the alignment the value type implies.
    const std::string general = valueType == "string" ? "left" : "right";
    const std::map<uint32_t, std::string> alignments = {{0, "left"}, {2, "right"}, {6, "center"}};
    const auto alignment = alignments.find(format.propertyOr(kPropHorizontalAlignment, 99));
    EXPECT_EQ(alignment == alignments.end() ? "?" : alignment->second, lo[6] == "general" ? general : lo[6]) << address;
    EXPECT_EQ(format.propertyOr(kPropTextPlacement, 0) == 3 ? "1" : "0", lo[7]) << address;
    EXPECT_EQ(std::to_string(static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0)) / 10), lo[8]) << address;
    const int sides[] = {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder};
    for (int i = 0; i < 4; ++i) {
        const std::optional<uint32_t> index = format.findProperty(sides[i]);
        const core::Y4Line line = index ? document.getLine(static_cast<int32_t>(*index)) : core::Y4Line();
        EXPECT_TRUE(sameBorder(index ? &line : nullptr, lo[9 + i])) << address << " side " << i << ": " << lo[9 + i];
    }
}

}  // namespace tabra::ods::test
