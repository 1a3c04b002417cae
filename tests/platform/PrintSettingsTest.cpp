// The print-settings object: values by setting number, initial values, comparison with another
// object and the list-stream form.
#include "core/PrintSettings.h"

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/PeerEquality.h"
#include "core/Process.h"
#include "services/PlatformServices.h"

namespace core {
namespace {

Value number(int32_t n)
{
    // The number goes through Numeric, so the value compares equal to other numeric values and not
    // to text.
    return Value(Numeric(n));
}

// The comparison is not part of the settings interface: it is queried from the first object, which
// must answer it, and the second is handed over as a plain interface pointer. The question has a
// direction, so a test of symmetry has to ask it twice.
bool equal(IPrintSettings& a, IPrintSettings& b)
{
    return query<IPeerEquality>(&a)->isEqualTo(&b, 0, 0);
}

TEST(PrintSettingsTest, StoresWhatItIsGivenAndNothingElse)
{
    ComPtr<IPrintSettings> settings = create_print_settings();
    EXPECT_TRUE(settings->getValue(6).isUndefined());
    settings->setValue(6, number(1000));
    settings->setValue(14, Value(u"Printer"));
    // Numbers are free keys: a negative one is stored and read back like the others.
    settings->setValue(-3, Value(true));
    EXPECT_TRUE(settings->getValue(6).equals(number(1000)));
    EXPECT_EQ(settings->getValue(14).getString(), u"Printer");
    EXPECT_TRUE(settings->getValue(-3).equals(Value(true)));
    // The second value replaces the first together with its type. Setting 6 held a number and now
    // holds text, so no type is tied to a setting number.
    settings->setValue(6, Value(u"text"));
    EXPECT_TRUE(settings->getValue(6).isString());
    // An unset setting reads empty even where it has an initial value.
    EXPECT_TRUE(settings->getValue(2).isUndefined());
}

TEST(PrintSettingsTest, InitialValues)
{
    // Nothing is stored in this object, so what the loop compares can come only from the built-in
    // initial values. Numbers with an empty Value in the table, such as 0, 14 and -1, have no
    // initial value and must read as undefined.
    ComPtr<IPrintSettings> settings = create_print_settings();
    const struct {
        int32_t number;
        Value value;
    } cases[] = {
        {1, number(1)},     {2, number(100)},   {3, Value(true)},   {4, number(1)},     {5, number(1)},
        {6, number(1000)},  {9, number(1000)},  {10, number(1000)}, {11, number(1000)}, {12, Value(false)},
        {13, Value(false)}, {18, number(0)},    {19, number(0)},    {20, number(0)},    {21, number(1)},
        {0, Value()},       {14, Value()},      {15, Value()},      {16, Value()},      {17, Value()},
        {22, Value()},      {-1, Value()},
    };
    for (const auto& c : cases) EXPECT_TRUE(settings->getDefaultValue(c.number).equals(c.value)) << c.number;
}

TEST(PrintSettingsTest, CopyAndAssignReplaceTheWholeMap)
{
    ComPtr<IPrintSettings> a = create_print_settings();
    ComPtr<IPrintSettings> b = create_print_settings();
    // The two objects start with different settings, so a merge would show: after copying, b must
    // hold 2 = 80 and no longer 4. The assignment then leaves only 7 = 500.
    a->setValue(2, number(80));
    b->setValue(4, number(3));
    a->copyTo(*b);
    EXPECT_TRUE(b->getValue(2).equals(number(80)));
    EXPECT_TRUE(b->getValue(4).isUndefined());
    b->assign({{7, number(500)}});
    EXPECT_TRUE(b->getValue(2).isUndefined());
    EXPECT_TRUE(b->getValue(7).equals(number(500)));
}

TEST(PrintSettingsTest, ComparisonCountsUnsetSettingsAsTheirInitialValues)
{
    // An undefined value in mine or theirs means that the setting is left unset in that object.
    struct Case {
        const char* what;
        int32_t number;
        Value mine;
        Value theirs;
        bool equal;
    };
    const Case cases[] = {
        {"both unset", 2, Value(), Value(), true},
        {"unset against the initial value", 2, Value(), number(100), true},
        {"unset against another value", 2, Value(), number(90), false},
        {"a stored 1 equals the flag true", 3, number(1), Value(true), true},
        {"an unset flag against false", 12, Value(), Value(false), true},
        {"paper is not compared", 0, number(9), number(8), true},
        {"printer name is not compared", 14, Value(u"A"), Value(u"B"), true},
        {"paper source is not compared", 15, number(1), number(2), true},
        {"first page number", 21, number(1), number(2), false},
        {"beyond the compared settings", 22, number(1), number(2), true},
    };
    for (const Case& c : cases) {
        ComPtr<IPrintSettings> a = create_print_settings();
        ComPtr<IPrintSettings> b = create_print_settings();
        // Storing an undefined value would not test the same thing as never storing one, so the
        // call is left out and the setting stays absent.
        if (!c.mine.isUndefined()) a->setValue(c.number, c.mine);
        if (!c.theirs.isUndefined()) b->setValue(c.number, c.theirs);
        // Both directions are asked, since either object may be the one that has to fill in the
        // initial value. With setting 2 unset here and 100 there, the first call fills in its own
        // side and the second the other side.
        EXPECT_EQ(equal(*a, *b), c.equal) << c.what;
        EXPECT_EQ(equal(*b, *a), c.equal) << c.what;
    }
    ComPtr<IPrintSettings> settings = create_print_settings();
    ComPtr<IPeerEquality> comparison = query<IPeerEquality>(settings);
    // A missing other object counts as different and does not raise.
    EXPECT_FALSE(comparison->isEqualTo(nullptr, 0, 0));
}

TEST(PrintSettingsTest, ListStreamFormKeepsEverySetting)
{
    ComPtr<IPrintSettings> settings = create_print_settings();
    settings->setValue(0, Value(u"A4"));
    settings->setValue(6, number(1250));
    settings->setValue(12, Value(true));
    ListOutStream out;
    ComPtr<IListStreamPersist> persist = query<IListStreamPersist>(settings);
    EXPECT_EQ(persist->getPersistClassId(), kPrintSettingsClassId);
    persist->persistSave(out, false);

    // The form: the number 0, the count, then number and value pairs in ascending order.
    ListInStream raw(out.data().data(), out.data().size());
    // The raw reader repeats the steps of the loader by hand, so a change of the saved form fails
    // here even if saving and loading still agree with each other.
    raw.getBeginOfList();
    EXPECT_EQ(raw.getInt(), 0);
    // The count is written as a 64-bit number: settings 0, 6 and 12 make three.
    EXPECT_EQ(raw.getUInt64(), 3u);
    // This zero is the first setting number, the lowest of the three, and not a second format
    // number.
    EXPECT_EQ(raw.getInt(), 0);

    ComPtr<IPrintSettings> read = create_print_settings();
    // Setting 6 is set before loading to show that loading merges, unlike copyTo and assign: the
    // stream carries 1250, yet 7 must survive.
    read->setValue(6, number(7));
    ListInStream in(out.data().data(), out.data().size());
    query<IListStreamPersist>(read)->loadFromListStream(in);
    // The loader must also take the end of the list, or whatever follows it in a larger stream
    // would be read from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read->getValue(0).getString(), u"A4");
    // A setting the object holds already keeps its value.
    EXPECT_TRUE(read->getValue(6).equals(number(7)));
    EXPECT_TRUE(read->getValue(12).equals(Value(true)));
}

TEST(PrintSettingsTest, TruncatedOrHostileStreamsRaise)
{
    ComPtr<IPrintSettings> settings = create_print_settings();
    settings->setValue(2, number(90));
    settings->setValue(14, Value(u"Printer"));
    ListOutStream out;
    query<IListStreamPersist>(settings)->persistSave(out, false);
    const std::vector<uint8_t>& bytes = out.data();
    // Each proper prefix is tried, from no bytes at all up to one byte short of the whole. The
    // full length is left out because it loads.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ListInStream in(bytes.data(), length);
        ComPtr<IPrintSettings> read = create_print_settings();
        EXPECT_THROW(query<IListStreamPersist>(read)->loadFromListStream(in), ListStreamException) << length;
    }
    // A count far beyond the items there are.
    ListOutStream hostile;
    // The list is well formed apart from its count: it ends right after announcing the largest
    // 64-bit number of pairs. Expecting ListStreamException means that the loader has to stop at
    // the first missing item, and must not fail by reserving room for the count.
    hostile.putBeginOfList();
    hostile.putInt(0);
    hostile.putUInt64(UINT64_MAX);
    hostile.putEndOfList();
    ListInStream in(hostile.data().data(), hostile.data().size());
    ComPtr<IPrintSettings> read = create_print_settings();
    EXPECT_THROW(query<IListStreamPersist>(read)->loadFromListStream(in), ListStreamException);
}

TEST(PrintSettingsTest, TheProcessCreatesThem)
{
    ZOKA_Process process;
    services::register_platform_services(process);
    ComPtr<IPrintSettings> settings = process.createObject<IPrintSettings>(kPrintSettingsClassId);
    // The two queries below need an object, so the test stops here without one.
    ASSERT_TRUE(settings);
    // An object made through the process must answer the same side interfaces as one from
    // create_print_settings.
    EXPECT_TRUE(query<IPeerEquality>(settings));
    EXPECT_TRUE(query<IListStreamPersist>(settings));
    // The settings pointer is still held during the shutdown. It is released afterwards, at the
    // end of the scope, before the process object goes.
    process.shutdown();
}

}  // namespace
}  // namespace core
