/*
 * Each exception carries its code and text id beside the message loaded for that id; cloning and
 * rethrowing copy the whole derived object, so handlers for this class still match.
 */
#include "pdfread/PDFParserException.h"

#include "model/common/ResourceText.h"

PDFParserException::PDFParserException() : core::Exception(kClassId, std::u16string()) {}

PDFParserException::PDFParserException(uint32_t code, const char* textId, std::u16string detail)
    : core::Exception(kClassId, tabra::loadResourceString(textId), nullptr, core::kUUIDNull, {}, std::move(detail)),
      code_(code),
      textId_(textId)
{
}

std::shared_ptr<const core::Exception> PDFParserException::clone() const
{
    return std::make_shared<PDFParserException>(*this);
}

void PDFParserException::rethrow() const
{
    throw *this;
}
