/*
 * Runs a table of raising calls once in English and once in Russian, and checks the class id, the
 * category and the full text of the ContextException that each call throws. The text follows the
 * language in the shared settings, so the test switches that language before the calls and puts
 * the saved value back after the last one.
 */
#include "core/ArgumentErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Exception.h"
#include "core/Settings.h"

namespace {

struct Case {
    const char* name;
    std::function<void()> raise;
    std::u16string english;
    std::u16string russian;
};

TEST(ArgumentErrorsTest, ContextExceptionWithTheBundleTextAndCategory6)
{
    // The calls take a parameter index that starts at zero, while the text counts from one: index
    // 0 reads as parameter 1 and index 11 as parameter 12.
    const Case cases[] = {
        {"parameterType0", [] { core::parameter_type_mismatch(0); }, u"Invalid parameter type (parameter 1)",
         u"Неверный тип параметра (параметр номер 1)"},
        {"parameterType11", [] { core::parameter_type_mismatch(11); }, u"Invalid parameter type (parameter 12)",
         u"Неверный тип параметра (параметр номер 12)"},
        {"parameterValue2", [] { core::parameter_value_mismatch(2); }, u"Invalid parameter value (parameter 3)",
         u"Неверное значение параметра (параметр номер 3)"},
        {"propertyType", [] { core::property_type_mismatch(); }, u"Invalid property value type",
         u"Неверный тип значения свойства"},
        {"propertyValue", [] { core::property_value_mismatch(); }, u"Invalid property value", u"Неверное значение свойства"},
    };
    const int saved = core::settings().language();
    for (int language : {core::kLanguageEnglish, core::kLanguageRussian}) {
        core::settings().setLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (language == core::kLanguageEnglish ? " en" : " ru"));
            try {
                c.raise();
                // Reached only when the call returns normally; without it a call that throws
                // nothing would pass unnoticed.
                ADD_FAILURE() << "nothing raised";
            } catch (const core::ContextException& e) {
                EXPECT_EQ(e.classId(), core::ContextException::kClassId);
                EXPECT_EQ(e.categories(), core::Exception::categoryOf(6));
                EXPECT_EQ(e.message(), language == core::kLanguageEnglish ? c.english : c.russian);
            }
        }
    }
    core::settings().setLanguage(saved);
}

}  // namespace
