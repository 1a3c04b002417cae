// The XML classes reached through the process, in the order the package exporters use them.
#include <gtest/gtest.h>

#include <string>

#include "core/Process.h"
#include "core/Stream.h"
#include "core/TextOutput.h"
#include "core/Utf.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlServices.h"
#include "xml2/XmlWriter.h"

namespace {

constexpr GUID kReaderClass = core::guid("{17C6DF49-6840-44D0-8B56-2F5D4CA5EE30}");
constexpr GUID kWriterClass = core::guid("{18C34CD2-CA66-4818-8DC0-68FCE0C2D24A}");
constexpr GUID kFactoryClass = core::guid("{275FA9D4-7CA2-4B4D-9A75-AC944BD9EF2E}");

class XmlServicesTest : public ::testing::Test {
protected:
    void SetUp() override { xml2::register_xml_services(process); }
    core::ZOKA_Process process;
};

TEST_F(XmlServicesTest, EveryClassAnswersItsInterfaces)
{
    struct Answer {
        GUID clsid;
        GUID iid;
    };
    for (const Answer& a : {Answer{kReaderClass, core::guid("{F0CE8BBD-33A0-45B0-B414-01614FC404CA}")},
                            Answer{kWriterClass, core::guid("{A6DC0B4C-D49A-4CED-AEC6-8C690EBFB973}")},
                            Answer{kWriterClass, core::guid("{2F59B4EE-1DB0-4ED6-89B2-5F8530B11973}")},
                            Answer{kFactoryClass, core::guid("{40D6B09E-095A-4733-844C-D3E6E4AE0B55}")},
                            Answer{kFactoryClass, core::guid("{31DD73F4-290E-41B0-90AB-7BC90B096AD2}")}}) {
        core::ComPtr<IUnknown> object;
        EXPECT_TRUE(process.createObject(a.clsid, a.iid, object.putVoid())) << core::utf16_to_utf8(core::to_string(a.iid));
        EXPECT_TRUE(object);
    }
    auto first = process.createObject<xml2::IXmlReader>(kReaderClass);
    auto second = process.createObject<xml2::IXmlReader>(kReaderClass);
    EXPECT_NE(first.get(), second.get()) << "a new reader each time";
}

// Writes a part as the exporters do and reads it back through the process's reader.
TEST_F(XmlServicesTest, AWrittenPartReadsBack)
{
    auto stream = core::create_memory_stream();
    auto factory = process.createObject<xml2::IXmlWriterFactory>(kFactoryClass);
    ASSERT_TRUE(factory);
    auto output = core::query<core::ITextOutput>(factory);
    ASSERT_TRUE(output);
    output->openTextOutput(u"UTF-8", stream.get(), true);

    auto writer = process.createObject<xml2::IXmlWriter>(kWriterClass);
    ASSERT_TRUE(writer);
    writer->startDocument(output.get(), xml2::XmlWriterSettings{});
    writer->setOutputFlag(true);
    writer->startElement(u"w:document");
    writer->writeAttribute(u"xmlns:w", u"http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    writer->startElement(u"w:t");
    writer->writeAttribute(u"xml:space", u"preserve");
    writer->writeText(u" a < b ");
    writer->endElement();
    writer->endElement();
    writer->endDocument();
    writer.reset();
    stream->flush();
    stream->seek(0, core::SeekOrigin::Begin);
    output.reset();

    auto reader = process.createObject<xml2::IXmlReader>(kReaderClass);
    ASSERT_TRUE(reader);
    reader->open(stream.get(), xml2::XmlReaderSettings{}, 0);
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->name(), u"w:document");
    ASSERT_TRUE(reader->next());
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->localName(), u"t");
    std::u16string space;
    EXPECT_TRUE(reader->getAttribute(u"xml:space", space));
    EXPECT_EQ(space, u"preserve");
    ASSERT_TRUE(reader->next());
    EXPECT_EQ(reader->value(), u" a < b ");

    auto made = factory->createXmlWriter();
    EXPECT_TRUE(made) << "the factory makes writers too";
}

}  // namespace
