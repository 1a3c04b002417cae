/*
 * Gives image errors their own class id and keeps their concrete type when an error is cloned or
 * rethrown.
 */
#include "image/ImageException.h"

namespace image {

ImageException::ImageException() : Exception(kClassId, {}) {}
ImageException::ImageException(std::u16string message) : Exception(kClassId, std::move(message)) {}
std::shared_ptr<const core::Exception> ImageException::clone() const { return std::make_shared<ImageException>(*this); }
void ImageException::rethrow() const { throw ImageException(*this); }

}  // namespace image
