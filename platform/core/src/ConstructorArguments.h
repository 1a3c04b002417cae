#pragma once
// The arguments of the platform value types' constructors (New Color(...), New Font(...), ...):
// an argument left out or given as Undefined is absent; one of the wrong kind raises the type
// mismatch of its number, one out of its range the value mismatch.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/ArgumentErrors.h"
#include "core/ScriptingInterfaces.h"
#include "core/Value.h"

namespace core {

// The argument n, or null when it is absent.
inline const GenericValue* constructorArgument(const ArgumentList& arguments, int n)
{
    const auto i = static_cast<size_t>(n);
    return i < arguments.size() && arguments[i] && !arguments[i]->isUndefined() ? arguments[i] : nullptr;
}

// A whole number from lowest to highest.
inline int32_t wholeNumberArgument(const GenericValue& argument, int n, int32_t lowest, int32_t highest)
{
    if (!argument.isNumber()) parameter_type_mismatch(n);
    const double number = argument.getNumeric().toDouble();
    if (number != std::floor(number) || number < lowest || number > highest) parameter_value_mismatch(n);
    return static_cast<int32_t>(number);
}

inline bool booleanArgument(const GenericValue& argument, int n)
{
    if (!argument.isBoolean()) parameter_type_mismatch(n);
    return argument.getBoolean();
}

}  // namespace core
