// A tiny scripting type built from the platform's bases the way components build theirs: an
// uncounted type object (IType + IContextDef with a name cache) and a table-driven instance
// (ObjectValueCore + IContextExtImplBase) made by the type object.
#include "core/ContextDef.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ContextImpl.h"
#include "core/Exception.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/Term.h"
#include "core/UncountedObject.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

constexpr GUID kTinyTypeId = core::guid("{7A3C51E0-2F4B-4C8D-9E16-5B0D7F2A8C34}");

// One property with its bilingual name, a second bilingual name under which it can also be found,
// and whether it can be set. A null alias means there is no second name.
struct PropRow {
    core::Term name;
    core::Term alias;
    bool writable;
};
const PropRow kProps[] = {
    {{u"Name", u"Имя"}, {nullptr, nullptr}, true},
    {{u"Count", u"Количество"}, {u"Total", u"Итого"}, false},
};
const core::Term kMethods[] = {{u"Reset", u"Сбросить"}};
// Must match the number of rows in kProps: callers take the range of indexes from this count, and
// the rows are read by index without a check.
constexpr int kPropCount = 2;
constexpr int kMethodCount = 1;

// The type object: it supplies the names and rights of the members and makes instances, while the
// values live in TinyInstance. It is created uncounted, so its end comes through IDestroy and not
// through Release.
class TinyDef : public core::ObjectRoot, public core::ObjectTypeCore, public core::ContextDefCore, public core::IDestroy {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IType, core::IContextDef, core::IDestroy>(this, iid);
    }
    // Filling the caches calls back into this object's count and name methods, so it happens here,
    // after construction, and not in a constructor. Without it both lookups would answer
    // kNotFound.
    HRESULT finalConstruct() override
    {
        cache_.initPropsCache(*this);
        cache_.initMethodsCache(*this);
        return S_OK;
    }

    // IType
    const GUID* getTypeGuid() override { return &kTinyTypeId; }
    const char16_t* getTypeString(int language) override { return core::term_string({u"Tiny", u"Крошка"}, language); }
    core::ComPtr<core::IValue> createIValue() override;

    // IContextDef
    int getNProps() override { return kPropCount; }
    // Languages 0 and 1 select the English and Russian name, 2 and 3 the English and Russian
    // alias. So property 1 in language 2 is "Total", and property 0 in language 3 is null because
    // its row has no alias.
    const char16_t* getPropName(int index, int language) override
    {
        const PropRow& row = kProps[index];
        if (language >= 2) return row.alias.english ? core::term_string(row.alias, language) : nullptr;
        return core::term_string(row.name, language);
    }
    bool isPropReadable(int) override { return true; }
    bool isPropWritable(int index) override { return kProps[index].writable; }
    // Answers from the cache filled in finalConstruct, so a change to the names after that point
    // would not be found.
    int findProp(std::u16string_view name) override { return cache_.findProp(name); }
    int getNMethods() override { return kMethodCount; }
    const char16_t* getMethodName(int index, int language) override { return core::term_string(kMethods[index], language); }
    int getNParams(int) override { return 0; }
    bool getParamDefValue(int, int, core::GenericValue*) override { return false; }
    bool hasRetVal(int) override { return false; }
    int findMethod(std::u16string_view name) override { return cache_.findMethod(name); }

private:
    core::_ContextDefCached cache_{core::_ContextDefCached::kDefaultRules};
};

// Holds the values and acts on an index; names and counts come from the definition bound to it,
// and without one the instance has no members to name.
class TinyInstance : public core::ObjectRoot, public core::ObjectValueCore, public core::IContextExtImplBase {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IValue, core::IContext>(this, iid); }

    bool getPropVal(int index, core::GenericValue& out) override
    {
        // Any index other than 0 reads the counter, so the index has to come from a lookup or lie
        // below the property count.
        if (index == 0)
            out.setString(name_);
        else
            out.setNumeric(core::Numeric(count_));
        return true;
    }
    bool setPropVal(int index, const core::GenericValue& value) override
    {
        // Refuses the property that kProps marks as not writable; the two places must agree. A
        // successful set of the name also raises the counter, which is how the tests see that the
        // call arrived.
        if (index != 0) return false;
        name_ = value.getString();
        ++count_;
        return true;
    }
    bool call(int, core::GenericValue*, const core::ArgumentList&) override
    {
        // The index is ignored because the type has a single method. It clears the counter and
        // leaves the name as it was.
        count_ = 0;
        return true;
    }
    // The same id as the type object's; an instance with no type bound to it finds its type in the
    // process by this id.
    const GUID* getTypeGuid() override { return &kTinyTypeId; }

private:
    std::u16string name_;
    int count_ = 0;
};

// Defined after TinyInstance because it needs the complete class. Creation and binding belong
// together: the two setters give the instance its type and its names, so it can answer without a
// current process.
core::ComPtr<core::IValue> TinyDef::createIValue()
{
    core::ComPtr<core::IValue> value;
    if (failed(core::create_plain<TinyInstance>(core::IValue::iid, value.putVoid()))) return nullptr;
    // The downcast holds because the line above created exactly this class.
    auto* instance = static_cast<TinyInstance*>(value.get());
    instance->setIType(this);
    instance->setIContextDef(this);
    return value;
}

// Owns one type object for a test; it ends through its destroy interface.
class TinyTypeTest : public ::testing::Test {
protected:
    // create_uncounted gives back a raw pointer that nobody releases; TearDown ends the object
    // instead.
    void SetUp() override { ASSERT_EQ(core::create_uncounted<TinyDef>(core::IType::iid, reinterpret_cast<void**>(&type_)), S_OK); }
    // No counted pointer may outlive the object, so the destroy interface is taken raw.
    void TearDown() override
    {
        void* destroyer = nullptr;
        // type_ is still null when SetUp failed, and TearDown runs in that case too.
        if (type_ && succeeded(type_->QueryInterface(core::IDestroy::iid, &destroyer)))
            static_cast<core::IDestroy*>(destroyer)->destroy();
    }
    // The temporary counted pointer is gone when this returns. The raw pointer stays good because
    // releasing an uncounted object does not end it.
    core::IContextDef* definition() { return core::query<core::IContextDef>(type_).get(); }

    core::IType* type_ = nullptr;
};

// A name to look up and the index expected from each of the two lookups; a name of one kind must
// not be found as the other.
struct LookupCase {
    const char16_t* name;
    int prop;
    int method;
};
// Each name is tried in either language and in changed case. The last three rows show that a whole
// name has to match: a prefix, a trailing space and an empty name find nothing.
const LookupCase kLookups[] = {
    {u"Name", 0, core::kNotFound},
    {u"NAME", 0, core::kNotFound},
    {u"name", 0, core::kNotFound},
    {u"Имя", 0, core::kNotFound},
    {u"ИМЯ", 0, core::kNotFound},
    {u"имя", 0, core::kNotFound},
    {u"Count", 1, core::kNotFound},
    {u"количество", 1, core::kNotFound},
    {u"TOTAL", 1, core::kNotFound},  // alias, language 2
    {u"итого", 1, core::kNotFound},  // alias, language 3
    {u"Reset", core::kNotFound, 0},
    {u"сБРОСИТЬ", core::kNotFound, 0},
    {u"Nam", core::kNotFound, core::kNotFound},
    {u"Name ", core::kNotFound, core::kNotFound},
    {u"", core::kNotFound, core::kNotFound},
};

TEST_F(TinyTypeTest, CachedLookupByEveryNameInAnyCase)
{
    core::IContextDef* def = definition();
    ASSERT_NE(def, nullptr);
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(core::utf16_to_utf8(c.name));
        EXPECT_EQ(def->findProp(c.name), c.prop);
        EXPECT_EQ(def->findMethod(c.name), c.method);
    }
}

TEST_F(TinyTypeTest, NoncachedLookupGivesTheSameAnswers)
{
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(core::utf16_to_utf8(c.name));
        // The same table is run without the cache, straight against the definition, so the two
        // ways of lookup cannot drift apart unnoticed.
        EXPECT_EQ(core::ContextDefNoncached::findProp(*definition(), c.name), c.prop);
        EXPECT_EQ(core::ContextDefNoncached::findMethod(*definition(), c.name), c.method);
    }
}

TEST(ContextDefTest, OnlyTheDefaultRulesAreKnown)
{
    EXPECT_NO_THROW(core::_ContextDefCached(0));
    EXPECT_THROW(core::_ContextDefCached(1), core::IllegalArgumentException);
}

TEST(ContextDefTest, CacheWithoutInitFindsNothing)
{
    // The cache holds no definition of its own to fall back on: until the init calls have run, a
    // lookup reports not found and does not fail.
    core::_ContextDefCached cache;
    EXPECT_EQ(cache.findProp(u"Name"), core::kNotFound);
    EXPECT_EQ(cache.findMethod(u"Reset"), core::kNotFound);
}

TEST_F(TinyTypeTest, TypeObjectIsUncountedAndAnswersItsInterfaces)
{
    core::IType* type = type_;
    // The counts stay at 1 whatever is called, and one Release more than there were AddRefs leaves
    // the object alive for the queries that follow.
    EXPECT_EQ(type->AddRef(), 1u);
    EXPECT_EQ(type->Release(), 1u);
    EXPECT_EQ(type->Release(), 1u);
    // Starts as a non-null pointer so that the check below proves that a failed query clears it.
    void* out = &out;
    EXPECT_EQ(type->QueryInterface(core::IContext::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(type->QueryInterface(core::IType::iid, nullptr), E_POINTER);
    EXPECT_EQ(type->getTypeCode(), core::TypeCode::Object);
    EXPECT_TRUE(type->isComponentObject());
    EXPECT_TRUE(type->isMutable());
    // From here on the answers come from the shared bases, which TinyDef does not override: no
    // constructors, and parameters that go in but not out.
    EXPECT_FALSE(type->hasCtor(0));
    EXPECT_FALSE(type->ctor({}));
    EXPECT_TRUE(definition()->isParamIn(0, 0));
    EXPECT_FALSE(definition()->isParamOut(0, 0));
}

TEST_F(TinyTypeTest, TypePresentationFollowsTheInterfaceLanguage)
{
    core::IType* type = type_;
    // The interface language is shared by the whole process, so it is saved here and put back at
    // the end. The checks between are non-fatal, which lets the last line run even when one fails.
    int saved = core::settings().language();
    std::u16string text;
    core::settings().setLanguage(core::kLanguageRussian);
    type->getString(text);
    EXPECT_EQ(text, u"Крошка");
    core::settings().setLanguage(core::kLanguageEnglish);
    type->getString(text);
    EXPECT_EQ(text, u"Tiny");
    core::settings().setLanguage(saved);
}

TEST_F(TinyTypeTest, InstanceAnswersFromTheDefinitionAndDispatches)
{
    core::ComPtr<core::IValue> value = type_->createIValue();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->getIType(), type_);
    auto context = core::query<core::IContext>(value);
    ASSERT_TRUE(context);
    EXPECT_EQ(*context->getTypeGuid(), kTinyTypeId);
    EXPECT_EQ(*value->getTypeGuid(), kTinyTypeId);
    EXPECT_EQ(context->getIContextDef(), definition());
    EXPECT_EQ(context->getNProps(), 2);
    EXPECT_EQ(context->getNMethods(), 1);
    // Passed on to the definition: language 2 is the English alias. Property 0 has no alias, so
    // the next check expects null.
    EXPECT_EQ(std::u16string(context->getPropName(1, 2)), u"Total");
    EXPECT_EQ(context->getPropName(0, 3), nullptr);
    EXPECT_EQ(std::u16string(context->getMethodName(0, 1)), u"Сбросить");
    EXPECT_TRUE(context->isPropWritable(0));
    EXPECT_FALSE(context->isPropWritable(1));

    int name = context->findProp(u"имя");
    ASSERT_EQ(name, 0);
    // Setting the name once raises the counter from 0 to 1, and that is the value read below
    // through the Russian alias of the second property; the method call then brings it back to 0.
    ASSERT_TRUE(context->setPropVal(name, core::GenericValue(core::Value(u"Лист"))));
    core::GenericValue got;
    ASSERT_TRUE(context->getPropVal(name, got));
    EXPECT_TRUE(got.equals(core::Value(u"Лист")));
    ASSERT_TRUE(context->getPropVal(context->findProp(u"ИТОГО"), got));
    EXPECT_TRUE(got.equals(core::Value(core::Numeric(1))));
    ASSERT_TRUE(context->call(context->findMethod(u"reset"), nullptr, {}));
    ASSERT_TRUE(context->getPropVal(1, got));
    EXPECT_TRUE(got.equals(core::Value(core::Numeric(0))));

    std::u16string presentation;
    std::u16string typePresentation;
    value->getString(presentation);
    type_->getString(typePresentation);
    // An instance shows itself by its type's presentation, in whatever language is set at the
    // moment.
    EXPECT_EQ(presentation, typePresentation);
}

TEST(ContextDefTest, UnboundInstanceFindsItsTypeThroughTheProcess)
{
    core::ZOKA_Process process;
    core::ZOKA_Process::ClassEntry entry;
    entry.clsid = kTinyTypeId;
    entry.creator = &core::creator_uncounted<TinyDef>;
    // With this kind the process keeps one object per class, so the type the instance finds and
    // the one createObject returns are the same pointer.
    entry.sharingKind = static_cast<uint64_t>(core::SharingKind::ProcessSingle);
    process.registerClass(entry);
    core::ZOKA_Process* previous = core::current_process();
    core::set_current_process(&process);

    core::ComPtr<core::IValue> value;
    // Created directly and not by createIValue, so no type is bound and getIType has to go through
    // the current process.
    ASSERT_EQ(core::create_plain<TinyInstance>(core::IValue::iid, value.putVoid()), S_OK);
    core::IType* type = value->getIType();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type->getTypeGuid(), kTinyTypeId);
    EXPECT_EQ(value->getIType(), type);
    EXPECT_EQ(process.createObject<core::IType>(kTinyTypeId).get(), type);  // the process's one object

    // The instance goes before shutdown ends the type object it has looked up, and the local
    // process stops being the current one before it is shut down.
    value.reset();
    core::set_current_process(previous);
    process.shutdown();  // ends the type object through its destroy interface
}

TEST(ContextDefTest, InstanceWithoutDefinitionHasNoNames)
{
    core::ComPtr<core::IValue> value;
    ASSERT_EQ(core::create_plain<TinyInstance>(core::IValue::iid, value.putVoid()), S_OK);
    auto context = core::query<core::IContext>(value);
    EXPECT_EQ(context->getNProps(), 0);
    EXPECT_EQ(context->getNMethods(), 0);
    // The instance's own class knows no names, so without a definition the name is null, the
    // counts are 0 and lookups report not found.
    EXPECT_EQ(context->getPropName(0, 0), nullptr);
    EXPECT_EQ(context->findProp(u"Name"), core::kNotFound);
    EXPECT_EQ(context->findMethod(u"Reset"), core::kNotFound);
    EXPECT_EQ(context->getIContextDef(), nullptr);
    EXPECT_FALSE(context->getParamDefValue(0, 0, nullptr));
}

TEST(ContextDefTest, ObjectValueDefaults)
{
    core::ComPtr<core::IValue> a;
    core::ComPtr<core::IValue> b;
    ASSERT_EQ(core::create_plain<TinyInstance>(core::IValue::iid, a.putVoid()), S_OK);
    ASSERT_EQ(core::create_plain<TinyInstance>(core::IValue::iid, b.putVoid()), S_OK);
    EXPECT_TRUE(a->isEqual(a.get()));
    // Equality is identity: the two objects have the same type and the same empty state and still
    // differ.
    EXPECT_FALSE(a->isEqual(b.get()));
    EXPECT_EQ(a->getDataPtr(), nullptr);
    bool flag = true;
    core::Numeric number;
    core::Date date;
    EXPECT_FALSE(a->getBoolean(flag));
    EXPECT_FALSE(a->getNumeric(number));
    EXPECT_FALSE(a->getDate(date));
    // Values that wrap objects compare by the same rule as the objects themselves.
    EXPECT_TRUE(core::Value(a.get()).equals(core::Value(a.get())));
    EXPECT_FALSE(core::Value(a.get()).equals(core::Value(b.get())));
}

}  // namespace
