#include "model/text/TypedNumberText.h"

#include <algorithm>

#include "core/NumericFormat.h"
#include "core/ValueFormat.h"
#include "model/text/NumberTextDigits.h"

namespace tabra {

namespace {

// Up to this compatibility version a number typed as text is rewritten in its plain form.
constexpr int32_t kPlainNumberTextVersion = 80308;

}  // namespace

std::u16string& normalizeNumberText(std::u16string& out, std::u16string_view text, int32_t compatibilityVersion)
{
    out.clear();
    if (text.empty()) return out;
    const bool plainForm = compatibilityVersion <= kPlainNumberTextVersion;
    if (plainForm && (text.starts_with(u"0") || text.starts_with(u"-0"))) return out;
    if (text.find_first_of(u"0123456789") == std::u16string_view::npos) return out;
    core::Numeric number;
    if (!core::Value(text).getNumeric(number)) return out;
    const size_t first = text.find_first_not_of(u' ');
    const size_t last = text.find_last_not_of(u' ');
    const std::u16string_view trimmed = text.substr(first, last - first + 1);
    std::u16string candidate;
    if (plainForm) {
        candidate = core::Value(number).getString();
    } else {
        std::u16string_view digits = trimmed;
        while (!digits.empty() && digits.front() == u'-') digits.remove_prefix(1);
        uint64_t integerDigits = 0;
        uint64_t fractionDigits = 0;
        countNumberTextDigits(digits, integerDigits, fractionDigits);
        if (number.isZero() && integerDigits == 0) return out;
        const int minInt = static_cast<int>(std::min<uint64_t>(integerDigits, core::NumericFormat::kMaxFormatDigits));
        const int frac = static_cast<int>(std::min<uint64_t>(fractionDigits, core::NumericFormat::kMaxFormatDigits));
        candidate = core::NumericFormat::getProcessDefault().format(number, minInt, minInt, frac, frac);
    }
    if (candidate == trimmed) return out;
    out.assign(text.substr(0, first));
    out += candidate;
    out += text.substr(last + 1);
    return out;
}

}  // namespace tabra
