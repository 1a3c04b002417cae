/*
 * Walks a collection by position, holding only the next position and the callbacks that reach the
 * items. The count is asked again at each step, so a collection that shrinks below the position
 * during a loop ends it.
 */
#include "component/scripting/IndexedEnumerator.h"

namespace tabra {

namespace {

class IndexedEnumerator : public core::ObjectRoot, public core::IEnumerator {
public:
    IndexedEnumerator(IndexedItems items, size_t next) : items_(std::move(items)), next_(next) {}

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IEnumerator>(this, iid); }

    bool clone(core::ComPtr<core::IEnumerator>& out) override
    {
        // The copy starts at the current position, not at the first item, and then advances on its
        // own.
        out = make(items_, next_);
        return static_cast<bool>(out);
    }
    bool next(core::GenericValue& out) override
    {
        if (next_ >= items_.count()) return false;
        // The position moves on before the item is assigned, so with three items the calls read 0,
        // 1 and 2, and the fourcall answers false.
        out.assign(items_.itemAt(next_++));
        return true;
    }
    bool reset() override
    {
        next_ = 0;
        return true;
    }
    bool skip(uint32_t n) override
    {
        if (next_ + n >= items_.count()) return false;
        next_ += n;
        return true;
    }

    static core::ComPtr<core::IEnumerator> make(const IndexedItems& items, size_t next)
    {
        core::ComPtr<core::IEnumerator> enumerator;
        if (failed(core::create_plain<IndexedEnumerator>(core::IEnumerator::iid, enumerator.putVoid(), items, next)))
            return nullptr;
        return enumerator;
    }

private:
    IndexedItems items_;
    size_t next_;
};

}  // namespace

core::ComPtr<core::IEnumerator> createIndexedEnumerator(IndexedItems items)
{
    return IndexedEnumerator::make(items, 0);
}

}  // namespace tabra
