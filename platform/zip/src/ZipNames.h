#pragma once
// The checks of entry names that stand between an archive and the file system.
#include <string>
#include <string_view>
#include <vector>

namespace ext {

// The parts of a checked name ("a/b/" gives "a", "b"). A name that is empty, too long or too deep,
// absolute, with a drive letter, a backslash, a colon, a control character, invalid UTF-8, an
// empty part or a "." or ".." part raises ZIP64Exception naming it.
std::vector<std::string_view> checked_name_parts(std::string_view name);

// The message prefix naming an entry: ZIP entry "name".
std::u16string entry_label(std::string_view name);

}  // namespace ext
