/*
 * Wraps a run of bytes as a value and offers the type from which such values are constructed. The
 * type's constructor reads a file and passes its bytes to create_binary_data_value, which other
 * code can also call with bytes of its own. binary_data_of goes the other way, from a value back
 * to its bytes.
 */
#include "core/BinaryDataValue.h"

#include <functional>
#include <new>
#include <string_view>
#include <utility>

#include "HeldValue.h"
#include "core/ArgumentErrors.h"
#include "core/ContextDef.h"
#include "core/FileSystem.h"
#include "core/Process.h"
#include "core/TypeIds.h"
#include "core/Value.h"

namespace core {

namespace {

constexpr uint64_t kProcessSingle = 1;

class BinaryDataValue : public ObjectRoot, public HeldValue<std::vector<uint8_t>, kBinaryDataTypeId>, public IBinaryDataValue {
public:
    explicit BinaryDataValue(std::vector<uint8_t> bytes) { held_ = std::move(bytes); }
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IBinaryDataValue>(this, iid); }
    size_t hashCode() override
    {
        // Hashes the content, so equal bytes hash alike in different objects. The view is given
        // its length, so zero bytes inside the data count as well.
        return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(held_.data()), held_.size()));
    }
    const std::vector<uint8_t>& bytes() override { return held_; }
};

// The scripting type: New BinaryData(fileName) reads the whole file.
class BinaryDataType : public ObjectRoot, public ObjectTypeCore {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IType>(this, iid); }
    const GUID* getTypeGuid() override { return &kBinaryDataTypeId; }
    const char16_t* getTypeString(int language) override { return language == 1 ? u"ДвоичныеДанные" : u"BinaryData"; }
    bool isMutable() override { return false; }
    // Without arguments the value is empty, holding no bytes.
    ComPtr<IValue> createIValue() override { return create_binary_data_value({}); }
    bool hasCtor(int argumentCount) override { return argumentCount == 1; }
    ComPtr<IValue> ctor(const ArgumentList& arguments) override
    {
        // The mismatch call must not return, since the lines after it use arguments[0]. The 0 is
        // the position of the offending argument.
        if (arguments.size() != 1 || !arguments[0] || !arguments[0]->isString()) parameter_type_mismatch(0);
        ComPtr<IFileSystem> files = create_file_system();
        ComPtr<IFileEx> file = files->open(URL(kFileScheme, arguments[0]->getString()), kOpenRead);
        // kMaxBinaryDataFileBytes is passed as the bound for the read, because the whole content
        // is held in memory.
        return create_binary_data_value(read_all(*file, kMaxBinaryDataFileBytes));
    }
};

}  // namespace

ComPtr<IValue> create_binary_data_value(std::vector<uint8_t> bytes)
{
    ComPtr<IValue> value;
    if (failed(create_plain<BinaryDataValue>(IValue::iid, value.putVoid(), std::move(bytes)))) throw std::bad_alloc();
    return value;
}

// The pointer leads into the value's object and owns nothing: it is good only while something else
// keeps that object alive. Null means that the value holds no binary data, while empty data gives
// a pointer to an empty vector.
const std::vector<uint8_t>* binary_data_of(const Value& value)
{
    ComPtr<IBinaryDataValue> data = query<IBinaryDataValue>(value.getIValue());
    return data ? &data->bytes() : nullptr;
}

void register_binary_data_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kBinaryDataTypeId,
                           .creator = &creator_plain_only<BinaryDataType>,
                           .sharingKind = kProcessSingle,
                           .categories = {IType::iid},
                           .typeNames = {u"BinaryData", u"ДвоичныеДанные"}});
}

}  // namespace core
