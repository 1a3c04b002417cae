/*
 * Counts the tables open on this thread and refuses one past kMaxTableDepth.
 */
#include "model/zedo/ZedoTableNesting.h"

#include "core/Numeric.h"
#include "model/zedo/ZedoLimits.h"
#include "model/zedo/ZedoText.h"

namespace tabra::zedo {

namespace {

thread_local int gDepth = 0;

}  // namespace

TableNesting::TableNesting(std::u16string_view element)
{
    // Throws before counting, since no destructor runs after a constructor that throws.
    if (gDepth >= kMaxTableDepth) throw makeInvalidValueError(element, core::Numeric(gDepth + 1).toString());
    ++gDepth;
}

TableNesting::~TableNesting() { --gDepth; }

}  // namespace tabra::zedo
