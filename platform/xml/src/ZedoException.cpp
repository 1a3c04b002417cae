/*
 * Carries a ZEDO error code on top of the core exception and builds the texts that go with it. The
 * small text functions name the element, property or value concerned, and formatError() puts the
 * heading for the code in front. The exception can be copied, thrown again and passed through a
 * list stream.
 */
#include "xml2/ZedoException.h"

#include "core/ExceptionClasses.h"
#include "core/ListStream.h"

namespace zedo {

namespace {

constexpr core::ExceptionClass kZedoExceptionClasses[] = {core::exception_class<ZEDOException>()};
// The table is constexpr, so it is ready before this link is constructed during dynamic
// initialisation.
const core::ExceptionClassLink gZedoExceptionClassesLink(kZedoExceptionClasses);

std::u16string quoted(std::u16string_view text) { return u"\"" + std::u16string(text) + u"\""; }

}  // namespace

ZEDOException::ZEDOException() : core::Exception(kClassId, {}) {}

ZEDOException::ZEDOException(int32_t code, std::u16string message, std::shared_ptr<const core::Exception> inner)
    : core::Exception(kClassId, std::move(message), std::move(inner)), code_(code)
{
}

void ZEDOException::serialize(core::ListOutStream& out) const
{
    // deserialize() reads in this same order, base part and then code, so the two must change
    // together.
    out.putBeginOfList();
    core::Exception::serialize(out);
    out.putInt(code_);
    out.putEndOfList();
}

void ZEDOException::deserialize(core::ListInStream& in)
{
    // Reading fills a local object first: if the stream raises halfway, this exception keeps its
    // old content.
    ZEDOException read;
    in.getBeginOfList();
    // The qualified name calls the base version directly; an unqualified call would come back to
    // this override and recurse.
    read.core::Exception::deserialize(in);
    read.code_ = in.getInt();
    // Skips whatever follows the code in the list, so a list with extra items at its end can still
    // be read.
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

std::shared_ptr<const core::Exception> ZEDOException::clone() const { return std::make_shared<ZEDOException>(*this); }
void ZEDOException::rethrow() const { throw ZEDOException(*this); }

std::u16string missingElementText(std::u16string_view element) { return u"element " + quoted(element); }

std::u16string invalidValueText(std::u16string_view element, std::u16string_view value)
{
    // An empty value is left out: "size" alone gives: element "size"; with "x" it gives: element
    // "size", value "x".
    return value.empty() ? u"element " + quoted(element) : u"element " + quoted(element) + u", value " + quoted(value);
}

std::u16string unknownNameText(std::u16string_view element, std::u16string_view value)
{
    return u"element " + quoted(element) + u", name " + quoted(value);
}

std::u16string noFormText(std::u16string_view property, std::u16string_view value)
{
    return u"property " + quoted(property) + u", value " + quoted(value);
}

std::u16string formatError(int32_t code, std::u16string_view text)
{
    std::u16string heading;
    switch (code) {
    case ZEDOException::kUnknownName: heading = u"ZEDO: unknown enumeration value"; break;
    case ZEDOException::kNoForm: heading = u"ZEDO: a value that cannot be written"; break;
    case ZEDOException::kMissingElement: heading = u"ZEDO: unexpected or missing element"; break;
    case ZEDOException::kInvalidValue: heading = u"ZEDO: invalid value"; break;
    default: heading = u"ZEDO error"; break;
    }
    // With kInvalidValue and the text: element "size", the result is: ZEDO: invalid value: element
    // "size".
    return text.empty() ? heading : heading + u": " + std::u16string(text);
}

}  // namespace zedo
