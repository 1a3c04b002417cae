#pragma once
// Names interned as the scanner meets them: one NUL-terminated copy per distinct name, alive as
// long as the table, so that nodes carry names as pointers and equal names are equal pointers.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace xml2 {

class XmlNameTable {
public:
    XmlNameTable();
    const char* intern(std::string_view name);

private:
    struct Slot {
        const char* text = nullptr;
        uint32_t size = 0;
        uint32_t hash = 0;
    };
    const char* copy(std::string_view name);
    void grow();

    std::vector<Slot> slots_;
    size_t used_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    size_t left_ = 0;
};

}  // namespace xml2
