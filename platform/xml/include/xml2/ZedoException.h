#pragma once
// The error of ZEDO data that cannot be read or written: a code and the platform's message for it.
// The message texts come from one place, the functions below, so that every ZEDO error reads alike.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Exception.h"

namespace zedo {

class ZEDOException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{5372CAA7-07B9-4767-9776-53B510236D93}");

    // An enumeration value name that the enumeration does not know.
    static constexpr int32_t kUnknownName = 5;
    // A value that has no form in the data (an enumeration code without a name, no document).
    static constexpr int32_t kNoForm = 6;
    // A required or known element is missing, or an element is not known.
    static constexpr int32_t kMissingElement = 9;
    // An element holds a value that cannot be used.
    static constexpr int32_t kInvalidValue = 11;

    ZEDOException();
    ZEDOException(int32_t code, std::u16string message, std::shared_ptr<const core::Exception> inner = nullptr);
    int32_t code() const noexcept { return code_; }

    void serialize(core::ListOutStream& out) const override;
    void deserialize(core::ListInStream& in) override;
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    int32_t code_ = 0;
};

// The platform's texts of ZEDO errors.
std::u16string missingElementText(std::u16string_view element);
std::u16string invalidValueText(std::u16string_view element, std::u16string_view value);
std::u16string unknownNameText(std::u16string_view element, std::u16string_view value);
std::u16string noFormText(std::u16string_view property, std::u16string_view value);
// The message of an error: the code's heading, then the text.
std::u16string formatError(int32_t code, std::u16string_view text);

}  // namespace zedo
