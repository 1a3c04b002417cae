#pragma once
// Whether the name of a namespace is a URI reference (RFC 3986): the reader refuses a
// declaration of any other, as libxml2 does.
#include <string_view>

namespace xml2 {

bool is_uri_reference(std::string_view text);

}  // namespace xml2
