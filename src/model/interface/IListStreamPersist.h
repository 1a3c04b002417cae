#pragma once
// List-stream persistence of an object: the platform's interface, which the document, its print
// settings and the contents of embedded tables answer.
#include "core/ListStreamPersist.h"

namespace tabra {

using core::IListStreamPersist;

}  // namespace tabra
