/*
 * Fills in the parts of a method row and a parameter description that the header's constructors
 * leave to out-of-line code.
 */
#include "component/scripting/Descriptors.h"

#include <algorithm>

namespace tabra {

// With parameterCount 9, entries 0 to 6 take the given defaults and 7 and 8 stay required; with 2,
// the other five are dropped.
void MethodDescriptor::setDefaults(std::array<DefaultArgument, kMaxConstructorDefaults> given)
{
    defaults.assign(parameterCount, DefaultArgument{});
    const size_t copied = std::min<size_t>(parameterCount, kMaxConstructorDefaults);
    std::move(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(copied), defaults.begin());
}

ParamDescriptor::ParamDescriptor(const core::Term& term, bool isRequired, bool second, core::TypeDomainPattern accepted)
{
    englishName = core::term_string(term, 0);
    russianName = core::term_string(term, 1);
    required = isRequired;
    secondFlag = second;
    thirdFlag = false;
    types = std::move(accepted);
}

}  // namespace tabra
