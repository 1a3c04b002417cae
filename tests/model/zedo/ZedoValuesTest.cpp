// Values in the ZEDO form: the type pattern of a format, the typed value and the value of a cell
// come back as they were (every primitive kind); so do the values of drawings, and objects of a
// type registered with the ZEDO factory, as values of cells and drawings and as the embedded
// objects of object drawings, each as an element of its declared type;
// a value of an object without a registered type refuses the write before anything is written, a
// declared type nobody registered is refused with code 11, and so is a value record that does not
// read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Date.h"
#include "core/PrintSettings.h"
#include "core/TextOutput.h"
#include "core/TypeDomain.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "model/PeerOracle.h"
#include "model/PictureValueStub.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/zedo/ZedoTagValue.h"
#include "model/zedo/ZedoTestDocument.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoException.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra {
namespace {

// The compatibility version of the platform the tests write for.
constexpr int32_t kPlatformVersion = 80316;

// Every test runs with the classes its documents need already registered in the process. The Tag
// type is left out on purpose of the constructor's list: a test that needs it calls
// registerTagType itself before it writes or reads.
class ZedoValuesTest : public testing::Test {
protected:
    ZedoValuesTest() : version_(kPlatformVersion)
    {
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }

    // Gives nullptr when the document has no such cell, so a test asserts the result before using
    // it. The callers keep the document alive for as long as they use the record.
    static const ContentRecord* cellOf(ITabraDocument& document, int32_t row, int32_t column)
    {
        FormatPairView cell;
        return document.findCell(row, column, cell) ? cell.first() : nullptr;
    }
    // The ZEDO error code of reading the form into a new document.
    static int32_t readCode(const std::string& xml)
    {
        // Each reading starts from a new document, so nothing left by a failed reading can affect
        // the next one. Only the form's own exception is turned into a code; an exception of
        // another type passes through and fails the test.
        const core::ComPtr<ITabraDocument> target = test::newDocument();
        try {
            test::readXmlForm(*target, xml);
        } catch (const ::zedo::ZEDOException& e) {
            return e.code();
        }
        // Zero stands for a reading without an error, which lets a test check the unchanged form
        // with the same function.
        return 0;
    }

    test::PlatformVersion version_;
};

std::vector<core::Value> primitiveValues()
{
    // Null and the type value are set on a variable first, since they are made by a setter and not
    // by a constructor. The list starts with a default value followed by a null one, so the two
    // kinds of emptiness are told apart by their type codes.
    core::Value null;
    null.setNull();
    core::Value type;
    type.setType(core::kNumberTypeId);
    return {core::Value(),
            null,
            core::Value(true),
            core::Value(core::Numeric::fromString(u"-12345678901234567890.125")),
            core::Value(std::u16string(u"text <&> \"quoted\" Ш")),
            core::Value(core::Date::fromTicks(63'800'000'000'000)),
            type};
}

TEST_F(ZedoValuesTest, TypePatternsTypedValuesAndValuesComeBack)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    CellFormat typed;
    // The format property holds the index of the pattern in this document, not the pattern itself.
    typed.setProperty(kPropValueType,
                      static_cast<uint32_t>(source->addTypePattern(core::TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId})));
    const std::vector<core::Value> values = primitiveValues();
    for (size_t i = 0; i < values.size(); ++i) {
        ContentRecord content;
        content.setFormatIndex(static_cast<uint64_t>(source->addFormat(typed)));
        content.setValue(values[i]);
        // The typed values run through the list backwards, so that a cell's two values differ and
        // a mix-up shows. With seven values, row 0 holds the default value and the typed value of
        // a type, and row 6 the reverse; only the middle row 3 has the same number in both.
        const core::TypedValue typedValue(core::TypeDomain(), values[values.size() - 1 - i]);
        content.setTypedValue(&typedValue);
        source->setCellContent(static_cast<int32_t>(i), 1, content);
    }
    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);

    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        const ContentRecord* before = cellOf(*source, static_cast<int32_t>(i), 1);
        const ContentRecord* after = cellOf(*read, static_cast<int32_t>(i), 1);
        ASSERT_TRUE(after);
        // A cell whose value was set to an empty one differs from a cell without a value, so the
        // presence of the property is compared as well as the value.
        EXPECT_EQ(after->hasProperty(ContentRecord::kValue), before->hasProperty(ContentRecord::kValue));
        EXPECT_TRUE(after->getValue().equals(before->getValue())) << core::utf16_to_utf8(after->getValue().getString());
        // The type code is compared on its own, so that a value that comes back as another kind
        // fails here whatever equals accepts.
        EXPECT_EQ(after->getValue().typeCode(), before->getValue().typeCode());
        EXPECT_TRUE(after->getTypedValue().equals(before->getTypedValue()));
        EXPECT_EQ(after->getTypedValue().value().typeCode(), before->getTypedValue().value().typeCode());
        uint32_t patternIndex = 0;
        ASSERT_TRUE(read->getFormat(after->getFormatIndex())->getProperty(kPropValueType, patternIndex));
        // The index is looked up in the document that was read, and the patterns are compared
        // rather than the indexes, because an index has meaning only within its own document.
        EXPECT_EQ(read->getTypePattern(static_cast<int32_t>(patternIndex)),
                  (core::TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId}));
    }
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    // Writing the read document again has to give the same text, which also catches differences in
    // order or form that the comparison of the documents may not look at.
    EXPECT_EQ(test::xmlFormOf(*read), xml);
}

// A drawing of the document: a rectangle with the content, or a group with a member holding it.
void addDrawingWith(ITabraDocument& document, const ContentRecord& content, bool asMember)
{
    // The rectangle is built the same way in both cases; asMember only decides whether it is
    // inserted itself or through a group.
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kRectangleDrawing);
    drawing->setAnchor(CellArea{{1, 1, 0, 0}, {2, 3, 0, 0}});
    drawing->getContent() = content;
    if (!asMember) {
        document.insertDrawing(drawing.get(), nullptr, true);
        return;
    }
    const core::ComPtr<DrawingItem> group = DrawingItem::create();
    group->initialize(nullptr, kGroupDrawing);
    // The group's area, from 0,0 to 4,4, encloses the rectangle's, from 1,1 to 2,3.
    group->setAnchor(CellArea{{0, 0, 0, 0}, {4, 4, 0, 0}});
    group->addChild(*drawing);
    // Only the group is inserted, so the document gains one drawing, and the content is found on
    // the group's first child.
    document.insertDrawing(group.get(), nullptr, true);
}

// The typed value comes first and the value second. Both are often tag values, so swapped
// arguments would still compile.
ContentRecord contentWith(const core::Value& typed, const core::Value& value)
{
    ContentRecord content;
    const core::TypedValue typedValue(core::TypeDomain(), typed);
    content.setTypedValue(&typedValue);
    content.setValue(value);
    return content;
}

TEST_F(ZedoValuesTest, ObjectsOfARegisteredTypeAndValuesOfDrawingsComeBack)
{
    // The report at the end of the test parses the form with lxml.
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    test::registerTagType(version_.process());
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    // The characters of markup in the text check that what the type writes is escaped and read
    // back unchanged.
    source->setCellContent(0, 0, contentWith(test::tagValue(u"typed <&>"), test::tagValue(u"value")));
    ContentRecord footer = contentWith(core::Value(core::Numeric(7)), test::tagValue(u"footer"));
    source->setFooterPart(footer, 1);
    ContentRecord tagged = contentWith(test::tagValue(u"drawing typed"), test::tagValue(u"drawing value"));
    // The detail parameter is set so that the report below can show its place between the typed
    // value and the value.
    tagged.setDetailParameter(u"Detail");
    // The order of insertion is the order of the checks below: index 0 holds tag values, 1
    // primitive ones, 2 the group and 3 the object drawing.
    addDrawingWith(*source, tagged, false);
    addDrawingWith(*source, contentWith(core::Value(u"text"), core::Value(core::Numeric(12))), false);
    addDrawingWith(*source, contentWith(core::Value(true), test::tagValue(u"member")), true);
    const core::ComPtr<DrawingItem> object = DrawingItem::create();
    object->initialize(nullptr, kObjectDrawing);
    object->setAnchor(CellArea{{5, 1, 0, 0}, {6, 3, 0, 0}});
    object->setDataSource(test::tagValue(u"object").getIValue());
    source->insertDrawing(object.get(), nullptr, true);

    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);
    const ContentRecord* cell = cellOf(*read, 0, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->getValue().equals(test::tagValue(u"value")));
    EXPECT_TRUE(cell->getTypedValue().value().equals(test::tagValue(u"typed <&>")));
    EXPECT_TRUE(read->getFooterPart(1).getValue().equals(test::tagValue(u"footer")));
    // The group counts as one drawing, and its member is reached through getChildren.
    ASSERT_EQ(read->getDrawings().size(), 4u);
    const ContentRecord& drawing = read->getDrawings()[0]->getContent();
    EXPECT_TRUE(drawing.getTypedValue().value().equals(test::tagValue(u"drawing typed")));
    EXPECT_TRUE(drawing.getValue().equals(test::tagValue(u"drawing value")));
    EXPECT_EQ(drawing.getDetailParameter(), u"Detail");
    EXPECT_TRUE(read->getDrawings()[1]->getContent().getValue().equals(core::Value(core::Numeric(12))));
    EXPECT_TRUE(read->getDrawings()[1]->getContent().getTypedValue().value().equals(core::Value(u"text")));
    ASSERT_EQ(read->getDrawings()[2]->getChildren().size(), 1u);
    EXPECT_TRUE(read->getDrawings()[2]->getChildren()[0]->getContent().getValue().equals(test::tagValue(u"member")));
    EXPECT_EQ(read->getDrawings()[3]->getDrawingType(), kObjectDrawing);
    // The data source is kept as an object, so it is asked for its value interface and wrapped in
    // a value before it can be compared.
    EXPECT_TRUE(core::Value(core::query<core::IValue>(read->getDrawings()[3]->getDataSource().get()).get())
                    .equals(test::tagValue(u"object")));
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    EXPECT_EQ(test::xmlFormOf(*read), xml);

    // The type code of a chart reads back as an embedded object holding the object.
    std::string chart = xml;
    // Just one of the four drawings is an object drawing, so replacing the first match changes the
    // right one. The rest of the form, with the object element, stays as written.
    const std::string objectType = "<sd:drawingType>Object</sd:drawingType>";
    ASSERT_NE(chart.find(objectType), std::string::npos);
    chart.replace(chart.find(objectType), objectType.size(), "<sd:drawingType>Chart</sd:drawingType>");
    const core::ComPtr<ITabraDocument> charted = test::newDocument();
    test::readXmlForm(*charted, chart);
    ASSERT_EQ(charted->getDrawings().size(), 4u);
    EXPECT_EQ(charted->getDrawings()[3]->getDrawingType(), kEmbeddedObjectDrawing);
    EXPECT_TRUE(core::Value(core::query<core::IValue>(charted->getDrawings()[3]->getDataSource().get()).get())
                    .equals(test::tagValue(u"object")));

    // An object is an element of its declared type holding what its type writes; a primitive
    // value is a record without a declared type. A drawing's typed value comes before its detail
    // parameter, its value after.
    EXPECT_EQ(test::lxmlReport(xml, R"(
for path in ('c/' + SD + 'c/' + SD + 'v', 'c/' + SD + 'c/' + SD + 'd', 'centerFooter/' + SD + 'd'):
    e = root.find('.//' + SD + path)
    print(e.get(XSI + 'type'), [(c.tag.replace(SD, ''), c.text) for c in e])
first, second, group, held = root.findall(SD + 'drawing')
print([c.tag.replace(SD, '') for c in first][3:7])
print(second.find(SD + 'detailValue').get(XSI + 'type'), len(second.find(SD + 'detailValue')))
print(group.find(SD + 'nestedDrawing/' + SD + 'detailValue').get(XSI + 'type'))
print(held.findtext(SD + 'drawingType'), held.find(SD + 'object').get(XSI + 'type'), held.findtext(SD + 'object/' + SD + 'tag')))"),
              "Tag [('tag', 'typed <&>')]\n"
              "Tag [('tag', 'value')]\n"
              "Tag [('tag', 'footer')]\n"
              "['value', 'detailParameter', 'detailValue', 'beginRow']\n"
              "None 0\n"
              "Tag\n"
              "Object Tag object\n");
}

// The form written before the write was refused, and the refusal's text.
std::pair<std::string, std::u16string> refusedForm(ITabraDocument& document)
{
    // The caller's part is played here: the document element is opened before writeZEDO and closed
    // after it. Whatever the refused write has put out is therefore found as children of that
    // element.
    const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    const core::ComPtr<core::ITextOutput> text = core::create_text_output();
    text->openTextOutput(u"UTF-8", stream.get(), true);
    const core::ComPtr<xml2::IXmlWriter> writer = xml2::create_xml_writer();
    writer->startDocument(text.get(), xml2::XmlWriterSettings{});
    writer->startElementNS(u"document", ::zedo::kSpreadsheetNamespace);
    std::u16string refusal;
    try {
        document.writeZEDO(nullptr, writer.get(), nullptr, false, true, false, true, true);
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        // The text stays empty when the write is not refused, so the caller's comparison with the
        // expected refusal fails in that case.
        refusal = e.detail();
    }
    // The document is ended and the text output closed even after a refusal, so that the stream
    // holds a complete form that can be parsed.
    writer->endDocument();
    text->close();
    return {test::bytesOf(*stream), refusal};
}

TEST_F(ZedoValuesTest, AnObjectWithoutARegisteredTypeRefusesTheWriteBeforeAnythingIsWritten)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    test::registerTagType(version_.process());
    // The picture type has no ZEDO value type here.
    const core::Value object = test::pictureValueOf(core::Y4Picture());
    const core::Value tag = test::tagValue(u"tag");
    const std::u16string cellRefusal = u"not implemented: writeZEDO cell value of an object";
    const std::u16string drawingRefusal = u"not implemented: writeZEDO drawing value";
    // Each case puts the picture in one place and, where there is a second value, a registered tag
    // beside it, so only the picture can be the cause. The expected texts tell whether the refusal
    // came from a cell or header, from a drawing's value or from a drawing's object.
    const struct {
        const char* name;
        std::function<void(ITabraDocument&)> place;
        std::u16string refusal;
    } cases[] = {
        {"cell value", [&](ITabraDocument& d) { d.setCellContent(5, 2, contentWith(tag, object)); }, cellRefusal},
        {"cell typed value", [&](ITabraDocument& d) { d.setCellContent(5, 2, contentWith(object, tag)); }, cellRefusal},
        {"header part", [&](ITabraDocument& d) { d.setHeaderPart(contentWith(tag, object), 2); }, cellRefusal},
        {"drawing value", [&](ITabraDocument& d) { addDrawingWith(d, contentWith(tag, object), false); }, drawingRefusal},
        {"drawing typed value", [&](ITabraDocument& d) { addDrawingWith(d, contentWith(object, tag), false); }, drawingRefusal},
        {"member of a group", [&](ITabraDocument& d) { addDrawingWith(d, contentWith(tag, object), true); }, drawingRefusal},
        {"object of a drawing",
         [&](ITabraDocument& d) {
             const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
             drawing->initialize(nullptr, kObjectDrawing);
             // Here the picture is the drawing's data source and not a value of its content, which
             // has a refusal text of its own.
             drawing->setDataSource(object.getIValue());
             d.insertDrawing(drawing.get(), nullptr, true);
         },
         u"not implemented: writeZEDO drawing of an object or a control"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ComPtr<ITabraDocument> document = test::newDocument();
        // An ordinary cell stands at 0,0, ahead of the picture at 5,2. A check made only on
        // reaching the picture could leave this cell in the output, and the count of children
        // below would then not be zero.
        test::setZedoCell(*document, 0, 0, test::twoLanguages(u"first", u"первая"), CellFormat{});
        c.place(*document);
        const auto [xml, refusal] = refusedForm(*document);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(test::lxmlReport(xml, "print(root.tag == SD + 'document', len(root))"), "True 0\n") << xml;
    }
}

TEST_F(ZedoValuesTest, ADeclaredTypeNobodyRegisteredIsRefused)
{
    test::registerTagType(version_.process());
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    source->setCellContent(0, 0, contentWith(core::Value(true), test::tagValue(u"value")));
    addDrawingWith(*source, contentWith(test::tagValue(u"typed"), core::Value(true)), false);
    const std::string xml = test::xmlFormOf(*source);
    const std::string declared = "xsi:type=\"Tag\"";
    // The declared type occurs first in the cell's value and last in the drawing's typed value, so
    // both ways of reading an object are tried. Both positions are taken from the unchanged form,
    // and each replacement is made on a fresh copy.
    for (const size_t at : {xml.find(declared), xml.rfind(declared)}) {
        ASSERT_NE(at, std::string::npos) << xml;
        std::string changed = xml;
        changed.replace(at, declared.size(), "xsi:type=\"Nobody\"");
        EXPECT_EQ(readCode(changed), ::zedo::ZEDOException::kInvalidValue) << at;
    }
    // The unchanged form reads without an error, so the errors above come from the changed type
    // name alone.
    EXPECT_EQ(readCode(xml), 0);
}

TEST_F(ZedoValuesTest, ValueRecordsThatDoNotReadAreRefused)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    ContentRecord content;
    content.setValue(core::Value(true));
    source->setCellContent(0, 0, content);
    const std::string xml = test::xmlFormOf(*source);
    // A primitive value has no declared type, so its start tag is bare and can be searched for as
    // plain text.
    const std::string record = "<sd:d>";
    const size_t at = xml.find(record);
    ASSERT_NE(at, std::string::npos) << xml;
    const size_t end = xml.find("</sd:d>", at);
    // The record is the hexadecimal text between the two tags; its start is the position of the
    // tag plus the tag's length.
    const std::string hex = xml.substr(at + record.size(), end - at - record.size());
    // Swaps only the record and keeps both tags, so the form stays well-formed XML and a failure
    // can come only from the record.
    const auto withRecord = [&](const std::string& replacement) {
        std::string changed = xml;
        changed.replace(at + record.size(), hex.size(), replacement);
        return changed;
    };
    // Putting the same record back reads without an error, which shows that the cut is right
    // before the broken records are tried.
    EXPECT_EQ(readCode(withRecord(hex)), 0);
    EXPECT_EQ(readCode(withRecord(hex + "04")), ::zedo::ZEDOException::kInvalidValue);      // a further item
    // Four hexadecimal digits leave the first two bytes of the record.
    EXPECT_EQ(readCode(withRecord(hex.substr(0, 4))), ::zedo::ZEDOException::kInvalidValue);  // truncated
    // The third byte, 63 in hexadecimal, is the 99 of the type code.
    EXPECT_EQ(readCode(withRecord("01056302")), ::zedo::ZEDOException::kInvalidValue);        // type code 99
    // These characters are not hexadecimal digits, so no bytes come out of them.
    EXPECT_EQ(readCode(withRecord("zz")), ::zedo::ZEDOException::kInvalidValue);
}

}  // namespace
}  // namespace tabra
