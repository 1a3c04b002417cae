/*
 * Feeds small pieces of style XML through the style reader and lets tests look at the result.
 * read() wraps the elements in a styles section, and the reader fills the tables, while colours
 * and lines go through the conversion into the pools of the document. Records hold only indexes
 * into those pools, so rgbOf() and lineOf() must ask the same document. Repeated calls of read()
 * add to the same tables.
 */
#pragma once
// Styles read from small XML snippets into the tables of one document.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Line.h"
#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleReader.h"
#include "import/ods/styles/StyleTables.h"
#include "model/DocumentTestSupport.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods::test {

class StyleFixture : public ::testing::Test {
protected:
    // Reads the elements of a styles section into the tables.
    void read(const std::string& elements)
    {
        const std::string xml =
            "<office:styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
            "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
            "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
            "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\">" +
            elements + "</office:styles>";
        excel::XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
        ASSERT_TRUE(part.next());
        while (part.next()) {
            if (part.isEnd(u"styles")) return;
            // An element the reader does not take is skipped with its content, so that its
            // children are not mistaken for styles.
            if (part.isStart() && !readStyleElement(part, tables, conversion)) part.skip();
        }
    }

    const OdsStyleRecord& style(std::u16string_view name)
    {
        const OdsStyleRecord* found = tables.findStyle(name);
        EXPECT_NE(found, nullptr);
        // Static because a reference to it is returned, which must outlive the call when the style
        // is missing.
        static const OdsStyleRecord kNone;
        return found ? *found : kNone;
    }

    uint32_t rgbOf(int32_t colorIndex) { return document->getColor(colorIndex).rgb(); }
    core::Y4Line lineOf(int32_t lineIndex) { return document->getLine(lineIndex); }

    core::ComPtr<ITabraDocument> document = tabra::test::newDocument();
    // Members are built in the order they are declared: the conversion needs the document above
    // it.
    StyleConversion conversion{*document};
    OdsStyleTables tables;
};

// 0x00BBGGRR of red, green and blue.
constexpr uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }

}  // namespace tabra::ods::test
