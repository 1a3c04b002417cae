#pragma once
// Errors of the platform XML services: XMLException names an error code and, when known, the line
// and column of the input where it was found; XMLReaderException is the reader's malformed or
// refused input.
#include <string>

#include "core/Exception.h"

namespace xml2 {

class XMLException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{D5D3CE23-8EB8-4595-88B5-57CD2E1D55F0}");
    // Line and column of an error that has no place in an input.
    static constexpr int kNoPosition = -1;
    // The writer was called out of order or given a name that XML does not allow.
    static constexpr int kWriterMisuse = -2;

    XMLException();
    XMLException(int code, int line, int column, std::u16string message,
                 std::shared_ptr<const core::Exception> inner = nullptr);
    int code() const noexcept { return code_; }
    int line() const noexcept { return line_; }
    int column() const noexcept { return column_; }

    void serialize(core::ListOutStream& out) const override;
    void deserialize(core::ListInStream& in) override;
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

protected:
    XMLException(const GUID& classId, int code, int line, int column, std::u16string message,
                 std::shared_ptr<const core::Exception> inner);

private:
    int code_ = 0;
    int line_ = kNoPosition;
    int column_ = kNoPosition;
};

// The XML reader's input is not well-formed XML, breaks one of the reader's limits, or could not be
// read. The code is the parser's error number or one of the reader's own codes below.
class XMLReaderException : public XMLException {
public:
    static constexpr GUID kClassId = core::guid("{78BE63C4-FBCC-4B94-8A04-D1B8DC7961D8}");
    static constexpr int kInputFailed = -10;         // the byte stream failed; the inner exception says why
    static constexpr int kValueTooLarge = -11;       // a text or attribute value is over the size limit
    static constexpr int kDocumentTypeRefused = -12; // a document type declaration, which the settings refuse
    static constexpr int kVersionRefused = -13;      // the document declares another XML version
    static constexpr int kMarkupLimit = -14;         // more attributes or namespace declarations than the limits
    static constexpr int kEncodingRefused = -15;     // an encoding in which the reader cannot check the markup

    XMLReaderException();
    XMLReaderException(int code, int line, int column, std::u16string message,
                       std::shared_ptr<const core::Exception> inner = nullptr);
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;
};

}  // namespace xml2
