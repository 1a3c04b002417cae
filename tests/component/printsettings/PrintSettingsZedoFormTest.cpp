// The ZEDO form of SpreadsheetDocumentPrintSettings: one element per setting that holds a value,
// initial values the form leaves out, the orientation and the codes as enumeration names, the
// paper as a code or a name; read back into a new object it gives the same settings. Unknown and
// damaged elements are refused with the ZEDO error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/printsettings/SpreadsheetDocumentPrintSettings.h"
#include "core/Numeric.h"
#include "core/Stream.h"
#include "core/TextOutput.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/settings/PrintSettingIndex.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoException.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra {
namespace {

core::Value number(int32_t n) { return core::Value(core::Numeric(n)); }
core::Value text(const char16_t* s) { return core::Value(std::u16string(s)); }

// formOf and readBack are the two halves of a round trip: one writes settings into a small
// document held in memory, the other reads such text into a new object. readCode uses the second
// half on handwritten elements.
class PrintSettingsZedoFormTest : public testing::ComponentProcessTest {
protected:
    core::ComPtr<core::IPrintSettings> newSettings()
    {
        return process.createObject<core::IPrintSettings>(SpreadsheetDocumentPrintSettings::kClassId);
    }
    // The settings written as the children of an element "settings".
    static std::string formOf(const core::ComPtr<core::IPrintSettings>& settings)
    {
        const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        const core::ComPtr<core::ITextOutput> output = core::create_text_output();
        output->openTextOutput(u"UTF-8", stream.get(), true);
        const core::ComPtr<xml2::IXmlWriter> writer = xml2::create_xml_writer();
        writer->startDocument(output.get(), xml2::XmlWriterSettings{});
        // The surrounding element is opened and closed here, because writeZEDO writes the settings
        // as children and leaves their parent to the caller.
        writer->startElementNS(u"settings", ::zedo::kSpreadsheetNamespace);
        SpreadsheetDocumentPrintSettings::writeZEDO(*writer, *settings);
        writer->endElement();
        writer->endDocument();
        // Closing comes before the stream is read, so that text still held by the output reaches
        // it. The stream then stands at its end and has to be moved back to the start.
        output->close();
        stream->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 20);
        return std::string(bytes.begin(), bytes.end());
    }
    // A new object read from the form.
    core::ComPtr<core::IPrintSettings> readBack(const std::string& form)
    {
        core::ComPtr<core::IPrintSettings> settings = newSettings();
        const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
        reader->openBuffer(form.data(), form.size(), xml2::XmlReaderSettings{});
        // Skips whatever precedes the root, such as the XML declaration, and stops on its start
        // tag, since readZEDO is called with the reader on the parent element. The loop also ends
        // when the input has no element at all.
        while (reader->next() && reader->nodeType() != xml2::XmlNodeType::StartElement) {
        }
        SpreadsheetDocumentPrintSettings::readZEDO(*reader, *settings);
        return settings;
    }
    // The ZEDO error code of reading the children, or 0.
    int32_t readCode(const std::string& children)
    {
        // Only the ZEDO error is turned into a code. Any other exception passes through and fails
        // the test, and accepted input gives 0, which none of the expected codes should equal.
        try {
            // The namespace is declared as the default one, so the children inherit it and the
            // cases can be written without prefixes.
            readBack("<settings xmlns=\"" + core::utf16_to_utf8(::zedo::kSpreadsheetNamespace) + "\">" + children + "</settings>");
        } catch (const ::zedo::ZEDOException& e) {
            return e.code();
        }
        return 0;
    }
};

TEST_F(PrintSettingsZedoFormTest, ANewObjectWritesNoElement)
{
    const std::string form = formOf(newSettings());
    // The last "<" of the form is the one that opens "settings", so there is neither a child nor a
    // separate end tag after it: the element is written in its empty form.
    EXPECT_EQ(form.find("<settings"), form.rfind('<')) << form;
    core::ComPtr<core::IPrintSettings> read = readBack(form);
    // Settings missing from the form stay undefined. Reading does not fill in the initial values
    // that writing leaves out.
    for (int32_t number = 0; number <= kPrintFirstPageNumber; ++number) EXPECT_TRUE(read->getValue(number).isUndefined()) << number;
}

// One setting's way out and back. What is stored and what is read are separate fields because they
// can differ: collate stored as the number 1 is written as "true" and comes back as a boolean.
struct FormCase {
    const char* name;
    int32_t setting;
    core::Value stored;
    std::string written;  // a piece of the form; empty when the setting writes nothing
    core::Value read;     // what a new object reads back; undefined when nothing
};

TEST_F(PrintSettingsZedoFormTest, EachSettingHasItsFormAndReadsBack)
{
    // Most pieces start after the "<" and run to the next one, so "paper>9<" fixes the end of the
    // tag and the whole content. The paper goes to a different element by its type: the number 9
    // to "paper", the text A4 to "pageSize". First page number 1 writes nothing while 3 does,
    // since 1 is its initial value.
    const std::vector<FormCase> cases = {
        {"portrait", kPrintPageOrientation, number(1), ">Portrait<", number(1)},
        {"landscape", kPrintPageOrientation, number(2), ">Landscape<", number(2)},
        {"paperCode", kPrintPaper, number(9), "paper>9<", number(9)},
        {"paperName", kPrintPaper, text(u"A4"), "pageSize>A4<", text(u"A4")},
        {"collateAsFlagNumber", kPrintCollate, number(1), "collate>true<", core::Value(true)},
        {"scale", kPrintScale, number(85), "scale>85<", number(85)},
        {"topMargin", kPrintTopMargin, number(1250), "topMargin>1250<", number(1250)},
        {"printerName", kPrintPrinterName, text(u"Office <&> \"2\""), "printerName>", text(u"Office <&> \"2\"")},
        {"printAccuracy", kPrintAccuracy, number(1), ">Accurate<", number(1)},
        {"duplexType", kPrintDuplexType, number(2), ">FlipShortEdge<", number(2)},
        {"placementAlternation", kPrintPagePlacementAlternation, number(1), ">MirrorLeftAndRight<", number(1)},
        {"firstPageNumberOne", kPrintFirstPageNumber, number(1), "", core::Value()},
        {"firstPageNumber", kPrintFirstPageNumber, number(3), "firstPageNumber>3<", number(3)},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::ComPtr<core::IPrintSettings> settings = newSettings();
        settings->setValue(c.setting, c.stored);
        const std::string form = formOf(settings);
        if (c.written.empty())
            EXPECT_EQ(form.find("<settings"), form.rfind('<')) << form;
        else
            EXPECT_NE(form.find(c.written), std::string::npos) << form;
        // The form is also read when nothing was written. The expected value is then undefined,
        // and it has to equal the undefined setting of the new object.
        core::ComPtr<core::IPrintSettings> read = readBack(form);
        EXPECT_TRUE(read->getValue(c.setting).equals(c.read)) << core::utf16_to_utf8(read->getValue(c.setting).getString());
    }
}

TEST_F(PrintSettingsZedoFormTest, EverySettingTogetherReadsBackEqual)
{
    // The loop below gives setting n the value 100 + n, so no two numbers filled in by it are
    // equal and two settings exchanged in the form would show. The calls after it replace or add
    // settings that need a named code, a text or a value of their own.
    core::ComPtr<core::IPrintSettings> settings = newSettings();
    // Flags come back as booleans (see above): the numbers here are the settings kept as numbers.
    for (int32_t n = kPrintScale; n <= kPrintFooterSize; ++n)
        if (n != kPrintCollate) settings->setValue(n, number(100 + n));
    // The orientation is written as a name, so it needs a code that has one: 2 is written as
    // Landscape.
    settings->setValue(kPrintPageOrientation, number(2));
    settings->setValue(kPrintPrinterName, text(u"Принтер"));
    settings->setValue(kPrintPaperSource, text(u"Tray 2"));
    settings->setValue(kPrintPageWidth, number(210));
    settings->setValue(kPrintPageHeight, number(297));
    settings->setValue(kPrintFirstPageNumber, number(5));
    core::ComPtr<core::IPrintSettings> read = readBack(formOf(settings));
    // The range starts at 0 and so also covers settings that were not set; they must be undefined
    // on both sides.
    for (int32_t n = 0; n <= kPrintFirstPageNumber; ++n)
        EXPECT_TRUE(read->getValue(n).equals(settings->getValue(n))) << n;
    // Writing the result again has to give the same text. This catches a value that compares equal
    // after reading but would be written in another way.
    EXPECT_EQ(formOf(read), formOf(settings));
}

TEST_F(PrintSettingsZedoFormTest, UnknownAndDamagedElementsAreRefused)
{
    struct Case {
        const char* children;
        int32_t code;
    };
    // The codes tell the kinds of damage apart. "margin" names no setting; "Sideways" stands in a
    // known element but is no name of its enumeration; "many" is no number. An element inside
    // "scale" and text outside any setting count as invalid values, like the bad number.
    const Case cases[] = {
        {"<margin>1</margin>", ::zedo::ZEDOException::kMissingElement},
        {"<scale>many</scale>", ::zedo::ZEDOException::kInvalidValue},
        {"<pageOrientation>Sideways</pageOrientation>", ::zedo::ZEDOException::kUnknownName},
        {"<scale><scale>1</scale></scale>", ::zedo::ZEDOException::kInvalidValue},
        {"stray text", ::zedo::ZEDOException::kInvalidValue},
    };
    // A case that was accepted by mistake would give 0 here and fail against its code; the
    // children are printed to show which one it was.
    for (const Case& c : cases) EXPECT_EQ(readCode(c.children), c.code) << c.children;
}

}  // namespace
}  // namespace tabra
