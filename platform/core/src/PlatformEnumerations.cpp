#include "core/PlatformEnumerations.h"

#include <map>
#include <span>
#include <vector>

#include "core/EnumValues.h"
#include "core/Process.h"
#include "core/UncountedObject.h"
#include "core/Value.h"

namespace core {

namespace {

struct EnumerationTable {
    GUID valueType;
    GUID manager;
    Term name;
    std::span<const EnumValItem> values;
};

constexpr EnumValItem kVerticalAlignValues[] = {
    {kVerticalAlignTop, {u"Top", u"Верх"}},
    {kVerticalAlignCenter, {u"Center", u"Центр"}},
    {kVerticalAlignBottom, {u"Bottom", u"Низ"}},
};

constexpr EnumerationTable kVerticalAlign{kVerticalAlignTypeId, kVerticalAlignManagerId,
                                          {u"VerticalAlign", u"ВертикальноеПоложение"}, kVerticalAlignValues};

class PlatformEnumValueType : public EnumValTypeBase {
public:
    explicit PlatformEnumValueType(const EnumerationTable& table) : EnumValTypeBase(table.manager, 0), table_(table) {}

    const GUID* getTypeGuid() override { return &table_.valueType; }
    const char16_t* getTypeString(int language) override { return term_string(table_.name, language); }

private:
    const EnumerationTable& table_;
};

class PlatformEnumManager : public ObjectRoot, public IEnumValueManager, public IDestroy {
public:
    explicit PlatformEnumManager(const EnumerationTable& table) : table_(table) {}

    void* findInterface(const IID& iid) noexcept override { return findIn<IEnumValueManager, IDestroy>(this, iid); }

    // Makes the value objects, bound to the value type the process keeps; E_FAIL without one.
    HRESULT finalConstruct() override
    {
        ZOKA_Process* process = current_process();
        const ComPtr<IType> valueType = process ? process->createObject<IType>(table_.valueType) : nullptr;
        if (!valueType) return E_FAIL;
        for (const EnumValItem& item : table_.values) {
            ComPtr<IValue> value;
            const HRESULT hr = create_plain<EnumValValueBase>(IValue::iid, value.putVoid(), item);
            if (failed(hr)) return hr;
            static_cast<EnumValValueBase*>(value.get())->setIType(valueType.get());
            byCode_.emplace(item.code, value.get());
            values_.push_back(std::move(value));
        }
        return S_OK;
    }

    void valueFromCode(Value& out, int32_t code) override
    {
        const auto found = byCode_.find(code);
        out.setIValue(found == byCode_.end() ? nullptr : found->second);
    }
    void defaultValue(Value& out) override
    {
        const auto zero = byCode_.find(0);
        out.setIValue(zero != byCode_.end() ? zero->second : values_.empty() ? nullptr : values_.front().get());
    }
    void allValues(std::vector<Value>& out) override
    {
        out.clear();
        for (const ComPtr<IValue>& value : values_) out.emplace_back(value.get());
    }

private:
    const EnumerationTable& table_;
    std::vector<ComPtr<IValue>> values_;  // list order
    std::map<int32_t, IValue*> byCode_;
};

template <class T, const EnumerationTable& Table>
HRESULT createForTable(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return create_uncounted<T>(iid, out, Table);
}

template <const EnumerationTable& Table>
void registerEnumeration(ZOKA_Process& process)
{
    constexpr auto kSingle = static_cast<uint64_t>(SharingKind::ProcessSingle);
    process.registerClass({.clsid = Table.valueType,
                           .creator = &createForTable<PlatformEnumValueType, Table>,
                           .sharingKind = kSingle,
                           .categories = {IType::iid}});
    process.registerClass(
        {.clsid = Table.manager, .creator = &createForTable<PlatformEnumManager, Table>, .sharingKind = kSingle});
}

}  // namespace

void register_platform_enumerations(ZOKA_Process& process) { registerEnumeration<kVerticalAlign>(process); }

}  // namespace core
