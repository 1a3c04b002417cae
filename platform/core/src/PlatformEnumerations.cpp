#include "core/PlatformEnumerations.h"

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "core/EnumValues.h"
#include "core/Module.h"
#include "core/Process.h"
#include "core/UncountedObject.h"
#include "core/Value.h"

namespace core {

namespace {

struct PlatformEnumeration {
    Term name;
    GUID valueType;
    GUID manager;
    std::span<const EnumValItem> values;
};

constexpr EnumValItem kPageOrientations[] = {
    {0, {u"Portrait", u"Портрет"}},
    {1, {u"Landscape", u"Ландшафт"}},
};
constexpr EnumValItem kOutputUses[] = {
    {0, {u"Auto", u"Авто"}},
    {1, {u"Enable", u"Разрешить"}},
    {2, {u"Disable", u"Запретить"}},
};
constexpr EnumValItem kDuplexPrintings[] = {
    {0, {u"None", u"Нет"}},
    {1, {u"Auto", u"Авто"}},
    {2, {u"FlipLongEdge", u"ПереворотВдольДлиннойСтороны"}},
    {3, {u"FlipShortEdge", u"ПереворотВдольКороткойСтороны"}},
    {4, {u"PrinterSetting", u"НастройкаПринтера"}},
};
constexpr EnumValItem kPagePlacementAlternations[] = {
    {0, {u"DontUse", u"НеИспользовать"}},
    {1, {u"MirrorLeftRight", u"ЗеркальноСлеваСправа"}},
    {2, {u"MirrorTopBottom", u"ЗеркальноСверхуСнизу"}},
};
constexpr EnumValItem kTextDirections[] = {
    {0, {u"Auto", u"Авто"}},
    {1, {u"RightToLeft", u"СправаНалево"}},
    {2, {u"LeftToRight", u"СлеваНаправо"}},
};

const std::array<PlatformEnumeration, 5> kEnumerations{{
    {{u"PageOrientation", u"ОриентацияСтраницы"}, kPageOrientationTypeId, kPageOrientationManagerId, kPageOrientations},
    {{u"UseOutput", u"ИспользованиеВывода"}, kOutputUseTypeId, kOutputUseManagerId, kOutputUses},
    {{u"DuplexPrintingType", u"ТипДвустороннейПечати"}, kDuplexPrintingTypeId, kDuplexPrintingManagerId, kDuplexPrintings},
    {{u"PagePlacementAlternation", u"ЧередованиеРасположенияСтраниц"}, kPagePlacementAlternationTypeId,
     kPagePlacementAlternationManagerId, kPagePlacementAlternations},
    {{u"TextDirection", u"НаправлениеТекста"}, kTextDirectionTypeId, kTextDirectionManagerId, kTextDirections},
}};

class ValueType : public EnumValTypeBase {
public:
    explicit ValueType(const PlatformEnumeration& enumeration) noexcept
        : EnumValTypeBase(enumeration.manager, 0), enumeration_(enumeration)
    {
    }
    const GUID* getTypeGuid() override { return &enumeration_.valueType; }
    const char16_t* getTypeString(int language) override { return term_string(enumeration_.name, language); }

private:
    const PlatformEnumeration& enumeration_;
};

// Gives the values by code; the values are made once, bound to the value type of the process.
class Manager : public ObjectRoot, public IEnumValueManager, public IDestroy {
public:
    explicit Manager(const PlatformEnumeration& enumeration) noexcept : enumeration_(enumeration) {}

    void* findInterface(const IID& iid) noexcept override { return findIn<IEnumValueManager, IDestroy>(this, iid); }

    HRESULT finalConstruct() override
    {
        ZOKA_Process* process = current_process();
        const ComPtr<IType> type = process ? process->createObject<IType>(enumeration_.valueType) : nullptr;
        if (!type) return E_FAIL;
        for (const EnumValItem& item : enumeration_.values) {
            ComPtr<IValue> value;
            const HRESULT hr = create_plain<EnumValValueBase>(IValue::iid, value.putVoid(), item);
            if (failed(hr)) return hr;
            static_cast<EnumValValueBase*>(value.get())->setIType(type.get());
            byCode_.emplace(item.code, value);
        }
        return S_OK;
    }

    void valueFromCode(Value& out, int32_t code) override
    {
        const auto found = byCode_.find(code);
        out.setIValue(found == byCode_.end() ? nullptr : found->second.get());
    }
    void defaultValue(Value& out) override { valueFromCode(out, enumeration_.values.front().code); }
    void allValues(std::vector<Value>& out) override
    {
        out.clear();
        for (const EnumValItem& item : enumeration_.values) out.emplace_back(byCode_.at(item.code).get());
    }

private:
    const PlatformEnumeration& enumeration_;
    std::map<int32_t, ComPtr<IValue>> byCode_;
};

template <size_t N>
HRESULT createValueType(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return create_uncounted<ValueType>(iid, out, kEnumerations[N]);
}

template <size_t N>
HRESULT createManager(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return create_uncounted<Manager>(iid, out, kEnumerations[N]);
}

constexpr auto kProcessSingle = static_cast<uint64_t>(SharingKind::ProcessSingle);

template <size_t N>
void registerEnumeration(ZOKA_Process& process)
{
    process.registerClass({.clsid = kEnumerations[N].valueType, .creator = &createValueType<N>, .sharingKind = kProcessSingle});
    process.registerClass({.clsid = kEnumerations[N].manager, .creator = &createManager<N>, .sharingKind = kProcessSingle});
}

template <size_t... N>
void registerEnumerations(ZOKA_Process& process, std::index_sequence<N...>)
{
    (registerEnumeration<N>(process), ...);
}

}  // namespace

void register_platform_enumerations(ZOKA_Process& process)
{
    registerEnumerations(process, std::make_index_sequence<kEnumerations.size()>());
}

}  // namespace core
