/*
 * Looks an error code up in a small table built on the first call; the returned reference stays
 * valid because both the table and the fallback text are static.
 */
#include "import/xls/CellErrors.h"

#include <array>
#include <utility>

namespace tabra::xls {

const std::u16string& cellErrorText(uint8_t code)
{
    static const std::array<std::pair<uint8_t, std::u16string>, 7> kTexts{{
        {0x00, u"#NULL!"},
        {0x07, u"#DIV/0!"},
        {0x0F, u"#VALUE!"},
        {0x17, u"#REF!"},
        {0x1D, u"#NAME?"},
        {0x24, u"#NUM!"},
        {0x2A, u"#N/A"},
    }};
    static const std::u16string kUnknown = u"#ERR";
    for (const auto& [known, text] : kTexts)
        if (known == code) return text;
    return kUnknown;
}

}  // namespace tabra::xls
