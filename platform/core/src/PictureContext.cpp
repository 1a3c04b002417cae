/*
 * Makes picture context objects for two kinds of caller: C++ code gets a counted pointer or a
 * std::bad_alloc, while the noexcept creator reports through its HRESULT and accepts an outer
 * object to aggregate with.
 */
#include "core/PictureContext.h"

#include <new>

namespace core {

namespace {

class PictureContext : public ObjectRoot, public IPictureContext {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IPictureContext>(this, iid); }
};

}  // namespace

ComPtr<IPictureContext> create_picture_context()
{
    ComPtr<IPictureContext> context;
    if (failed(create_plain<PictureContext>(IPictureContext::iid, context.putVoid()))) throw std::bad_alloc();
    return context;
}

namespace detail {

HRESULT create_picture_context_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_or_aggregated<PictureContext>(outer, iid, out);
}

}  // namespace detail

}  // namespace core
