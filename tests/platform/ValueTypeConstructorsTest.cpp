// The scripting types of the platform's colour, font and line values: what their constructors
// make of their arguments, and the arguments they refuse, numbered as scripts count them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorValue.h"
#include "core/CoreServices.h"
#include "core/EnumValues.h"
#include "core/Exception.h"
#include "core/FontValue.h"
#include "core/LineStyles.h"
#include "core/LineValue.h"
#include "core/PlatformEnumerations.h"
#include "core/Process.h"
#include "core/TypeIds.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

// The line tests expect this id in the lines they make, which shows that the constructor found the
// family registered by the fixture.
constexpr GUID kTestLineClass = core::guid("{9079FCF4-63D6-443C-AC74-1E5EB7015F68}");

// A family whose kinds are the codes of the platform's vertical alignment, so that its values can
// stand for line kinds here.
class AlignmentLines : public core::ObjectRoot, public core::ILineStyleClass {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::ILineStyleClass>(this, iid); }
    void describeClass(core::LineClassDescriptor& out) override
    {
        // The value type ties the family to the vertical alignment enumeration: a line constructor
        // given such a value comes to this family, while values of a type no family names are
        // refused.
        out.lineStyleClass = kTestLineClass;
        out.valueType = core::kVerticalAlignTypeId;
    }
    uint32_t kindCount() override { return 3; }
    // Kinds pass unchanged, so the code of the enumeration value is the kind the tests find in the
    // finished line.
    uint32_t normalizeKind(uint32_t kind) override { return kind; }
    void describeKind(uint32_t, core::LineKindDescriptor&) override {}
    bool isCellLine() override { return false; }
};

class ValueTypeConstructorsTest : public ::testing::Test {
protected:
    // The order matters: the line style registry is a service of the process, so the services are
    // registered before the family can be added to it.
    ValueTypeConstructorsTest()
    {
        core::register_core_services(process);
        core::set_current_process(&process);
        core::ComPtr<core::ILineStyleClass> family;
        core::create_plain<AlignmentLines>(core::ILineStyleClass::iid, family.putVoid());
        process.getService<core::ILineStyleRegistry>()->registerLineStyleClass(family.get());
    }
    ~ValueTypeConstructorsTest() override
    {
        // Shutdown runs while the process is still the current one. The pointer is cleared
        // afterwards because the member it points to is destroyed once this body ends.
        process.shutdown();
        core::set_current_process(nullptr);
    }

    // The value New <type>(arguments) makes; an error raises.
    core::ComPtr<core::IValue> make(const GUID& type, std::vector<core::Value> values)
    {
        const core::ComPtr<core::IType> object = process.createObject<core::IType>(type);
        EXPECT_TRUE(object);
        // The argument list holds pointers into this vector, so the vector is filled completely
        // before the first address is taken and lives until the constructor returns.
        std::vector<core::GenericValue> arguments(values.begin(), values.end());
        core::ArgumentList list;
        for (auto& a : arguments) list.push_back(&a);
        // A type without a constructor for this many arguments marks the test as failed, but the
        // call still goes ahead.
        EXPECT_TRUE(object->hasCtor(static_cast<int>(list.size())));
        return object->ctor(list);
    }
    // The message of the error New <type>(arguments) raises.
    std::string refusal(const GUID& type, std::vector<core::Value> values)
    {
        // Without an exception the result is a text that contains none of the fragments the tests
        // search for, so a missing refusal fails them. Exceptions of other types are not caught
        // here.
        try {
            make(type, std::move(values));
        } catch (const core::Exception& e) {
            return e.what();
        }
        return "<no error>";
    }
    core::Value alignment(int32_t code)
    {
        core::Value value;
        process.createObject<core::IEnumValueManager>(core::kVerticalAlignManagerId)->valueFromCode(value, code);
        return value;
    }

    core::ZOKA_Process process;
};

core::Value number(double n) { return core::Value(core::Numeric::fromDouble(n)); }
core::Value text(const char* s) { return core::Value(core::utf8_to_utf16(s)); }

TEST_F(ValueTypeConstructorsTest, ColoursAreMadeOfThreeComponents)
{
    const auto color = core::query<core::IColorValue>(make(core::kColorTypeId, {number(255), number(128), number(0)}).get());
    ASSERT_TRUE(color);
    EXPECT_EQ(color->getColor(), core::Color(255, 128, 0));
    // Each fragment names the offending parameter, counted from 1. The first three rows have the
    // right type but a bad value: 256 is above the range, -1 below it and 0.5 is not whole. An
    // unset value counts as a wrong type here, where fonts accept it as not given.
    const struct {
        std::vector<core::Value> arguments;
        const char* message;
    } refused[] = {
        {{number(256), number(0), number(0)}, "(parameter 1)"},
        {{number(0), number(-1), number(0)}, "(parameter 2)"},
        {{number(0), number(0), number(0.5)}, "(parameter 3)"},
        {{text("red"), number(0), number(0)}, "Invalid parameter type (parameter 1)"},
        {{number(0), core::Value(), number(0)}, "Invalid parameter type (parameter 2)"},
    };
    for (const auto& c : refused)
        EXPECT_NE(refusal(core::kColorTypeId, c.arguments).find(c.message), std::string::npos) << c.message;
}

TEST_F(ValueTypeConstructorsTest, FontsSetWhatTheyAreGivenAndLeaveTheRestUndetermined)
{
    // The arguments are face, size, bold, italic and underline. The size is kept in tenths, so
    // 12.5 becomes 125.
    const auto font = core::query<core::IFontValue>(
        make(core::kFontTypeId, {text("Liberation Serif"), number(12.5), core::Value(true), core::Value(), core::Value(true)}).get());
    ASSERT_TRUE(font);
    core::Font got;
    font->getFont(got);
    EXPECT_EQ(got.faceName(), u"Liberation Serif");
    EXPECT_EQ(got.logFont().height, 125);
    EXPECT_EQ(got.size(), 125);
    EXPECT_EQ(got.logFont().weight, core::kBoldFontWeight);
    EXPECT_EQ(got.logFont().underline, 1);
    // Italic is missing from the mask because its argument was passed unset, although underline
    // after it was given.
    const uint32_t given = core::kFontFaceName | core::kFontHeight | core::kFontWeight | core::kFontUnderline;
    EXPECT_EQ(font->getUndeterminedMask(), core::kAllFontAttributes & ~given);

    // Only four arguments are passed, so attributes left off the end stay undetermined just like
    // those passed unset.
    const auto italic = core::query<core::IFontValue>(make(core::kFontTypeId, {core::Value(), core::Value(), core::Value(), core::Value(true)}).get());
    EXPECT_EQ(italic->getUndeterminedMask(), core::kAllFontAttributes & ~core::kFontItalic);

    // Unset values skip parameters without shifting the count: a bad size after an unset face is
    // still parameter 2. A number in place of a boolean is a wrong type, even 1.
    const struct {
        std::vector<core::Value> arguments;
        const char* message;
    } refused[] = {
        {{number(3)}, "Invalid parameter type (parameter 1)"},
        {{text("")}, "(parameter 1)"},
        {{text(std::string(40, 'x').c_str())}, "(parameter 1)"},
        {{core::Value(), number(0)}, "(parameter 2)"},
        {{core::Value(), number(5000)}, "(parameter 2)"},
        {{core::Value(), core::Value(), number(1)}, "Invalid parameter type (parameter 3)"},
        {{core::Value(), core::Value(), core::Value(), core::Value(), core::Value(), core::Value(), number(0)},
         "(parameter 7)"},
    };
    for (const auto& c : refused)
        EXPECT_NE(refusal(core::kFontTypeId, c.arguments).find(c.message), std::string::npos) << c.message;
}

TEST_F(ValueTypeConstructorsTest, LinesTakeTheirKindAndFamilyFromAnEnumerationValue)
{
    const auto line = core::query<core::ILineValue>(make(core::kLineTypeId, {alignment(core::kVerticalAlignBottom), number(3)}).get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getLine(), core::Y4Line(core::kVerticalAlignBottom, 3, kTestLineClass));
    // Without a second argument the width is 1.
    const auto thin = core::query<core::ILineValue>(make(core::kLineTypeId, {alignment(core::kVerticalAlignCenter)}).get());
    EXPECT_EQ(thin->getLine(), core::Y4Line(core::kVerticalAlignCenter, 1, kTestLineClass));

    // Code 0 is also used with the vertical alignment below, so it is the type of the value, not
    // its code, that gets this one refused.
    core::Value horizontal;
    process.createObject<core::IEnumValueManager>(core::kHorizontalAlignManagerId)->valueFromCode(horizontal, 0);
    const struct {
        std::vector<core::Value> arguments;
        const char* message;
    } refused[] = {
        {{number(1), number(1)}, "Invalid parameter type (parameter 1)"},
        {{horizontal, number(1)}, "Invalid parameter type (parameter 1)"},  // no family has these kinds
        {{alignment(0), number(-1)}, "(parameter 2)"},
        {{alignment(0), text("thick")}, "Invalid parameter type (parameter 2)"},
    };
    for (const auto& c : refused)
        EXPECT_NE(refusal(core::kLineTypeId, c.arguments).find(c.message), std::string::npos) << c.message;
}

}  // namespace
