#pragma once
// What the host says of an error the component raised. The component leaves some errors without a
// text of their own (a native file of the wrong format raises a file exception with none): these
// get the component's text for what they are.
#include <string>

#include "core/Exception.h"

namespace host {

// The error's description; for one without a text, what kind of error it is. A wrong format is
// named as such, what the component found wrong in parentheses after it.
std::string failureText(const core::Exception& e);

// Why a file could not be read or written, for a message that names the file by its path: the
// description without the file's URL, a wrong or unreadable format named as such with what the
// component found wrong after it in parentheses, starting in lower case.
std::string failureReason(const core::Exception& e);

}  // namespace host
