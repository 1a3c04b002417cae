/*
 * Builds the message of a style error and raises it with the code of its kind.
 */
#include "import/ods/styles/StyleErrors.h"

#include "import/ods/OdsErrors.h"

namespace tabra::ods {

void raiseUnknownStyleValue(std::u16string_view attribute, std::u16string_view value)
{
    // The value "middle" for fo:text-align gives: fo:text-align: "middle" is not a known value.
    raiseWrongFormat(kLineStyleValue, std::u16string(attribute) + u": \"" + std::u16string(value) + u"\" is not a known value");
}

void raiseWrongStyleKind(std::u16string_view name, std::u16string_view what)
{
    raiseWrongFormat(kLineStyleKind, u"style \"" + std::u16string(name) + u"\" is not a " + std::u16string(what));
}

}  // namespace tabra::ods
