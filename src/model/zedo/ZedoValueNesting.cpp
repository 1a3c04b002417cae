/*
 * Counts the values open on this thread; the limit test precedes the increment, so a refused
 * value, whose destructor never runs, leaves the count right.
 */
#include "model/zedo/ZedoValueNesting.h"

#include "core/Numeric.h"
#include "model/zedo/ZedoLimits.h"
#include "model/zedo/ZedoText.h"

namespace tabra::zedo {

namespace {

thread_local int gDepth = 0;

}  // namespace

ValueNesting::ValueNesting(std::u16string_view element)
{
    if (gDepth >= kMaxValueDepth) throw makeInvalidValueError(element, core::Numeric(gDepth + 1).toString());
    ++gDepth;
}

ValueNesting::~ValueNesting() { --gDepth; }

}  // namespace tabra::zedo
