#pragma once
// The depth of the values of components' types being written or read on this thread, one inside
// the other: an embedded table's content or an object value of a cell or a drawing holding a
// document with such values of its own. Such a value reaches the form through its type, which
// may be any component's, so the count is kept beside the calls rather than handed through them.
#include <string_view>

namespace tabra::zedo {

class ValueNesting {
public:
    // Enters one more value; one deeper than kMaxValueDepth raises code 11 naming the element.
    explicit ValueNesting(std::u16string_view element);
    ~ValueNesting();
    ValueNesting(const ValueNesting&) = delete;
    ValueNesting& operator=(const ValueNesting&) = delete;
};

}  // namespace tabra::zedo
