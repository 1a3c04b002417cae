#pragma once
// The failures the record layer raises: a write the platform stream refused, a failed call of the
// compound storage that holds the workbook stream, and a record length that cannot be patched.
#include <string>

#include "core/Com.h"
#include "core/CompoundFile.h"

namespace tabra {

// core::FileException naming the record layer (source "BIFF", line 74) and the result.
[[noreturn]] void raiseBiffWriteFailure(HRESULT result);

// Nothing for a result that is not negative. Otherwise core::FileException naming the storage's
// file: line 53 with the low 16 bits of a Win32-facility result, line 54 with any other result.
void checkStorageResult(core::IStorage& storage, HRESULT result);
// The same failure of a storage that could not be made at the path (empty: no file path given).
[[noreturn]] void raiseStorageFailure(const std::u16string& path, HRESULT result);

// tabra::TabraException with the export failure code and no detail.
[[noreturn]] void raiseBiffLengthFailure();

}  // namespace tabra
