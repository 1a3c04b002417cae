#include "component/tables/EmbeddedTableCollection.h"

#include "component/scripting/ContextExceptions.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/CollectionTerms.h"
#include "core/TypeIds.h"
#include "model/area/AreaRef.h"
#include "model/common/ResourceText.h"
#include "model/drawing/EmbeddedTableTypes.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

using C = EmbeddedTableCollection;

// The value types of type values and of embedded tables.
const core::TypeDomainPattern kTable(kEmbeddedTableValueTypeId);
const core::TypeDomainPattern kNumber(core::kNumberTypeId);
constexpr bool kRefusedOnClient = true;
constexpr bool kAllowedOnClient = false;

const MethodDescriptor kMethods[] = {
    {0, core::kCollectTermAdd, &C::addMethod, true, kTable, kRefusedOnClient, 2, DefaultArgument::none(),
     DefaultArgument::undefined()},
    {1, core::kCollectTermRemove, &C::removeMethod, false, {}, kRefusedOnClient, 1},
    {2, core::kCollectTermClear, &C::clearMethod, false, {}, kRefusedOnClient, 0},
    {3, core::kCollectTermCount, &C::countMethod, true, kNumber, kAllowedOnClient, 0},
    {4, core::kCollectTermIndexOf, &C::indexOfMethod, true, kNumber, kAllowedOnClient, 1},
    {5, core::kCollectTermFind, &C::findItemMethod, true, kTable, kAllowedOnClient, 1},
    {6, core::kCollectTermGet, &C::getMethod, true, kTable, kAllowedOnClient, 1},
};

const core::Value* argumentAt(const core::ArgumentList& arguments, size_t n)
{
    return n < arguments.size() ? arguments[n] : nullptr;
}

// The table that argument n holds (its model interface); null when it holds none.
core::ComPtr<EmbeddedTable> tableArgument(const core::ArgumentList& arguments, size_t n)
{
    const core::Value* value = argumentAt(arguments, n);
    return value ? core::query<EmbeddedTable>(value->getIValue()) : nullptr;
}

bool sameObject(IUnknown* a, IUnknown* b)
{
    return a && b && core::query<IUnknown>(a).get() == core::query<IUnknown>(b).get();
}

}  // namespace

TypeTables embeddedTableCollectionTables() noexcept { return {{}, kMethods}; }

EmbeddedTableCollection::EmbeddedTableCollection() noexcept
    : PropertyCollection(kEmbeddedTableCollectionType, embeddedTableCollectionTables())
{
}

void* EmbeddedTableCollection::findInterface(const IID& iid) noexcept
{
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<core::IEnumerable, core::IIndexedCollection, core::IKeyedCollection>(this, iid);
}

HRESULT EmbeddedTableCollection::finalConstruct()
{
    bindToProcessType(*this, kEmbeddedTableCollectionType);
    return S_OK;
}

// ---- Members -------------------------------------------------------------------------------

std::vector<core::ComPtr<EmbeddedTable>> EmbeddedTableCollection::members()
{
    std::vector<core::ComPtr<EmbeddedTable>> placed;
    if (!document_) return placed;
    for (const core::ComPtr<EmbeddedTable>& table : document_->getEmbeddedTables())
        if (document_->isEmbeddedTablePlaced(table.get())) placed.push_back(table);
    return placed;
}

core::ComPtr<EmbeddedTable> EmbeddedTableCollection::memberNamed(std::u16string_view name)
{
    for (const core::ComPtr<EmbeddedTable>& table : members())
        if (core::equals_nocase(table->getName(), name)) return table;
    return nullptr;
}

core::Value EmbeddedTableCollection::valueOf(const core::ComPtr<EmbeddedTable>& table)
{
    core::Value value;
    value.setIValue(core::query<core::IValue>(table).get());
    return value;
}

void EmbeddedTableCollection::refuseInCompactMode()
{
    if (document_->isCompactMode()) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

bool EmbeddedTableCollection::memberValue(size_t position, core::GenericValue& out)
{
    const auto placed = members();
    if (position >= placed.size()) return false;
    out.assign(valueOf(placed[position]));
    return true;
}

// ---- Methods (each fails without a document) -----------------------------------------------

bool EmbeddedTableCollection::addMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    refuseInCompactMode();
    GUID tableType;
    const core::Value* type = argumentAt(arguments, 0);
    if (!type || !type->getTypeId(tableType)) core::parameter_type_mismatch(0);
    AreaRef area;
    area.setOwner(document_->getDefaultColumnSet());
    const core::Value* given = argumentAt(arguments, 1);
    if (given && !given->isUndefined()) {
        const core::ComPtr<ITabraDocumentHandle> areaObject = core::query<ITabraDocumentHandle>(given->getIValue());
        if (!areaObject || areaObject->getDocumentInterface().get() != document_.get()) core::parameter_type_mismatch(1);
        areaObject->getDescriptor(area);
    }
    const core::ComPtr<EmbeddedTable> table = document_->insertEmbeddedTable(tableType, area);
    if (!table) core::parameter_type_mismatch(0);
    document_->assignUniqueEmbeddedTableName(table.get(), loadResourceString("IDS_EMBEDDEDTABLEDEFAULTNAME"));
    if (result) result->assign(valueOf(table));
    return true;
}

bool EmbeddedTableCollection::removeMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    refuseInCompactMode();
    const core::ComPtr<EmbeddedTable> table = tableArgument(arguments, 0);
    if (!table) core::parameter_type_mismatch(0);
    // A table of another document is not found among this document's and changes nothing.
    if (const core::ComPtr<IEmbeddedTableIdentity> identity = core::query<IEmbeddedTableIdentity>(table)) {
        const core::ComPtr<IUnknown> content = identity->getContent();
        if (content) document_->removeEmbeddedTable(content.get());
    }
    return true;
}

bool EmbeddedTableCollection::clearMethod(int, core::GenericValue*, const core::ArgumentList&)
{
    if (!document_) return false;
    refuseInCompactMode();
    document_->removeAllEmbeddedTables();
    return true;
}

bool EmbeddedTableCollection::countMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    return document_ && Skeleton::countMethod(methodIndex, result, arguments);
}

bool EmbeddedTableCollection::indexOfMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    if (!result) return true;
    const core::ComPtr<EmbeddedTable> table = tableArgument(arguments, 0);
    if (!table) core::parameter_type_mismatch(0);
    const auto placed = members();
    int64_t position = -1;
    for (size_t i = 0; i < placed.size() && position < 0; ++i)
        if (sameObject(placed[i].get(), table.get())) position = static_cast<int64_t>(i);
    result->setNumeric(core::Numeric(position));
    return true;
}

bool EmbeddedTableCollection::findItemMethod(int methodIndex, core::GenericValue* result,
                                             const core::ArgumentList& arguments)
{
    return document_ && Skeleton::findItemMethod(methodIndex, result, arguments);
}

std::optional<core::Value> EmbeddedTableCollection::itemByKey(const core::Value& key)
{
    if (!document_) return std::nullopt;
    std::u16string name;
    key.getString(name);
    const core::ComPtr<EmbeddedTable> table = memberNamed(name);
    if (!table) return std::nullopt;
    return valueOf(table);
}

bool EmbeddedTableCollection::getMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    return document_ && Skeleton::getMethod(methodIndex, result, arguments);
}

// ---- Creation ------------------------------------------------------------------------------

core::ComPtr<core::IValue> newEmbeddedTableCollection(ITabraDocument* document)
{
    core::ComPtr<core::IValue> made;
    if (failed(core::create_plain<EmbeddedTableCollection>(core::IValue::iid, made.putVoid()))) return nullptr;
    static_cast<EmbeddedTableCollection*>(made.get())->setDocument(document);
    return made;
}

}  // namespace tabra
