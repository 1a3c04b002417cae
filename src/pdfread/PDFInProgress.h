#pragma once
// Marks a key (a section's offset, an object stream's number) as being read for the guard's
// lifetime, so that a read which needs itself, directly or through others, is refused instead of
// recursing without end; also refuses to enter beyond a bound of keys in progress.
#include <cstddef>
#include <limits>
#include <set>

namespace tabra {

template <class Key>
class PDFInProgress {
public:
    PDFInProgress(std::set<Key>& keys, Key key, size_t bound = std::numeric_limits<size_t>::max())
        : keys_(keys), key_(key), entered_(keys.size() < bound && keys.insert(key).second)
    {
    }
    ~PDFInProgress()
    {
        if (entered_)
            keys_.erase(key_);
    }
    PDFInProgress(const PDFInProgress&) = delete;
    PDFInProgress& operator=(const PDFInProgress&) = delete;

    // False when the key was in progress already or the bound was reached.
    bool entered() const noexcept { return entered_; }

private:
    std::set<Key>& keys_;
    Key key_;
    bool entered_;
};

}  // namespace tabra
