/*
 * Gives picture errors a class id of their own and keeps their concrete type when they are copied
 * or thrown again.
 */
#include "image/ImageException.h"

#include "core/ExceptionClasses.h"

namespace image {

namespace {

// Exception::readWithClass rebuilds it as itself.
constexpr core::ExceptionClass kImageExceptionClasses[] = {core::exception_class<ImageException>()};
const core::ExceptionClassLink gImageExceptionClassesLink(kImageExceptionClasses);

}  // namespace

ImageException::ImageException() : Exception(kClassId, {}) {}
ImageException::ImageException(std::u16string message) : Exception(kClassId, std::move(message)) {}
std::shared_ptr<const core::Exception> ImageException::clone() const { return std::make_shared<ImageException>(*this); }
// Throws by the concrete type, so a caller holding only a core::Exception still reaches handlers
// for ImageException.
void ImageException::rethrow() const { throw ImageException(*this); }

}  // namespace image
