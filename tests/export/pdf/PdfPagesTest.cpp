// The pages of a file: the numbers the pages tree reserves, each page's boxes and resources
// dictionary, and the order in which groups and patterns are written after what they refer to;
// a whole file of pages is checked by qpdf and pypdf.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PdfTestSupport.h"
#include "export/pdf/PdfPages.h"
#include "pdf/PdfObjects.h"
#include "support/Oracle.h"

namespace tabra::pdf {
namespace {

using test::countOf;
using test::runCommand;

// Supplies the page record the tests start from. Its four margins all differ, so a box with two
// sides swapped would not match the expected text.
class PdfPagesTest : public test::PdfProcessTest {
protected:
    // A page of 72 x 96 points with margins of 10, 20, 30 and 40 points.
    static PDFPageResources page(std::string content = "0 0 m 72 96 l S\n")
    {
        // printRight and printBottom are positions measured from the same origin as printLeft and
        // printTop, not margin widths: 72 - 30 = 42 and 96 - 40 = 56 give the box 10 20 42 56.
        PDFPageResources record;
        record.width = 72;
        record.height = 96;
        record.printLeft = 10;
        record.printTop = 20;
        record.printRight = 72 - 30;
        record.printBottom = 96 - 40;
        record.content = std::move(content);
        return record;
    }
};

TEST_F(PdfPagesTest, TheTreeReservesThreeNumbersAPageInPageOrder)
{
    PDFWriterState state;
    // Starting at 5 shows that the numbers follow the state: the tree is 5, the first page has 6,
    // 7 and 8, the second 9, 10 and 11, and the next free number is 12.
    state.nextObjectNumber = 5;
    std::vector<PageObjectNumbers> numbers;
    EXPECT_EQ(writePagesTree(state, output.get(), 2, numbers), 5u);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].page, 6u);
    EXPECT_EQ(numbers[0].content, 7u);
    EXPECT_EQ(numbers[0].length, 8u);
    EXPECT_EQ(numbers[1].page, 9u);
    EXPECT_EQ(numbers[1].length, 11u);
    EXPECT_EQ(state.nextObjectNumber, 12u);
    EXPECT_EQ(written(), "5 0 obj\n<<\n/Type /Pages\n/Kids [ 6 0 R 9 0 R ]\n/Count 2\n>>\nendobj\n");
    ASSERT_EQ(state.xrefEntries.size(), 1u);  // the pages are written later, under their numbers
}

TEST_F(PdfPagesTest, APageHasTheMarginBoxAsBleedAndTrimBoxAndItsContentAfterIt)
{
    PDFWriterState state;
    std::vector<PageObjectNumbers> numbers;
    // From a fresh state the tree is object 1, so the page is 2, its content 3 and the content's
    // length 4, as the expected text below has them.
    const uint32_t tree = writePagesTree(state, output.get(), 1, numbers);
    // The tree is already in the stream; remembering its size lets the comparison begin at the
    // page object.
    const size_t start = written().size();
    writePage(state, output.get(), numbers[0], tree, page(), {});
    const std::string text = written().substr(start);
    EXPECT_EQ(text.substr(0, text.find("/Resources")),
              "2 0 obj\n<<\n/Type /Page\n/Parent 1 0 R\n/MediaBox [0.00 0.00 72.00 96.00]\n"
              "/BleedBox [10.00 20.00 42.00 56.00]\n/TrimBox [10.00 20.00 42.00 56.00]\n/Contents 3 0 R\n");
    // The length is a reference to an object written after the stream, because the compressed size
    // is known only once the data is out.
    EXPECT_NE(text.find("3 0 obj\n<<\n/Length 4 0 R\n/Filter /FlateDecode\n>>\nstream\n"), std::string::npos);
    EXPECT_NE(text.find("endstream\nendobj\n4 0 obj\n"), std::string::npos);
    EXPECT_EQ(countOf(text, "/Annots"), 0u);
}

TEST_F(PdfPagesTest, TheResourcesListWhatTheRecordUsesThatHasAnObject)
{
    PDFPageResources record = page();
    // Font 2 and "group9" are used by the record but get no entry in the objects below. They must
    // be left out of the dictionary, since a reference to them would have no number.
    record.fontsUsed = {1, 2};
    record.imagesUsed = {0};
    record.groupsUsed = {"group0", "group9"};
    record.patternsUsed = {3, 257};
    record.shadingPatternsUsed = {"grad0"};
    record.colorSpacesUsed = {7};
    // An alpha state needs no object of its own: it is written inline as /a50 with its two
    // opacities, next to the reference to the soft mask in the same /ExtGState dictionary.
    record.alphaStates = {{0.5, "a50"}};
    record.softMasksUsed = {"mask0"};
    PageResourceObjects objects;
    objects.fonts[1] = {"F1", 11};
    objects.images[0] = {"Im0", 12};
    objects.groups["group0"] = 13;
    objects.patterns[3] = {"P3", 14};
    objects.patterns[257] = {"P257", 15};
    // Gradients share the /Pattern dictionary with tiling patterns, just as groups share /XObject
    // with images, so their names must not clash within it.
    objects.shadings["grad0"] = 16;
    objects.colorSpaces[7] = {"CS7", 17};
    objects.softMasks["mask0"] = 18;
    writeResources(output.get(), record, objects);
    EXPECT_EQ(written(),
              "/Resources\n<<\n/ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ]\n"
              "/Font <<\n/F1 11 0 R\n>>\n"
              "/XObject <<\n/Im0 12 0 R\n/group0 13 0 R\n>>\n"
              "/Pattern\n<<\n/P3 14 0 R\n/P257 15 0 R\n/grad0 16 0 R\n>>\n"
              "/ColorSpace<<\n/CS7 17 0 R\n>>\n"
              "/ExtGState <<\n/a50 << /ca 0.50 /CA 0.50>> /mask0 18 0 R\n>>\n"
              ">>\n");
}

TEST_F(PdfPagesTest, AnEmptyRecordHasOnlyTheProcedureSets)
{
    // A kind of resource that the page does not use gets no dictionary at all, not an empty one.
    writeResources(output.get(), page(), {});
    EXPECT_EQ(written(), "/Resources\n<<\n/ProcSet [ /PDF /Text /ImageB /ImageC /ImageI ]\n>>\n");
}

TEST_F(PdfPagesTest, GroupsAndPatternsComeAfterWhatTheyUseAndWaitingForNothingEnds)
{
    // "group0" draws "group1", which draws pattern 257; pattern 258 draws "group0"; pattern 259
    // waits for a group that is never registered.
    std::map<std::string, PDFPageResources> groups;
    groups["group0"] = page();
    groups["group0"].isGroup = true;
    groups["group0"].groupsUsed = {"group1"};
    // Copying keeps the group flag and the page box; the reference to "group1" then has to be
    // cleared, or the group would wait for itself.
    groups["group1"] = groups["group0"];
    groups["group1"].groupsUsed.clear();
    groups["group1"].patternsUsed = {257};
    std::map<uint64_t, CustomPatternDesc> patterns;
    patterns[257].name = u"P257";
    patterns[258].name = u"P258";
    patterns[258].groupName = "group0";
    patterns[259].name = u"P259";
    patterns[259].groupName = "group7";
    PDFWriterState state;
    std::vector<std::string> order;
    PageResourceObjects objects;
    // The callback stands in for the pattern writer. It notes the order and returns a real object
    // number, which is what the groups and patterns waiting for it need; the stream is not a
    // complete file here.
    writeGroupsAndPatterns(
        state, output.get(), groups, patterns,
        [&](uint64_t number, const CustomPatternDesc&) {
            order.push_back("pattern " + std::to_string(number));
            return beginNewObject(state, output.get(), "Pattern");
        },
        objects, 0);
    // Pattern 259 can never become ready, so the writer has to stop when nothing more can be
    // written, leaving two groups and two patterns.
    ASSERT_EQ(objects.groups.size(), 2u);
    ASSERT_EQ(objects.patterns.size(), 2u);
    // contains is used because operator[] would add an empty entry for 259.
    EXPECT_FALSE(objects.patterns.contains(259));
    // Numbers are handed out in rising order, so comparing them shows the order of writing:
    // pattern 257, "group1", "group0", pattern 258.
    EXPECT_LT(objects.patterns[257].number, objects.groups["group1"]);
    EXPECT_LT(objects.groups["group1"], objects.groups["group0"]);
    EXPECT_LT(objects.groups["group0"], objects.patterns[258].number);
    EXPECT_EQ(objects.patterns[258].name, "P258");
    EXPECT_EQ(order, (std::vector<std::string>{"pattern 257", "pattern 258"}));
    const std::string text = written();
    // The group's box is the whole page of 72 x 96 points, not the smaller margin box that a page
    // gets as its bleed and trim box.
    EXPECT_EQ(countOf(text, "/Subtype /Form\n/BBox [0.00 0.00 72.00 96.00]\n"), 2u);
    EXPECT_EQ(countOf(text, "/Group << /CS /DeviceRGB /I true /S /Transparency  /Type /Group >>/Resources\n"), 2u);
}

TEST_F(PdfPagesTest, AtPdfA1AGroupIsAPlainFormWithoutTransparency)
{
    std::map<std::string, PDFPageResources> groups{{"group0", page()}};
    groups["group0"].isGroup = true;
    // PDF/A-1 forbids transparency while the later parts allow it, so level 1 alone loses the
    // /Group entry; the form itself is written at every level tried here.
    for (const int32_t level : {0, 1, 2, 3}) {
        // A new stream, state and object table for each level keep the counts from adding up over
        // the loop.
        output = core::create_memory_stream();
        PDFWriterState state;
        PageResourceObjects objects;
        // With no patterns to write, the empty callback is never called.
        writeGroupsAndPatterns(state, output.get(), groups, {}, {}, objects, level);
        const std::string text = written();
        EXPECT_EQ(countOf(text, "/Subtype /Form\n"), 1u) << level;
        EXPECT_EQ(countOf(text, "/S /Transparency"), level == 1 ? 0u : 1u) << level;
    }
}

TEST_F(PdfPagesTest, AFileOfPagesAndAGroupPassesTheCheckers)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    PDFWriterState state;
    writeFileHeader(output.get(), 0);
    PageResourceObjects objects;
    std::map<std::string, PDFPageResources> groups{{"group0", page("1 0 0 rg 0 0 10 10 re f\n")}};
    groups["group0"].isGroup = true;
    // Groups go first because writePage looks up the number of "group0" in objects when it writes
    // the second page's resources.
    writeGroupsAndPatterns(state, output.get(), groups, {}, {}, objects, 0);
    const uint32_t catalog = beginNewObject(state, output.get(), "Catalog");
    // The catalog names the tree before it exists, so writePagesTree must be the next to take an
    // object number.
    writeFormatted(output.get(), "/Pages %u 0 R\n", catalog + 1);
    endObject(output.get());
    std::vector<PDFPageResources> pages{page(), page("BT ET\n/group0 Do\n"), page()};
    pages[1].groupsUsed = {"group0"};
    std::vector<PageObjectNumbers> numbers;
    const uint32_t tree = writePagesTree(state, output.get(), pages.size(), numbers);
    for (size_t i = 0; i < pages.size(); ++i) writePage(state, output.get(), numbers[i], tree, pages[i], objects);
    const uint64_t xref = writeXrefTable(state, output.get());
    writeTrailer(output.get(), xref, catalog, 0, 0, state.nextObjectNumber);
    const std::string path = saved(written());
    int status = -1;
    const std::string check = runCommand("qpdf --check " + path, &status);
    EXPECT_EQ(status, 0) << check;
    // With strict set, pypdf raises an error for faults it would otherwise only warn about. The
    // printed line shows the page count, the box of the first page and that the second page's
    // resources name the group.
    EXPECT_EQ(runCommand("/usr/bin/python3 -c 'import sys\nfrom pypdf import PdfReader\nr = PdfReader(sys.argv[1], "
                         "strict=True)\nprint(len(r.pages), [float(x) for x in r.pages[0].mediabox], "
                         "sorted(r.pages[1][\"/Resources\"][\"/XObject\"].keys()))' " +
                         path, nullptr),
              "3 [0.0, 0.0, 72.0, 96.0] ['/group0']\n");
}

}  // namespace
}  // namespace tabra::pdf
