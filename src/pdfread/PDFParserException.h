#pragma once
// The one exception of the PDF reader: an error code with the text of one of the reader's text
// ids. Where the reader knows what was wrong and where (an object, a byte offset), the exception's
// extra text says so; the message itself is always the text of the id.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Exception.h"

class PDFParserException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{796518AE-2C5E-4433-9E51-B478CE592481}");

    static constexpr uint32_t kStructureError = 1;   // header, trailer, cross-reference, predictor
    static constexpr uint32_t kUnsupportedFilter = 3;
    static constexpr uint32_t kInvalidFormat = 6;
    static constexpr uint32_t kInvalidCryptoProvider = 8;
    static constexpr uint32_t kRepaginateError = 9;
    static constexpr uint32_t kNotUniqueSignatureName = 10;
    static constexpr uint32_t kSignatureNotFound = 11;
    static constexpr uint32_t kNotUniqueCertificationSignature = 12;
    static constexpr uint32_t kInvalidPageNumber = 13;
    // A signature that does not fit the room its file reserves for it.
    static constexpr uint32_t kSignatureTooLong = 14;

    // Code 0 and an empty message.
    PDFParserException();
    // The message is the text of textId in the component's bundle; detail goes into the extra text.
    PDFParserException(uint32_t code, const char* textId, std::u16string detail = {});

    uint32_t code() const noexcept { return code_; }
    // The text id the exception was raised with; empty for code 0.
    const std::string& textId() const noexcept { return textId_; }

    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    uint32_t code_ = 0;
    std::string textId_;
};
