/*
 * Looks up the direction, block and script of one UTF-16 unit in ICU, so half of a surrogate pair
 * is looked up by itself, not as the character of the pair.
 */
#include "core/UnicodeProperties.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace core {

UnicodeCharDirection get_unicode_char_direction(char16_t unit) noexcept { return u_charDirection(unit); }

UnicodeBlockCode get_unicode_block_code(char16_t unit) noexcept { return ublock_getCode(unit); }

UnicodeScriptCode get_unicode_script_code(char16_t unit) noexcept
{
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(unit, &error);
    return U_FAILURE(error) ? USCRIPT_INVALID_CODE : script;
}

}  // namespace core
