/*
 * Answers from the process settings on each call, keeping no copy.
 */
#include "component/scripting/ClientSide.h"

#include "core/Settings.h"

namespace tabra {

bool runsOnClient() noexcept { return core::settings().isClient(); }

}  // namespace tabra
