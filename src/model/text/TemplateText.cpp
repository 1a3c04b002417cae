#include "model/text/TemplateText.h"

#include <algorithm>

namespace tabra {

namespace {

// Walks the text as literal pieces and placeholder names, in order.
void scanTemplateText(std::u16string_view text, const std::function<void(std::u16string_view)>& literal,
                      const std::function<void(std::u16string_view)>& placeholder)
{
    size_t p = 0;
    while (true) {
        const size_t open = text.find(u'[', p);
        if (open == std::u16string_view::npos || open + 1 == text.size()) break;
        if (text[open + 1] == u'[') {
            literal(text.substr(p, open + 1 - p));
            p = open + 2;
            continue;
        }
        const size_t close = text.find(u']', open + 1);
        if (close == std::u16string_view::npos) break;
        literal(text.substr(p, open - p));
        placeholder(text.substr(open + 1, close - open - 1));
        p = close + 1;
    }
    literal(text.substr(std::min(p, text.size())));
}

}  // namespace

std::u16string substituteTemplateText(std::u16string_view text,
                                      const std::function<std::optional<std::u16string>(std::u16string_view)>& valueOf)
{
    std::u16string result;
    scanTemplateText(
        text, [&](std::u16string_view piece) { result += piece; },
        [&](std::u16string_view name) {
            if (name.empty()) return;
            if (std::optional<std::u16string> value = valueOf(name)) result += *value;
        });
    return result;
}

void forEachPlaceholderName(std::u16string_view text, const std::function<void(std::u16string_view)>& add)
{
    scanTemplateText(
        text, [](std::u16string_view) {},
        [&](std::u16string_view name) {
            if (!name.empty()) add(name);
        });
}

}  // namespace tabra
