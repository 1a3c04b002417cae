#pragma once
// Structural equality with another object of the same kind (documents, print settings, contents
// of embedded tables): the platform's interface, which the model's objects answer too.
#include "core/PeerEquality.h"

namespace tabra {

using core::IPeerEquality;

}  // namespace tabra
