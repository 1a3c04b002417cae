// The pictures of the CSS writers as numbered image files beside a page, memory images for the
// caller, or URLs from the host; the background picture.
#include "export/html/css/ImageFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingPictureUrlProvider.h"
#include "core/PictureValue.h"
#include "core/TempFiles.h"
#include "core/Utf.h"
#include "layout/services/EnvironmentProcess.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/RowSource.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "support/PilPicture.h"

namespace tabra::html {
namespace {

// Drives ImageFiles with small generated pictures and checks the reference it returns, the files
// it writes and the counters it changes. The options choose the way: numbered files beside the
// page, PNG images handed back in the counters, or a URL from a link factory or provider.
// PictureFileMap remembers the pictures of one write, while ImageFileCounters carries the
// numbering on to the next. An empty result means that no reference is to be written for the
// picture.
constexpr GUID kProviderId = core::guid("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");

// A link factory that answers one text for every value.
struct FixedLinkFactory final : ILinkFactory {
    HRESULT QueryInterface(const IID&, void** out) override
    {
        if (out) *out = nullptr;
        return E_NOINTERFACE;
    }
    // The count is fixed because the factory lives on the stack of a test; releasing it must not
    // destroy it.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    core::ComPtr<ITabraDocument> getBaseDocument(const ByteString&) override { return nullptr; }
    void registerDocument(ITabraDocument*) override {}
    std::u16string linkOf(core::IValue&, uint64_t option) override
    {
        // Kept so that a test can see both how often the factory was asked and with which option.
        options.push_back(option);
        return u"links/picture.png";
    }
    ChartDetails chartDetails(uint32_t, int32_t) override { return {}; }
    std::vector<uint64_t> options;
};

class ImageFilesTest : public test::EnvironmentProcessTest {
protected:
    // Nothing creates this folder up front, so its existence shows whether ImageFiles has written
    // something.
    std::filesystem::path folder() const { return std::filesystem::path(core::narrow_utf8(output.path())) / "report_files"; }

    ImageFileOptions tableOptions() const
    {
        ImageFileOptions options;
        // The path is where files are saved and the name is what the references in the page start
        // with. Tests clear the path to stand for a page written into a stream.
        options.folderPath = core::utf8_to_utf16(folder().string());
        options.folderName = u"report_files";
        return options;
    }

    // What `file` and PIL see in a saved picture.
    static std::string described(const std::filesystem::path& path)
    {
        // The first two comma-separated fields of `file` give the type and, for a PNG, the size.
        // PIL opens the picture independently and adds its own format and size.
        return test::commandOutput("file -b '" + path.string() + "' | cut -d, -f1-2") + "|" +
               test::commandOutput("/usr/bin/python3 -c \"import sys; from PIL import Image; i = Image.open(sys.argv[1]); "
                                   "print(i.format, i.size)\" '" + path.string() + "'");
    }

    core::TempFolder output;
};

TEST_F(ImageFilesTest, TableLayoutSavesNumberedFilesOncePerPictureAndCountsOnAcrossWrites)
{
    TABRA_REQUIRE_ORACLE("file");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::Y4Picture bmp = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (5, 3), 'red')", "BMP"));
    const core::Y4Picture jpeg = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (2, 7))", "JPEG"));
    ImageFileCounters counters;
    // Starting above zero shows that the number is taken from the counters and padded to three
    // digits: 5 becomes image005.
    counters.nextNumber = 5;

    // The first write: the BMP is saved as PNG, and a second cell with it reuses the file.
    PictureFileMap firstWrite;
    ImageFiles files(tableOptions());
    EXPECT_EQ(files.reference(bmp, firstWrite, counters), u"report_files/image005.png");
    EXPECT_EQ(files.reference(bmp, firstWrite, counters), u"report_files/image005.png");
    // A JPEG keeps its format, where the BMP was converted.
    EXPECT_EQ(files.reference(jpeg, firstWrite, counters), u"report_files/image006.jpg");
    // Three references but two pictures: the repeated BMP was found in the map and took no number,
    // so 5 went to 7.
    EXPECT_EQ(counters.nextNumber, 7);
    EXPECT_TRUE(counters.folderCreated);

    // The next write of the same writer starts a new map and goes on numbering.
    PictureFileMap secondWrite;
    // The map alone decides about reuse. The same BMP is unknown to the new map, so it is saved
    // again under the next number.
    EXPECT_EQ(files.reference(bmp, secondWrite, counters), u"report_files/image007.png");
    EXPECT_EQ(counters.nextNumber, 8);

    EXPECT_EQ(described(folder() / "image005.png"), "PNG image data, 5 x 3\n|PNG (5, 3)\n");
    EXPECT_EQ(described(folder() / "image006.jpg"), "JPEG image data, JFIF standard 1.01\n|JPEG (2, 7)\n");
    size_t saved = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder())) ++saved;
    // image005, image006 and image007: the reused reference left no file of its own.
    EXPECT_EQ(saved, 3u);
}

TEST_F(ImageFilesTest, APageInAStreamAnEmptyOrUnreadablePictureWriteNothing)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::Y4Picture png = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (1, 1))", "PNG"));
    ImageFileOptions streamed = tableOptions();
    // Without a folder path there is no place to save to, even for a good picture.
    streamed.folderPath.clear();
    ImageFileCounters counters;
    PictureFileMap map;
    EXPECT_EQ(ImageFiles(streamed).reference(png, map, counters), std::nullopt);
    EXPECT_EQ(ImageFiles(tableOptions()).reference(core::Y4Picture(), map, counters), std::nullopt);
    // Three bytes that form no known picture.
    EXPECT_EQ(ImageFiles(tableOptions()).reference(core::Y4Picture::fromBytes({1, 2, 3}), map, counters), std::nullopt);
    // A picture that is turned away uses up no number and does not bring the folder into being, so
    // later pictures are numbered without gaps.
    EXPECT_EQ(counters.nextNumber, 0);
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

TEST_F(ImageFilesTest, ConvertedPicturesGoBackToTheCallerUnderTheirPrefix)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::Y4Picture bmp = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (4, 2))", "BMP"));
    struct Case {
        bool inFilesFolder;
        const char16_t* prefix;
        const char16_t* expected;
    };
    // The flag chooses what joins prefix and file name: "_" or "_files/". A double quote in the
    // prefix is written as %22, so it cannot end the attribute the reference stands in, and a
    // prefix that makes a javascript: URL gives no reference.
    const Case cases[] = {
        {false, u"sheet", u"sheet_image000.png"},
        {true, u"sheet", u"sheet_files/image000.png"},
        {false, u"a\"b", u"a%22b_image000.png"},
        {false, u"javascript:x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::narrow_utf8(c.prefix));
        ImageFileOptions options = tableOptions();
        options.convertPictures = true;
        options.imagesInFilesFolder = c.inFilesFolder;
        options.imageUrlPrefix = c.prefix;
        ImageFileCounters counters;
        PictureFileMap map;
        const std::optional<std::u16string> reference = ImageFiles(options).reference(bmp, map, counters);
        if (c.expected)
            EXPECT_EQ(reference, c.expected);
        else
            EXPECT_EQ(reference, std::nullopt);
        // The number is taken and the picture handed back even where the reference was refused, so
        // the caller gets one picture in each case.
        EXPECT_EQ(counters.nextNumber, 1);
        ASSERT_EQ(counters.savedPictures.size(), 1u);
        const std::vector<uint8_t>& bytes = counters.savedPictures[0].bytes();
        ASSERT_GE(bytes.size(), 4u);
        // A PNG starts with one byte that is no letter, followed by the letters PNG, so this shows
        // the BMP was converted.
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
        // The pictures went to the caller in the counters, so the folder path in the options is
        // left unused.
        EXPECT_FALSE(std::filesystem::exists(folder()));
    }
}

TEST_F(ImageFilesTest, TheLayeredLayoutsWriteOnlySafeUrlsOfTheHost)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const core::Y4Picture png = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (1, 1))", "PNG"));
    struct Case {
        int32_t mode;
        const char16_t* answer;
        const char16_t* expected;
    };
    // Page layout writes the host's URL as it is, apart from encoding quotes and spaces. Script
    // URLs are refused whatever their case and even after a leading space. Of the data URLs, the
    // PNG one passes and the HTML one does not. Web client layout puts relative answers behind
    // webResourceBase.
    const Case cases[] = {
        {kPageLayout, u"https://host/p?id=1&s=2", u"https://host/p?id=1&s=2"},
        {kPageLayout, u"pics/x\" onerror=\"alert(1)", u"pics/x%22%20onerror=%22alert(1)"},
        {kPageLayout, u"javascript:alert(1)", nullptr},
        {kPageLayout, u" JavaScript:alert(1)", nullptr},
        {kPageLayout, u"data:text/html,<script>", nullptr},
        {kPageLayout, u"data:image/png;base64,AAAA", u"data:image/png;base64,AAAA"},
        {kPageLayout, u"", nullptr},
        {kWebClientLayout, u"pics/1.png", u"https://res.example/en/pics/1.png"},
        {kWebClientLayout, u"javascript:alert(1)", nullptr},
        {kWebClientLayout, u"'><img src=x>", u"https://res.example/en/%27%3E%3Cimg%20src=x%3E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::narrow_utf8(c.answer));
        // Made anew for each case, so the counts below are those of a single call.
        test::RecordingPictureUrlProvider provider(c.answer);
        ImageFileOptions options = tableOptions();
        options.mode = c.mode;
        options.urlSources = {nullptr, &provider, kProviderId};
        options.webResourceBase = u"https://res.example/en/";
        ImageFileCounters counters;
        PictureFileMap map;
        const std::optional<std::u16string> reference = ImageFiles(options).reference(png, map, counters);
        if (c.expected)
            EXPECT_EQ(reference, c.expected);
        else
            EXPECT_EQ(reference, std::nullopt);
        ASSERT_EQ(provider.providerIds.size(), 1u);
        EXPECT_EQ(provider.providerIds[0], kProviderId);
        // The host gets the picture's own bytes, without conversion.
        EXPECT_EQ(provider.pictures[0].bytes(), png.bytes());
        // URLs from the host need no file, so no number is taken.
        EXPECT_EQ(counters.nextNumber, 0);
    }

    // The document's link factory comes before the provider; without either nothing is written.
    test::RecordingPictureUrlProvider provider(u"unused.png");
    FixedLinkFactory links;
    ImageFileOptions options = tableOptions();
    options.mode = kPageLayout;
    options.urlSources = {&links, &provider, kProviderId};
    ImageFileCounters counters;
    PictureFileMap map;
    EXPECT_EQ(ImageFiles(options).reference(png, map, counters), u"links/picture.png");
    EXPECT_TRUE(provider.pictures.empty());
    ASSERT_EQ(links.options.size(), 1u);
    // The option is made of the first eight bytes of the provider id in written order: 0A1B2C3D,
    // 4E5F and 4061 joined into one 64-bit number.
    EXPECT_EQ(links.options[0], 0x0A1B2C3D4E5F4061u);
    // The map is the one from the call before, yet the result is empty: the link found then is not
    // reused once both sources are gone.
    options.urlSources = {nullptr, nullptr, kProviderId};
    EXPECT_EQ(ImageFiles(options).reference(png, map, counters), std::nullopt);
}

TEST_F(ImageFilesTest, TheBackgroundPictureIsSavedBesideThePage)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    struct Case {
        const char* format;
        bool compact;
        const char16_t* expected;
        const char* file;
    };
    // GIF and PNG keep their format and BMP becomes PNG. In compact output the quotes around the
    // URL get a backslash, as needed inside a string in single quotes.
    const Case cases[] = {
        {"GIF", false, u"background: url('report_files/backgrnd.gif'); ", "backgrnd.gif"},
        {"BMP", false, u"background: url('report_files/backgrnd.png'); ", "backgrnd.png"},
        {"PNG", true, u"background: url(\\'report_files/backgrnd.png\\'); ", "backgrnd.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ImageFileOptions options = tableOptions();
        options.compactOutput = c.compact;
        ImageFileCounters counters;
        const core::Y4Picture picture = core::Y4Picture::fromBytes(test::pilPictureBytes("Image.new('RGB', (3, 3))", c.format));
        EXPECT_EQ(ImageFiles(options).backgroundStyle(picture, counters), c.expected);
        EXPECT_TRUE(std::filesystem::exists(folder() / c.file));
        // The background takes no image number.
        EXPECT_EQ(counters.nextNumber, 0);
    }
    ImageFileOptions streamed = tableOptions();
    // As with cell pictures, a page without a folder path gets no background at all.
    streamed.folderPath.clear();
    ImageFileCounters counters;
    EXPECT_EQ(ImageFiles(streamed).backgroundStyle(core::Y4Picture::fromBytes({1}), counters), std::nullopt);
}

}  // namespace
}  // namespace tabra::html
