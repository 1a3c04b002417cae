// The comment boxes of ODS annotations that odfpy writes, read through the component: each box
// lies where the annotation's svg:x and svg:y put it on its table, measured from its cell's edges
// on the finished tables, with the annotation's size, and takes its look from its styles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/Utf.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

const std::string kCommentBoxes = std::string(TABRA_SOURCE_DIR) + "/tests/component/files/make_odf_comment_boxes.py";

// Millimetres in 1/288 inch, halves rounded up.
int32_t units(double millimetres) { return int32_t(std::floor(millimetres * 288 / 25.4 + 0.5)); }

// One line of what make_odf_comment_boxes.py wrote.
struct Written {
    std::string kind;
    int32_t row = 0, column = 0;
    std::vector<std::string> values;
};

class OdsCommentBoxesInteropTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        folder = fs::temp_directory_path() / ("tabra-ods-comment-boxes-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        ComponentProcessTest::TearDown();
    }

    fs::path folder;
};

TEST_F(OdsCommentBoxesInteropTest, BoxesLieWhereTheAnnotationsPutThemWithTheirSizesAndLooks)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    const fs::path file = folder / "boxes.ods";
    const test::CommandResult written = test::runCommand("/usr/bin/python3 '" + kCommentBoxes + "' '" + file.string() + "'");
    ASSERT_EQ(written.status, 0) << written.out;
    std::vector<Written> lines;
    std::istringstream in(written.out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Written entry;
        fields >> entry.kind >> entry.row >> entry.column;
        for (std::string value; fields >> value;) entry.values.push_back(value);
        lines.push_back(entry);
    }
    ASSERT_GE(lines.size(), 8u) << written.out;

    const core::ComPtr<ITabraDocument> document = newTabraDocument();
    document->readOdsFile(core::utf8_to_utf16(file.string()), 1);
    auto& records = dynamic_cast<RecordDocument&>(*document);
    size_t boxes = 0;
    for (const Written& entry : lines) {
        const core::ComPtr<DrawingItem> item = DrawingItem::from(document->getCellObject(entry.row, entry.column).get());
        ASSERT_TRUE(item) << entry.row << " " << entry.column;
        const CellArea anchor = item->getStoredAnchor();
        const std::string where = entry.kind + " at " + std::to_string(entry.row) + " " + std::to_string(entry.column);
        if (entry.kind == "box") {
            ++boxes;
            const auto mm = [&](size_t i) { return std::atof(entry.values[i].c_str()); };
            // The box's first corner counts from the cell's right and top edges: off the
            // annotation's place by at most the pixel the edges are measured in (3 units, and 3
            // more for the right edge's last pixel).
            EXPECT_NEAR(anchor.first.columnOffset, units(mm(0)) - units(mm(4)), 6) << where;
            EXPECT_NEAR(anchor.first.rowOffset, units(mm(1)) - units(mm(5)), 3) << where;
            EXPECT_EQ(anchor.second.columnOffset, units(mm(2))) << where;
            EXPECT_EQ(anchor.second.rowOffset, units(mm(3))) << where;
            EXPECT_FALSE(item->getAutoSize()) << where;
        } else if (entry.kind == "plain") {
            // Without a box the comment keeps the place and size of a new note beside its cell.
            EXPECT_EQ(anchor, (CellArea{{1, 1, 20, -20}, {0, 0, 300, 200}})) << where;
            EXPECT_TRUE(item->getAutoSize()) << where;
        } else if (entry.kind == "look") {
            const CellFormat* format = records.getFormat(item->getContent().getFormatIndex());
            ASSERT_TRUE(format) << where;
            const bool styled = entry.values[0] != "-";
            const core::Color fill = styled ? core::Color(0xFF, 0xFF, 0x00) : core::Color(0x99, 0xCC, 0xFF);
            EXPECT_EQ(format->storedValue(kPropBackColor), uint32_t(document->addColor(fill))) << where;
            EXPECT_EQ(document->getLine(format->storedValue(kPropLeftBorder)), core::Y4Line(1, 1, core::kDrawingLineStyleClass)) << where;
            EXPECT_EQ(format->storedValue(kPropVerticalAlignment), 0u) << where;
            const core::Y4LogFont font = document->getFont(format->storedValue(kPropFont)).logFont();
            EXPECT_EQ(font.faceName(), u"Times New Roman") << where;
            EXPECT_EQ(font.height, styled ? 90 : 120) << where;
        }
    }
    EXPECT_EQ(boxes, 3u);
}

// Lengths past what a box can hold are held at its limits; a size that is not positive keeps the
// note's default size.
TEST_F(OdsCommentBoxesInteropTest, HugeAndNegativeLengthsAreHeldAndNoSizeKeepsTheDefault)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    const fs::path file = folder / "hostile.ods";
    const test::CommandResult written = test::runCommand(
        "/usr/bin/python3 - '" + file.string() + "' <<'EOF'\n"
        "import sys\n"
        "from odf.office import Annotation\n"
        "from odf.opendocument import OpenDocumentSpreadsheet\n"
        "from odf.table import Table, TableCell, TableRow\n"
        "from odf.text import P\n"
        "document = OpenDocumentSpreadsheet()\n"
        "table = Table(name='T')\n"
        "row = TableRow()\n"
        "for x, y, width, height in (('-99999999999mm', '99999999999mm', '99999999999mm', '1mm'), ('1mm', '1mm', '0mm', '1mm')):\n"
        "    cell = TableCell(valuetype='string')\n"
        "    note = Annotation(x=x, y=y, width=width, height=height)\n"
        "    note.addElement(P(text='n'))\n"
        "    cell.addElement(note)\n"
        "    cell.addElement(P(text='c'))\n"
        "    row.addElement(cell)\n"
        "table.addElement(row)\n"
        "document.spreadsheet.addElement(table)\n"
        "document.save(sys.argv[1])\n"
        "EOF\n");
    ASSERT_EQ(written.status, 0) << written.out;
    const core::ComPtr<ITabraDocument> document = newTabraDocument();
    document->readOdsFile(core::utf8_to_utf16(file.string()), 1);
    const core::ComPtr<DrawingItem> huge = DrawingItem::from(document->getCellObject(0, 0).get());
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->getStoredAnchor().first.columnOffset, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(huge->getStoredAnchor().first.rowOffset, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(huge->getStoredAnchor().second.columnOffset, std::numeric_limits<int32_t>::max());
    const core::ComPtr<DrawingItem> unsized = DrawingItem::from(document->getCellObject(0, 1).get());
    ASSERT_TRUE(unsized);
    EXPECT_EQ(unsized->getStoredAnchor().second, (CellCorner{0, 0, 300, 200}));
    EXPECT_TRUE(unsized->getAutoSize());
}

}  // namespace
}  // namespace tabra
