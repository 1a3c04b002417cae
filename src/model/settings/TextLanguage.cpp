/*
 * Takes a document's language keys once, then settles key by key whether inline text under that
 * key is visible.
 */
#include "model/settings/TextLanguage.h"

#include "model/interface/ITabraDocument.h"
#include "model/settings/LanguageSettings.h"

namespace tabra {

TextLanguage::TextLanguage(ITabraDocument& document)
    : hasCode_(document.hasLanguageCode()), code_(document.getLanguageCode()), current_(document.getCurrentLanguage()),
      fallback_(document.getLanguageSettings()->getDefaultLanguage())
{
}

bool TextLanguage::readsInlineKey(uint16_t key)
{
    const auto decide = [&] { return readsSingleKey(*this, textKeyName(key)); };
    // Keys past the table have no slot to be remembered in, so they are decided anew at each call.
    if (key >= keys_.size()) return decide();
    KeyReading& reading = keys_[key];
    if (reading == KeyReading::Unknown) reading = decide() ? KeyReading::Reads : KeyReading::Hidden;
    return reading == KeyReading::Reads;
}

}  // namespace tabra
