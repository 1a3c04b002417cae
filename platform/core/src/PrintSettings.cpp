/*
 * Keeps print settings as a map from number to value and offers that one map through interfaces
 * for access, comparison, list streams and use as a value. An unset setting reads as undefined;
 * the initial values live in a separate switch and are merged in only for comparison, so saving
 * writes just what was stored. Objects come from create_print_settings or, once
 * register_print_settings has run, from the process by class id.
 */
#include "core/PrintSettings.h"

#include <new>

#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/PeerEquality.h"
#include "core/Process.h"

namespace core {

namespace {

// Settings 1 to this one take part in comparisons (0, the paper, does not).
constexpr int32_t kLastComparedSetting = 21;
// The printer name and the paper source belong to one printer and are not compared.
constexpr int32_t kPrinterNameSetting = 14;
constexpr int32_t kPaperSourceSetting = 15;
// The settings that are flags compare as booleans, so that a stored 1 equals true.
constexpr int32_t kCollateSetting = 3;
constexpr int32_t kFitToPageSetting = 12;
constexpr int32_t kBlackAndWhiteSetting = 13;
// The list-stream form begins with this number.
constexpr int32_t kListFormVersion = 0;

bool isFlagSetting(int32_t number) noexcept
{
    return number == kCollateSetting || number == kFitToPageSetting || number == kBlackAndWhiteSetting;
}

// Tests the two exceptions only; the loop in isEqualTo keeps the range, and 0 would pass here.
bool isComparedSetting(int32_t number) noexcept
{
    return number != kPrinterNameSetting && number != kPaperSourceSetting;
}

Value numberValue(int32_t number)
{
    return Value(Numeric(number));
}

class PrintSettings : public ObjectRoot,
                      public IPrintSettings,
                      public IPeerEquality,
                      public IListStreamPersist,
                      public IValue {
public:
    // An interface added to the bases must be added to this list as well, or queries will not find
    // it.
    void* findInterface(const IID& iid) noexcept override
    {
        return findIn<IPrintSettings, IPeerEquality, IListStreamPersist, IValue>(this, iid);
    }

    // Storing an undefined value keeps an entry that is counted and saved, though comparison
    // treats it as unset.
    void setValue(int32_t number, const Value& value) override { settings_[number] = value; }
    void copyTo(IPrintSettings& other) override { other.assign(settings_); }
    Value getValue(int32_t number) override
    {
        // Looks up without operator[], which would add an empty entry on a mere read and so change
        // what is saved.
        auto it = settings_.find(number);
        return it == settings_.end() ? Value() : it->second;
    }
    Value getDefaultValue(int32_t number) override;
    void assign(const PrintSettingsMap& settings) override
    {
        // copyTo with the object itself as the target arrives here with its own map, and there is
        // nothing to do.
        if (&settings != &settings_) settings_ = settings;
    }

    bool isEqualTo(IUnknown* peer, uint64_t, uint64_t) override;

    GUID getPersistClassId() override { return kPrintSettingsClassId; }
    void persistSave(ListOutStream& out, bool forView) override;
    void loadFromListStream(ListInStream& in) override;

    // As a value object (so that a core::Value can hold it): no type of scripting, no
    // presentation and no conversions; equal as peers.
    IType* getIType() override { return nullptr; }
    void getString(std::u16string& out) override { out.clear(); }
    const void* getDataPtr() override { return nullptr; }
    bool getBoolean(bool&) override { return false; }
    bool getNumeric(Numeric&) override { return false; }
    bool getDate(Date&) override { return false; }
    bool isEqual(IValue* other) override { return isEqualTo(other, 0, 0); }
    // Equal objects must hash alike even when they store different things: one with setting 2
    // unset equals one with setting 2 stored as 100. A constant meets that.
    size_t hashCode() override { return 0; }
    const GUID* getTypeGuid() override { return &kPrintSettingsClassId; }

private:
    // The stored value, or the initial value when the setting is unset.
    Value effectiveValue(int32_t number);

    PrintSettingsMap settings_;
};

// Numbers not listed, 14 to 17 among them, have no initial value and give undefined, so
// effectiveValue can still return undefined for them.
Value PrintSettings::getDefaultValue(int32_t number)
{
    switch (number) {
        case 1: return numberValue(1);
        case 2: return numberValue(100);
        case kCollateSetting: return Value(true);
        case 4:
        case 5: return numberValue(1);
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: return numberValue(1000);
        case kFitToPageSetting:
        case kBlackAndWhiteSetting: return Value(false);
        case 18:
        case 19:
        case 20: return numberValue(0);
        case 21: return numberValue(1);
        default: return Value();
    }
}

Value PrintSettings::effectiveValue(int32_t number)
{
    Value value = getValue(number);
    return value.isUndefined() ? getDefaultValue(number) : value;
}

// Works through the peer's interface alone, so the peer may be another implementation; an object
// without IPrintSettings is unequal. The first differing setting ends the comparison.
bool PrintSettings::isEqualTo(IUnknown* peer, uint64_t, uint64_t)
{
    ComPtr<IPrintSettings> other = query<IPrintSettings>(peer);
    if (!other) return false;
    for (int32_t number = 1; number <= kLastComparedSetting; ++number) {
        if (!isComparedSetting(number)) continue;
        const Value mine = effectiveValue(number);
        Value theirs = other->getValue(number);
        // The peer is asked for its own initial value, which need not match the one in this class.
        if (theirs.isUndefined()) theirs = other->getDefaultValue(number);
        const bool same = isFlagSetting(number) ? mine.getBoolean() == theirs.getBoolean() : mine.equals(theirs);
        if (!same) return false;
    }
    return true;
}

// Writes version, count and then number and value pairs inside one list. loadFromListStream reads
// in the same order and relies on the count standing before the pairs, so the two must change
// together.
void PrintSettings::persistSave(ListOutStream& out, bool)
{
    out.putBeginOfList();
    out.putInt(kListFormVersion);
    out.putUInt64(settings_.size());
    for (const auto& [number, value] : settings_) {
        out.putInt(number);
        GenericValue(value).serialize(out);
    }
    out.putEndOfList();
}

void PrintSettings::loadFromListStream(ListInStream& in)
{
    in.getBeginOfList();
    // The version is read to move past it; its value is not tested.
    in.getInt();
    // Each pair is read from the stream before it is kept, so the count bounds nothing in advance.
    const uint64_t count = in.getUInt64();
    for (uint64_t i = 0; i < count; ++i) {
        const int32_t number = in.getInt();
        GenericValue value;
        value.deserialize(in);
        // A number already present keeps its value: of two pairs with the same number the first
        // wins, and settings made before the load stay.
        settings_.try_emplace(number, std::move(value));
    }
    // Passes over whatever follows the pairs, so a list with further content at its end still
    // loads.
    in.skipListContent();
    in.getEndOfList();
}

// Handed to the process as the creator: createObject calls it with a null outer, createAggregated
// with the outer object.
HRESULT create_print_settings_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return creator_plain_or_aggregated<PrintSettings>(outer, iid, out);
}

}  // namespace

ComPtr<IPrintSettings> create_print_settings()
{
    ComPtr<IPrintSettings> settings;
    if (failed(create_plain<PrintSettings>(IPrintSettings::iid, settings.putVoid()))) throw std::bad_alloc();
    return settings;
}

void register_print_settings(ZOKA_Process& process)
{
    // Repeating this replaces the entry with the same class id instead of adding a second one.
    process.registerClass({.clsid = kPrintSettingsClassId, .creator = create_print_settings_object});
}

}  // namespace core
