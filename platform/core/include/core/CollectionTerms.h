#pragma once
// The standard method names of scripting collections.
#include "core/Term.h"

namespace core {

inline constexpr core::Term kCollectTermAdd{u"Add", u"Добавить"};
inline constexpr core::Term kCollectTermRemove{u"Delete", u"Удалить"};
inline constexpr core::Term kCollectTermIndexOf{u"IndexOf", u"Индекс"};
inline constexpr core::Term kCollectTermGet{u"Get", u"Получить"};
inline constexpr core::Term kCollectTermMove{u"Move", u"Сдвинуть"};
inline constexpr core::Term kCollectTermInsert{u"Insert", u"Вставить"};
inline constexpr core::Term kCollectTermFind{u"Find", u"Найти"};
inline constexpr core::Term kCollectTermSet{u"Set", u"Установить"};
inline constexpr core::Term kCollectTermCount{u"Count", u"Количество"};
inline constexpr core::Term kCollectTermClear{u"Clear", u"Очистить"};

}  // namespace core
