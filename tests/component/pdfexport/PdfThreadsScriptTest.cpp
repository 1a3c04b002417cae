// A document written as PDF on one thread and on several gives the same file byte for byte, but
// for its random identifier (and the dates of attached files): documents of many pages with texts
// in several scripts and fonts, with headers and page fields, hatch fills and borders on some
// pages, right to left, with pictures on several pages, and PDF/A-3 with attachments. qpdf finds
// each file sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/support/ContextCalls.h"
#include "core/BinaryDataValue.h"
#include "core/EnumValues.h"
#include "core/FontValue.h"
#include "core/LineValue.h"
#include "core/Picture.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/interface/IPdfAttachments.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::callMethod;
using tabra::test::contextOf;
using tabra::test::runCommand;
using tabra::test::writeProperty;

// Fills one document, writes it first with a single thread and then with several, and compares the
// bytes of both files after masking what differs from write to write. A table pairs document
// makers with file types, and the parameterized test runs each entry with 2 and with 5 threads.
// The thread count is a process-wide setting, so the fixture saves it in SetUp and puts it back in
// TearDown. newDocument must run before the makers, because they work on the document and context
// it stores. A separate test covers the setting itself.
constexpr int32_t kRows = 600;

class PdfThreadsScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        savedThreads_ = core::settings().pdfExportThreads();
        folder_ = fs::temp_directory_path() / ("tabra-pdf-threads-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // The context and the document are released here, before the base class takes down the
        // process they were made in.
        context_.reset();
        document_.reset();
        fs::remove_all(folder_);
        core::settings().setPdfExportThreads(savedThreads_);
        ComponentProcessTest::TearDown();
    }

    void newDocument()
    {
        document_ = tabra::newTabraDocument();
        ASSERT_TRUE(document_);
        context_ = core::query<core::IContext>(document_.get());
        ASSERT_TRUE(context_);
    }
    core::ComPtr<core::IContext> area(const std::string& name)
    {
        // Names are in row and column form, such as "R7C1:R7C3" for three cells of row 7.
        return contextOf(callMethod(*context_, u"Area", {core::Value(core::utf8_to_utf16(name))}));
    }
    void text(int row, int column, const std::u16string& value)
    {
        core::ComPtr<core::IContext> cell = area("R" + std::to_string(row) + "C" + std::to_string(column));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(writeProperty(*cell, u"Text", core::Value(value)));
    }
    core::Value font(const char16_t* face, int32_t size, bool bold, bool italic)
    {
        core::ComPtr<core::IValue> value = process.createObject<core::IValue>(core::kFontValueClassId);
        // The size goes both into the font and into the height of its logFont, so that the two
        // agree.
        core::Font made;
        made.setFaceName(face);
        made.setSize(size);
        made.logFont().height = size;
        made.logFont().weight = bold ? core::kBoldFontWeight : 400;
        made.logFont().italic = italic;
        core::query<core::IFontValue>(value.get())->setFont(made);
        return core::Value(value.get());
    }

public:
    // The parts the documents of the table are made of.
    // Many pages of texts in several scripts and fonts, and a header with page fields.
    void fillTexts()
    {
        const std::u16string words[] = {u"Quarterly report", u"Отчёт за квартал", u"דוח רבעוני", u"تقرير ربع سنوي",
                                        u"Summe 1 234,50 €", u"日本語のテキスト"};
        // No two cells get the same text: the three cells of a row take three successive words of
        // the six, and the row number is appended. Row 1, column 1 takes words[2] followed by "
        // 1".
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= 3; ++column)
                text(row, column, words[(row + column) % std::size(words)] + u" " + core::utf8_to_utf16(std::to_string(row)));
        const core::Value fonts[] = {font(u"Liberation Serif", 120, true, false), font(u"DejaVu Sans", 90, false, true),
                                     font(u"Liberation Mono", 100, false, false)};
        // Rows 7, 48, 89 and so on up to 581 change font, 15 rows in all. As 41 leaves 2 when
        // divided by 3, the index row % 3 runs 1, 0, 2 and repeats, so each of the three fonts is
        // used and the fonts are spread over the pages.
        for (int row = 7; row <= kRows; row += 41) {
            core::ComPtr<core::IContext> cells = area("R" + std::to_string(row) + "C1:R" + std::to_string(row) + "C3");
            ASSERT_TRUE(writeProperty(*cells, u"Font", fonts[row % std::size(fonts)]));
        }
        core::ComPtr<core::IContext> header = contextOf(tabra::test::readProperty(*context_, u"Header"));
        ASSERT_TRUE(header);
        ASSERT_TRUE(writeProperty(*header, u"Enabled", core::Value(true)));
        // The page number makes the header differ from page to page, and the total depends on the
        // whole document, so no page can be completed from its own cells alone.
        ASSERT_TRUE(writeProperty(*header, u"CenterText", core::Value(u"Page [&PageNumber] of [&PagesTotal]")));
    }
    void hatchAndBorders()
    {
        core::ComPtr<core::IEnumValueManager> patterns =
            process.createObject<core::IEnumValueManager>(tabra::enums::kSpreadsheetDocumentPatternTypeIds.manager);
        ASSERT_TRUE(patterns);
        core::Value hatch;
        patterns->valueFromCode(hatch, 5);
        core::ComPtr<core::IValue> line = process.createObject<core::IValue>(core::kLineValueClassId);
        core::query<core::ILineValue>(line.get())->setLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass));
        // Hatches go to rows 3, 100 and on to 585, seven in all, and each border 20 rows lower.
        // The last border is in row 605, below the last row of text. With steps this wide some
        // pages have neither.
        for (int row = 3; row <= kRows; row += 97) {
            ASSERT_TRUE(writeProperty(*area("R" + std::to_string(row) + "C2"), u"Pattern", hatch));
            ASSERT_TRUE(writeProperty(*area("R" + std::to_string(row + 20) + "C1"), u"TopBorder", core::Value(line.get())));
        }
    }
    void pictures()
    {
        const std::string png = (folder_ / "picture.png").string();
        // The shell echoes the exit status, so the expected output is "0" and a line end; a Python
        // error would show as another number. The alpha of 128 out of 255 makes the picture half
        // transparent.
        ASSERT_EQ(runCommand("/usr/bin/python3 -c 'import sys\nfrom PIL import Image\n"
                             "Image.new(\"RGBA\", (40, 30), (200, 30, 30, 128)).save(sys.argv[1])' '" + png + "'; echo $?")
                      .out,
                  "0\n");
        std::ifstream in(png, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Guards against an empty or cut-off file, which would leave the test without a real
        // picture.
        ASSERT_GT(bytes.size(), 50u);
        const core::Value picture(core::create_picture_value(core::Y4Picture::fromBytes(bytes)).get());
        // Rows 2, 122, 242, 362 and 482 are given the same picture value, so one picture occurs at
        // five places far apart.
        for (int row = 2; row <= kRows; row += 120) ASSERT_TRUE(writeProperty(*area("R" + std::to_string(row) + "C3"), u"Picture", picture));
    }
    void rightToLeft() { document_->setTextDirection(1); }

protected:
    // Builds a collection with one small XML file held in memory. It is protected, so the makers
    // in the table cannot call it; the withAttachments flag asks the test to do so.
    core::Value attachments()
    {
        core::ComPtr<core::IValue> collection = process.createObject<core::IValue>(tabra::kPdfAttachmentCollectionClassId);
        core::ComPtr<core::IContext> calls = core::query<core::IContext>(collection.get());
        const std::string xml = "<?xml version=\"1.0\"?><invoice total=\"12.50\"/>";
        callMethod(*calls, u"Add",
                   {core::Value(u"invoice.xml"),
                    core::Value(core::create_binary_data_value(std::vector<uint8_t>(xml.begin(), xml.end())).get()),
                    core::Value(u"text/xml")});
        return core::Value(collection.get());
    }

    // The file written with that many threads, its identifier and the dates of attached files
    // masked.
    std::string written(int32_t threads, const char16_t* type, const core::Value& extra)
    {
        core::settings().setPdfExportThreads(threads);
        // The thread count is part of the name, so that the files of both writes stand side by
        // side and pages() can find the one it is asked about.
        const std::string file = (folder_ / ("threads-" + std::to_string(threads) + ".pdf")).string();
        std::vector<core::Value> arguments{core::Value(core::utf8_to_utf16(file)), core::Value(type)};
        // Without attachments the call has two arguments, not a third that is undefined.
        if (!extra.isUndefined()) arguments.push_back(extra);
        callMethod(*context_, u"Write", arguments);
        EXPECT_EQ(runCommand("qpdf --check '" + file + "' >/dev/null 2>&1; echo $?").out, "0\n") << file;
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The identifier is replaced by a fixed text. Were it written in another form, the pattern
        // would not match and the comparison would fail, not pass unnoticed.
        bytes = std::regex_replace(bytes, std::regex("/ID \\[ <[0-9A-Fa-f]+> <[0-9A-Fa-f]+> \\]"), "/ID [ <> <> ]");
        // $1 keeps the key, so a modification date becomes "/ModDate ()" and a missing or
        // additional date entry still shows as a difference.
        return std::regex_replace(bytes, std::regex("/(CreationDate|ModDate) \\(D:[0-9+\\-Z']+\\)"), "/$1 ()");
    }
    // Needs a file that written() has made with the same thread count. Answers -1 when pdfinfo
    // prints no page count, which fails the test's lower bound.
    int pages(int32_t threads)
    {
        const std::string out =
            runCommand("pdfinfo '" + (folder_ / ("threads-" + std::to_string(threads) + ".pdf")).string() + "'").out;
        const size_t at = out.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
    }

    core::ComPtr<tabra::ITabraDocument> document_;
    core::ComPtr<core::IContext> context_;
    fs::path folder_;
    int32_t savedThreads_ = 0;
};

// One document of the table: how it is made and the type of file it is written as.
struct Document {
    const char* name;
    // A plain function pointer: the lambdas of the table cannot capture anything and get the
    // fixture as their argument. They stand outside the class, which is why the parts they call
    // are public.
    void (*make)(PdfThreadsScriptTest&);
    const char16_t* type = u"PDF";
    bool withAttachments = false;
};
// GoogleTest finds this function by the type of its argument, so it has to be in the namespace of
// Document. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Document& document, std::ostream* out) { *out << document.name; }

const Document kDocuments[] = {
    {"TextsFontsAndAHeader", [](PdfThreadsScriptTest& t) { t.fillTexts(); }},
    {"HatchFillsAndBordersOnSomePages",
     [](PdfThreadsScriptTest& t) {
         t.fillTexts();
         t.hatchAndBorders();
     }},
    {"RightToLeft",
     [](PdfThreadsScriptTest& t) {
         t.fillTexts();
         t.rightToLeft();
     }},
    {"PicturesOnSeveralPages",
     [](PdfThreadsScriptTest& t) {
         t.fillTexts();
         t.pictures();
     }},
    {"PdfA3WithAttachments", [](PdfThreadsScriptTest& t) { t.fillTexts(); }, u"PDF_A_3", true},
};

// A document of the table and the number of threads that write it.
class PdfThreadsWriteTest : public PdfThreadsScriptTest,
                            public ::testing::WithParamInterface<std::tuple<Document, int32_t>> {};

TEST_P(PdfThreadsWriteTest, SeveralThreadsWriteTheFileOneThreadWrites)
{
    // Pillow is needed for the pictures only, but the requirement holds for every entry, as they
    // share this test body.
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const auto& [document, threads] = GetParam();
    newDocument();
    document.make(*this);
    // Made once and passed to both writes, so both files carry the same attachment.
    const core::Value extra = document.withAttachments ? attachments() : core::Value();
    const std::string one = written(1, document.type, extra);
    // There must be enough pages to share out among as many as 5 threads, or the comparison would
    // prove little.
    EXPECT_GT(pages(1), 8);
    const std::string several = written(threads, document.type, extra);
    EXPECT_EQ(several.size(), one.size());
    // A plain comparison, since EXPECT_EQ would print both binary files when they differ; the
    // sizes compared before it give a short first hint.
    EXPECT_TRUE(several == one);
}

// Five documents by two thread counts make ten tests. The names must be unique and consist of
// letters, digits and underscores, as in "RightToLeftWith5Threads".
INSTANTIATE_TEST_SUITE_P(Documents, PdfThreadsWriteTest, ::testing::Combine(::testing::ValuesIn(kDocuments), ::testing::Values(2, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<Document, int32_t>>& p) {
                             return std::string(std::get<0>(p.param).name) + "With" + std::to_string(std::get<1>(p.param)) + "Threads";
                         });

// The stored value and the effective one are kept apart: a negative count is stored as 0, whereas
// 1000 is stored unchanged and limited only when the effective count is asked for.
TEST(PdfExportThreadSetting, ZeroAsksForTheHardwareAndEveryCountIsCapped)
{
    core::Settings& settings = core::settings();
    const int32_t saved = settings.pdfExportThreads();
    const struct {
        int32_t set;
        int32_t stored;
        int32_t effectiveAtMost;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {0, 0, core::kMaxPdfExportThreads}, {-4, 0, core::kMaxPdfExportThreads},
                 {1000, 1000, core::kMaxPdfExportThreads}};
    for (const auto& c : cases) {
        settings.setPdfExportThreads(c.set);
        EXPECT_EQ(settings.pdfExportThreads(), c.stored) << c.set;
        EXPECT_GE(settings.effectivePdfExportThreads(), 1) << c.set;
        EXPECT_LE(settings.effectivePdfExportThreads(), c.effectiveAtMost) << c.set;
        // For 0, negative and too large counts only the range can be checked, as the result may
        // depend on the machine; a count within the cap must be used exactly.
        if (c.set > 0 && c.set <= core::kMaxPdfExportThreads) {
            EXPECT_EQ(settings.effectivePdfExportThreads(), c.set);
        }
    }
    // This test has no fixture to restore the process-wide setting, so it does so itself.
    settings.setPdfExportThreads(saved);
}

}  // namespace
