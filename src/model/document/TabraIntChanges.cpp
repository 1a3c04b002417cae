// What the change state offers besides its marking (TabraIntChangeState.cpp): the empty object
// set for callers that need an empty set of the column-set summary's shape.
#include "model/document/TabraInt.h"

namespace tabra {

const ColumnSetSummary& TabraInt::getEmptyObjectSet()
{
    static const ColumnSetSummary empty;
    return empty;
}

}  // namespace tabra
