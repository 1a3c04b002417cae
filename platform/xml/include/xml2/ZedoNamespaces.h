#pragma once
// The namespaces of the platform's ZEDO data, all on the platform's namespace host.
#include <string_view>

namespace zedo {

inline constexpr std::u16string_view kSpreadsheetNamespace = u"http://zoka.platform.invalid/8.2/data/spreadsheet";
inline constexpr std::u16string_view kUiNamespace = u"http://zoka.platform.invalid/8.1/data/ui";
inline constexpr std::u16string_view kUiStyleNamespace = u"http://zoka.platform.invalid/8.1/data/ui/style";
inline constexpr std::u16string_view kCoreNamespace = u"http://zoka.platform.invalid/8.1/data/core";

}  // namespace zedo
