#pragma once
// The papers the platform knows: the printer paper codes with their names and sizes. Code 0 is a
// custom paper (its size is the document's); -1 stands for the platform's default paper, A4.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

inline constexpr int32_t kCustomPaperCode = 0;
inline constexpr int32_t kDefaultPaperCode = -1;

// Tenths of a millimetre, portrait.
struct PaperSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

// The size of the paper of a code; the default paper for -1 and for a code that names no known
// paper (the custom code 0 included).
PaperSize paper_size(int32_t code) noexcept;
// The code of a paper name, letter case aside; none for a name the platform does not know.
std::optional<int32_t> find_paper_code(std::u16string_view name) noexcept;
// The name of the paper of a code; empty for a code that names no known paper (the custom code 0
// and the default -1 included).
std::u16string_view paper_name(int32_t code) noexcept;

}  // namespace core
