#pragma once
// Template texts (fill type 2): literal text with placeholders "[name]" that template output
// replaces by parameter values. The name is every character between the brackets, untrimmed, and
// may hold "["; "[[" stands for one literal "["; a "[" that ends the text, or after which no "]"
// follows, is literal together with the rest of the text.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tabra {

// The text with every placeholder replaced by valueOf(name); a placeholder whose name is empty or
// has no value disappears.
std::u16string substituteTemplateText(std::u16string_view text,
                                      const std::function<std::optional<std::u16string>(std::u16string_view)>& valueOf);

// Calls add with the name of each placeholder that is not empty, in text order.
void forEachPlaceholderName(std::u16string_view text, const std::function<void(std::u16string_view)>& add);

}  // namespace tabra
