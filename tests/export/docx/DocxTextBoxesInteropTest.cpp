// Text boxes of the Word package: the paragraphs of text drawings refer to paragraph styles of
// their formats, which styles.xml defines per section; the header and footer parts' paragraphs
// refer to styles of their own; and a cell's text lies in a text box beside or over the cell's
// picture, where LibreOffice prints it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "DocxDocumentFixture.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::setCellText;

class DocxTextBoxesInteropTest : public test::DocxDocumentTest {
protected:
    static void addTextDrawing(ITabraDocument& target, int32_t column, int32_t row, const std::u16string& text, const CellFormat& format)
    {
        core::ComPtr<DrawingItem> drawing = makeShape(target, kTextDrawing, column, row, column, row);
        drawing->setText(core::LocalWString(core::kNeutralLanguageKey, text));
        drawing->getContent().setFormatIndex(static_cast<uint64_t>(target.addFormat(format)));
        target.insertDrawing(drawing.get(), nullptr, false);
    }
    static CellFormat styledFormat(ITabraDocument& target)
    {
        CellFormat format;
        format.setProperty(kPropFont, test::addFontOf(target, u"Liberation Serif", 120, 700));
        format.setProperty(kPropHorizontalAlignment, 6);
        return format;
    }
    // The four numbers of a "word" or "colour" line of the place probe.
    static std::vector<double> boxOf(const std::string& placed, const std::string& what)
    {
        std::smatch found;
        const std::regex line(what + R"( (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+))");
        if (!std::regex_search(placed, found, line)) return {};
        return {std::stod(found[1]), std::stod(found[2]), std::stod(found[3]), std::stod(found[4])};
    }
};

TEST_F(DocxTextBoxesInteropTest, TextBoxParagraphsReferToTheStylesOfTheirFormatsPerSectionInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml", "docx");
    const CellFormat styled = styledFormat(*document);
    addTextDrawing(*document, 1, 1, u"first", styled);
    addTextDrawing(*document, 1, 2, u"second", styled);
    addTextDrawing(*document, 1, 3, u"plain", CellFormat());
    setCellText(*document, 0, 0, u"cell");
    const core::ComPtr<ITabraDocument> second = newDocument();
    addTextDrawing(*second, 0, 0, u"other", styledFormat(*second));
    const std::string path = writeDocxSections(*document, *second);

    // Equal formats share a style; a format without paragraph properties has none; the second
    // section's style carries its number.
    const std::string paragraphs = probe("paragraph-styles", path);
    EXPECT_THAT(paragraphs, HasSubstr("word/document.xml KelvoStyle0_1 'first'\nword/document.xml KelvoStyle0_1 'second'\n"
                                      "word/document.xml - 'plain'\nword/document.xml KelvoStyle0_2 'other'\n"));
    const std::string styles = probe("styles", path);
    EXPECT_THAT(styles, HasSubstr("paragraph Normal name=Normal basedOn=- default pPr=- rPr=-\n"));
    // A style's paragraph properties hold no run properties: those follow in its own rPr.
    for (const char* id : {"KelvoStyle0_1", "KelvoStyle0_2"})
        EXPECT_THAT(styles, HasSubstr(std::string("paragraph ") + id + " name=" + id + " basedOn=Normal - pPr=jc rPr=rFonts,b,sz,szCs\n"));
    // python-docx finds each style based on the default one.
    EXPECT_EQ(probe("docx-styles", path),
              "Normal Normal base=-\nKelvoStyle0_1 KelvoStyle0_1 base=Normal\nKelvoStyle0_2 KelvoStyle0_2 base=Normal\n");
    const std::string links = probe("links", path);
    EXPECT_THAT(links, Not(HasSubstr("missing"))) << links;
    EXPECT_EQ(probe("order", path), "in order\n");
}

TEST_F(DocxTextBoxesInteropTest, HeaderAndFooterPartsReferToParagraphStylesOfTheirOwnInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    setCellText(*document, 0, 0, u"cell");
    const core::ComPtr<IHeaderFooter> header = newHeaderFooter(document.get(), true);
    header->setLeftText(core::LocalWString(core::kNeutralLanguageKey, u"head"));
    header->setEnabled(true);
    header->setStartPage(2);
    const core::ComPtr<IHeaderFooter> footer = newHeaderFooter(document.get(), false);
    footer->setLeftText(core::LocalWString(core::kNeutralLanguageKey, u"foot"));
    footer->setEnabled(true);
    const std::string path = writeDocx(*document);

    // The default and first-page headers and the footer, each with its relationship's style.
    const std::string links = probe("links", path);
    EXPECT_THAT(links, Not(HasSubstr("missing"))) << links;
    const std::string paragraphs = probe("paragraph-styles", path);
    EXPECT_EQ(paragraphs, "word/footer1.xml rId5\nword/header1.xml rId3\nword/header2.xml rId4\n");
    EXPECT_THAT(links, HasSubstr("link rId3 header1.xml present\nlink rId4 header2.xml present\nlink rId5 footer1.xml present\n"));
    const std::string styles = probe("styles", path);
    EXPECT_THAT(styles, HasSubstr("paragraph rId3 name=header basedOn=- - pPr=- rPr=-\nparagraph rId4 name=header basedOn=- - pPr=- "
                                  "rPr=-\nparagraph rId5 name=footer basedOn=- - pPr=- rPr=-\n"));
    EXPECT_THAT(styles, Not(HasSubstr("a4")));
}

// A fitted picture leaves its text the room right of it; a stretched one has the text over it.
// LibreOffice prints the text where the box puts it, on the cell's row.
TEST_F(DocxTextBoxesInteropTest, ACellTextLiesBesideOrOverItsPictureInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    struct Case {
        uint32_t sizeMode;
        bool over;
    };
    for (const Case c : {Case{2, false}, Case{1, true}}) {
        document = newDocument();
        setColumnWidth(*document, 0, 400);
        setCellText(*document, 0, 0, u"above");
        setCellText(*document, 1, 0, u"pictext",
                    {{kPropPicIndex, test::addPooledPicture(*document, picture("(0, 0, 255)", 24, 12))}, {kPropPictureSizeMode, c.sizeMode}});
        setCellText(*document, 2, 0, u"below");
        const std::string path = writeDocx(*document, "box" + std::to_string(c.sizeMode) + ".docx");
        EXPECT_EQ(probe("shapes", path), "rect[pictext]\n") << c.sizeMode;
        // The text is the box's: the cell's paragraph holds none of its own.
        EXPECT_THAT(probe("cells", path), HasSubstr("text=above\n0 1 span=- vmerge=- dir=lrTb borders=- shd=clear/FFFFFF/auto - text=\n"))
            << c.sizeMode;

        const std::string pdf = pdfOf(path);
        const std::vector<double> word = boxOf(probe("place:pictext:0000FF", pdf), "word");
        const std::vector<double> blue = boxOf(probe("place:pictext:0000FF", pdf), "colour");
        const std::vector<double> aboveWord = boxOf(probe("place:above:0000FF", pdf), "word");
        const std::vector<double> belowWord = boxOf(probe("place:below:0000FF", pdf), "word");
        ASSERT_EQ(word.size(), 4u) << c.sizeMode;
        ASSERT_EQ(blue.size(), 4u) << c.sizeMode;
        ASSERT_EQ(aboveWord.size(), 4u) << c.sizeMode;
        ASSERT_EQ(belowWord.size(), 4u) << c.sizeMode;
        // The picture and the text stand on the cell's row, between the rows around it.
        for (const std::vector<double>* box : {&word, &blue}) {
            EXPECT_GE((*box)[1], aboveWord[3] - 1) << c.sizeMode;
            EXPECT_LE((*box)[3], belowWord[1] + 1) << c.sizeMode;
        }
        if (c.over) {
            EXPECT_GE(word[0], blue[0] - 1) << c.sizeMode;
            EXPECT_LE(word[2], blue[2] + 1) << c.sizeMode;
        } else {
            EXPECT_GE(word[0], blue[2] - 1) << c.sizeMode;
        }
    }
}

}  // namespace
}  // namespace tabra
