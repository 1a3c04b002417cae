/*
 * Keeps the entries back to back and marks each by its end offset, an entry beginning where the
 * one before it ends: "ab", "" and "c" are stored as "abc" with ends 2, 2, 3.
 */
#include "model/excel/SharedStringTable.h"

namespace tabra::excel {

SharedStringTable::SharedStringTable(std::initializer_list<std::u16string_view> entries)
{
    for (std::u16string_view entry : entries) add(entry);
}

std::u16string_view SharedStringTable::operator[](size_t index) const noexcept
{
    const size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::u16string_view(characters_).substr(begin, ends_[index] - begin);
}

void SharedStringTable::add(std::u16string_view entry)
{
    characters_ += entry;
    ends_.push_back(characters_.size());
}

void SharedStringTable::add(std::u16string_view entry, DifferentialFont firstRunFont)
{
    // Has to precede add(entry): the size of ends_ is still the index that the new entry will get.
    runFonts_.emplace_back(static_cast<uint32_t>(ends_.size()), std::move(firstRunFont));
    add(entry);
}

void SharedStringTable::shrinkToFit()
{
    characters_.shrink_to_fit();
    ends_.shrink_to_fit();
    runFonts_.shrink_to_fit();
}

}  // namespace tabra::excel
