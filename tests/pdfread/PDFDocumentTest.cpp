// The document's structure, attachments and signature fields, on small files written byte by
// byte: what a hostile or unusual file gives (trees that refer back, short arrays, fields under
// /Kids, indirect /Annots), and the value conversions they rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PdfReadFixture.h"
#include "core/Date.h"
#include "pdfread/PDFDate.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra::test {
namespace {

class PDFDocument : public PdfReadTest {};

// A catalog (1), a page tree root (2) and the objects given from number 3 on.
std::string document(const std::string& catalogExtra, const std::string& pagesBody,
                     const std::vector<std::string>& others, const std::string& trailerExtra = "")
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R " + catalogExtra + " >>");
    pdf.object(2, pagesBody);
    // The objects are numbered by their place in the list: others[0] is object 3. /Size is the
    // highest number plus one, so two further objects give 5.
    for (size_t i = 0; i < others.size(); ++i)
        pdf.object(static_cast<uint32_t>(i + 3), others[i]);
    pdf.table("/Root 1 0 R /Size " + std::to_string(others.size() + 3) + " " + trailerExtra);
    return pdf.bytes();
}

// Walks the whole tree from object 2, the root in files made by document(), and returns the object
// numbers of the pages in order. The lookups by number are measured against this list.
std::vector<uint32_t> pageNumbers(PDFParser& parser)
{
    std::vector<PDFStreamObject> pages;
    PDFStreamObject root;
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(parser.getObject(2, 0, root));
    parser.collectPages(root, pages);
    std::vector<uint32_t> numbers;
    for (const PDFStreamObject& page : pages)
        numbers.push_back(page.number);
    return numbers;
}

TEST_F(PDFDocument, PagesComeInTreeOrderAndATreeThatRefersBackEnds)
{
    // Node 3 lists page 5, itself and the root, and the root lists itself too. The walk enters no
    // node a second time, so it yields 5 and then 4 and ends.
    const auto held = open(document("", "<< /Type /Pages /Kids [3 0 R 4 0 R 2 0 R] /Count 3 >>",
                                    {"<< /Type /Pages /Kids [5 0 R 3 0 R 2 0 R] >>", "<< /Type /Page >>",
                                     "<< /Type /Page >>"}));
    EXPECT_EQ(pageNumbers(*held), (std::vector<uint32_t>{5, 4}));
    // The page count is the root's /Count as written, 3, although the walk finds only two pages.
    EXPECT_EQ(held->getPageCount(), 3u);
}

// A page looked up by its number is the one the walk of the whole tree gives at that number, on
// trees whose counts are right, missing or too small for what lies below, that refer back, or
// hold kids that are no page.
TEST_F(PDFDocument, APageFoundByNumberIsTheWalksPageThere)
{
    struct Case {
        const char* name;
        std::string pages;
        std::vector<std::string> others;
    };
    // In the first case the walk gives 3, 6, 7, 5: the pages below node 4 come between its
    // neighbours. In the fourth, object 40 doesn't exist and node 4 is empty, so neither may take
    // up a page number.
    const std::vector<Case> cases = {
        {"nested with counts", "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 4 >>",
         {"<< /Type /Page >>", "<< /Type /Pages /Kids [6 0 R 7 0 R] /Count 2 >>", "<< /Type /Page >>",
          "<< /Type /Page >>", "<< /Type /Page >>"}},
        {"refers back, a node without count", "<< /Type /Pages /Kids [3 0 R 4 0 R 2 0 R] /Count 3 >>",
         {"<< /Type /Pages /Kids [5 0 R 3 0 R 2 0 R] >>", "<< /Type /Page >>", "<< /Type /Page >>"}},
        {"a root count too small", "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 1 >>",
         {"<< /Type /Page >>", "<< /Type /Page >>", "<< /Type /Page >>"}},
        {"kids that are no page reference", "<< /Type /Pages /Kids [(text) 3 0 R 40 0 R 4 0 R 5 0 R] /Count 3 >>",
         {"<< /Type /Page >>", "<< /Type /Pages /Kids [] /Count 0 >>", "<< /Type /Page >>"}},
        {"no kids", "<< /Type /Pages /Count 2 >>", {}},
        {"no page tree", "<< /Type /Page /Kids [3 0 R] >>", {"<< /Type /Page >>"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto held = open(document("", item.pages, item.others));
        const std::vector<uint32_t> walked = pageNumbers(*held);
        const PDFStreamObject catalog = held->getCatalog();
        PDFStreamObject page;
        // Page numbers start at 1 while the walked list starts at 0, hence the step of one.
        for (int32_t number = 1; number <= static_cast<int32_t>(walked.size()); ++number) {
            ASSERT_TRUE(held->findPage(catalog, number, page)) << number;
            EXPECT_EQ(page.number, walked[static_cast<size_t>(number - 1)]) << number;
        }
        // The number after the last page is refused even where the root claims more: the tree that
        // refers back has a /Count of 3 but two pages, and page 3 isn't found.
        EXPECT_FALSE(held->findPage(catalog, static_cast<int32_t>(walked.size()) + 1, page));
        EXPECT_FALSE(held->findPage(catalog, 0, page));
        // Number -1 asks for the last page and fails only when there is none. The check below
        // reads the page this call filled in, so no other lookup may come between them.
        EXPECT_EQ(held->findPage(catalog, -1, page), !walked.empty());
        if (!walked.empty()) {
            EXPECT_EQ(page.number, walked.back());
        }
    }
}

// A node whose count claims more pages than lie below it is passed by its count: every number up
// to the root's count still ends on a page of the tree.
TEST_F(PDFDocument, ACountTooLargeStillEndsOnAPage)
{
    const auto held = open(document("", "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 3 >>",
                                    {"<< /Type /Pages /Kids [5 0 R] /Count 2 >>", "<< /Type /Page >>",
                                     "<< /Type /Page >>"}));
    const std::vector<uint32_t> walked = pageNumbers(*held);
    ASSERT_EQ(walked, (std::vector<uint32_t>{5, 4}));
    const PDFStreamObject catalog = held->getCatalog();
    // Node 3 claims two pages but holds only page 5, so it isn't settled which page number 2
    // means. The loop asks only for a page that the walk knows as well; number 1 is pinned to
    // object 5 afterwards.
    for (const int32_t number : {1, 2, 3, -1}) {
        PDFStreamObject page;
        ASSERT_TRUE(held->findPage(catalog, number, page)) << number;
        EXPECT_NE(std::find(walked.begin(), walked.end(), page.number), walked.end()) << number;
    }
    PDFStreamObject first;
    ASSERT_TRUE(held->findPage(catalog, 1, first));
    EXPECT_EQ(first.number, 5u);
}

TEST_F(PDFDocument, PageCountNeedsARoot)
{
    const auto noPages = open(document("", "<< >>", {}));
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    pdf.table("/Size 2");
    // A file whose trailer has no /Root still opens; the error comes only when the page count asks
    // for the catalog.
    const auto noRoot = open(pdf.bytes());
    EXPECT_EQ(noPages->getPageCount(), 0u) << "a root without /Count";
    // The exception is caught by hand because its code is checked too, which EXPECT_THROW can't
    // do.
    try {
        noRoot->getPageCount();
        ADD_FAILURE() << "no exception";
    } catch (const PDFParserException& e) {
        EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
    }
}

TEST_F(PDFDocument, PageBoxesAreInheritedAndShortArraysCountAsAbsent)
{
    // Page 3 has a crop box of its own, which wins over the media box inherited from node 2. Page
    // 4 has no box, so the lookup climbs through /Parent and finds 500 by 500.
    const auto held = open(document("", "<< /Type /Pages /Kids [3 0 R 4 0 R] /MediaBox [0 0 500 500] >>",
                                    {"<< /Type /Page /Parent 2 0 R /CropBox [0 0 100 200] >>",
                                     "<< /Type /Page /Parent 2 0 R >>"}));
    PDFStreamObject first;
    PDFStreamObject second;
    ASSERT_TRUE(held->getObject(3, 0, first));
    ASSERT_TRUE(held->getObject(4, 0, second));
    PDFPageBox box;
    EXPECT_TRUE(held->getPageBox(first, box));
    EXPECT_EQ(box.right, 100);
    EXPECT_EQ(box.top, 200);
    EXPECT_TRUE(held->getPageBox(second, box));
    EXPECT_EQ(box.right, 500) << "the parent's media box";
    PDFObject shortArray;
    PDFArray two;
    PDFObject one;
    one.setInteger(1);
    two.push_back(one);
    two.push_back(one);
    shortArray.setArray(two);
    // A rectangle needs four numbers, and an array of two is refused instead of being filled up.
    EXPECT_FALSE(held->readRect(shortArray, box));
}

TEST_F(PDFDocument, AnnotationsDirectOrIndirect)
{
    // Objects 4 and 5 aren't in the file: the references are gathered without being resolved.
    const auto held = open(document("", "<< /Type /Pages /Kids [] >>", {"[4 0 R 5 0 R]"}));
    PDFObject direct;
    PDFArray refs;
    PDFObject ref;
    ref.setReference({4, 0});
    refs.push_back(ref);
    ref.setReference({5, 0});
    refs.push_back(ref);
    direct.setArray(refs);
    std::vector<PDFReference> found;
    uint32_t number = 0;
    uint32_t generation = 0;
    EXPECT_TRUE(held->collectReferences(direct, found, number, generation));
    EXPECT_EQ(found.size(), 2u);
    // 0xFFFFFFFF says that the array was given directly and lies in no object. For the indirect
    // array further down, the number is that of the object holding it, 3.
    EXPECT_EQ(number, 0xFFFFFFFFu);
    PDFObject indirect;
    indirect.setReference({3, 0});
    // Emptied so that the count below stands for the second call alone.
    found.clear();
    EXPECT_TRUE(held->collectReferences(indirect, found, number, generation));
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(number, 3u);
}

// Signature fields: merged with their widget, under /Kids with a widget of their own, signed or
// not, with the /M, /Rect, /Reference and /Lock cases.
TEST_F(PDFDocument, SignatureDescriptions)
{
    const std::string pages = "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>";
    // An entry's place decides its object number, starting at 3, and the references in the strings
    // rely on it. Inserting or moving an entry shifts them all, including the form at 14, which is
    // appended last.
    const std::vector<std::string> objects = {
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots 10 0 R >>",  // 3
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",                   // 4
        "<< /Type /Annot /Subtype /Widget /FT /Sig /T (A) /V 6 0 R /P 4 0 R /Rect [56.69 742 198.43 785] >>",  // 5
        "<< /Type /Sig /M (D:20240102030405+03'00') /ByteRange [0 10 20 5] /Contents <3082> "
        "/Reference [<< /Type /SigRef /TransformMethod /DocMDP /TransformParams << /Type /TransformParams /P 2 >> >>] >>",  // 6
        "<< /FT /Sig /T (Group) /Kids [8 0 R] >>",                    // 7
        "<< /T (B) /Parent 7 0 R /Kids [9 0 R] /V 11 0 R /Lock 12 0 R >>",  // 8
        "<< /Type /Annot /Subtype /Widget /Parent 8 0 R /Rect [1 2] >>",  // 9: a /Rect too short
        "[9 0 R]",                                                     // 10
        "<< /Type /Sig /M (D:20240102030405-05'30') /ByteRange [0 1 2] /Contents <00> "
        "/Reference [<< /Type /SigRef /TransformMethod /UR >>] >>",   // 11
        "<< /Type /SigFieldLock /Action /All >>",                      // 12
        "<< /Type /Annot /Subtype /Widget /FT /Sig /T <FEFF0043> /Lock 12 0 R /Rect [0 0 10 10] >>",  // 13
    };
    const auto held = open(document("/AcroForm 14 0 R", pages,
                                    [&] {
                                        std::vector<std::string> all = objects;
                                        all.push_back("<< /Fields [5 0 R 7 0 R 13 0 R] >>");  // 14
                                        return all;
                                    }()));
    std::vector<PDFSignatureDescriptionRecord> records;
    ASSERT_TRUE(held->getSignatureDescriptions(records));
    // The records follow the order of /Fields: 5, then 8 below the group 7, then 13. The group
    // itself gives no record.
    ASSERT_EQ(records.size(), 3u);

    EXPECT_EQ(records[0].fieldName, u"A");
    // Page indexes start at 0. The widget's /P names object 4, the second page.
    EXPECT_EQ(records[0].pageIndex, 1);
    // The rectangle is in whole millimetres from the page's top left corner, while the file counts
    // points from the bottom. Left is 56.69 * 25.4 / 72 = 20; top is 842 - 785 = 57 points, again
    // 20; bottom is 842 - 742 = 100 points, or 35.
    EXPECT_EQ(records[0].rectangle.left, 20);
    EXPECT_EQ(records[0].rectangle.top, 20);
    EXPECT_EQ(records[0].rectangle.right, 70);
    EXPECT_EQ(records[0].rectangle.bottom, 35);
    EXPECT_EQ(records[0].signingDate.getHour(), 0) << "03:04:05 at +03:00 is 00:04:05 UTC";
    EXPECT_EQ(records[0].signingDate.getMinute(), 4);
    EXPECT_EQ(records[0].signatureType, 1);
    // The /P value 2 of the certification comes back as 1.
    EXPECT_EQ(std::get<int32_t>(records[0].access), 1);

    // The full name joins the /T of the parent and of the field with a dot. The widget 9 has no /T
    // and adds nothing, and /FT is found only on the group.
    EXPECT_EQ(records[1].fieldName, u"Group.B");
    EXPECT_EQ(records[1].pageIndex, 0) << "found through the page's indirect /Annots";
    EXPECT_EQ(records[1].rectangle.right, 0) << "a short /Rect counts as absent";
    EXPECT_EQ(records[1].signingDate.getHour(), 8) << "03:04:05 at -05:30 is 08:34:05 UTC";
    EXPECT_EQ(records[1].signingDate.getMinute(), 34);
    EXPECT_EQ(records[1].signatureType, 1);
    EXPECT_EQ(std::get<int32_t>(records[1].access), 0) << "a /UR reference certifies with no rights";

    EXPECT_EQ(records[2].fieldName, u"C") << "a hexadecimal /T in UTF-16";
    EXPECT_EQ(records[2].signatureType, 0);
    EXPECT_FALSE(records[2].signatureData);
    // The access value is a variant: a number for the two signed fields, a bool for this one.
    // Reading the wrong kind would throw, so the line checks the kind as well. The field's own
    // /Lock doesn't count while it is unsigned.
    EXPECT_FALSE(std::get<bool>(records[2].access)) << "an unsigned field has no lock";

    std::vector<PDFSignatureRecord> signatures;
    held->getSignatures(signatures);
    // A signature needs the four numbers of two ranges. B has three, and the field C has no
    // signature value at all.
    ASSERT_EQ(signatures.size(), 1u) << "B's /ByteRange is too short";
    EXPECT_EQ(signatures[0].byteRange, (std::array<int64_t, 4>{0, 10, 20, 5}));
    // The ranges cover bytes 0 to 9 and 20 to 24. The gap between them would have to be exactly
    // where /Contents stands in the file, and it isn't.
    EXPECT_FALSE(signatures[0].coversRevision) << "its ranges do not surround its /Contents";
}

TEST_F(PDFDocument, ValueConversions)
{
    PDFObject value;
    value.setReal(2.5);
    // Halves round away from zero on both sides, and a value that is no number, such as the name
    // below, gives 0.
    EXPECT_EQ(pdf::toInteger(value), 3);
    value.setReal(-2.5);
    EXPECT_EQ(pdf::toInteger(value), -3);
    value.setBytes(kPDFName, "/N");
    EXPECT_EQ(pdf::toInteger(value), 0);
    // Two digits make a byte, and the single 7 left at the end gives none. A character that is no
    // hexadecimal digit counts as 0, so "zz" becomes one zero byte.
    EXPECT_EQ(pdf::hexDecode("4a6B7"), "\x4a\x6b");
    EXPECT_EQ(pdf::hexDecode("zz"), std::string(1, '\0'));
    EXPECT_EQ(pdf::decodeTextString(std::string("\xFE\xFF\x00\x41", 4)), u"A");
    // An octal escape takes up to three digits and ends early at anything else: \101 is 65, the
    // letter A, and \7 ends before the z and gives byte 7.
    EXPECT_EQ(pdf::decodeOctalEscapes("a\\101\\7z"), "aA\az");
    struct Case {
        const char* text;
        int hour;
        int minute;
        int day;
    };
    // Dates come back in universal time, so the day can change: 01:00 on the 2nd at +03:00 is
    // 22:00 on the 1st. The "D:" prefix and the time may both be absent, which gives midnight.
    for (const Case& c : {Case{"D:20240102030405Z", 3, 4, 2}, Case{"D:20240102030405-05'30'", 8, 34, 2},
                          Case{"D:20240102010000+03'00'", 22, 0, 1}, Case{"20240102", 0, 0, 2}}) {
        const core::Date date = pdf::parseDate(c.text);
        EXPECT_EQ(date.getHour(), c.hour) << c.text;
        EXPECT_EQ(date.getMinute(), c.minute) << c.text;
        EXPECT_EQ(date.getMonthDay(), c.day) << c.text;
    }
    // Text without a valid date gives an empty date instead of an exception, so callers have to
    // test isEmpty().
    EXPECT_TRUE(pdf::parseDate("D:").isEmpty());
    EXPECT_TRUE(pdf::parseDate("D:20241302").isEmpty()) << "month 13";
}

}  // namespace
}  // namespace tabra::test
