#pragma once
// The component's own exceptions: TabraException, an error code with a detail text of the thrower
// (a file name, a format name), and TabraLayouterException, an error code of the layouter. Both
// cross the component boundary in their list-stream forms.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Exception.h"

namespace tabra {

class TabraException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{9F2F44AB-5DDB-4D0C-982C-2B2794E19FE5}");
    // The codes that have a text of their own.
    static constexpr int32_t kExportError = 1;
    static constexpr int32_t kFailure = 2;
    static constexpr int32_t kCannotExportPictureTo77 = 4;

    // Code 0, empty detail, empty message.
    TabraException();
    // The message is the text of the code, then ": " when both that text and the detail are
    // non-empty, then the detail.
    TabraException(int32_t code, std::u16string detail);

    int32_t code() const noexcept { return code_; }
    const std::u16string& detail() const noexcept { return detail_; }

    // The resource id of a code's text, or null for a code without one.
    static const char* textIdOf(int32_t code) noexcept;

    // One list: the base part, the code as an unsigned number, the detail. The reader skips
    // further items before the end of the list; a failed read leaves the exception as it was.
    void serialize(core::ListOutStream& out) const override;
    void deserialize(core::ListInStream& in) override;
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    int32_t code_ = 0;
    std::u16string detail_;
};

class TabraLayouterException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{61D03BE3-E760-4231-A659-B76E13F76DD2}");

    // Code 0, empty message.
    TabraLayouterException();
    TabraLayouterException(int32_t code, std::u16string message);

    int32_t code() const noexcept { return code_; }

    // One list: the base part and the code. The reader skips further items before the end of the
    // list; a failed read leaves the exception as it was.
    void serialize(core::ListOutStream& out) const override;
    void deserialize(core::ListInStream& in) override;
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    int32_t code_ = 0;
};

}  // namespace tabra
