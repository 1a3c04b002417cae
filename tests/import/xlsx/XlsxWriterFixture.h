#pragma once
// Workbooks that python3's xlsxwriter writes for a test, imported into the test's document with
// the component's preset table styles (the resource of the source tree), and what python3 says
// the result must be.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Stream.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/excel/PresetTableStyles.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "support/PresetTableStylesOfSourceTree.h"
#include "xml2/XmlReader.h"

namespace tabra::xlsx::test {

using tabra::test::kPresetResource;
using tabra::test::presetStylesOfSourceTree;

inline std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class XlsxWriterTest : public XlsxImportTest {
protected:
    void SetUp() override
    {
        XlsxImportTest::SetUp();
        TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    }
    // Runs the python body with "book" the path to write the workbook to and "out" a list whose
    // lines it prints; imports the workbook and answers the printed lines.
    std::vector<std::string> importWritten(const std::string& body, uint64_t options = 0)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        std::string stem = "tabra-xlsxwriter-" + std::to_string(getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(stem.begin(), stem.end(), '/', '-');
        const std::filesystem::path script = folder / (stem + ".py"), book = folder / (stem + ".xlsx");
        {
            std::ofstream out(script);
            out << "import sys, xlsxwriter\nbook = sys.argv[1]\nresource = sys.argv[2]\nout = []\n" << body
                << "\nprint('\\n'.join(out))\n";
        }
        const tabra::test::CommandResult result =
            tabra::test::runCommand("/usr/bin/python3 '" + script.string() + "' '" + book.string() + "' '" + kPresetResource + "' 2>&1");
        std::filesystem::remove(script);
        EXPECT_EQ(result.status, 0) << result.out;
        const std::string bytes = fileText(book);
        std::filesystem::remove(book);
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        stream->write(bytes.data(), bytes.size());
        stream->seek(0, core::SeekOrigin::Begin);
        XlsxImporter importer(options);
        importer.setPresetTableStyles(presetStylesOfSourceTree());
        importer.importPackage(*stream, *document);
        std::vector<std::string> lines;
        std::istringstream in(result.out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // The cell's back colour as RRGGBB; "-" without one.
    std::string backColor(int32_t row, int32_t column)
    {
        const CellFormat format = cellFormat(row, column);
        uint32_t index = 0;
        if (!format.getProperty(kPropBackColor, index)) return "-";
        const core::Color& color = document->getColor(static_cast<int32_t>(index));
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
        return text;
    }
    bool bold(int32_t row, int32_t column)
    {
        const CellFormat format = cellFormat(row, column);
        uint32_t font = 0;
        return format.getProperty(kPropFont, font) && document->getFont(font).logFont().weight >= 700;
    }
};

// Python: the theme colours of the written book and the tint rule, to compute expected colours.
inline const char* kPythonColours = R"PY(
import zipfile, colorsys, re
import xml.etree.ElementTree as ET
def theme_colours(path):
    with zipfile.ZipFile(path) as z:
        text = z.read('xl/theme/theme1.xml').decode()
    names = ['lt1', 'dk1', 'lt2', 'dk2', 'accent1', 'accent2', 'accent3', 'accent4', 'accent5', 'accent6']
    found = {}
    for name in names:
        m = re.search(r'<a:%s>\s*<a:(?:srgbClr val|sysClr val="\w+" lastClr)="([0-9A-Fa-f]{6})"' % name, text)
        found[names.index(name)] = m.group(1).upper()
    return found
def tinted(rgb, tint):
    r, g, b = (int(rgb[i:i + 2], 16) / 255 for i in (0, 2, 4))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = l * (1 + tint) if tint < 0 else l * (1 - tint) + tint
    return "".join("%02X" % int(v * 255 + 1e-9) for v in colorsys.hls_to_rgb(h, l, s))
)PY";

}  // namespace tabra::xlsx::test
