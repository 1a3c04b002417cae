#pragma once
// The content of one cell as the XLS writer's cell pass keeps it: its texts, its note, its values,
// shared between copies until one of them is changed.
#include <memory>
#include <string>

#include "core/Com.h"
#include "core/FormattedString.h"
#include "core/LocalWString.h"
#include "core/TypedValue.h"
#include "core/Value.h"

namespace tabra {

class DrawingItem;

struct CellContentRecord {
    CellContentRecord() = default;
    // Copies every field; the note is a copy of its own (an item bound to no document), the
    // shared object is only referenced again.
    CellContentRecord(const CellContentRecord& other);
    CellContentRecord& operator=(const CellContentRecord& other);
    ~CellContentRecord();

    core::FormattedString formattedText;
    core::LocalWString localText;
    core::ComPtr<DrawingItem> note;  // a comment drawing, or null
    core::TypedValue typedValue;
    core::ComPtr<IUnknown> shared;
    core::Value value;
    std::u16string text;
};

// A cell content shared by its copies: reading never copies, writing copies first when another
// copy shares the record.
class CellContent {
public:
    CellContent() : record_(std::make_shared<CellContentRecord>()) {}

    const CellContentRecord& read() const noexcept { return *record_; }
    CellContentRecord& write();
    bool isShared() const noexcept { return record_.use_count() > 1; }

private:
    std::shared_ptr<CellContentRecord> record_;
};

}  // namespace tabra
