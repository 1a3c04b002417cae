// A tall table whose styles and rows the CSS and HTML 5 writers make range by range on worker
// threads gives the page and picture files one thread gives, byte for byte: besides the tall
// sheet's texts, merged areas and fills, cells a worker leaves to the calling thread in the middle
// of its range (pictures, which are numbered in the order of the page, pattern fills placed by the
// layouter and block texts measured against their columns), at and beside the seams between
// ranges, and a look first taken at the end of a range, whose class the cell that takes it first
// names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "export/xls/TallSheet.h"
#include "export/xls/XlsWorkbookFixture.h"
#include "support/Oracle.h"
#include "support/PilPicture.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HtmlRowsOnWorkersTest : public test::XlsWorkbookTest {
protected:
    void makeSheet()
    {
        test::makeTallSheet(*document, u"");
        const uint32_t red =
            test::addPooledPicture(*document, test::pilPictureBytes("Image.new('RGB', (9, 5), (200, 0, 0))", "PNG"));
        const uint32_t blue =
            test::addPooledPicture(*document, test::pilPictureBytes("Image.new('RGB', (6, 8), (0, 0, 200))", "PNG"));
        const auto color = [this](uint8_t r, uint8_t g, uint8_t b) {
            return static_cast<uint32_t>(document->addColor(core::Color(r, g, b)));
        };
        // The first range is written on the calling thread; the others start every 256 rows.
        for (const int32_t row : {300, 511, 512, 4000, 8999})
            setCell(row, 8, u"", {{kPropPicIndex, row % 2 == 0 ? red : blue}});
        setCell(1300, 8, u"beside", {{kPropPicIndex, red}, {kPropPicHorizontalAlignment, 2}});
        for (const int32_t row : {700, 767, 768, 6001})
            setCell(row, 10, u"pattern",
                    {{kPropPattern, 3}, {kPropPatternColor, color(0, 90, 0)}, {kPropBackColor, color(250, 250, 200)}});
        const uint32_t mono = test::addFontOf(*document, u"Liberation Mono", 90);
        for (const int32_t row : {1279, 1280, 1281}) setCell(row, 13, u"mono", {{kPropFont, mono}});
        setCell(1280, 2, u"mono too", {{kPropFont, mono}});
        for (const int32_t row : {1025, 2047, 2048, 7777}) {
            setCell(row, 11, u"12345678901234567890", {{kPropTextPlacement, 2}, {kPropContainsValue, 1}});
            setCell(row, 12, u"12", {{kPropTextPlacement, 2}, {kPropContainsValue, 1}});
        }
    }

    // The page written with the thread count, and its picture files by name.
    struct Written {
        std::string page;
        std::map<std::string, std::string> pictures;
    };
    Written writtenWith(DocumentFileType type, int32_t threads)
    {
        layoutThreads_.set(threads);
        const std::string name = "threads" + std::to_string(threads);
        fs::create_directories(fs::path(folder) / name);
        const fs::path path = writeWorkbook(name + "/page.html", type);
        Written out{fileBytes(path), {}};
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path.parent_path()))
            if (entry.is_regular_file() && entry.path() != path)
                out.pictures[fs::relative(entry.path(), path.parent_path()).string()] = fileBytes(entry.path());
        return out;
    }

    test::LayoutThreadsScope layoutThreads_;
};

TEST_F(HtmlRowsOnWorkersTest, WorkersWriteThePageAndPicturesOfOneThread)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    makeSheet();
    for (const DocumentFileType type : {DocumentFileType::HTML, DocumentFileType::HTML5}) {
        SCOPED_TRACE(static_cast<int>(type));
        const Written oneThread = writtenWith(type, 1);
        // Every cell picture is there, numbered, and the pictures that repeat share a file.
        // The two pictures and the pattern's tile; every picture cell shows its picture.
        EXPECT_EQ(oneThread.pictures.size(), 3u);
        size_t images = 0;
        for (size_t at = oneThread.page.find("<IMG"); at != std::string::npos; at = oneThread.page.find("<IMG", at + 1))
            ++images;
        EXPECT_EQ(images, 6u);
        size_t monoCells = 0;
        for (size_t at = oneThread.page.find("\"R1279C13\""); at != std::string::npos;
             at = oneThread.page.find("\"R1279C13\"", at + 1))
            ++monoCells;
        EXPECT_EQ(monoCells, 4u);
        for (const int32_t threads : {3, 8}) {
            SCOPED_TRACE(threads);
            const Written several = writtenWith(type, threads);
            EXPECT_TRUE(several.page == oneThread.page);
            EXPECT_TRUE(several.pictures == oneThread.pictures);
        }
    }
}

}  // namespace
}  // namespace tabra
