#pragma once
// The "Workbook" stream of a new compound file, to which the record stream writes.
#include "core/Com.h"
#include "core/CompoundFile.h"
#include "core/Stream.h"

namespace tabra {

// Creates the stream (write access, exclusive, replacing one of the name); a failure raises as
// checkStorageResult does.
core::ComPtr<core::IByteStream> createWorkbookStream(core::IStorage& storage);

}  // namespace tabra
