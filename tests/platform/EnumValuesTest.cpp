// Two enumerations built on the platform's bases the way components build theirs: a value type
// and a factory type (uncounted, kept by the process), and a manager that fills its value objects
// from an item table, answers IEnumValueManager, IContext and for-each.
#include "core/EnumValues.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/Enumerator.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/UncountedObject.h"
#include "core/Value.h"

namespace {

// Ties a text id to a value by its code and not by its position, so the order may differ from that
// of the items.
struct Presentation {
    int32_t code;
    const char* textId;
};

// The whole description of one enumeration. The class templates below take a table by reference as
// their argument, so a table must be an object with static storage, and each one yields its own
// set of classes.
struct EnumTable {
    core::Term name;
    GUID valueTypeId;
    GUID factoryTypeId;
    GUID managerClsid;
    std::vector<core::EnumValItem> items;
    std::vector<Presentation> presentations;
};

// A bundle without texts: a presented value shows the text id itself.
constexpr const char* kBundle = "velkor_enum_tests";

// The value with code 0 is deliberately not the first, which separates "default by code" from
// "first in the list". The presentation for code 9 matches no item and has to be passed over.
const EnumTable kShade{
    {u"Shade", u"Оттенок"},
    core::guid("{6F2B8C31-0D4E-4A57-B9E2-13C7A5D0F846}"),
    core::guid("{6F2B8C32-0D4E-4A57-B9E2-13C7A5D0F846}"),
    core::guid("{6F2B8C33-0D4E-4A57-B9E2-13C7A5D0F846}"),
    {{255, {u"None", u"Нет"}, false}, {0, {u"Medium", u"Средний"}, false}, {5, {u"Dark", u"Тёмный"}, true}},
    {{5, "IDS_SHADE_DARK"}, {0, "IDS_SHADE_MEDIUM"}, {9, "IDS_SHADE_NOWHERE"}},
};

// There is no code 0 here, so the default has to come from the first item. Without presentations,
// values show their names.
const EnumTable kStep{
    {u"Step", u"Шаг"},
    core::guid("{0A9D4E71-58C3-4B2F-8D16-7E2F90B3C5A1}"),
    core::guid("{0A9D4E72-58C3-4B2F-8D16-7E2F90B3C5A1}"),
    core::guid("{0A9D4E73-58C3-4B2F-8D16-7E2F90B3C5A1}"),
    {{1, {u"ByRows", u"ПоСтрокам"}, false}, {2, {u"ByColumns", u"ПоКолонкам"}, false}},
    {},
};

// The type of the single values. It hands the manager's class id to its base, which lets the type
// supply a value without knowing the table's items.
template <const EnumTable& Table>
class ValueType : public core::EnumValTypeBase {
public:
    ValueType() : EnumValTypeBase(Table.managerClsid, 0) {}
    const GUID* getTypeGuid() override { return &Table.valueTypeId; }
    const char16_t* getTypeString(int language) override { return core::term_string(Table.name, language); }
};

// The type of the manager itself. Its names are collected for language indexes 0 to 3 in the
// constructor, and an index beyond them yields null, as the test of this type shows.
template <const EnumTable& Table>
class FactoryType : public core::EnumValFactoryTypeBase {
public:
    FactoryType()
        : EnumValFactoryTypeBase(Table.managerClsid, {core::term_string(Table.name, 0), core::term_string(Table.name, 1),
                                                     core::term_string(Table.name, 2), core::term_string(Table.name, 3)})
    {
    }
    const GUID* getTypeGuid() override { return &Table.factoryTypeId; }
};

// For-each over the properties of a context.
class PropertyEnumerator : public core::ObjectRoot, public core::IEnumerator {
public:
    PropertyEnumerator(core::IContext* owner, int index) : owner_(owner), index_(index) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IEnumerator>(this, iid); }
    bool clone(core::ComPtr<core::IEnumerator>& out) override
    {
        // The copy starts at the current position and not at the beginning, and the output is
        // emptied first so that an old object does not remain in it.
        out.reset();
        return succeeded(core::create_plain<PropertyEnumerator>(core::IEnumerator::iid, out.putVoid(), owner_.get(), index_));
    }
    // The count is checked first, so index_ stops at the end and further calls keep returning
    // false.
    bool next(core::GenericValue& out) override { return index_ < owner_->getNProps() && owner_->getPropVal(index_++, out); }
    bool reset() override
    {
        index_ = 0;
        return true;
    }
    bool skip(uint32_t n) override
    {
        // A skip that would land on the end or beyond fails and leaves the position alone: with
        // three values, skip(2) from 0 gives 2, while skip(3) returns false and stays at 0. The
        // sum is made in 64 bits because a large n would not fit an int.
        if (index_ + static_cast<int64_t>(n) >= owner_->getNProps()) return false;
        index_ += static_cast<int>(n);
        return true;
    }

private:
    // The reference keeps the manager alive for as long as an enumerator exists.
    core::ComPtr<core::IContext> owner_;
    int index_;
};

// Owns the values of one enumeration and offers them in several ways: by code, as properties with
// names, as a full list and through for-each. They all refer to the same objects, made once in
// finalConstruct.
template <const EnumTable& Table>
class Manager : public core::ObjectRoot,
                public core::ValueImplBase,
                public core::ContextCore,
                public core::IEnumValueManager,
                public core::IEnumerable {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IValue, core::IContext, core::IEnumValueManager, core::IEnumerable>(this, iid);
    }
    HRESULT finalConstruct() override
    {
        // The type is looked up in the current process, so its class has to be registered there
        // and that process made current before a manager is created. Otherwise creation fails.
        auto type = core::current_process()->createObject<core::IType>(Table.valueTypeId);
        if (!type) return E_FAIL;
        for (const core::EnumValItem& item : Table.items) {
            core::ComPtr<core::IValue> value;
            HRESULT hr = core::create_plain<core::EnumValValueBase>(core::IValue::iid, value.putVoid(), item);
            if (failed(hr)) return hr;
            // The cast is valid because the object was created as this very class just above.
            auto* object = static_cast<core::EnumValValueBase*>(value.get());
            object->setIType(type.get());
            // The map keeps a bare pointer, and values_ below holds the reference that keeps the
            // object alive. If a table repeated a code, emplace would keep the first value for
            // lookups while both stayed in the list.
            byCode_.emplace(item.code, object);
            values_.push_back(value);
        }
        // Presentations are matched by code once all values exist, and a code without a value is
        // ignored, as 9 is in kShade.
        for (const Presentation& p : Table.presentations)
            if (auto it = byCode_.find(p.code); it != byCode_.end()) it->second->setPresentation(kBundle, p.textId);
        // The caches are built last, when values_ is full and the manager can already answer for
        // its names and their number through IContext.
        cache_.initPropsCache(*this);
        cache_.initMethodsCache(*this);
        return S_OK;
    }

    // IValue
    const void* getDataPtr() override { return nullptr; }
    bool getBoolean(bool&) override { return false; }
    bool getNumeric(core::Numeric&) override { return false; }
    bool getDate(core::Date&) override { return false; }
    // Two managers are equal only when they are the same object. The constant hash fits that,
    // since equal objects need equal hashes and different ones may share theirs.
    bool isEqual(core::IValue* other) override { return other == static_cast<core::IValue*>(this); }
    size_t hashCode() override { return 0; }
    const GUID* getTypeGuid() override { return &Table.factoryTypeId; }

    // IContext
    int getNProps() override { return static_cast<int>(values_.size()); }
    const char16_t* getPropName(int index, int language) override
    {
        // The index serves both the table and values_, which works because finalConstruct adds the
        // values in the order of the items and gives up on the first failure.
        return inList(index) ? Table.items[index].termString(language) : nullptr;
    }
    bool isPropReadable(int) override { return true; }
    bool isPropWritable(int) override { return false; }
    int findProp(std::u16string_view name) override { return cache_.findProp(name); }
    int getNMethods() override { return 0; }
    const char16_t* getMethodName(int, int) override { return nullptr; }
    int getNParams(int) override { return 0; }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return true; }
    bool getParamDefValue(int, int, core::GenericValue*) override { return false; }
    bool hasRetVal(int) override { return false; }
    int findMethod(std::u16string_view name) override { return cache_.findMethod(name); }
    core::IContextDef* getIContextDef() override { return this; }
    bool getPropVal(int index, core::GenericValue& out) override
    {
        if (!inList(index)) return false;
        out.setIValue(values_[index].get());
        return true;
    }

    // IEnumValueManager
    void valueFromCode(core::Value& out, int32_t code) override
    {
        // An unknown code sets a null object, which leaves the output undefined and clears
        // whatever it held before.
        auto it = byCode_.find(code);
        out.setIValue(it == byCode_.end() ? nullptr : it->second);
    }
    void defaultValue(core::Value& out) override
    {
        // Code 0 is tried first, and an undefined result means that the table has none: kShade
        // gives 0, although 255 comes first, and kStep gives its first value, 1. An empty table
        // would leave the result undefined.
        valueFromCode(out, 0);
        if (out.isUndefined() && !values_.empty()) out.setIValue(values_.front().get());
    }
    void allValues(std::vector<core::Value>& out) override
    {
        // Old contents are dropped, so the list holds just the values in table order.
        out.clear();
        for (const auto& value : values_) out.emplace_back(value.get());
    }

    // IEnumerable
    core::ComPtr<core::IEnumerator> createEnumerator() override
    {
        core::ComPtr<core::IEnumerator> enumerator;
        core::create_plain<PropertyEnumerator>(core::IEnumerator::iid, enumerator.putVoid(), this, 0);
        return enumerator;
    }

private:
    bool inList(int index) const { return index >= 0 && static_cast<size_t>(index) < values_.size(); }

    // The owning list, in table order. Its positions are the property indexes.
    std::vector<core::ComPtr<core::IValue>> values_;
    std::map<int32_t, core::EnumValValueBase*> byCode_;
    core::_ContextDefCached cache_;
};

// The two types are created uncounted and the manager as an ordinary counted object. All three are
// registered as single in the process, so repeated requests return the same object, and the tests
// compare pointers on that ground.
template <const EnumTable& Table>
void registerEnumeration(core::ZOKA_Process& process)
{
    const auto single = static_cast<uint64_t>(core::SharingKind::ProcessSingle);
    process.registerClass({Table.valueTypeId, &core::creator_uncounted<ValueType<Table>>, {}, single, {}, {core::IType::iid}, {}, {}});
    process.registerClass({Table.factoryTypeId, &core::creator_uncounted<FactoryType<Table>>, {}, single, {}, {core::IType::iid}, {}, {}});
    process.registerClass({Table.managerClsid, &core::creator_plain_only<Manager<Table>>, {}, single, {}, {}, {}, {}});
}

// Reads the code through the data pointer of a value, which points to an int32_t. The result -1
// means an undefined value or an object without data, so no table here may use -1 as a code.
int32_t codeOf(const core::Value& value)
{
    const void* data = value.getIValue() ? value.getIValue()->getDataPtr() : nullptr;
    return data ? *static_cast<const int32_t*>(data) : -1;
}

// Gives each test its own process with both enumerations registered. It has to be the current one
// while managers are created, because they look up their value type through current_process().
class EnumValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = core::current_process();
        registerEnumeration<kShade>(process_);
        registerEnumeration<kStep>(process_);
        core::set_current_process(&process_);
    }
    void TearDown() override
    {
        // The former process is made current again before this one shuts down, so that
        // current_process() does not point to a process that is going away.
        core::set_current_process(previous_);
        process_.shutdown();
    }
    core::ComPtr<core::IEnumValueManager> manager(const EnumTable& table)
    {
        return process_.createObject<core::IEnumValueManager>(table.managerClsid);
    }

    core::ZOKA_Process process_;
    core::ZOKA_Process* previous_ = nullptr;
};

TEST_F(EnumValuesTest, ValueFromCode)
{
    auto shade = manager(kShade);
    ASSERT_TRUE(shade);
    struct Case {
        int32_t code;
        bool present;
    } cases[] = {{255, true}, {0, true}, {5, true}, {1, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The value holds a string beforehand, so a missing code must be seen to clear it and not
        // merely to leave it alone.
        core::GenericValue value(core::Value(u"previous"));
        shade->valueFromCode(value, c.code);
        ASSERT_EQ(value.isObject(), c.present);
        if (!c.present) {
            EXPECT_TRUE(value.isUndefined());
            continue;
        }
        EXPECT_EQ(codeOf(value), c.code);
        EXPECT_EQ(value.type().getCLSID(), kShade.valueTypeId);
        // The value's type is the single type object of the process, not another instance with the
        // same id, hence the comparison of pointers.
        EXPECT_EQ(value.getIValue()->getIType(), process_.createObject<core::IType>(kShade.valueTypeId).get());
    }
}

TEST_F(EnumValuesTest, DefaultIsCodeZeroElseTheFirstValue)
{
    core::Value value;
    manager(kShade)->defaultValue(value);
    EXPECT_EQ(codeOf(value), 0);  // not the first value (255)
    manager(kStep)->defaultValue(value);
    EXPECT_EQ(codeOf(value), 1);
}

TEST_F(EnumValuesTest, AllValuesAndForEachInListOrder)
{
    auto shade = manager(kShade);
    // The stale entry checks that the list is replaced: three entries are expected, not four.
    std::vector<core::Value> all{core::Value(u"stale")};
    shade->allValues(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(codeOf(all[0]), 255);
    EXPECT_EQ(codeOf(all[1]), 0);
    EXPECT_EQ(codeOf(all[2]), 5);

    auto enumerable = core::query<core::IEnumerable>(shade);
    ASSERT_TRUE(enumerable);
    auto enumerator = enumerable->createEnumerator();
    ASSERT_TRUE(enumerator);
    std::vector<int32_t> walked;
    core::GenericValue item;
    while (enumerator->next(item)) walked.push_back(codeOf(item));
    EXPECT_EQ(walked, (std::vector<int32_t>{255, 0, 5}));

    EXPECT_TRUE(enumerator->reset());
    // From the start, skip(2) passes 255 and 0, so the next value is 5.
    EXPECT_TRUE(enumerator->skip(2));
    ASSERT_TRUE(enumerator->next(item));
    EXPECT_EQ(codeOf(item), 5);
    EXPECT_TRUE(enumerator->reset());
    // The failed skip leaves the position at the start. The clone takes over that position, which
    // is why its first value is 255.
    EXPECT_FALSE(enumerator->skip(3));
    core::ComPtr<core::IEnumerator> copy;
    ASSERT_TRUE(enumerator->clone(copy));
    ASSERT_TRUE(copy->next(item));
    EXPECT_EQ(codeOf(item), 255);
}

TEST_F(EnumValuesTest, ManagerFindsValuesByNameInAnyCase)
{
    auto context = process_.createObject<core::IContext>(kShade.managerClsid);
    ASSERT_TRUE(context);
    // Names are found in both languages and in any case, and the index is the position in the
    // table: "dark" and "ТЁМНЫЙ" both give 2.
    EXPECT_EQ(context->findProp(u"dark"), 2);
    EXPECT_EQ(context->findProp(u"ТЁМНЫЙ"), 2);
    EXPECT_EQ(context->findProp(u"средний"), 1);
    EXPECT_EQ(context->findProp(u"Light"), core::kNotFound);
    core::GenericValue value;
    ASSERT_TRUE(context->getPropVal(context->findProp(u"NONE"), value));
    EXPECT_EQ(codeOf(value), 255);
    // Index 3 is one past the last of the three values.
    EXPECT_FALSE(context->getPropVal(3, value));
}

TEST_F(EnumValuesTest, ValuePresentation)
{
    auto shade = manager(kShade);
    // The interface language is shared by the process, so it is saved here and restored after the
    // loop. EXPECT inside the loop makes sure that the restoring line is reached.
    int saved = core::settings().language();
    core::settings().setLanguage(core::kLanguageRussian);
    struct Case {
        int32_t code;
        std::u16string text;
    } cases[] = {
        {5, u"IDS_SHADE_DARK"},  // presented by a text id the bundle does not have
        {0, u"IDS_SHADE_MEDIUM"},
        {255, u"Нет"},  // no presentation: the name in the interface language
    };
    for (const Case& c : cases) {
        core::Value value;
        shade->valueFromCode(value, c.code);
        EXPECT_EQ(value.getString(), c.text) << c.code;
    }
    core::settings().setLanguage(saved);
}

TEST_F(EnumValuesTest, ValuesAreEqualByTypeAndCode)
{
    auto shade = manager(kShade);
    core::Value dark;
    core::Value medium;
    shade->valueFromCode(dark, 5);
    shade->valueFromCode(medium, 0);

    core::ComPtr<core::IValue> otherDark;
    // A second object is built from the same item without the manager, so equality can't rest on
    // identity. Until it gets a type it reports the null GUID and differs from the managed value;
    // with the type set, both equality and hash agree.
    ASSERT_EQ(core::create_plain<core::EnumValValueBase>(core::IValue::iid, otherDark.putVoid(), kShade.items[2]), S_OK);
    // The pointer borrows the object held by otherDark and is good only as long as that reference
    // lives.
    auto* base = static_cast<core::EnumValValueBase*>(otherDark.get());
    EXPECT_EQ(*otherDark->getTypeGuid(), core::kUUIDNull);  // unbound
    EXPECT_FALSE(dark.equals(core::Value(otherDark.get())));
    base->setIType(process_.createObject<core::IType>(kShade.valueTypeId).get());
    EXPECT_TRUE(dark.equals(core::Value(otherDark.get())));
    EXPECT_EQ(dark.hash(), core::Value(otherDark.get()).hash());
    EXPECT_FALSE(dark.equals(medium));

    core::Value step;
    manager(kStep)->defaultValue(step);
    // The object now carries code 1, like the default of kStep, but still has the type of kShade.
    // The code alone must therefore not decide equality.
    base->setItem({1, kShade.items[2].term, false});
    EXPECT_FALSE(step.equals(core::Value(otherDark.get())));  // same code, other enumeration
    EXPECT_EQ(base->code(), 1);
}

TEST_F(EnumValuesTest, ValueTypeMakesTheDefaultValue)
{
    auto type = process_.createObject<core::IType>(kShade.valueTypeId);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->getTypeCode(), core::TypeCode::Object);
    EXPECT_FALSE(type->isMutable());
    EXPECT_EQ(std::u16string(type->getTypeString(1)), u"Оттенок");
    // The type yields the manager's default, code 0, and not the first item, 255.
    core::ComPtr<core::IValue> value = type->createIValue();
    EXPECT_EQ(codeOf(core::Value(value.get())), 0);
    // The type is not counted, so AddRef reports 1 and needs no matching Release here.
    EXPECT_EQ(type->AddRef(), 1u);
}

TEST_F(EnumValuesTest, FactoryTypeNamesAndMakesTheManager)
{
    auto type = process_.createObject<core::IType>(kShade.factoryTypeId);
    ASSERT_TRUE(type);
    // Languages 2 and 3 repeat the names of 0 and 1, and 4 is beyond the names given to the type,
    // hence the null below.
    const char16_t* expected[] = {u"Shade", u"Оттенок", u"Shade", u"Оттенок"};
    for (int language = 0; language < 4; ++language) EXPECT_EQ(std::u16string(type->getTypeString(language)), expected[language]);
    EXPECT_EQ(type->getTypeString(4), nullptr);
    EXPECT_EQ(*type->getTypeGuid(), kShade.factoryTypeId);
    core::ComPtr<core::IValue> made = type->createIValue();
    // The type does not build a second manager: it returns the one that the process keeps, so the
    // pointers are equal.
    EXPECT_EQ(made.get(), process_.createObject<core::IValue>(kShade.managerClsid).get());
}

TEST(EnumValItemTest, TermStringByLanguage)
{
    // An item works by itself, without a type or manager: the language index selects the name,
    // with 0 for the first and 1 for the second.
    core::EnumValItem item{3, {u"Wrap", u"Переносить"}, true};
    EXPECT_EQ(std::u16string(item.termString(0)), u"Wrap");
    EXPECT_EQ(std::u16string(item.termString(1)), u"Переносить");
    EXPECT_TRUE(item.deprecated);
}

}  // namespace
