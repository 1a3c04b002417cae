#pragma once
// What the holder of a document carries out for it: reading and writing by file type (through the
// component's file-type table, which the model cannot reach) and hearing that the pictures are
// about to be replaced. A document without a holder refuses the file entries.
#include <cstdint>

#include "core/Com.h"

namespace core {
struct IByteStream;
}  // namespace core

namespace tabra {

class DocumentFileEntries {
public:
    virtual void readFile(core::IByteStream* stream, uint32_t mode, uint32_t type) = 0;
    virtual void writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments) = 0;
    virtual void readFileVariant(core::IByteStream* stream) = 0;
    virtual void notifyPicturesReplacing() = 0;

protected:
    ~DocumentFileEntries() = default;
};

}  // namespace tabra
