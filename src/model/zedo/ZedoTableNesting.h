#pragma once
// The depth of the embedded tables being written or read on this thread, one inside the other (a
// table's content holding a document with tables of its own). A nested document reaches the form
// through its table's content type, which may be any component's, so the count is kept beside the
// calls rather than handed through them.
#include <string_view>

namespace tabra::zedo {

class TableNesting {
public:
    // Enters one more table; one deeper than kMaxTableDepth raises code 11 naming the element.
    explicit TableNesting(std::u16string_view element);
    ~TableNesting();
    TableNesting(const TableNesting&) = delete;
    TableNesting& operator=(const TableNesting&) = delete;
};

}  // namespace tabra::zedo
