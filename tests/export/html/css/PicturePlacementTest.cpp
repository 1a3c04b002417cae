// Where a cell's picture goes, by its format, and the images folder made on first use.
#include "export/html/css/PicturePlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/TempFiles.h"
#include "core/Utf.h"
#include "export/html/css/PictureLayout.h"
#include "layout/services/EnvironmentProcess.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "support/Oracle.h"
#include "support/PilPicture.h"

namespace tabra::html {
namespace {

using test::formatWith;

// Reads a picture's size, alignments, mode and text position out of a cell format through
// picturePlacement, and checks its side effect of making the images folder. The folder path and a
// created flag go in with each call; the flag belongs to the caller and carries the fact that the
// folder exists from one picture to the next. The first test passes an empty path so that nothing
// is made on disk, and the second passes a real one under the temporary folder.
class PicturePlacementTest : public test::EnvironmentProcessTest {
protected:
    core::TempFolder output;
};

TEST_F(PicturePlacementTest, TakesAlignmentsSizeModeAndTextPositionFromTheFormat)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The picture is a real PNG made by PIL, because its width and height have to be read from its
    // bytes.
    const core::Y4Picture picture = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (5, 3))", "PNG"));
    struct Case {
        const char* name;
        CellFormat format;
        int32_t compatibilityVersion;
        uint32_t horizontal;
        uint32_t vertical;
        int32_t sizeMode;
        int32_t textPosition;
    };
    // An empty format gives horizontal 0, vertical 8, proportional, text at the right. The other
    // rows change one or two properties against that base. The text position is worked out from
    // the resulting values: horizontal 2 moves the text to the left, and stretching overrides even
    // an explicit position of 2.
    const Case cases[] = {
        {"defaults", formatWith({}), 80316, 0, 8, kProportional, kTextRight},
        {"automatic alignment counts as left", formatWith({{kPropPicHorizontalAlignment, 5}}), 80316, 0, 8, kProportional,
         kTextRight},
        {"right", formatWith({{kPropPicHorizontalAlignment, 2}}), 80316, 2, 8, kProportional, kTextLeft},
        {"centred at the top", formatWith({{kPropPicHorizontalAlignment, 6}, {kPropPicVerticalAlignment, 0}}), 80316, 6, 0,
         kProportional, kTextBelow},
        {"stretched puts the text over it", formatWith({{kPropPictureSizeMode, 1}, {kPropTextPosition, 2}}), 80316, 0, 8,
         kStretched, kTextOver},
        {"the format's own position", formatWith({{kPropTextPosition, 2}}), 80316, 0, 8, kProportional, kTextAbove},
        {"mode 6 translated", formatWith({{kPropPictureSizeMode, 6}}), 80316, 0, 8, kOwnSize, kTextRight},
        {"mode 6 kept on old versions", formatWith({{kPropPictureSizeMode, 6}}), 80315, 0, 8, 6, kTextRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool created = false;
        const PicturePlacement placement = picturePlacement(picture, c.format, 150, c.compatibilityVersion, u"", created);
        // 5 x 3 pixels at 150 percent, halves rounded away from zero.
        EXPECT_EQ(placement.width, 8);
        EXPECT_EQ(placement.height, 5);
        EXPECT_EQ(placement.horizontalAlignment, c.horizontal);
        EXPECT_EQ(placement.verticalAlignment, c.vertical);
        EXPECT_EQ(placement.sizeMode, c.sizeMode);
        EXPECT_EQ(placement.textPosition, c.textPosition);
        // With an empty folder path the flag stays false, as no folder was made.
        EXPECT_FALSE(created);
    }
}

TEST_F(PicturePlacementTest, MakesTheImagesFolderOnceAndAnUnreadablePictureHasNoSize)
{
    const std::filesystem::path folder = std::filesystem::path(core::narrow_utf8(output.path())) / "page_files";
    const std::u16string path = core::utf8_to_utf16(folder.string());
    bool created = false;
    // Three bytes that are no picture give a size of 0 x 0 rather than an error, and the folder is
    // made all the same.
    const PicturePlacement placement =
        picturePlacement(core::Y4Picture::fromBytes({1, 2, 3}), CellFormat(), 100, 80316, path, created);
    EXPECT_EQ(placement.width, 0);
    EXPECT_EQ(placement.height, 0);
    EXPECT_EQ(placement.folderPath, path);
    EXPECT_TRUE(created);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Once made, it is not made again (a folder removed meanwhile stays away).
    std::filesystem::remove(folder);
    // The flag is still true from the first call, and it alone decides: the disk is not looked at
    // again. Even an empty picture would otherwise bring the folder back.
    picturePlacement(core::Y4Picture(), CellFormat(), 100, 80316, path, created);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace tabra::html
