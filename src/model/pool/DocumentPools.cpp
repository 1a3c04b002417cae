/*
 * Empties the content pools; colour and format-string lookups go too, lest they name removed
 * entries.
 */
#include "model/pool/DocumentPools.h"

namespace tabra {

void DocumentPools::clearContent()
{
    fonts_.replaceItems({});
    lines_.replaceItems({});
    colors_.replaceItems({});
    colors_.replaceLookup({});
    formatStrings_.replaceItems({});
    formatStrings_.replaceLookup({});
    pictures_.clear();
}

}  // namespace tabra
