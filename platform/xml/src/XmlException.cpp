#include "xml2/XmlException.h"

#include "core/ExceptionClasses.h"
#include "core/ListStream.h"

namespace xml2 {

namespace {

// Exception::readWithClass rebuilds these as themselves.
constexpr core::ExceptionClass kXmlExceptionClasses[] = {
    core::exception_class<XMLException>(),
    core::exception_class<XMLReaderException>(),
};
const core::ExceptionClassLink gXmlExceptionClassesLink(kXmlExceptionClasses);

}  // namespace

XMLException::XMLException() : core::Exception(kClassId, {}) {}

XMLException::XMLException(int code, int line, int column, std::u16string message,
                           std::shared_ptr<const core::Exception> inner)
    : XMLException(kClassId, code, line, column, std::move(message), std::move(inner))
{
}

XMLException::XMLException(const GUID& classId, int code, int line, int column, std::u16string message,
                           std::shared_ptr<const core::Exception> inner)
    : core::Exception(classId, std::move(message), std::move(inner)), code_(code), line_(line), column_(column)
{
}

void XMLException::serialize(core::ListOutStream& out) const
{
    out.putBeginOfList();
    core::Exception::serialize(out);
    out.putInt(code_);
    out.putInt(line_);
    out.putInt(column_);
    out.putEndOfList();
}

void XMLException::deserialize(core::ListInStream& in)
{
    XMLException read;
    in.getBeginOfList();
    read.core::Exception::deserialize(in);
    read.code_ = in.getInt();
    read.line_ = in.getInt();
    read.column_ = in.getInt();
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

std::shared_ptr<const core::Exception> XMLException::clone() const { return std::make_shared<XMLException>(*this); }
void XMLException::rethrow() const { throw XMLException(*this); }

XMLReaderException::XMLReaderException() : XMLException(kClassId, 0, kNoPosition, kNoPosition, {}, nullptr) {}

XMLReaderException::XMLReaderException(int code, int line, int column, std::u16string message,
                                       std::shared_ptr<const core::Exception> inner)
    : XMLException(kClassId, code, line, column, std::move(message), std::move(inner))
{
}

std::shared_ptr<const core::Exception> XMLReaderException::clone() const
{
    return std::make_shared<XMLReaderException>(*this);
}
void XMLReaderException::rethrow() const { throw XMLReaderException(*this); }

}  // namespace xml2
