/*
 * Checks the text written for form field widgets, for the form dictionary and for the resources of
 * an exported form. A field is first turned into a widget description by widgetForField, or the
 * description is filled by hand, and writeWidget writes it as one object. Numbers come from the
 * writer state unless the caller gives one.
 */
#include "pdf/PdfFormFields.h"

#include <gtest/gtest.h>

#include "pdf/PdfFormFieldSample.h"
#include "pdf/PdfTestSupport.h"
#include "pdf/PdfWriterText.h"

namespace tabra::test {
namespace {

using PdfFormFieldsTest = PdfProcessTest;

TEST_F(PdfFormFieldsTest, TextWidgetsKeepNamesAndValuesAsTextStrings)
{
    pdf::PDFWriterState state;
    state.nextObjectNumber = 9;
    // The 4 is the page's object number and comes out as /P 4 0 R. The rectangle is written from
    // its lower left to its upper right corner, so bottom 700 stands before top 720.
    const uint32_t number = pdf::writeWidget(state, output.get(), pdf::widgetForField(field(u"Ш", u"a (b)\\ c"), 4));
    EXPECT_EQ(number, 9u);
    EXPECT_EQ(state.nextObjectNumber, 10u);
    const std::string name = pdf::utf16BeLiteral(u"Ш");
    const std::string value = pdf::utf16BeLiteral(u"a (b)\\ c");
    EXPECT_EQ(written(), "9 0 obj\n<<\n/Type /Annot\n/Subtype /Widget\n/FT /Tx\n/F 4\n"
                         "/Rect [72.00 700.00 216.00 720.00]\n/P 4 0 R\n"
                         "/T (" + name + ")\n/TU (" + name + ")\n/DA (/F1 10.00 Tf 1.00 0.00 0.00 rg)\n"
                         "/V (" + value + ")\n/DV (" + value + ")\n/Q 0\n/MK <<>>\n>>\nendobj\n");
    // The expected text above is built with utf16BeLiteral itself, so this line pins its result to
    // fixed bytes.
    EXPECT_EQ(name, "\xFE\xFF\x04\\(") << "the 0x28 byte of U+0428 is escaped";
}

TEST_F(PdfFormFieldsTest, AlignmentCodesGiveQuadding)
{
    // Code 2 gives quadding 2, right-aligned, and code 6 gives 1, centred; the other codes tried
    // fall back to 0, left-aligned.
    const std::pair<uint32_t, std::string> cases[] = {{2, "/Q 2\n"}, {6, "/Q 1\n"}, {0, "/Q 0\n"}, {1, "/Q 0\n"},
                                                      {4, "/Q 0\n"}};
    for (const auto& [alignment, quadding] : cases) {
        // A fresh stream for each case keeps the search from finding the quadding of an earlier
        // one.
        output = core::create_memory_stream();
        pdf::PDFWriterState state;
        pdf::writeWidget(state, output.get(), pdf::widgetForField(field(u"f", u"v", alignment), 3));
        EXPECT_NE(written().find(quadding), std::string::npos) << alignment;
    }
}

TEST_F(PdfFormFieldsTest, WidgetEntriesFollowTheDescription)
{
    pdf::PDFUpdateRecord widget;
    widget.fieldType = pdf::kSignatureField;
    widget.fieldFlags = 2;
    widget.appearanceRef = {17, 0};
    // The first reference is the signature, the second the lock; kNewObject as the lock's number
    // means there is none.
    widget.value = pdf::SignatureFieldValue{{21, 0}, {pdf::kNewObject, 0}};
    pdf::PDFWriterState state;
    pdf::writeWidget(state, output.get(), widget, 40, 1);
    std::string text = written();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(text.rfind("40 1 obj\n", 0), 0u) << text;
    EXPECT_NE(text.find("/FT /Sig\n/F 0\n/Ff 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("/AP <<\n/N 17 0 R\n>>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("/V 21 0 R\n/MK"), std::string::npos) << "no lock: no /Lock\n" << text;
    EXPECT_EQ(text.find("/DA"), std::string::npos) << "no default appearance: no /DA";
    EXPECT_EQ(state.nextObjectNumber, 1u) << "a given number takes no new one";

    output = core::create_memory_stream();
    widget.fieldType = 9;
    // Flags of zero are left out, as the last check shows.
    widget.fieldFlags = 0;
    widget.value = pdf::SignatureFieldValue{{21, 0}, {22, 0}};
    pdf::writeWidget(state, output.get(), widget);
    text = written();
    EXPECT_NE(text.find("/V 21 0 R\n/Lock 22 0 R\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("/FT"), std::string::npos) << "an unknown field type writes no /FT";
    EXPECT_EQ(text.find("/Ff"), std::string::npos);
}

TEST_F(PdfFormFieldsTest, AcroFormListsFieldsAndItsResources)
{
    pdf::PDFWriterState state;
    pdf::FormResources resources;
    resources.encoding = {3, 0};
    resources.helv = {4, 0};
    resources.zadb = {5, 0};
    pdf::writeAcroForm(state, output.get(), {{7, 0}, {9, 0}}, resources, false);
    EXPECT_EQ(written(), "1 0 obj\n<<\n/Fields [ 7 0 R 9 0 R ]\n/DA (/Helv 0 Tf 0 g)\n/DR <<\n"
                         "/Encoding <</PDFDocEncoding 3 0 R>>\n/Font <<\n/Helv 4 0 R\n/ZaDb 5 0 R\n>>\n>>\n>>\nendobj\n");

    output = core::create_memory_stream();
    // Once fonts are listed, they replace the Helv and ZaDb entries and the encoding, although
    // those references are still set.
    resources.fonts = {{u"F 1", {11, 0}}};
    resources.xobjects = {{u"Im1", {12, 0}}, {u"Im2", {13, 0}}};
    pdf::writeAcroForm(state, output.get(), {}, resources, true);
    // The state is shared with the first call, so this form is object 2. The blank in the font
    // name is written as #20, since a PDF name cannot hold a plain one.
    EXPECT_EQ(written(), "2 0 obj\n<<\n/Fields [  ]\n/SigFlags 3\n/DA (/Helv 0 Tf 0 g)\n/DR <<\n"
                         "/Font << /F#201 11 0 R >>\n/XObject << /Im1 12 0 R /Im2 13 0 R >>\n>>\n>>\nendobj\n");
}

TEST_F(PdfFormFieldsTest, FormResourcesNameTheirEncoding)
{
    pdf::PDFWriterState state;
    const uint32_t form = pdf::writeExportForm(state, output.get(), {{2, 0}});
    // The encoding is object 1, the two fonts are 2 and 3, and the form, whose number is returned,
    // is 4. The encoding comes first, and both fonts and the form refer to it.
    EXPECT_EQ(form, 4u);
    const std::string text = written();
    EXPECT_EQ(text.rfind("1 0 obj\n<<\n/Type /Encoding\n/Differences [24/breve/caron", 0), 0u) << text;
    EXPECT_NE(text.find("192/Agrave/Aacute"), std::string::npos);
    EXPECT_NE(text.find("2 0 obj\n<<\n/Type /Font\n/Subtype /Type1\n/BaseFont /Helvetica\n/Name /Helv\n/Encoding 1 0 R\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("3 0 obj\n<<\n/Type /Font\n/Subtype /Type1\n/BaseFont /ZapfDingbats\n/Name /ZaDb\n/Encoding 1 0 R\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("/PDFDocEncoding 1 0 R"), std::string::npos);
}

}  // namespace
}  // namespace tabra::test
