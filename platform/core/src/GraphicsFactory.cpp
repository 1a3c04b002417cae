#include "GraphicsObjects.h"

namespace core {

namespace detail {

namespace {

class GraphicsFactory : public ObjectRoot, public IGraphicsFactory {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IGraphicsFactory>(this, iid); }

    ComPtr<IGraphicsContext> createMeasuringContext() override { return create_measuring_context(); }
};

}  // namespace

HRESULT create_graphics_factory_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_only<GraphicsFactory>(outer, iid, out);
}

}  // namespace detail

ComPtr<IGraphicsFactory> create_graphics_factory()
{
    ComPtr<IGraphicsFactory> factory;
    detail::create_graphics_factory_object(nullptr, IGraphicsFactory::iid, factory.putVoid());
    return factory;
}

}  // namespace core
