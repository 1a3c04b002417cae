/*
 * Implements two exceptions that carry a numeric code and can be written to and read from a list
 * stream. TabraException builds its message from a resource text chosen by the code plus a detail,
 * and keeps the detail separately; TabraLayouterException takes its message as given.
 */
#include "model/common/TabraException.h"

#include <utility>

#include "core/ListStream.h"
#include "model/common/ResourceText.h"

namespace tabra {

namespace {

// A code without a text id gives an empty text, so the message is the detail alone. The separator
// appears only when both parts have text.
std::u16string composeMessage(int32_t code, const std::u16string& detail)
{
    std::u16string message = loadResourceString(TabraException::textIdOf(code));
    if (!message.empty() && !detail.empty()) message += u": ";
    message += detail;
    return message;
}

}  // namespace

TabraException::TabraException() : core::Exception(kClassId, {}) {}

TabraException::TabraException(int32_t code, std::u16string detail)
    : core::Exception(kClassId, composeMessage(code, detail)), code_(code), detail_(std::move(detail))
{
}

const char* TabraException::textIdOf(int32_t code) noexcept
{
    switch (code) {
    case kExportError: return "IDS_TABRAEXCEPTION_EXPORT";
    case kFailure: return "IDS_TABRAEXCEPTION_FAILURE";
    case kCannotExportPictureTo77: return "IDS_TABRAEXCEPTION_CANTEXPORTPICTURETO77";
    default: return nullptr;
    }
}

void TabraException::serialize(core::ListOutStream& out) const
{
    out.putBeginOfList();
    core::Exception::serialize(out);
    out.putUInt(static_cast<uint32_t>(code_));
    out.putString(detail_);
    out.putEndOfList();
}

void TabraException::deserialize(core::ListInStream& in)
{
    // Reading goes into a fresh object that is moved over this one at the end, so a stream failure
    // midway leaves this exception unchanged.
    TabraException read;
    in.getBeginOfList();
    // The qualified call runs the base's reader; an unqualified one would dispatch back to this
    // override and recurse.
    read.core::Exception::deserialize(in);
    read.code_ = static_cast<int32_t>(in.getUInt());
    read.detail_ = in.getString();
    // Skips whatever else the list holds, so that its end is found even after extra fields.
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

std::shared_ptr<const core::Exception> TabraException::clone() const { return std::make_shared<TabraException>(*this); }

// Throws a copy with its full type, so handlers for TabraException still match.
void TabraException::rethrow() const { throw TabraException(*this); }

TabraLayouterException::TabraLayouterException() : core::Exception(kClassId, {}) {}

TabraLayouterException::TabraLayouterException(int32_t code, std::u16string message)
    : core::Exception(kClassId, std::move(message)), code_(code)
{
}

void TabraLayouterException::serialize(core::ListOutStream& out) const
{
    out.putBeginOfList();
    core::Exception::serialize(out);
    out.putInt(code_);
    out.putEndOfList();
}

void TabraLayouterException::deserialize(core::ListInStream& in)
{
    TabraLayouterException read;
    in.getBeginOfList();
    read.core::Exception::deserialize(in);
    read.code_ = in.getInt();
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

std::shared_ptr<const core::Exception> TabraLayouterException::clone() const
{
    return std::make_shared<TabraLayouterException>(*this);
}

void TabraLayouterException::rethrow() const { throw TabraLayouterException(*this); }

}  // namespace tabra
