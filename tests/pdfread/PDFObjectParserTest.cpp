// The value parser over bytes in memory: the kinds of values, the dictionary rules, the body of
// an indirect object, and hostile input that must end with a clear answer.
#include <gtest/gtest.h>

#include <string>

#include "pdfread/PDFLexer.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra::pdf {
namespace {

PDFObject parse(const std::string& text)
{
    PDFSubStream stream(text);
    PDFObject value;
    parseObject(stream, value);
    return value;
}

PDFDictionary parseDict(const std::string& text)
{
    PDFSubStream stream(text);
    PDFDictionary dictionary;
    uint32_t consumed = 0;
    EXPECT_TRUE(parseDictionary(stream, dictionary, consumed)) << text;
    return dictionary;
}

TEST(PDFObjectParser, NumbersAndReferences)
{
    const PDFObject reference = parse("12 3 R");
    ASSERT_EQ(reference.kind(), kPDFReference);
    EXPECT_EQ(reference.reference().number, 12u);
    EXPECT_EQ(reference.reference().generation, 3u);

    PDFSubStream header("12 0 obj");
    PDFObject number;
    parseObject(header, number);
    EXPECT_EQ(number.integer(), 12);
    EXPECT_EQ(header.peek(), '0');

    EXPECT_DOUBLE_EQ(parse("3.0").real(), 3.0);
    EXPECT_EQ(parse("3").integer(), 3);
    EXPECT_EQ(parse("-7").integer(), -7);
    EXPECT_EQ(parse("+5").kind(), kPDFNull);
    EXPECT_EQ(parse("1e3").integer(), 1000);
    EXPECT_DOUBLE_EQ(parse(".5").real(), 0.5);
    EXPECT_DOUBLE_EQ(parse("+1.5").real(), 1.5);
    // Outside the 32-bit range the value saturates instead of failing.
    EXPECT_EQ(parse("4294967295").integer(), 2147483647);
    EXPECT_EQ(parse("-99999999999").integer(), -2147483647 - 1);
    EXPECT_EQ(parse("true").boolean(), true);
    EXPECT_EQ(parse("null").kind(), kPDFNull);
}

TEST(PDFObjectParser, StringsAndNames)
{
    struct Case {
        const char* input;
        PDFObjectKind kind;
        std::string bytes;
    };
    const Case cases[] = {
        {"(a(b)c)", kPDFLiteralString, "a(b)c"},
        {"(a\\)b)", kPDFLiteralString, "a)b"},
        {"(\\101)", kPDFLiteralString, "\\101"},
        {"(x\\n\\t\\\\y)", kPDFLiteralString, "x\n\t\\y"},
        {"(a\\\r\nb)", kPDFLiteralString, "ab"},
        {"()", kPDFLiteralString, ""},
        {"<48656C6C6F>", kPDFHexString, "48656C6C6F"},
        {"/Name/Other", kPDFName, "/Name"},
    };
    for (const Case& c : cases) {
        const PDFObject value = parse(c.input);
        ASSERT_EQ(value.kind(), c.kind) << c.input;
        EXPECT_EQ(value.bytes(), c.bytes) << c.input;
    }
    EXPECT_EQ(parse("<48 65>").kind(), kPDFNull);
}

TEST(PDFObjectParser, DictionaryRules)
{
    const PDFDictionary page = parseDict("<< /Type /Page >>");
    PDFObject type;
    EXPECT_FALSE(page.get("Type", type));
    ASSERT_TRUE(page.get("/Type", type));
    EXPECT_EQ(type.kind(), kPDFName);
    EXPECT_EQ(type.bytes(), "/Page");

    PDFObject a;
    ASSERT_TRUE(parseDict("<< /A 1 /A 2 >>").get("/A", a));
    EXPECT_EQ(a.integer(), 2);

    const PDFDictionary nulls = parseDict("<< /A null /B true >>");
    EXPECT_EQ(nulls.size(), 1u);
    EXPECT_TRUE(nulls.find("/B"));

    PDFObject other;
    ASSERT_TRUE(parseDict("<</Name/Other>>").get("/Name", other));
    EXPECT_EQ(other.bytes(), "/Other");
}

TEST(PDFObjectParser, CopiesAreDeep)
{
    const PDFObject original = parse("[<< /A 1 >> << /B 2 >> << /C 3 >>]");
    ASSERT_EQ(original.array().size(), 3u);
    PDFObject copy = original;
    PDFArray changed = copy.array();
    PDFDictionaryValue first = changed[0].dictionary();
    first.set("/A", parse("9"));
    changed.push_back(parse("4"));
    copy.setArray(changed);
    EXPECT_EQ(original.array().size(), 3u);
    EXPECT_EQ(original.array()[0].dictionary().find("/A")->integer(), 1);
    // Null elements are dropped.
    EXPECT_EQ(parse("[1 null 2]").array().size(), 2u);
}

TEST(PDFObjectParser, WrongAlternativeIsInvalidFormat)
{
    try {
        (void)parse("/Name").integer();
        FAIL() << "no exception";
    } catch (const PDFParserException& e) {
        EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
        EXPECT_EQ(e.textId(), "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT");
    }
}

TEST(PDFObjectParser, ObjectBody)
{
    struct Case {
        const char* body;
        uint64_t streamOffset;
        uint64_t valueOffset;
    };
    // Stream data begins right after the CRLF or LF of the keyword's line, its own leading bytes kept.
    const Case cases[] = {
        {" << /Length 3 >>\nstream\n\nab\nendstream", 24, 0},
        {" << /Length 3 >>\nstream\r\n ab\nendstream", 25, 0},
        {" << /Length 3 >>stream\nabc\nendstream", 23, 0},
        {" << /Type /X >>\nendobj", 0, 0},
        {"\n[1 2 3]\nendobj", 0, 1},
    };
    for (const Case& c : cases) {
        PDFSubStream stream(c.body);
        PDFStreamObject object;
        ASSERT_TRUE(parseObjectBody(stream, object)) << c.body;
        EXPECT_EQ(object.streamOffset, c.streamOffset) << c.body;
        EXPECT_EQ(object.valueOffset, c.valueOffset) << c.body;
    }
}

// Hostile values end with an answer: a value, a false result or PDFParserException, never a hang.
TEST(PDFObjectParser, HostileInputEnds)
{
    EXPECT_EQ(parse("[1 > 2]").array().size(), 1u);
    EXPECT_EQ(parse("[1 2").array().size(), 2u);
    {
        PDFSubStream stream("<< /A 1 ] /B 2 >>");
        PDFDictionary dictionary;
        uint32_t consumed = 0;
        EXPECT_FALSE(parseDictionary(stream, dictionary, consumed));
    }
    EXPECT_EQ(parse("<< /A 1 ] /B 2 >>").kind(), kPDFNull);
    EXPECT_EQ(parse("<< /A (unterminated").dictionary().size(), 1u);

    for (const char open : {'[', '<'}) {
        const std::string deep = open == '[' ? std::string(100000, '[') : [] {
            std::string text;
            for (int i = 0; i < 50000; ++i)
                text += "<</A ";
            return text;
        }();
        try {
            (void)parse(deep);
            FAIL() << "no exception for deep " << open;
        } catch (const PDFParserException& e) {
            EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
            EXPECT_NE(e.extra().find(u"kMaxNestingDepth"), std::u16string::npos);
        }
    }
    EXPECT_EQ(parse(std::string(kMaxNestingDepth, '[')).kind(), kPDFArray);
}

}  // namespace
}  // namespace tabra::pdf
