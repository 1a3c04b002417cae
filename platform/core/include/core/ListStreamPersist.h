#pragma once
// List-stream persistence of an object: its class identifier, save and load. Documents, print
// settings and the contents of embedded tables answer it.
#include "core/Com.h"

namespace core {

class ListInStream;
class ListOutStream;

struct IListStreamPersist : IUnknown {
    static constexpr GUID iid = core::guid("{45B81B41-9540-11D4-9427-008048DA11F9}");

    // The class that reads the object back.
    virtual GUID getPersistClassId() = 0;
    virtual void persistSave(ListOutStream& out, bool forView) = 0;
    virtual void loadFromListStream(ListInStream& in) = 0;

protected:
    ~IListStreamPersist() = default;
};

}  // namespace core
