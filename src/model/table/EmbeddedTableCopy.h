#pragma once
// The copy of an embedded table: written into a list stream and read back into a new table
// object, both through stream contexts of the document.
#include "core/Com.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

class StreamDocument;

// False, out unchanged, when the source is null or cannot be copied or no table object can be made.
bool copyEmbeddedTable(EmbeddedTable* source, StreamDocument& document, core::ComPtr<EmbeddedTable>& out);

}  // namespace tabra
