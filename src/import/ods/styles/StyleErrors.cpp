#include "import/ods/styles/StyleErrors.h"

#include "core/Exception.h"

namespace tabra::ods {

namespace {

[[noreturn]] void raise(int line, std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, u"ImportODS", line, u"", std::move(text));
}

}  // namespace

void raiseUnknownStyleValue(std::u16string_view attribute, std::u16string_view value)
{
    raise(kLineStyleValue, std::u16string(attribute) + u": \"" + std::u16string(value) + u"\" is not a known value");
}

void raiseWrongStyleKind(std::u16string_view name, std::u16string_view what)
{
    raise(kLineStyleKind, u"style \"" + std::u16string(name) + u"\" is not a " + std::u16string(what));
}

}  // namespace tabra::ods
