// The text forms of the ZEDO form: booleans and numbers read as the form's rules say, simple
// elements with their errors, and enumeration names both ways.
#include <gtest/gtest.h>

#include <string>

#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"
#include "xml2/ZedoException.h"

namespace tabra::zedo {
namespace {

// The words match in any case, but the whole text has to match: a longer word such as truth, a
// leading blank, empty text and digits other than 0 and 1 are errors, not false.
TEST(ZedoTextTest, BooleansReadAsTheFormSays)
{
    struct Case {
        std::u16string_view text;
        bool value;
    };
    for (const Case c : {Case{u"1", true}, Case{u"0", false}, Case{u"TRUE", true}, Case{u"False", false}, Case{u"true", true}})
        EXPECT_EQ(parseBoolean(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    for (std::u16string_view bad : {u"2", u"yes", u"", u"truth", u" 1"}) {
        try {
            parseBoolean(bad);
            ADD_FAILURE() << "no error for " << std::string(bad.begin(), bad.end());
        } catch (const xml2::XMLException& e) {
            EXPECT_EQ(e.code(), kReadErrorCode);
            // The parser is given only the text, so its error has no line to report.
            EXPECT_EQ(e.line(), xml2::XMLException::kNoPosition);
        }
    }
}

TEST(ZedoTextTest, NumbersReadFromTheirFirstCharacter)
{
    // Reading stops at the first character that is not a digit, so 42abc gives 42, while x12 below
    // has nothing to read.
    EXPECT_EQ(parseInt32(u"42abc"), 42);
    EXPECT_EQ(parseInt32(u"-7"), -7);
    EXPECT_EQ(parseUInt64(u"18446744073709551615"), UINT64_MAX);
    // A narrower field keeps the low bits.
    EXPECT_EQ(parseInt32(u"4294967297"), 1);
    // The same narrowing applies to a sign: -1 as a 64-bit number has all bits set, and its low 32
    // bits are UINT32_MAX.
    EXPECT_EQ(parseUInt32(u"-1"), UINT32_MAX);
    // Text without a digit at its start is an error, and so is a number too large for 64 bits,
    // which is not wrapped.
    for (std::u16string_view bad : {u"x12", u"", u"-", u"99999999999999999999999"})
        EXPECT_THROW(parseInt64(bad), xml2::XMLException) << std::string(bad.begin(), bad.end());
}

// The reader on the first element of the text.
core::ComPtr<xml2::IXmlReader> readerOn(const std::string& xml)
{
    core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    reader->next();
    return reader;
}

TEST(ZedoTextTest, ASimpleElementHoldsOneTextOrNone)
{
    const std::string xml = "<r><a>text</a><b/><c><d>1</d></c></r>";
    const core::ComPtr<xml2::IXmlReader> reader = readerOn(xml);
    // This steps from r to a. Each successful readText leaves the reader on the next sibling, so
    // the calls below meet a, b and c in turn; c fails because it holds an element instead of
    // text.
    nextContent(*reader);
    EXPECT_EQ(readText(*reader), u"text");
    EXPECT_EQ(readText(*reader), u"");
    try {
        readText(*reader);
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kInvalidValue);
    }
}

TEST(ZedoTextTest, AnUnreadableNumberOfASimpleElementCarriesTheReadError)
{
    const core::ComPtr<xml2::IXmlReader> reader = readerOn("<r>q1</r>");
    try {
        readNumeric(*reader);
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        // The outer error names the kind of failure in the form, and the parser's own error is
        // kept as its inner one.
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kInvalidValue);
        ASSERT_NE(e.inner(), nullptr);
        EXPECT_EQ(e.inner()->classId(), xml2::XMLException::kClassId);
    }
}

TEST(ZedoTextTest, EnumerationNamesCompareExactly)
{
    const EnumNameTable& methods = extensionMethods();
    EXPECT_EQ(methods.codeByName(u"Merge"), 1u);
    EXPECT_EQ(methods.codeByName(u"Replace"), 0u);
    // Unlike the boolean words, names that differ only in case are unknown.
    EXPECT_EQ(methods.codeByName(u"merge"), EnumNameTable::kUnknownName);
    EXPECT_EQ(methods.nameByCode(1).value_or(u""), u"Merge");
    EXPECT_FALSE(methods.nameByCode(2).has_value());

    const core::ComPtr<xml2::IXmlReader> reader = readerOn("<r>merge</r>");
    try {
        readEnumElement(*reader, methods);
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kUnknownName);
    }
}

TEST(ZedoTextTest, UnknownChildrenAreMissingElementErrors)
{
    const core::ComPtr<xml2::IXmlReader> reader = readerOn("<r>\n  <known>1</known>\n  <other/>\n</r>");
    std::u16string seen;
    try {
        // The callback returns true after it has consumed the child. It returns false for a name
        // it does not know, and readChildren turns that into the error.
        readChildren(*reader, [&](std::u16string_view name) {
            if (name != u"known") return false;
            seen = readText(*reader);
            return true;
        });
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kMissingElement);
        EXPECT_EQ(e.inner(), nullptr);
    }
    // The known child was read before the error, and the line breaks and blanks around it were not
    // taken for children.
    EXPECT_EQ(seen, u"1");
}

}  // namespace
}  // namespace tabra::zedo
