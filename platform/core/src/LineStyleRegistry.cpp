#include "core/LineStyles.h"

#include <mutex>
#include <vector>

#include "core/Process.h"

namespace core {

namespace {

class LineStyleRegistry : public ObjectRoot, public ILineStyleRegistry {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<ILineStyleRegistry>(this, iid); }

    void registerLineStyleClass(ILineStyleClass* lineClass) override
    {
        if (!lineClass) return;
        Family family{ComPtr<ILineStyleClass>(lineClass), {}};
        lineClass->describeClass(family.descriptor);
        std::lock_guard lock(mutex_);
        families_.push_back(std::move(family));
    }

    ComPtr<ILineStyleClass> familyOfKinds(const GUID& valueType, LineClassDescriptor& out) override
    {
        std::lock_guard lock(mutex_);
        for (const Family& family : families_) {
            if (family.descriptor.valueType != valueType) continue;
            out = family.descriptor;
            return family.lineClass;
        }
        return nullptr;
    }

private:
    struct Family {
        ComPtr<ILineStyleClass> lineClass;
        LineClassDescriptor descriptor;
    };
    std::mutex mutex_;
    std::vector<Family> families_;
};

}  // namespace

void register_line_style_registry(ZOKA_Process& process)
{
    ComPtr<ILineStyleRegistry> registry;
    if (failed(create_plain<LineStyleRegistry>(ILineStyleRegistry::iid, registry.putVoid()))) return;
    process.registerService(ILineStyleRegistry::iid, registry.get());
}

}  // namespace core
