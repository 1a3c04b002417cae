/*
 * Resolves message texts: a source's own text wins, even when empty, and a module lookup needs
 * both module and id.
 */
#include "model/common/ResourceText.h"

#include "core/ResourceBundle.h"

namespace tabra {

std::u16string loadResourceString(const char* id)
{
    if (!id) return {};
    return core::load_wstring(kResourceBundleName, id);
}

std::u16string loadResourceText(const MessageSource& source)
{
    if (source.hasText) return source.text;
    if (!source.module || !source.id) return {};
    return core::load_module_wstring(source.module, source.id);
}

}  // namespace tabra
