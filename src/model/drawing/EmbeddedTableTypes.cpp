/*
 * Supplies the type's names and compares two table sources, by class first and by content second.
 */
#include "model/drawing/EmbeddedTableTypes.h"

#include "model/interface/IListStreamPersist.h"
#include "model/interface/IPeerEquality.h"

namespace tabra {

const core::Term& embeddedTableTypeNames() noexcept
{
    static constexpr core::Term names{u"EmbeddedTable", u"ВстроеннаяТаблица"};
    return names;
}

bool isSameTableSource(IUnknown* source, IUnknown* otherSource, uint64_t a, uint64_t b)
{
    core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(source);
    core::ComPtr<IListStreamPersist> otherPersist = core::query<IListStreamPersist>(otherSource);
    // Comparing the classes first means that equality is only asked between objects of one class.
    if (!persist || !otherPersist || persist->getPersistClassId() != otherPersist->getPersistClassId()) return false;
    core::ComPtr<IPeerEquality> equality = core::query<IPeerEquality>(source);
    core::ComPtr<IPeerEquality> otherEquality = core::query<IPeerEquality>(otherSource);
    // The second source only has to offer the interface; the comparison itself runs on the first.
    return equality && otherEquality && equality->isEqualTo(otherSource, a, b);
}

}  // namespace tabra
