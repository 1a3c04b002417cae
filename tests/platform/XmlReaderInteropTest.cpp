// Interop: the reader walks content.xml parts written by LibreOffice and sees the elements,
// attributes and text that Python's xml.etree sees in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Utf.h"
#include "support/Corpus.h"
#include "xml2/XmlReader.h"

namespace {

// Hex keeps each value on one line without blanks, so a space or newline inside a value cannot be
// mistaken for the separators of the event lines. Python's bytes.hex() writes the same lower-case
// digits: "A&" becomes "4126".
std::string hex(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    // Taken as unsigned, 0xC3 gives the indexes 12 and 3, "c3"; a negative char would index before
    // the digits.
    for (unsigned char c : bytes) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

// One line per start ("S local name=hex(value)..." with the attributes in order of local name and
// value, namespace declarations left out) and per end ("E local"), then "T hex(all text)".
// Python's view, without single quotes so that it goes on the command line between them.
constexpr const char* kEtreeEvents = R"(
import io, sys, zipfile, xml.etree.ElementTree as ET
data = zipfile.ZipFile(sys.argv[1]).read("content.xml")
for event, element in ET.iterparse(io.BytesIO(data), events=("start", "end")):
    local = element.tag.split("}")[-1]
    if event == "start":
        attributes = sorted((k.split("}")[-1], v.encode().hex()) for k, v in element.attrib.items())
        print("S " + local + "".join(" %s=%s" % a for a in attributes))
    else:
        print("E " + local)
print("T " + "".join(ET.fromstring(data).itertext()).encode().hex())
)";

// Writes the same line format as the Python script above; a change to one side's format needs the
// same change on the other.
std::string readerEvents(const std::string& xml)
{
    auto reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    std::string lines;
    std::string text;
    while (reader->next()) {
        switch (reader->nodeType()) {
        case xml2::XmlNodeType::StartElement: {
            std::vector<std::pair<std::string, std::string>> attributes;
            for (uint32_t i = 0; i < reader->attributeCount(); ++i) {
                std::string name = core::utf16_to_utf8(reader->attributeName(i));
                if (name == "xmlns" || name.rfind("xmlns:", 0) == 0) continue;
                // Cuts the prefix off: "office:value" becomes "value". Without a colon find gives
                // npos, npos + 1 wraps to 0, and the whole name stays.
                attributes.emplace_back(name.substr(name.find(':') + 1),
                                        hex(core::utf16_to_utf8(reader->attributeValue(i))));
            }
            // Pairs sort by name and then by hex value, as Python sorts its tuples, so two
            // attributes that differ only in prefix still line up.
            std::sort(attributes.begin(), attributes.end());
            lines += "S " + core::utf16_to_utf8(reader->localName());
            for (const auto& [name, value] : attributes) lines += " " + name + "=" + value;
            lines += "\n";
            break;
        }
        case xml2::XmlNodeType::EndElement: lines += "E " + core::utf16_to_utf8(reader->localName()) + "\n"; break;
        case xml2::XmlNodeType::Text:
        // White space counts as text because itertext() returns it too. With one T line for the
        // whole document, it does not matter how either side divides text into nodes.
        case xml2::XmlNodeType::Whitespace: text += core::utf16_to_utf8(reader->value()); break;
        default: break;
        }
    }
    return lines + "T " + hex(text) + "\n";
}

// A final newline adds no empty last line: "a\nb\n" and "a\nb" both give two entries.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

class XmlReaderInteropTest : public ::testing::TestWithParam<const char*> {};

TEST_P(XmlReaderInteropTest, SeesWhatEtreeSees)
{
    const std::string relative = std::string("calamine/") + GetParam();
    const std::string file = tabra::test::corpusPath(relative).string();
    const std::vector<uint8_t> content = tabra::test::corpusZipEntry(relative, "content.xml");
    const std::string xml(content.begin(), content.end());
    const std::vector<std::string> expected =
        split(tabra::test::commandOutput("/usr/bin/python3 -c '" + std::string(kEtreeEvents) + "' '" + file + "'"));
    const std::vector<std::string> seen = split(readerEvents(xml));
    // Without this check, a script that failed and printed nothing would be reported as a
    // difference in the events.
    ASSERT_GT(expected.size(), 10u) << "python3 gave no events";
    // Compares the common part first, so that the first differing event is named; the size check
    // after the loop catches a list that merely ends early.
    for (size_t i = 0; i < std::min(expected.size(), seen.size()); ++i)
        ASSERT_EQ(seen[i], expected[i]) << "event " << i;
    EXPECT_EQ(seen.size(), expected.size());
}

// Spreadsheets of the corpus that LibreOffice wrote (their meta.xml names it as the generator).
INSTANTIATE_TEST_SUITE_P(LibreOffice, XmlReaderInteropTest,
                         ::testing::Values("covered.ods", "date.ods", "issue127.ods", "merged_cells.ods",
                                           "richtext_issue.ods", "special_cells.ods", "with-annotation.ods"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // Test names may hold only letters, digits and underscores:
                             // "with-annotation.ods" becomes "with_annotation_ods".
                             std::string name = row.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
