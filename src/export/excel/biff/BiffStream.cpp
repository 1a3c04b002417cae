/*
 * Hands each write to writeThrough unchanged and ignores the split-point flag.
 */
#include "export/excel/biff/BiffStream.h"

namespace tabra {

void BiffStream::write(const void* data, size_t count, bool)
{
    writeThrough(data, count);
}

}  // namespace tabra
