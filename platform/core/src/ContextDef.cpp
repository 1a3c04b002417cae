#include "core/ContextDef.h"

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Value.h"

namespace core {

namespace {

using NameSource = const char16_t* (IContextDef::*)(int index, int language);

// Calls visit(name, index) for every non-empty name of the source, in index order and, within
// an index, in language order; stops when visit answers true.
template <class Visit>
void forEachName(int count, IContextDef& source, NameSource nameOf, int languages, Visit visit)
{
    for (int index = 0; index < count; ++index) {
        for (int language = 0; language < languages; ++language) {
            const char16_t* name = (source.*nameOf)(index, language);
            if (name && *name && visit(std::u16string_view(name), index)) return;
        }
    }
}

int scan(int count, IContextDef& source, NameSource nameOf, int languages, std::u16string_view wanted)
{
    int found = kNotFound;
    forEachName(count, source, nameOf, languages, [&](std::u16string_view name, int index) {
        if (!equals_nocase(name, wanted)) return false;
        found = index;
        return true;
    });
    return found;
}

template <class Map>
void fill(Map& map, int count, IContextDef& source, NameSource nameOf, int languages)
{
    map.clear();
    forEachName(count, source, nameOf, languages, [&](std::u16string_view name, int index) {
        map.try_emplace(std::u16string(name), index);
        return false;
    });
}

template <class Map>
int lookup(const Map& map, std::u16string_view name)
{
    auto it = map.find(name);
    return it == map.end() ? kNotFound : it->second;
}

}  // namespace

TypeCode ObjectTypeCore::getTypeCode() { return TypeCode::Object; }

void ObjectTypeCore::getString(std::u16string& out)
{
    const char16_t* name = getTypeString(settings().language());
    out = name ? name : u"";
}

bool ObjectTypeCore::isComponentObject() { return true; }

bool ObjectTypeCore::isMutable() { return true; }

bool ObjectTypeCore::hasCtor(int) { return false; }

ComPtr<IValue> ObjectTypeCore::ctor(const ArgumentList&) { return nullptr; }

bool ContextDefCore::isParamIn(int, int) { return true; }

bool ContextDefCore::isParamOut(int, int) { return false; }

_ContextDefCached::_ContextDefCached(int rules)
{
    if (rules != kDefaultRules)
        throw IllegalArgumentException(u"rules", u"velkor", u"_ContextDefCached", u"unknown name matching rules");
}

void _ContextDefCached::initPropsCache(IContextDef& source)
{
    fill(props_, source.getNProps(), source, &IContextDef::getPropName, kPropNameLanguages);
}

void _ContextDefCached::initMethodsCache(IContextDef& source)
{
    fill(methods_, source.getNMethods(), source, &IContextDef::getMethodName, kMethodNameLanguages);
}

int _ContextDefCached::findProp(std::u16string_view name) const { return lookup(props_, name); }

int _ContextDefCached::findMethod(std::u16string_view name) const { return lookup(methods_, name); }

int ContextDefNoncached::findProp(IContextDef& source, std::u16string_view name)
{
    return scan(source.getNProps(), source, &IContextDef::getPropName, kPropNameLanguages, name);
}

int ContextDefNoncached::findMethod(IContextDef& source, std::u16string_view name)
{
    return scan(source.getNMethods(), source, &IContextDef::getMethodName, kMethodNameLanguages, name);
}

}  // namespace core
