#pragma once
// A picture that cannot be read: unknown or damaged data, a size beyond the pixel limit, a picture
// whose bytes cannot be had. The message names the format and what was wrong where.
#include <memory>
#include <string>

#include "core/Exception.h"

namespace image {

class ImageException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{DDCCA181-5D9B-434E-A98A-AADFF887B69B}");

    ImageException();
    explicit ImageException(std::u16string message);
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;
};

}  // namespace image
