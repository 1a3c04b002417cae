#pragma once
// Bytes as hexadecimal text and back: two digits a byte, upper case when written, either case read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

std::u16string bin_hex(const uint8_t* data, size_t size);
inline std::u16string bin_hex(const std::vector<uint8_t>& bytes) { return bin_hex(bytes.data(), bytes.size()); }

// False, and out unchanged, when the text has an odd length or a character that is not a
// hexadecimal digit.
bool hex_bin(std::u16string_view text, std::vector<uint8_t>& out);

}  // namespace core
