#pragma once
// Records made empty by their type number, for the reader of the undo history.
#include <cstdint>

#include "model/undo/ChangeRecord.h"

namespace tabra {

// An empty record of the type. A number that names no record type raises
// core::ListStreamException at byte offset at.
ChangeRecordRef createEmptyChangeRecord(int32_t type, uint64_t at);

}  // namespace tabra
