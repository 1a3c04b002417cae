// What an update that adds a field needs of the file it extends: the widget's place on the page
// (from millimetres, from the natural size of what it shows, or after the fields already there),
// a field name no field carries, the form resources to refer to, the file's cross-reference form,
// and the resource dictionaries it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PdfReadFixture.h"
#include "core/Converter.h"
#include "core/PictureValue.h"
#include "image/ImageServices.h"
#include "image/PictureEncoder.h"
#include "model/common/ResourceText.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFResourceDictionary.h"

namespace tabra::test {
namespace {

class PDFEditorSupport : public PdfReadTest {};

const PDFPageBox kA4{0, 0, 595, 842};

// A field dictionary of the text, as the parser reads one from a file.
PDFStreamObject dictionaryOf(const std::string& text)
{
    PDFSubStream stream(text);
    PDFStreamObject object;
    uint32_t consumed = 0;
    EXPECT_TRUE(pdf::parseDictionary(stream, object.dictionary, consumed)) << text;
    return object;
}

core::ComPtr<core::IValue> picture(core::Size pixels)
{
    const std::vector<uint8_t> bgra(static_cast<size_t>(pixels.cx * pixels.cy * 4), 0x80);
    return core::create_picture_value(core::Y4Picture::fromBytes(image::encode_png(bgra.data(), pixels)));
}

TEST_F(PDFEditorSupport, WidgetFromMillimetres)
{
    core::Size natural{-5, -5};
    EXPECT_EQ(PDFParser::placeWidget(nullptr, nullptr, 10, 20, 50, 15, kA4, {}, natural), (core::Rect{28, 742, 170, 785}));
    EXPECT_EQ(natural, (core::Size{-5, -5})) << "with every size given nothing is measured";
    // A box whose origin is not the page's corner moves the widget with it.
    EXPECT_EQ(PDFParser::placeWidget(nullptr, nullptr, 0, 0, 10, 10, {100, 50, 400, 500}, {}, natural),
              (core::Rect{100, 472, 128, 500}));
}

TEST_F(PDFEditorSupport, WidgetOfAPictureTakesItsNaturalSize)
{
    core::ZOKA_Process& process = *core::current_process();
    image::register_image_services(process);
    // 96 x 48 pixels at screen resolution are one inch by half an inch: 600 x 300 device units.
    const core::ComPtr<core::IValue> value = picture({96, 48});
    EXPECT_EQ(PDFParser::getPresentationSize(value.get(), nullptr), (core::Size{600, 300}));
    core::Size natural;
    EXPECT_EQ(PDFParser::placeWidget(value.get(), nullptr, 10, 20, -1, -1, kA4, {}, natural),
              (core::Rect{28, 749, 100, 785}));
    EXPECT_EQ(natural, (core::Size{600, 300}));
    // Placed automatically on an empty page: at the lower left corner, one height above the bottom.
    EXPECT_EQ(PDFParser::placeWidget(value.get(), nullptr, -1, -1, -1, -1, kA4, {}, natural), (core::Rect{0, 0, 72, 36}));
    // Unreadable bytes and values of other kinds have no natural size.
    const core::ComPtr<core::IValue> broken = core::create_picture_value(core::Y4Picture::fromBytes({1, 2, 3}));
    EXPECT_EQ(PDFParser::getPresentationSize(broken.get(), nullptr), (core::Size{0, 0}));
    EXPECT_EQ(PDFParser::getPresentationSize(nullptr, nullptr), (core::Size{0, 0}));
}

struct FreePositionCase {
    const char* name;
    std::vector<std::string> fields;
    core::Point expected;
};

TEST_F(PDFEditorSupport, FreePositionFollowsTheFieldsOnThePage)
{
    const FreePositionCase cases[] = {
        {"no fields: lower left, one natural height up", {}, {0, 40}},
        {"right of the rightmost, top at the highest lower edge",
         {"<< /Rect [10 100 200 150] >>", "<< /Rect [200 120.4 300.6 160] >>"},
         {301, 120}},
        {"the rightmost reaches the right edge: back to the left edge", {"<< /Rect [400 700 595 800] >>"}, {0, 700}},
        {"a lower edge under the box's bottom: one natural height up", {"<< /Rect [10 -20 50 10] >>"}, {50, 40}},
        {"short and missing rectangles count as absent", {"<< /Rect [10 500 90] >>", "<< /T (x) >>"}, {0, 40}},
    };
    for (const FreePositionCase& c : cases) {
        std::vector<PDFStreamObject> fields;
        for (const std::string& text : c.fields)
            fields.push_back(dictionaryOf(text));
        EXPECT_EQ(PDFParser::findFreePosition(fields, kA4, -1, -1, 40), c.expected) << c.name;
    }
    // Coordinates the caller gives stay 0.
    EXPECT_EQ(PDFParser::findFreePosition({dictionaryOf("<< /Rect [1 2 3 4] >>")}, kA4, 5, -1, 40), (core::Point{0, 2}));
}

TEST_F(PDFEditorSupport, SignatureNameIsTheFirstFree)
{
    const std::u16string word = loadResourceString("IDS_PDF_SIGNATURE_NAME");
    const std::string s = core::Converter::system().narrow(word);
    const auto named = [](const std::string& title) { return dictionaryOf("<< /T (" + title + ") >>"); };
    EXPECT_EQ(PDFParser::makeSignatureName({}), s + "1");
    EXPECT_EQ(PDFParser::makeSignatureName({named(s + "1"), named(s + "2")}), s + "3");
    EXPECT_EQ(PDFParser::makeSignatureName({named(s + "2")}), s + "1");
    // A name in UTF-16 with its byte-order mark, and one in hexadecimal, are taken as well.
    std::string utf16 = "\\376\\377";
    for (const char c : s + "1")
        utf16 += std::string("\\000") + c;
    std::string hex;
    for (const char c : s + "2") {
        static const char* digits = "0123456789ABCDEF";
        hex += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        hex += digits[static_cast<unsigned char>(c) & 0xF];
    }
    EXPECT_EQ(PDFParser::makeSignatureName({named(utf16), dictionaryOf("<< /T <" + hex + "> >>")}), s + "3");
}

TEST_F(PDFEditorSupport, AcroFormResources)
{
    const auto resourcesOf = [this](const std::string& catalogEntries, const std::vector<std::string>& objects) {
        PdfBuilder pdf;
        pdf.object(1, "<< /Type /Catalog " + catalogEntries + " >>");
        for (size_t i = 0; i < objects.size(); ++i)
            pdf.object(static_cast<uint32_t>(i + 2), objects[i]);
        pdf.table("/Root 1 0 R /Size " + std::to_string(objects.size() + 2));
        const core::ComPtr<PDFParser> parser = open(pdf.bytes());
        return parser->readAcroFormResources(parser->getCatalog());
    };
    const PDFObjectIdentity none;
    {
        const PDFAcroFormResources direct = resourcesOf("/AcroForm << /Fields [] >>", {});
        EXPECT_EQ(direct.form, none);
        EXPECT_EQ(direct.helvetica, none);
    }
    {
        // /DR and its /Font given through references too.
        const PDFAcroFormResources found = resourcesOf(
            "/AcroForm 2 0 R", {"<< /Fields [] /DR 3 0 R >>", "<< /Font 4 0 R /Encoding << /PDFDocEncoding 5 0 R >> >>",
                                "<< /Helv 6 0 R /ZaDb 7 1 R >>", "<< >>", "<< >>", "<< >>"});
        EXPECT_EQ(found.form, (PDFObjectIdentity{2, 0}));
        EXPECT_EQ(found.encoding, (PDFObjectIdentity{5, 0}));
        EXPECT_EQ(found.helvetica, (PDFObjectIdentity{6, 0}));
        EXPECT_EQ(found.zapfDingbats, (PDFObjectIdentity{7, 1}));
    }
    {
        const PDFAcroFormResources noResources = resourcesOf("/AcroForm 2 0 R", {"<< /Fields [] >>"});
        EXPECT_EQ(noResources.form, (PDFObjectIdentity{2, 0}));
        EXPECT_EQ(noResources.encoding, none);
    }
    try {
        resourcesOf("/AcroForm 2 0 R", {"<< /DR << /Font << /Helv /Helvetica >> >> >>"});
        ADD_FAILURE() << "a font given as a name";
    } catch (const PDFParserException& e) {
        EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
    }
}

TEST_F(PDFEditorSupport, CrossReferenceForm)
{
    PdfBuilder table;
    table.object(1, "<< /Type /Catalog >>");
    table.table("/Root 1 0 R /Size 2");
    EXPECT_FALSE(open(table.bytes())->hasXrefStream());

    PdfBuilder stream;
    const uint64_t catalog = stream.object(1, "<< /Type /Catalog >>");
    const std::string rows = field(0, 1) + field(0, 4) + field(255, 1) + field(1, 1) + field(catalog, 4) + field(0, 1);
    const uint64_t at = stream.stream(2, "/Type /XRef /Size 2 /W [1 4 1] /Root 1 0 R", rows);
    stream.tail(at);
    EXPECT_TRUE(open(stream.bytes())->hasXrefStream());
}

TEST_F(PDFEditorSupport, ResourceDictionary)
{
    const core::ComPtr<core::IByteStream> out = core::create_memory_stream();
    pdf::writeResourceDictionary(out.get(), "XObject", {{u"Im1", {12, 0}}, {u"a b/c", {7, 2}}});
    pdf::writeResourceDictionary(out.get(), "Font", {});
    out->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> bytes = core::read_all(*out, 1 << 20);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "/XObject <<\n/Im1 12 0 R\n/a#20b#2fc 7 2 R\n>>\n/Font <<\n>>\n");
}

}  // namespace
}  // namespace tabra::test
