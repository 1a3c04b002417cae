// The script runner against a small scripting type registered in a process the way components
// register theirs: a type object under the type category, a global container, for-each.
#include "script/ScriptRunner.h"

#include <gtest/gtest.h>

#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/Enumerator.h"
#include "core/Exception.h"
#include "core/UncountedObject.h"
#include "core/Utf.h"
#include "script/ScriptError.h"
#include "script/ScriptParser.h"
#include "support/LargestAllocation.h"
#include "support/ScriptRun.h"

namespace {

// Serves twice: as the class id the type object is registered under and as the type that both the
// type object and its baskets report.
constexpr GUID kBasketType = core::guid("{3E0C7B52-91D4-4F1A-8B6E-2C5A0D9F7E11}");
constexpr GUID kGlobalsClass = core::guid("{3E0C7B52-91D4-4F1A-8B6E-2C5A0D9F7E12}");
// The category that marks Globals as a source of global names; without it in the registration the
// scripts could not be expected to know Pantry.
constexpr GUID kGlobalContainerCategory = core::guid("{151C4C40-37A4-48EA-990C-14B584EF8A6C}");

// Answers names by scanning a table of English/Russian pairs.
int findName(const char16_t* const (*names)[2], int count, std::u16string_view name)
{
    // Both languages are tried for each row and case is ignored, so "Count", "Количество" and
    // "количество" all give 1. The result is the row number, which the callers use as the number
    // of the property or method.
    for (int i = 0; i < count; ++i)
        if (core::compare_nocase(names[i][0], name) == 0 || core::compare_nocase(names[i][1], name) == 0) return i;
    // A name that is in neither column is not an error here; the caller decides what an unknown
    // name means.
    return core::kNotFound;
}

// The order of the rows fixes the numbers: 0 is Name and 1 is Count, as isPropWritable and
// getPropVal assume. The first column is English, the second Russian.
const char16_t* const kBasketProps[][2] = {{u"Name", u"Имя"}, {u"Count", u"Количество"}};
// Take(index, item) gives the item through its output-only second parameter; Double(number)
// doubles the variable it is given, an input and output parameter.
const char16_t* const kBasketMethods[][2] = {
    {u"Add", u"Добавить"}, {u"Get", u"Получить"}, {u"Fail", u"Сбой"}, {u"Take", u"Взять"}, {u"Double", u"Удвоить"}};
// These two must match the rows of kBasketMethods. Add, Get and Fail are 0, 1 and 2 and appear as
// bare numbers in the methods below, so a row inserted in the table means changing them all.
constexpr int kTake = 3;
constexpr int kDouble = 4;

// A named list of values that scripts can read, fill, index and walk. It describes itself: the
// questions about names, parameters and defaults are answered by the same object that carries out
// the calls, with the numbers from the tables above. A call is therefore right only if getNParams,
// isParamIn, isParamOut, getParamDefValue and hasRetVal agree with what call does for that number.
class Basket : public core::ObjectRoot, public core::ObjectValueCore, public core::IContext, public core::IEnumerable {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IValue, core::IContext, core::IContextDef, core::IEnumerable>(this, iid);
    }
    const GUID* getTypeGuid() override { return &kBasketType; }
    // This is what printing the basket itself shows: a basket named "outer" prints as "Basket
    // outer".
    void getString(std::u16string& out) override { out = u"Basket " + name_; }

    int getNProps() override { return 2; }
    // Language 0 is English and 1 Russian, the two columns of the table; a higher number gets
    // nullptr instead of reading past the row.
    const char16_t* getPropName(int i, int language) override { return language < 2 ? kBasketProps[i][language] : nullptr; }
    bool isPropReadable(int) override { return true; }
    // Only Name can be set; an assignment to Count is refused with "property Count cannot be set".
    bool isPropWritable(int i) override { return i == 0; }
    int findProp(std::u16string_view name) override { return findName(kBasketProps, 2, name); }
    int getNMethods() override { return 5; }
    // The lowest bit picks the column, so here any language number gives a name.
    const char16_t* getMethodName(int i, int language) override { return kBasketMethods[i][language & 1]; }
    // Two parameters for Add and Take, one for Get and Double, none for Fail.
    int getNParams(int m) override { return m == 0 || m == kTake ? 2 : m == 1 || m == kDouble ? 1 : 0; }
    // The second parameter of Take is the only one that passes nothing in.
    bool isParamIn(int m, int p) override { return m != kTake || p != 1; }
    // Double's parameter is both in and out: isParamIn is true for it as well, so the method sees
    // the old value and leaves the new one.
    bool isParamOut(int m, int p) override { return (m == kTake && p == 1) || m == kDouble; }
    // Only the second parameter of Add has a default, the number 1, so Add("b", ) adds one item. A
    // null out asks just whether there is a default.
    bool getParamDefValue(int m, int p, core::GenericValue* out) override
    {
        if (m != 0 || p != 1) return false;
        if (out) out->setNumeric(core::Numeric(1));
        return true;
    }
    // Add and Get give a result; Fail, Take and Double do not.
    bool hasRetVal(int m) override { return m < 2; }
    int findMethod(std::u16string_view name) override { return findName(kBasketMethods, 5, name); }
    core::IContextDef* getIContextDef() override { return this; }

    bool getPropVal(int i, core::GenericValue& out) override
    {
        // Name is property 0; anything else is answered with the number of items.
        if (i == 0)
            out.setString(name_);
        else
            out.setNumeric(core::Numeric(static_cast<int64_t>(items_.size())));
        return true;
    }
    bool setPropVal(int i, const core::GenericValue& value) override
    {
        if (i != 0) return false;
        name_ = value.getString();
        return true;
    }
    bool call(int m, core::GenericValue* result, const core::ArgumentList& args) override
    {
        // The exception's text is what the script's error must show, which the error test checks
        // with "the basket is broken".
        if (m == 2) throw core::ContextException(u"the basket is broken", core::Exception::categoryOf(6));
        if (m == kTake) {
            // Holds even when the script's variable already has a value, as in the second Take of
            // the output parameter test, where item still holds "b" from the first.
            EXPECT_TRUE(args[1]->isUndefined()) << "an output-only parameter passes nothing in";
            // The item is left in the argument itself, and the runner carries it from there to the
            // script's variable.
            args[1]->assign(items_.at(static_cast<size_t>(args[0]->getNumeric().toInt64())));
            return true;
        }
        if (m == kDouble) {
            // The argument is read twice and then overwritten in place, so 4 becomes 8 and a
            // second call makes it 16.
            args[0]->setNumeric(args[0]->getNumeric() + args[0]->getNumeric());
            return true;
        }
        if (m == 1) {
            int64_t at = args[0]->getNumeric().toInt64();
            // Items count from 0. An index outside the list gives false instead of an exception
            // with a text of its own.
            if (at < 0 || at >= static_cast<int64_t>(items_.size())) return false;
            *result = items_[static_cast<size_t>(at)];
            return true;
        }
        // Adds as many copies as the second argument says; zero or a negative number adds none.
        for (int64_t n = args[1]->getNumeric().toInt64(); n > 0; --n) items_.push_back(*args[0]);
        // The new number of items is the result. It is set only if the caller takes one, since a
        // call that stands as a statement may pass null.
        if (result) result->setNumeric(core::Numeric(static_cast<int64_t>(items_.size())));
        return true;
    }

    // Defined further down because it creates a BasketItems, which is declared after this class.
    core::ComPtr<core::IEnumerator> createEnumerator() override;

    // Public along with the items so that BasketType and Globals can fill a new basket directly,
    // without a script call.
    std::u16string name_;
    std::vector<core::Value> items_;
};

// One walk over the items of a basket. It owns a copy of the list, so the walk neither depends on
// the basket staying alive nor changes when the script adds items in the loop. The position
// belongs to the walk, which is why two nested loops over the same basket do not disturb each
// other.
class BasketItems : public core::ObjectRoot, public core::IEnumerator {
public:
    explicit BasketItems(std::vector<core::Value> items) : items_(std::move(items)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IEnumerator>(this, iid); }
    bool clone(core::ComPtr<core::IEnumerator>&) override { return false; }
    bool next(core::GenericValue& out) override
    {
        // At the end out is left as it was and the answer stays false on further calls.
        if (at_ >= items_.size()) return false;
        out.assign(items_[at_++]);
        return true;
    }
    bool reset() override
    {
        at_ = 0;
        return true;
    }
    bool skip(uint32_t n) override
    {
        // The position may go past the end, which next treats like the end. With two items,
        // skip(2) from the start is still true and skip(3) is false.
        at_ += n;
        return at_ <= items_.size();
    }

private:
    std::vector<core::Value> items_;
    size_t at_ = 0;
};

core::ComPtr<core::IEnumerator> Basket::createEnumerator()
{
    core::ComPtr<core::IEnumerator> e;
    // The constructor takes the list by value, so the basket keeps its own items and the walk gets
    // a copy.
    core::create_plain<BasketItems>(core::IEnumerator::iid, e.putVoid(), items_);
    return e;
}

// The type behind the name Basket in scripts. "new Basket" is served by createIValue and "new
// Basket(name)" by ctor, which builds on the same creation and then sets the name.
class BasketType : public core::ObjectRoot, public core::ObjectTypeCore, public core::IDestroy {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IType, core::IDestroy>(this, iid); }
    const GUID* getTypeGuid() override { return &kBasketType; }
    const char16_t* getTypeString(int language) override { return language & 1 ? u"Корзина" : u"Basket"; }
    core::ComPtr<core::IValue> createIValue() override
    {
        core::ComPtr<core::IValue> v;
        core::create_plain<Basket>(core::IValue::iid, v.putVoid());
        return v;
    }
    // One argument, the name, is the only form with arguments.
    bool hasCtor(int count) override { return count == 1; }
    core::ComPtr<core::IValue> ctor(const core::ArgumentList& args) override
    {
        core::ComPtr<core::IValue> v = createIValue();
        // The cast holds because createIValue makes a Basket and nothing else; a change there has
        // to be followed here.
        static_cast<Basket*>(v.get())->name_ = args[0]->getString();
        return v;
    }
};

// The global names: Pantry, a basket with two items.
class Globals : public core::ObjectRoot, public core::NoMethods<core::ContextCore> {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IContext>(this, iid); }
    // Makes the one pantry basket when the object itself is set up, so it exists before the first
    // getPropVal. Its items flour and salt are what the loops over Pantry expect, in this order.
    HRESULT finalConstruct() override
    {
        core::create_plain<Basket>(core::IValue::iid, pantry_.putVoid());
        auto* basket = static_cast<Basket*>(pantry_.get());
        basket->name_ = u"pantry";
        basket->items_ = {core::Value(u"flour"), core::Value(u"salt")};
        return S_OK;
    }
    int getNProps() override { return 1; }
    // The index is ignored, as there is one property.
    const char16_t* getPropName(int, int language) override { return language & 1 ? u"Кладовая" : u"Pantry"; }
    bool isPropReadable(int) override { return true; }
    bool isPropWritable(int) override { return false; }
    int findProp(std::u16string_view name) override
    {
        return core::compare_nocase(name, u"Pantry") == 0 || core::compare_nocase(name, u"Кладовая") == 0 ? 0 : core::kNotFound;
    }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return false; }
    int findMethod(std::u16string_view) override { return core::kNotFound; }
    core::IContextDef* getIContextDef() override { return this; }
    bool getPropVal(int, core::GenericValue& out) override
    {
        // The basket held here is handed out, not a new one, so what a script does to Pantry stays
        // for later uses in the same process.
        out.setIValue(pantry_.get());
        return true;
    }
    const GUID* getTypeGuid() override { return &kGlobalsClass; }

private:
    core::ComPtr<core::IValue> pantry_;
};

// Each test gets a process of its own with both classes registered anew, so items or names left by
// one script cannot reach another test.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both type names are registered, so "new Basket" and "Новый Корзина" lead to the same
        // class.
        process.registerClass({.clsid = kBasketType,
                               .creator = core::creator_uncounted<BasketType>,
                               .sharingKind = uint64_t(core::SharingKind::ProcessSingle),
                               .categories = {core::IType::iid},
                               .typeNames = {u"Basket", u"Корзина"}});
        process.registerClass({.clsid = kGlobalsClass,
                               .creator = core::creator_plain_only<Globals>,
                               .categories = {kGlobalContainerCategory}});
    }
    void TearDown() override { process.shutdown(); }

    // Returns what the script printed. A script that fails throws ScriptError, which the error
    // tests catch.
    std::string run(const std::string& source)
    {
        return tabra::test::runScript(process, source);
    }

    core::ZOKA_Process process;
};

TEST_F(ScriptRunnerTest, RunsScriptsInEnglishAndRussian)
{
    struct Case {
        const char* script;
        const char* output;
    };
    // In the third script Add("a", 3) and Add("b", ) give 3 + 1 = 4 items, so b[3] is the "b". The
    // nested loops over the two items of Pantry add 2 times 2 = 4. Printing undefined gives an
    // empty line. Keywords, type names and members are also given in Russian or in another case.
    const Case runs[] = {
        {"b = new Basket\nb.Name = \"fruit\"\nprint b.Name\nprint b.Count\n", "fruit\n0\n"},
        {"b = Новый Корзина(\"фрукты\")\nprint b.Имя\nprint b.Добавить(\"яблоко\")\nprint b.количество\n", "фрукты\n1\n1\n"},
        {"b = new basket\nb.Add(\"a\", 3)\nb.Add(\"b\", )\nprint b.Count\nprint b[3]\nprint b.Get(0)\n", "4\nb\na\n"},
        {"for each x in Pantry\nprint x\nend\nprint Кладовая.Count\n", "flour\nsalt\n2\n"},
        {"// literals\nprint \"say \"\"hi\"\"\"\nprint true\nprint 0.1\nprint undefined\nx = 5\nprint x\n", "say \"hi\"\ntrue\n0.1\n\n5\n"},
        {"b = new Basket(\"outer\")\nfor each a in Pantry\nfor each c in Pantry\nb.Add(a)\nend\nend\nprint b.Count\nprint b\n",
         "4\nBasket outer\n"},
        {"\xEF\xBB\xBFprint \"after a byte order mark\"\n", "after a byte order mark\n"},
    };
    for (const auto& c : runs) EXPECT_EQ(run(c.script), c.output) << c.script;
}

// A variable given for an output parameter receives what the method leaves in it; any other
// expression, or a parameter passed in only, keeps its value.
TEST_F(ScriptRunnerTest, OutputParametersReachTheirVariables)
{
    struct Case {
        const char* script;
        const char* output;
    };
    // x goes from 4 to 8 to 16 through two calls of Double. b.Name is a property and not a
    // variable, so Take leaves it "n", and the output parameter may even be left empty. Add takes
    // x in only, so x keeps its text.
    const Case runs[] = {
        {"b = new Basket\nb.Add(\"a\")\nb.Add(\"b\")\nb.Take(1, item)\nprint item\nb.Взять(0, item)\nprint item\n", "b\na\n"},
        {"x = 4\nb = new Basket\nb.Double(x)\nb.Double(x)\nprint x\n", "16\n"},
        {"b = new Basket\nb.Add(\"a\")\nb.Name = \"n\"\nb.Take(0, b.Name)\nb.Take(0, )\nprint b.Name\n", "n\n"},
        {"x = \"kept\"\nb = new Basket\nb.Add(x, 2)\nprint x\nprint b.Count\n", "kept\n2\n"},
    };
    for (const auto& c : runs) EXPECT_EQ(run(c.script), c.output) << c.script;
}

TEST_F(ScriptRunnerTest, ErrorsNameTheLineAndTheMessage)
{
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"x = 1\nprint y\n", 2, "unknown name y"},
        {"b = new Basket\nb.Fail()\n", 2, "the basket is broken"},
        {"b = new Basket\nprint b.Fail\n", 2, "the basket is broken"},
        {"b = new Basket\nprint b.Get\n", 2, "no property Get"},
        {"b = new Basket\nprint b.Colour\n", 2, "no property Colour"},
        {"b = new Basket\nb.Count = 3\n", 2, "property Count cannot be set"},
        {"b = new Basket\nb.Add(1, 2, 3)\n", 2, "method Add takes 2 arguments, not 3"},
        {"\n\nb = new Nothing\n", 3, "unknown type Nothing"},
        {"b = new Basket\nprint b[7]\n", 2, "indexing failed"},
        {"for each x in 5\nend\n", 1, "cannot be walked"},
        {"x = 5\nprint x.Name\n", 2, "has no property or method Name"},
    };
    for (const auto& c : cases) {
        try {
            run(c.script);
            // Reached only if the script ran through, which is itself a failure of the case.
            ADD_FAILURE() << "no error for " << c.script;
        } catch (const host::script::ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << ": " << e.what();
        }
    }
}

TEST_F(ScriptRunnerTest, StringsKeepTheirNuls)
{
    using namespace std::string_literals;
    // The s suffix is needed on both sides; without it script and expected text would be cut at
    // the NUL and agree for the wrong reason.
    EXPECT_EQ(run("print \"a\0b\"\n"s), "a\0b\n"s);
    try {
        run("x = 1\nprint 1 \"c\0d\"\n"s);
        ADD_FAILURE() << "no error";
    } catch (const host::script::ScriptError& e) {
        // message() is compared because it is a string with its length; a C string would end at
        // the NUL inside the quoted token.
        EXPECT_EQ(e.message(), "line 2: unexpected \"c\0d\""s);
    }
}

// A chain nearly as long as the parser takes is evaluated: basket k holds basket k - 1, and b[0][0]...
// walks down to the innermost one.
TEST_F(ScriptRunnerTest, EvaluatesLongChains)
{
    // 449 indexes and the final .Name make 450 links in one expression.
    constexpr int kBaskets = 450;
    std::string script = "b0 = new Basket(\"innermost\")\n";
    // b1 holds b0, b2 holds b1 and so on up to b449. Starting from b449, the 449 indexes lead down
    // to b0, whose name is printed.
    for (int k = 1; k < kBaskets; ++k)
        script += "b" + std::to_string(k) + " = new Basket\nb" + std::to_string(k) + ".Add(b" + std::to_string(k - 1) + ")\n";
    script += "print b" + std::to_string(kBaskets - 1);
    for (int k = 1; k < kBaskets; ++k) script += "[0]";
    script += ".Name\n";
    EXPECT_EQ(run(script), "innermost\n");
}

// Input that once crashed the parser or the runner (a stack overflow per link of a chain) or made
// messages as long as the line.
TEST_F(ScriptRunnerTest, LongInputIsRefusedWithAShortMessage)
{
    // Builds the long inputs; the part is repeated as it stands, with nothing in between.
    auto repeated = [](const std::string& part, size_t times) {
        std::string text;
        for (size_t i = 0; i < times; ++i) text += part;
        return text;
    };
    struct Case {
        std::string script;
        int line;
        std::string message;
    };
    const std::string longName(1000000, 'y');
    // Chains of members, indexes and calls are refused alike, also on the left of an assignment.
    // In several of them x was never set, yet the message is about the length, so the chain is
    // refused before the name is looked up. The nested case has 150 parentheses and 4 links in
    // each, 600 links in all. Long names, numbers and strings are quoted by their first 40
    // characters.
    const Case cases[] = {
        {"x = 1\nprint x" + repeated(".a", 30000) + "\n", 2, "members, calls and indexes"},
        {"print x" + repeated("[0]", 30000) + "\n", 1, "members, calls and indexes"},
        {"print x" + repeated(".f()", 30000) + "\n", 1, "members, calls and indexes"},
        {"x" + repeated(".a", 30000) + " = 1\n", 1, "members, calls and indexes"},
        // Nesting and chaining each within their bounds, together too deep.
        {"y = " + repeated("(", 150) + "x" + repeated(".a.a.a.a)", 150) + "\n", 1, "members, calls and indexes"},
        {"print " + longName + "\n", 1, "unknown name " + longName.substr(0, 40) + "..."},
        {"x = " + std::string(1000000, '1') + ".1.1\n", 1, "malformed number " + std::string(40, '1') + "..."},
        {"print 1 \"" + longName + "\"\n", 1, "unexpected \"" + longName.substr(0, 40) + "...\""},
        {"b = new Basket\nb." + longName + "()\n", 2, "no method " + longName.substr(0, 40) + "..."},
        {"print \"\xEF\xBB\xBF\"\n\xEF\xBB\xBFprint 1\n", 2, "unexpected character"},  // a mark only at the start
    };
    for (const auto& c : cases) {
        // Keeps the failure texts readable, as some scripts are a million characters long.
        const std::string start = c.script.substr(0, 60);
        try {
            run(c.script);
            ADD_FAILURE() << "no error for " << start;
        } catch (const host::script::ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << start;
            EXPECT_NE(e.message().find(c.message), std::string::npos) << start << ": " << e.message().substr(0, 200);
            // Bounds the whole message, so a part of the input quoted in full would show up even
            // where the expected words are present.
            EXPECT_LT(e.message().size(), 200u) << start;
        }
    }
}

// A tree deeper than any stack, as no parse gives: it is freed without recursion.
// A line is read token by token as views into its text: a long one takes no block larger than its
// own text in UTF-16, whether it holds one long string or more arguments than a call may have.
TEST_F(ScriptRunnerTest, ALongLineTakesLittleMoreMemoryThanItsText)
{
    std::string quoted;
    for (int i = 0; i < 2000000; ++i) quoted += "abcdefgh\"\"";  // 10 characters as written, 9 as read
    const std::string script = "x = \"" + quoted + "\"\nprint x\n";
    const std::string printed = run(script);
    // 2,000,000 pieces of 9 characters are 18,000,000, and the newline that print adds makes the
    // last one.
    ASSERT_EQ(printed.size(), size_t{18000001});
    EXPECT_EQ(printed.substr(0, 20), "abcdefgh\"abcdefgh\"ab");
    const bool seen = tabra::test::allocationsSeen();
    // Only the parse is measured; the run above, which builds and prints the string, is kept out
    // of it.
    const size_t largest = tabra::test::largestAllocation([&] { host::script::parseScript(script); });
    if (seen) {
        // The script is plain ASCII, so its size is also its number of characters, and UTF-16
        // takes two bytes for each. A parser that gathered the tokens of the line in one block
        // would go beyond that.
        EXPECT_LE(largest, 2 * script.size()) << "a block of " << largest << " bytes for " << script.size();
    }

    // A million and one arguments, far beyond the 255 that one call may have.
    std::string arguments = "b = new Basket\nb.Add(";
    for (int i = 0; i < 1000000; ++i) arguments += "\"a\", ";
    arguments += "\"a\")\n";
    size_t refusedLargest = 0;
    try {
        refusedLargest = tabra::test::largestAllocation([&] { run(arguments); });
        ADD_FAILURE() << "no error";
    } catch (const host::script::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 255 arguments in one call"), std::string::npos) << e.what();
    }
    if (seen) {
        EXPECT_LE(refusedLargest, 2 * arguments.size());
    }
}

TEST(ScriptSyntax, FreesATreeDeeperThanTheStack)
{
    auto tree = std::make_unique<host::script::Expression>();
    // Each round wraps the tree built so far into a new node, which ends 300,000 levels deep.
    // Members and calls alternate, and every third node also owns an argument, so freeing has to
    // go through both object and arguments.
    for (int i = 0; i < 300000; ++i) {
        auto link = std::make_unique<host::script::Expression>();
        link->kind = i % 2 ? host::script::Expression::Kind::Member : host::script::Expression::Kind::Call;
        link->object = std::move(tree);
        if (i % 3 == 0) link->arguments.push_back(std::make_unique<host::script::Expression>());
        tree = std::move(link);
    }
    // An overflow would end the test process rather than throw, so a run that gets past this line
    // is the real proof.
    EXPECT_NO_THROW(tree.reset());  // a recursive destructor overflows the stack here
}

TEST(ScriptParser, RejectsMalformedScriptsWithTheirLine)
{
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // The line is that of the construct at fault: a loop that is never closed is reported on the
    // line of its "for each", not at the end of the script, and an open string on the line where
    // it starts.
    const Case cases[] = {
        {"print \"open\n", 1, "string not closed"},
        {"x = \n", 1, "expected an expression"},
        {"for each x in y\nprint x\n", 1, "without \"end\""},
        {"end\n", 1, "without \"for each\""},
        {"x = (1\n", 1, "expected \")\""},
        {"1 = 2\n", 1, "only a variable or a property"},
        {"print 1 2\n", 1, "unexpected"},
        {"x = a.\n", 1, "expected a property or method name"},
        {"x = $\n", 1, "unexpected character"},
    };
    for (const auto& c : cases) {
        try {
            host::script::parseScript(c.script);
            ADD_FAILURE() << "no error for " << c.script;
        } catch (const host::script::ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << ": " << e.what();
        }
    }
    // 500 nested parentheses are too many, where the long input test counts 150 as within the
    // bound. Here only the kind of exception is asked for, not its text or line.
    std::string deep = "x = " + std::string(500, '(') + "1" + std::string(500, ')') + "\n";
    EXPECT_THROW(host::script::parseScript(deep), host::script::ScriptError);
    std::string loops;
    for (int i = 0; i < 150; ++i) loops += "for each x in y\n";
    EXPECT_THROW(host::script::parseScript(loops), host::script::ScriptError);
}

}  // namespace
