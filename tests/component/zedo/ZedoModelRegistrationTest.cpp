// The component's registrations with the platform's ZEDO type system: the schema, the 21 platform
// types in their order, the document and print settings value types, the model, the namespace and
// its prefix last; what is missing is left out. The two value types write and read their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/printsettings/PrintSettingsZedoType.h"
#include "component/zedo/SpreadsheetDocumentZedoType.h"
#include "component/zedo/ZedoModelRegistration.h"
#include "core/Numeric.h"
#include "core/PlatformEnumerations.h"
#include "core/PrintSettings.h"
#include "core/Stream.h"
#include "core/TextOutput.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/settings/PrintSettingIndex.h"
#include "services/PlatformServices.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoException.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoTypes.h"

namespace tabra {
namespace {

// Converts to UTF-8 so that UTF-16 names, addresses and GUID texts can be joined with narrow
// literals in one std::string record.
std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// Records, in order, what the component tells the factory and the registry.
std::vector<std::string> gCalls;

// Takes the place of the platform's factory. The registering methods append one line each to
// gCalls, while the lookups answer null, false or empty, as if nothing had been registered yet.
class RecordingFactory : public core::ObjectRoot, public ::zedo::IZedoFactory {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<::zedo::IZedoFactory>(this, iid); }
    void registerType(IUnknown* type) override
    {
        // The object is asked for the type reference interface first, so one that had both
        // interfaces would be recorded as a reference. One that has neither leaves no line, which
        // shows up as a missing entry when the lists are compared.
        if (const auto reference = core::query<::zedo::IZedoTypeReference>(type))
            gCalls.push_back("reference " + utf8(reference->typeNamespace()) + " " + utf8(core::to_string(reference->typeId())));
        else if (const auto value = core::query<::zedo::IZedoValueType>(type))
            gCalls.push_back("value type " + utf8(value->typeName()));
    }
    void loadModel(std::u16string_view url) override { gCalls.push_back("model " + utf8(url)); }
    void takeNamespace(std::u16string_view ns) override { gCalls.push_back("namespace " + utf8(ns)); }
    void setPrefix(std::u16string_view ns, std::u16string_view prefix) override
    {
        gCalls.push_back("prefix " + utf8(ns) + " " + utf8(prefix));
    }
    core::ComPtr<::zedo::IZedoValueType> findValueType(const GUID&) override { return nullptr; }
    core::ComPtr<::zedo::IZedoValueType> findValueTypeNamed(std::u16string_view) override { return nullptr; }
    bool knowsType(std::u16string_view, const GUID&) override { return false; }
    std::u16string prefixOf(std::u16string_view) override { return {}; }
    std::vector<std::u16string> loadedModels() override { return {}; }
    std::vector<std::u16string> takenNamespaces() override { return {}; }
};

class RecordingSchemas : public core::ObjectRoot, public ::zedo::ISchemaRegistry {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<::zedo::ISchemaRegistry>(this, iid); }
    void registerSchemaLocation(std::u16string_view ns, std::u16string_view url) override
    {
        gCalls.push_back("schema " + utf8(ns) + " " + utf8(url));
    }
    std::u16string schemaLocation(std::u16string_view) override { return {}; }
};

const std::string kSheet = utf8(::zedo::kSpreadsheetNamespace);
const std::string kUi = utf8(::zedo::kUiNamespace);

// Builds the whole list the recorders should hold. The tests compare vectors, so the order and the
// number of calls count as much as their texts. Without the schema only the first line is dropped
// and the rest keeps its order.
std::vector<std::string> expectedCalls(bool withSchema)
{
    std::vector<std::string> calls;
    if (withSchema) calls.push_back("schema " + kSheet + " y4res://tabra/spreadsheetDocument.xsd");
    // The first two types belong to the UI namespace and the other nineteen to the spreadsheet
    // namespace, 21 in all. The ids are spelled as the recorder gets them from core::to_string, in
    // capitals and with braces, since the comparison is by text.
    const std::pair<const std::string*, const char*> references[] = {
        {&kUi, "{F995D69C-6B41-4F29-AACE-0411364EFAD9}"},    {&kUi, "{C3481C23-8545-4DAE-91BB-2AAA019FC463}"},
        {&kSheet, "{1F0FF470-15B7-47B4-B112-BF948E2E0151}"}, {&kSheet, "{B268057C-D7A7-4B99-8191-3F8538ADB4BB}"},
        {&kSheet, "{08D0B862-1233-4BF2-AAE0-CE3988ED4284}"}, {&kSheet, "{4AD301A4-77DF-4721-B7EC-12A1D96B2963}"},
        {&kSheet, "{6D777CFC-25A4-4791-A35F-DA85036A2377}"}, {&kSheet, "{5BBC5FF8-8A7E-4451-92DB-EEF34389C3A2}"},
        {&kSheet, "{2F866E03-7374-4CC6-BC99-BC295D4D1711}"}, {&kSheet, "{11E6AA40-663F-11D5-A3BE-0050BAE0A776}"},
        {&kSheet, "{03D986BE-8B13-49CC-8B13-41B5C110FB94}"}, {&kSheet, "{718A30B3-7279-4740-A75C-BB951A087880}"},
        {&kSheet, "{515CE19B-9026-4456-BEAD-F4357FF819AB}"}, {&kSheet, "{299B9960-7D0D-4745-A0DF-26C78B107093}"},
        {&kSheet, "{137B3EFA-85D2-46B5-ACCD-167151436C12}"}, {&kSheet, "{0C3FF22D-327E-4A42-957A-5D4843E622E8}"},
        {&kSheet, "{77197B6B-CEB5-400D-A6F3-597694EF98AD}"}, {&kSheet, "{1AF5CCE3-B487-4049-B0A3-96A5E0A6613C}"},
        {&kSheet, "{18C4AAF0-5A87-4F1C-8EAD-DA61C3FA1217}"}, {&kSheet, "{DB3291A0-BC8D-467D-8793-0B34CA4A1CD4}"},
        {&kSheet, "{D344D3D7-69F6-41F3-820F-9D9FD3035296}"},
    };
    for (const auto& [ns, id] : references) calls.push_back("reference " + *ns + " " + id);
    calls.push_back("value type SpreadsheetDocument");
    calls.push_back("value type PrintSettings");
    calls.push_back("model y4res://tabra/model.zedo");
    calls.push_back("namespace " + kSheet);
    calls.push_back("prefix " + kSheet + " tbr");
    return calls;
}

// The component registered into a process whose ZEDO services record what they are told.
class ZedoModelRegistrationTest : public testing::ComponentProcessTest {
protected:
    // gCalls is shared by all tests of the program, so it is emptied before anything can be
    // recorded. The platform's services come first because the process needs the others as well;
    // then its factory and registry are revoked, and the recording pair is what is found under
    // those two interface ids.
    void registerServices() override
    {
        gCalls.clear();
        services::register_platform_services(process);
        process.revokeService(::zedo::IZedoFactory::iid);
        process.revokeService(::zedo::ISchemaRegistry::iid);
        process.registerService(::zedo::IZedoFactory::iid, core::ComPtr<IUnknown>(new core::Object<RecordingFactory>()).get());
        process.registerService(::zedo::ISchemaRegistry::iid, core::ComPtr<IUnknown>(new core::Object<RecordingSchemas>()).get());
    }
};

TEST_F(ZedoModelRegistrationTest, TheEntryRegistersEverythingInOrderAndTheSameAgainWhenRunTwice)
{
    // The test has not called the registration yet: these calls were made while the fixture
    // started the component. The second run below starts from an empty list and must give the full
    // list again, so the registration may not skip work because it ran before.
    EXPECT_EQ(gCalls, expectedCalls(true));
    gCalls.clear();
    registerZedoModel(&process);
    EXPECT_EQ(gCalls, expectedCalls(true));
}

TEST_F(ZedoModelRegistrationTest, WithoutTheSchemaRegistryTheRestIsRegistered)
{
    // Drops what the fixture's start recorded, so that only the run below is compared.
    gCalls.clear();
    process.revokeService(::zedo::ISchemaRegistry::iid);
    registerZedoModel(&process);
    EXPECT_EQ(gCalls, expectedCalls(false));
}

// The schema registry is still there in this test, yet its call must be absent too: without a
// factory the registration stops before it tells anyone anything. A null process has to be
// accepted in the same way, without a crash.
TEST_F(ZedoModelRegistrationTest, WithoutTheFactoryNothingIsRegistered)
{
    gCalls.clear();
    process.revokeService(::zedo::IZedoFactory::iid);
    registerZedoModel(&process);
    registerZedoModel(nullptr);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(ZedoModelRegistrationTest, WithoutTypeReferencesTheBindingsAreLeftOut)
{
    gCalls.clear();
    // With this class revoked no type reference objects can be created, but the factory still
    // works. Of the 27 expected calls the 21 references go, and six remain in their order: the
    // schema, two value types, the model, the namespace and the prefix.
    process.revokeClass(::zedo::kTypeReferenceFactoryClassId);
    registerZedoModel(&process);
    std::vector<std::string> expected = expectedCalls(true);
    std::erase_if(expected, [](const std::string& call) { return call.starts_with("reference "); });
    EXPECT_EQ(gCalls, expected);
}

// The component registered with the platform's own ZEDO services.
class ZedoValueTypesTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    ::zedo::IZedoFactory& factory() { return *process.getService<::zedo::IZedoFactory>(); }

    // The value's form in an element "value".
    static std::string formOf(::zedo::IZedoValueType& type, const core::Value& value)
    {
        const core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        const core::ComPtr<core::ITextOutput> output = core::create_text_output();
        output->openTextOutput(u"UTF-8", stream.get(), true);
        const core::ComPtr<xml2::IXmlWriter> writer = xml2::create_xml_writer();
        writer->startDocument(output.get(), xml2::XmlWriterSettings{});
        writer->startElementNS(u"value", ::zedo::kSpreadsheetNamespace);
        // The prefix is declared while the start tag is still open, before the value writes any
        // content, because a namespace declaration is part of the start tag.
        writer->writeNamespace(u"sd", ::zedo::kSpreadsheetNamespace);
        type.writeValue(value, nullptr, *writer, nullptr);
        writer->endElement();
        writer->endDocument();
        // The output is closed before the bytes are collected, so that nothing written is left
        // behind in it. Writing has moved the stream's position to the end, hence the seek back to
        // the beginning.
        output->close();
        stream->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*stream, 1 << 24);
        return std::string(bytes.begin(), bytes.end());
    }
    static core::Value readBack(::zedo::IZedoValueType& type, const std::string& form)
    {
        const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
        reader->openBuffer(form.data(), form.size(), xml2::XmlReaderSettings{});
        // Moves past whatever precedes the root, so that the value type starts reading on the
        // element "value" that formOf wrote. The loop also ends when the input runs out.
        while (reader->next() && reader->nodeType() != xml2::XmlNodeType::StartElement) {
        }
        core::Value out;
        type.readValue(nullptr, *reader, nullptr, out);
        return out;
    }
    // Gives the code of the ZEDO exception that writing throws, or 0 when the value was written.
    // Exceptions of other types pass through and fail the test.
    static int32_t writeCode(::zedo::IZedoValueType& type, const core::Value& value)
    {
        try {
            formOf(type, value);
        } catch (const ::zedo::ZEDOException& e) {
            return e.code();
        }
        return 0;
    }
};

TEST_F(ZedoValueTypesTest, ThePlatformKnowsTheTypesTheSchemaAndThePrefix)
{
    const core::ComPtr<::zedo::IZedoValueType> document = factory().findValueType(kSpreadsheetDocumentType.typeId);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->typeName(), u"SpreadsheetDocument");
    const core::ComPtr<::zedo::IZedoValueType> settings = factory().findValueType(kSpreadsheetDocumentPrintSettingsType.typeId);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->typeName(), u"PrintSettings");
    // A type is known by its namespace and id together: the same id is found under the spreadsheet
    // namespace and not under the UI namespace.
    EXPECT_TRUE(factory().knowsType(::zedo::kSpreadsheetNamespace, core::kPageOrientationTypeId));
    EXPECT_FALSE(factory().knowsType(::zedo::kUiNamespace, core::kPageOrientationTypeId));
    EXPECT_EQ(factory().prefixOf(::zedo::kSpreadsheetNamespace), u"tbr");
    // The comparison is with a list of one, so a second load of the model or a further model would
    // fail here.
    EXPECT_EQ(factory().loadedModels(), std::vector<std::u16string>{u"y4res://tabra/model.zedo"});
    EXPECT_EQ(process.getService<::zedo::ISchemaRegistry>()->schemaLocation(::zedo::kSpreadsheetNamespace),
              u"y4res://tabra/spreadsheetDocument.xsd");
}

TEST_F(ZedoValueTypesTest, TheDocumentTypeObjectCountsNoReferencesAndRefusesAggregation)
{
    const core::ComPtr<::zedo::IZedoValueType> type = factory().findValueType(kSpreadsheetDocumentType.typeId);
    ASSERT_TRUE(type);
    // The pointer above already holds the object, so a counting object would answer at least 2
    // here. The constant 1 from both calls shows that its lifetime does not depend on references.
    EXPECT_EQ(type->AddRef(), 1u);
    EXPECT_EQ(type->Release(), 1u);
    // Starts as a non-null value so that the check below can tell a creator that clears the result
    // on failure from one that leaves it untouched.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(SpreadsheetDocumentZedoType::creator(type.get(), IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(SpreadsheetDocumentZedoType::creator(nullptr, IUnknown::iid, nullptr), E_POINTER);
}

TEST_F(ZedoValueTypesTest, ADocumentValueIsWrittenCompleteAndReadIntoANewDocument)
{
    const core::ComPtr<::zedo::IZedoValueType> type = factory().findValueType(kSpreadsheetDocumentType.typeId);
    ASSERT_TRUE(type);
    const core::ComPtr<ITabraDocument> source = newTabraDocument();
    // Two rows of two cells; the last text has a space inside quotation marks.
    source->setFromTabSeparatedText(u"a\tb\nc\t\"d e\"");
    const core::Value value(core::query<core::IValue>(source).get());
    const std::string form = formOf(*type, value);
    const core::Value read = readBack(*type, form);
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(read.getIValue());
    ASSERT_TRUE(document);
    // A different object must come back: the document is rebuilt from the XML, not handed over by
    // pointer.
    EXPECT_NE(document.get(), source.get());
    std::u16string before;
    std::u16string after;
    source->getTabSeparatedText(before, false);
    document->getTabSeparatedText(after, false);
    EXPECT_EQ(after, before);
    // Two empty texts would also be equal, so the comparison above means something only if there
    // is text.
    EXPECT_FALSE(after.empty());
    // Writing the document that was read must give the same bytes. This covers whatever the form
    // holds beyond the cell texts compared above.
    EXPECT_EQ(formOf(*type, read), form);
    // A number is not a document, so the type has to refuse it with kNoForm; a result of 0 would
    // mean it was written.
    EXPECT_EQ(writeCode(*type, core::Value(core::Numeric(5))), ::zedo::ZEDOException::kNoForm);
}

TEST_F(ZedoValueTypesTest, APrintSettingsValueIsReadIntoANewObject)
{
    const core::ComPtr<::zedo::IZedoValueType> type = factory().findValueType(kSpreadsheetDocumentPrintSettingsType.typeId);
    ASSERT_TRUE(type);
    const auto settings = process.createObject<core::IPrintSettings>(core::kPrintSettingsClassId);
    ASSERT_TRUE(settings);
    settings->setValue(kPrintScale, core::Value(core::Numeric(85)));
    settings->setValue(kPrintPageOrientation, core::Value(core::Numeric(2)));
    // The form is a temporary that lives until the end of this statement, long enough for readBack
    // to finish with it. The value read keeps the new settings object alive for the checks below.
    const core::Value read = readBack(*type, formOf(*type, core::Value(core::query<core::IValue>(settings).get())));
    const core::ComPtr<core::IPrintSettings> back = core::query<core::IPrintSettings>(read.getIValue());
    ASSERT_TRUE(back);
    EXPECT_NE(back.get(), settings.get());
    // 85 and 2 have passed through text in the XML and must come back as equal numbers, not as
    // strings.
    EXPECT_TRUE(back->getValue(kPrintScale).equals(core::Value(core::Numeric(85))));
    EXPECT_TRUE(back->getValue(kPrintPageOrientation).equals(core::Value(core::Numeric(2))));
    EXPECT_EQ(writeCode(*type, core::Value(std::u16string(u"x"))), ::zedo::ZEDOException::kNoForm);
}

}  // namespace
}  // namespace tabra
