#pragma once
// What an embedded table asks of its content (the object of another class that it shows over
// its named area): to be told its table, and whether it lets itself be copied. Its data reach
// scripts through its own scripting context; it writes itself through IListStreamPersist.
#include "core/Com.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

struct IEmbeddedTableContent : IUnknown {
    static constexpr GUID iid = kEmbeddedTableContentIid;

    // The table that now shows the content; null when it no longer does.
    virtual void setTable(IUnknown* table) = 0;
    virtual bool allowsCopy() = 0;

protected:
    ~IEmbeddedTableContent() = default;
};

}  // namespace tabra
