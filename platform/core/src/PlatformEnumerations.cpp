/*
 * Publishes a fixed table of enumerations to scripts under English and Russian names. Each table
 * row becomes two registered classes: a value type, and a manager that makes one value object per
 * item and gives it out by property index, by code or in a list. One more class, registered among
 * the global names, turns an enumeration's name into its manager, so a script goes from name to
 * manager to value. Managers and value types are requested from the current process by id, so
 * registration must come before their first use.
 */
#include "core/PlatformEnumerations.h"

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/EnumValues.h"
#include "core/Module.h"
#include "core/Process.h"
#include "core/UncountedObject.h"
#include "core/Value.h"

namespace core {

namespace {

// One row of the table. Each of the two ids serves both as the class id registered with the
// process and as the type id its object reports.
struct PlatformEnumeration {
    Term name;
    GUID valueType;
    GUID manager;
    // A view, not a copy: the array behind it must live as long as the row, as the namespace-level
    // arrays below do.
    std::span<const EnumValItem> values;
};

// In these arrays an item's position is its property index in the manager, and the first item is
// the default value. Codes must differ within an array, since values are kept by code and a
// repeated one would get the earlier item's value.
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

constexpr EnumValItem kVerticalAligns[] = {
    {kVerticalAlignTop, {u"Top", u"Верх"}},
    {kVerticalAlignCenter, {u"Center", u"Центр"}},
    {kVerticalAlignBottom, {u"Bottom", u"Низ"}},
};
// The default here is Left, because it stands first; moving Auto to the top would change the
// default.
constexpr EnumValItem kHorizontalAligns[] = {
    {kHorizontalAlignLeft, {u"Left", u"Лево"}},
    {kHorizontalAlignCenter, {u"Center", u"Центр"}},
    {kHorizontalAlignRight, {u"Right", u"Право"}},
    {kHorizontalAlignJustify, {u"Justify", u"ПоШирине"}},
    {kHorizontalAlignAuto, {u"Auto", u"Авто"}},
};

// A row's position is both its property index in EnumerationNames and the template argument of its
// creators. The stated size must equal the number of rows: a spare one would compile with an empty
// list of values, and taking its first item as the default would be undefined.
const std::array<PlatformEnumeration, 7> kEnumerations{{
    {{u"PageOrientation", u"ОриентацияСтраницы"}, kPageOrientationTypeId, kPageOrientationManagerId, kPageOrientations},
    {{u"UseOutput", u"ИспользованиеВывода"}, kOutputUseTypeId, kOutputUseManagerId, kOutputUses},
    {{u"DuplexPrintingType", u"ТипДвустороннейПечати"}, kDuplexPrintingTypeId, kDuplexPrintingManagerId, kDuplexPrintings},
    {{u"PagePlacementAlternation", u"ЧередованиеРасположенияСтраниц"}, kPagePlacementAlternationTypeId,
     kPagePlacementAlternationManagerId, kPagePlacementAlternations},
    {{u"TextDirection", u"НаправлениеТекста"}, kTextDirectionTypeId, kTextDirectionManagerId, kTextDirections},
    {{u"VerticalAlign", u"ВертикальноеПоложение"}, kVerticalAlignTypeId, kVerticalAlignManagerId, kVerticalAligns},
    {{u"HorizontalAlign", u"ГоризонтальноеПоложение"}, kHorizontalAlignTypeId, kHorizontalAlignManagerId,
     kHorizontalAligns},
}};

class ValueType : public EnumValTypeBase {
public:
    explicit ValueType(const PlatformEnumeration& enumeration) noexcept
        : EnumValTypeBase(enumeration.manager, 0), enumeration_(enumeration)
    {
    }
    // Points into the static table, so the pointer does not depend on this object's lifetime.
    const GUID* getTypeGuid() override { return &enumeration_.valueType; }
    const char16_t* getTypeString(int language) override { return term_string(enumeration_.name, language); }

private:
    const PlatformEnumeration& enumeration_;
};

// Gives the values by code; the values are made once, bound to the value type of the process. As
// scripts see it, its properties are the values, by their English or Russian names.
class Manager : public ObjectRoot,
                public ObjectValueCore,
                public NoMethods<CachedNames<ContextCore>>,
                public IEnumValueManager,
                public IDestroy {
public:
    explicit Manager(const PlatformEnumeration& enumeration) noexcept : enumeration_(enumeration) {}

    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IValue, IContext, IContextDef, IEnumValueManager, IDestroy>(this, iid);
    }

    // Builds all values up front, so the later lookups by index need no failure path of their own.
    // Without a current process or a registered value type it fails with E_FAIL; a value that
    // cannot be made passes its own code on.
    HRESULT finalConstruct() override
    {
        ZOKA_Process* process = current_process();
        const ComPtr<IType> type = process ? process->createObject<IType>(enumeration_.valueType) : nullptr;
        if (!type) return E_FAIL;
        for (const EnumValItem& item : enumeration_.values) {
            ComPtr<IValue> value;
            const HRESULT hr = create_plain<EnumValValueBase>(IValue::iid, value.putVoid(), item);
            if (failed(hr)) return hr;
            // The downcast holds because the object was created as EnumValValueBase just above.
            static_cast<EnumValValueBase*>(value.get())->setIType(type.get());
            byCode_.emplace(item.code, value);
        }
        initNameCache();
        return S_OK;
    }

    const GUID* getTypeGuid() override { return &enumeration_.manager; }

    int getNProps() override { return static_cast<int>(enumeration_.values.size()); }
    const char16_t* getPropName(int propIndex, int language) override
    {
        return validIndex(propIndex) ? enumeration_.values[static_cast<size_t>(propIndex)].termString(language) : nullptr;
    }
    bool isPropReadable(int) override { return true; }
    bool isPropWritable(int) override { return false; }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return false; }
    IContextDef* getIContextDef() override { return this; }
    bool getPropVal(int propIndex, GenericValue& out) override
    {
        if (!validIndex(propIndex)) return false;
        // Goes from index to code to value: in TextDirection index 1 has code 1, which finds
        // RightToLeft. The lookup cannot miss, as finalConstruct stored a value for every item.
        out.setIValue(byCode_.at(enumeration_.values[static_cast<size_t>(propIndex)].code).get());
        return true;
    }

    // An unknown code is not reported as an error: code 7 asked of PageOrientation, which has only
    // 0 and 1, sets a null value.
    void valueFromCode(Value& out, int32_t code) override
    {
        const auto found = byCode_.find(code);
        out.setIValue(found == byCode_.end() ? nullptr : found->second.get());
    }
    void defaultValue(Value& out) override { valueFromCode(out, enumeration_.values.front().code); }
    // Replaces what the list held and follows the table's order, not the order of codes in the
    // map.
    void allValues(std::vector<Value>& out) override
    {
        out.clear();
        for (const EnumValItem& item : enumeration_.values) out.emplace_back(byCode_.at(item.code).get());
    }

private:
    bool validIndex(int propIndex) const noexcept
    {
        return propIndex >= 0 && static_cast<size_t>(propIndex) < enumeration_.values.size();
    }

    const PlatformEnumeration& enumeration_;
    // Owns a reference to each value, so repeated requests for a code give the same object.
    std::map<int32_t, ComPtr<IValue>> byCode_;
};

// The enumerations by name, as scripts reach them without an object before them: each property
// gives the enumeration's manager.
class EnumerationNames : public ObjectRoot, public NoMethods<CachedNames<ContextCore>> {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IContext, IContextDef>(this, iid); }
    HRESULT finalConstruct() override
    {
        initNameCache();
        return S_OK;
    }

    int getNProps() override { return static_cast<int>(kEnumerations.size()); }
    const char16_t* getPropName(int propIndex, int language) override
    {
        return validIndex(propIndex) ? term_string(kEnumerations[static_cast<size_t>(propIndex)].name, language) : nullptr;
    }
    bool isPropReadable(int) override { return true; }
    bool isPropWritable(int) override { return false; }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return false; }
    IContextDef* getIContextDef() override { return this; }
    const GUID* getTypeGuid() override { return &kPlatformEnumerationNamesClassId; }
    // Gives false, leaving the output untouched, for a bad index, no current process or a manager
    // that cannot be created. Index 4, for example, is the TextDirection row and asks the process
    // for kTextDirectionManagerId.
    bool getPropVal(int propIndex, GenericValue& out) override
    {
        ZOKA_Process* process = current_process();
        if (!validIndex(propIndex) || !process) return false;
        const ComPtr<IValue> manager = process->createObject<IValue>(kEnumerations[static_cast<size_t>(propIndex)].manager);
        if (!manager) return false;
        out.setIValue(manager.get());
        return true;
    }

private:
    static bool validIndex(int propIndex) noexcept
    {
        return propIndex >= 0 && static_cast<size_t>(propIndex) < kEnumerations.size();
    }
};

// A creator is a plain function with no room for a row argument, so the row number is compiled in,
// one instance per row.
template <size_t N>
HRESULT createValueType(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (!out) return E_POINTER;
    *out = nullptr;
    // The output is already null here, so a refused aggregation never leaves the caller a stale
    // pointer.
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
    // These must be the ids that Manager::finalConstruct and EnumerationNames::getPropVal ask the
    // process for; otherwise neither finds its object.
    process.registerClass({.clsid = kEnumerations[N].valueType, .creator = &createValueType<N>, .sharingKind = kProcessSingle});
    process.registerClass({.clsid = kEnumerations[N].manager, .creator = &createManager<N>, .sharingKind = kProcessSingle});
}

// Expands to one call per row, from 0 to 6 for the present seven, which registers fourteen
// classes.
template <size_t... N>
void registerEnumerations(ZOKA_Process& process, std::index_sequence<N...>)
{
    (registerEnumeration<N>(process), ...);
}

}  // namespace

void register_platform_enumerations(ZOKA_Process& process)
{
    // The sequence is taken from the table's size, so a new row is registered without a change
    // here.
    registerEnumerations(process, std::make_index_sequence<kEnumerations.size()>());
    process.registerClass({.clsid = kPlatformEnumerationNamesClassId,
                           .creator = &creator_plain_only<EnumerationNames>,
                           .categories = {kGlobalNamesCategory}});
}

}  // namespace core
