// The document as a scripting object: its interfaces, the properties a new document answers, the
// refusals of methods whose bodies are not there yet, the client refusals and the compatibility
// rule of the colour properties.
#include "component/document/DocumentScriptObject.h"

#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "model/interface/IDocumentOperations.h"

namespace {

// The type's identity. The document answers it through its value and its context interface, and
// the type object can be made from it.
constexpr GUID kDocumentType = core::guid("{E603103E-A318-4EDC-A014-B1C6CF94D49F}");

// Sets the compatibility version and the client flag for its lifetime.
class EnvironmentScope {
public:
    // Both settings are saved in the initializer list, before the body changes either of them.
    EnvironmentScope(int32_t version, bool client)
        : version_(core::settings().compatibilityVersion()), client_(core::settings().isClient())
    {
        core::settings().setCompatibilityVersion(version);
        core::settings().setClient(client);
    }
    // Puts both settings back together, also after a failed ASSERT, so one test's client flag does
    // not decide what the next test is allowed to read.
    ~EnvironmentScope()
    {
        core::settings().setCompatibilityVersion(version_);
        core::settings().setClient(client_);
    }
    // A copy would write the saved settings back a second time, at a moment that has nothing to do
    // with the scope it was copied from.
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    int32_t version_;
    bool client_;
};

std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// The helpers come in two kinds: read() lets errors through to the caller, while readError() and
// callError() turn a context exception into its text, so a refusal can be compared with a resource
// string.
class DocumentScriptObjectTest : public tabra::testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        // The process has to be there before the document is made; the last test shows what a
        // document made without one answers.
        ComponentProcessTest::SetUp();
        document = tabra::newTabraDocument();
        ASSERT_TRUE(document);
        context = core::query<core::IContext>(document);
        ASSERT_TRUE(context);
    }
    void TearDown() override
    {
        // Released before the base teardown, so that the fixture holds no reference into a process
        // that has ended.
        context.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }

    // An unknown name or a false answer is reported here with the name of the property. An
    // exception is left to the caller, which readError() relies on.
    core::GenericValue read(std::u16string_view name)
    {
        const int prop = context->findProp(name);
        EXPECT_NE(prop, core::kNotFound) << utf8(name);
        core::GenericValue value;
        EXPECT_TRUE(context->getPropVal(prop, value)) << utf8(name);
        return value;
    }

    // The text of the context exception that reading the property raises.
    std::u16string readError(std::u16string_view name)
    {
        try {
            read(name);
        } catch (const core::ContextException& e) {
            return e.descr();
        }
        // A marker no resource text is expected to equal. It lets one comparison tell a missing
        // error from a different one.
        return u"<no error>";
    }

    // Calls the method without arguments. That is enough for the refusals on the client, which are
    // expected whatever arguments the method takes.
    std::u16string callError(std::u16string_view name)
    {
        const int method = context->findMethod(name);
        core::ArgumentList none;
        try {
            core::GenericValue result;
            context->call(method, &result, none);
        } catch (const core::ContextException& e) {
            return e.descr();
        }
        return u"<no error>";
    }

    core::ComPtr<tabra::ITabraDocument> document;
    core::ComPtr<core::IContext> context;
};

// The model and the scripting interfaces must be faces of one object, so that a script and the
// model's own code change the same document.
TEST_F(DocumentScriptObjectTest, IsOneObjectWithTheModelAndTheScriptingInterfaces)
{
    auto value = core::query<core::IValue>(document);
    auto extension = core::query<core::IContextDefExt>(document);
    ASSERT_TRUE(value && extension);
    // By the rules of COM an object answers the same IUnknown pointer whichever interface is
    // asked, so equal pointers prove that it is one object. Pointers to other interfaces may
    // differ even then.
    EXPECT_EQ(core::query<IUnknown>(value).get(), core::query<IUnknown>(document).get());
    EXPECT_EQ(core::query<tabra::ITabraDocument>(context).get(), document.get());
    EXPECT_EQ(*context->getTypeGuid(), kDocumentType);
    EXPECT_EQ(*value->getTypeGuid(), kDocumentType);
    // The value and the process hand out the very same type object, not two equal ones.
    EXPECT_EQ(value->getIType(), process.createObject<core::IType>(kDocumentType).get());
    EXPECT_EQ(context->getNProps(), 61);
    EXPECT_EQ(context->getNMethods(), 45);
    std::u16string presentation;
    value->getString(presentation);
    EXPECT_EQ(presentation, tabra::loadResourceString("IDS_TYPE_PRESENTATION_TABRA"));
}

// Reads defaults through the English and the Russian names on a document nothing has been written
// to.
TEST_F(DocumentScriptObjectTest, ANewDocumentAnswersWhatTheModelHolds)
{
    const core::GenericValue height = read(u"TableHeight");
    // Fatal, because getNumeric() below is meaningful only for a number.
    ASSERT_TRUE(height.isNumber());
    EXPECT_TRUE(height.getNumeric().isZero());
    EXPECT_EQ(read(u"ВысотаТаблицы").getNumeric(), height.getNumeric());
    EXPECT_TRUE(read(u"LanguageCode").isUndefined());
    EXPECT_TRUE(read(u"TemplateLanguageCode").isUndefined());
    EXPECT_TRUE(read(u"КодЯзыкаМакета").isUndefined());
    for (const char16_t* name : {u"Template", u"TotalsRight", u"ИтогиСнизу"}) {
        const core::GenericValue flag = read(name);
        // The type is tested along with the value, so an undefined answer does not pass for false.
        EXPECT_TRUE(flag.isBoolean() && !flag.getBoolean()) << utf8(name);
    }
    EXPECT_EQ(read(u"PrintParametersKey").getString(), u"");
    EXPECT_EQ(read(u"PrintParametersName").getString(), u"");
}

TEST_F(DocumentScriptObjectTest, PropertiesReachTheDocumentOperations)
{
    // Catches core::Exception and returns its text, so that an unexpected error appears in the
    // message of the failed comparison.
    const auto readFailure = [&](std::u16string_view name) -> std::string {
        try {
            read(name);
        } catch (const core::Exception& e) {
            return utf8(e.descr());
        }
        return "<no error>";
    };
    EXPECT_EQ(readFailure(u"ShowGrid"), "<no error>");
    EXPECT_TRUE(read(u"ОтображатьСетку").getBoolean());
    EXPECT_FALSE(read(u"BlackAndWhiteView").getBoolean());
    EXPECT_TRUE(read(u"РазмерСтраницы").isUndefined());
    auto operations = core::query<tabra::IDocumentOperations>(document);
    ASSERT_TRUE(operations);
    EXPECT_EQ(core::query<IUnknown>(operations).get(), core::query<IUnknown>(document).get());
}

TEST_F(DocumentScriptObjectTest, ServerOnlyRowsAreRefusedOnTheClient)
{
    // Lives to the end of the test, so all reads and calls below are made as on a client.
    EnvironmentScope client(core::kDefaultCompatibilityVersion, true);
    const std::u16string propertyRefused = tabra::loadResourceString("IDS_TABRA_PROPERTYNOTAVAILABLEONCLIENT");
    const std::u16string methodRefused = tabra::loadResourceString("IDS_TABRA_METHODNOTAVAILABLEONCLIENT");
    for (const char16_t* name : {u"Parameters", u"EmbeddedTables", u"Template"}) EXPECT_EQ(readError(name), propertyRefused);
    // The control: an ordinary property is still read on the client.
    EXPECT_EQ(readError(u"TableHeight"), u"<no error>");
    for (const char16_t* name : {u"Read", u"Clear", u"GetArea"}) EXPECT_EQ(callError(name), methodRefused) << utf8(name);
    // Only the client refusal is ruled out for these two. They are called without arguments and
    // may fail for another reason.
    EXPECT_NE(callError(u"Write"), methodRefused);
    EXPECT_NE(callError(u"Area"), methodRefused);
}

TEST_F(DocumentScriptObjectTest, ColoursOfGroupsAndHeadersFollowTheCompatibilityVersion)
{
    const std::u16string gate = tabra::loadResourceString("IDS_TABRA_PROPERTYAVAILABLEONNOTCOMPATIBLEMODE");
    // The four colour rows are neighbours, from the back colour of groups at 22 to the text colour
    // of headers at 25.
    for (int prop = 22; prop <= 25; ++prop) {
        const std::u16string name = context->getPropName(prop, 0);
        {
            EnvironmentScope current(80316, false);
            EXPECT_FALSE(context->isPropReadable(prop)) << prop;
            EXPECT_FALSE(context->isPropWritable(prop)) << prop;
            EXPECT_EQ(readError(name), gate);
        }
        {
            EnvironmentScope compatible(1, false);
            EXPECT_TRUE(context->isPropReadable(prop)) << prop;
            EXPECT_TRUE(context->isPropWritable(prop)) << prop;
            // In the compatibility mode only the refusal by version is excluded; what else the
            // read gives is left open.
            EXPECT_NE(readError(name), gate);
        }
    }
    EnvironmentScope current(80316, false);
    // The neighbours on both sides, 21 and 26, are not affected by the rule. Property 1, the table
    // height, is read-only at any rate.
    EXPECT_TRUE(context->isPropReadable(21));
    EXPECT_TRUE(context->isPropWritable(26));
    EXPECT_FALSE(context->isPropWritable(1));
}

TEST_F(DocumentScriptObjectTest, ReadOnlyRowsIgnoreWrites)
{
    const int height = context->findProp(u"TableHeight");
    // The write answers true although the property is not writable, so a caller cannot tell from
    // the answer that nothing was stored; the read below shows it.
    EXPECT_TRUE(context->setPropVal(height, core::GenericValue(core::Value(core::Numeric(5)))));
    EXPECT_TRUE(read(u"TableHeight").getNumeric().isZero());
}

TEST_F(DocumentScriptObjectTest, TextDirectionTakesOnlyItsEnumeration)
{
    const int direction = context->findProp(u"TextDirection");
    // The number 1 is refused although an enumeration value with code 1 exists: the type decides,
    // not the code.
    EXPECT_THROW(context->setPropVal(direction, core::GenericValue(core::Value(core::Numeric(1)))), core::ContextException);
}

// Output refuses a value of another type with an error only outside the compatibility mode;
// in it the write answers false and changes nothing.
TEST_F(DocumentScriptObjectTest, OutputRefusesAForeignTypeByTheCompatibilityVersion)
{
    struct Case {
        const char16_t* property;
        int32_t version;
        bool raises;
    };
    // Versions 1 and 2 stand on either side of the border: up to 1 the write answers false, from 2
    // on it raises.
    const Case cases[] = {
        {u"Output", 0, false}, {u"Вывод", 1, false}, {u"Output", 2, true}, {u"Вывод", 80315, true},
    };
    const int prop = context->findProp(u"Output");
    ASSERT_EQ(context->findProp(u"Вывод"), prop);
    // A number, a text and undefined, so the answer depends on the version and not on which
    // foreign type is given.
    for (const core::GenericValue& foreign : {core::GenericValue(core::Value(core::Numeric(1))),
                                              core::GenericValue(core::Value(u"Enable")), core::GenericValue()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(utf8(c.property) + " " + std::to_string(c.version));
            // Built anew for each case, so one version is taken back before the next is set.
            EnvironmentScope environment(c.version, false);
            if (c.raises) {
                EXPECT_THROW(context->setPropVal(context->findProp(c.property), foreign), core::ContextException);
            } else {
                EXPECT_FALSE(context->setPropVal(context->findProp(c.property), foreign));
            }
        }
    }
}

TEST_F(DocumentScriptObjectTest, AValueWithoutDescribedContextAnswersNone)
{
    auto extension = core::query<core::IContextDefExt>(document);
    EXPECT_FALSE(extension->getPropContextDefBase(context->findProp(u"TableHeight")));
    // Passing 0 and a null pointer is allowed here and still gives the answer 2.
    EXPECT_EQ(extension->getMethodParamInfos(context->findMethod(u"Read"), 0, nullptr), 2);
}

// A plain TEST without the fixture, since the fixture would provide the process whose absence is
// examined here.
TEST(NewTabraDocument, IsBoundOnlyWhereATypeObjectCanBeFound)
{
    // The precondition: with a process left current by another test, the document could find its
    // type object and the counts below would be wrong.
    ASSERT_EQ(core::current_process(), nullptr);
    core::ComPtr<tabra::ITabraDocument> unbound = tabra::newTabraDocument();
    ASSERT_TRUE(unbound);
    auto context = core::query<core::IContext>(unbound);
    ASSERT_TRUE(context);
    // Compare the 61 of a bound document. The type's GUID is known even without the type object,
    // so the next check still holds.
    EXPECT_EQ(context->getNProps(), 0);
    EXPECT_EQ(*context->getTypeGuid(), kDocumentType);
}

}  // namespace
