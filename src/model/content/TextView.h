#pragma once
// A text read in place from a content record: UTF-16 units, or one byte per character for a text
// whose characters are all below U+0100 (each byte is the character's code), which a record keeps
// in half the room. Valid while the text it views stays unchanged.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tabra {

class TextView {
public:
    constexpr TextView() noexcept = default;
    constexpr TextView(std::u16string_view units) noexcept : wide_(units.data()), size_(units.size()) {}
    // A view of bytes, each the code of one character.
    static constexpr TextView latin1(const unsigned char* bytes, size_t size) noexcept
    {
        TextView view;
        view.narrow_ = bytes;
        view.size_ = size;
        return view;
    }

    constexpr size_t size() const noexcept { return size_; }
    constexpr bool empty() const noexcept { return size_ == 0; }
    // Where the characters are held.
    const void* data() const noexcept { return narrow_ ? static_cast<const void*>(narrow_) : wide_; }

    // Replaces out with the text, in out's own room when it holds enough (assigning from a range
    // of bytes would build a temporary string first).
    void assignTo(std::u16string& out) const
    {
        if (!narrow_) {
            out.assign(wide_, size_);
            return;
        }
        out.resize(size_);
        std::copy(narrow_, narrow_ + size_, out.begin());
    }
    std::u16string toString() const
    {
        std::u16string text;
        assignTo(text);
        return text;
    }
    // The text's units: in place, or those of a one-byte text widened into scratch (then valid
    // while scratch stays unchanged too).
    std::u16string_view units(std::u16string& scratch) const
    {
        if (!narrow_) return {wide_, size_};
        assignTo(scratch);
        return scratch;
    }

    // visit(begin, end) over the characters in the form they are held in: bytes or UTF-16 units,
    // each the code of one character (a reader needs not widen a one-byte text).
    template <class Visit>
    decltype(auto) visitChars(Visit&& visit) const
    {
        if (narrow_) return visit(narrow_, narrow_ + size_);
        return visit(wide_, wide_ + size_);
    }

    // Equal characters, whichever form each side holds them in.
    friend bool operator==(const TextView& a, const TextView& b) noexcept
    {
        if (a.size_ != b.size_) return false;
        if (a.narrow_ && b.narrow_) return std::equal(a.narrow_, a.narrow_ + a.size_, b.narrow_);
        if (!a.narrow_ && !b.narrow_) return std::equal(a.wide_, a.wide_ + a.size_, b.wide_);
        return a.narrow_ ? std::equal(a.narrow_, a.narrow_ + a.size_, b.wide_)
                         : std::equal(b.narrow_, b.narrow_ + b.size_, a.wide_);
    }
    friend bool operator==(const TextView& view, std::u16string_view units) noexcept
    {
        if (view.size_ != units.size()) return false;
        if (!view.narrow_) return std::u16string_view(view.wide_, view.size_) == units;
        return std::equal(view.narrow_, view.narrow_ + view.size_, units.begin());
    }

private:
    const char16_t* wide_ = nullptr;
    const unsigned char* narrow_ = nullptr;  // set for a one-byte text
    size_t size_ = 0;
};

}  // namespace tabra
