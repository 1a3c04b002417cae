#include "component/tables/EmbeddedTableObject.h"

#include <iterator>
#include <limits>

#include "component/scripting/TypeBinding.h"
#include "core/ContextDef.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/PeerEquality.h"
#include "core/TypeIds.h"
#include "model/area/NamedAreas.h"
#include "model/range/RangeObjectMaker.h"
#include "model/sheet/ColumnSet.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/EditLimits.h"
#include "model/stream/StreamContext.h"
#include "model/table/IEmbeddedTableContent.h"

namespace tabra {

namespace {

using T = EmbeddedTableObject;

// The last row and the last column a cell may have.
constexpr int64_t kLastCellPosition = std::numeric_limits<int32_t>::max() - 1;

const PropertyDescriptor kProperties[] = {
    {0, {u"Area", u"Область"}, &T::readArea, core::TypeDomainPattern(kSpreadsheetDocumentRangeType.typeId)},
    {1, {u"Name", u"Имя"}, &T::readName, &T::writeName, core::TypeDomainPattern(core::kStringTypeId)},
};

}  // namespace

TypeTables embeddedTableTables() noexcept { return {kProperties, {}}; }

EmbeddedTableObject::EmbeddedTableObject() noexcept : ScriptObjectBase(kEmbeddedTableType, embeddedTableTables()) {}

void* EmbeddedTableObject::findInterface(const IID& iid) noexcept
{
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<EmbeddedTable, IEmbeddedTableIdentity, IEmbeddedTablePlacement>(this, iid);
}

HRESULT EmbeddedTableObject::finalConstruct()
{
    bindToProcessType(*this, kEmbeddedTableType);
    return S_OK;
}

int EmbeddedTableObject::ownProps() noexcept { return static_cast<int>(std::size(kProperties)); }

// ---- IContext ------------------------------------------------------------------------------

int EmbeddedTableObject::getNProps() { return ownProps() + (contentContext() ? contentContext()->getNProps() : 0); }

const char16_t* EmbeddedTableObject::getPropName(int propIndex, int language)
{
    if (propIndex < ownProps()) return ScriptObjectBase::getPropName(propIndex, language);
    return contentContext() ? contentContext()->getPropName(propIndex - ownProps(), language) : nullptr;
}

bool EmbeddedTableObject::isPropReadable(int propIndex)
{
    if (propIndex < ownProps()) return ScriptObjectBase::isPropReadable(propIndex);
    return contentContext() && contentContext()->isPropReadable(propIndex - ownProps());
}

bool EmbeddedTableObject::isPropWritable(int propIndex)
{
    if (propIndex < ownProps()) return ScriptObjectBase::isPropWritable(propIndex);
    return contentContext() && contentContext()->isPropWritable(propIndex - ownProps());
}

int EmbeddedTableObject::findProp(std::u16string_view name) { return core::ContextDefNoncached::findProp(*this, name); }

bool EmbeddedTableObject::getPropVal(int propIndex, core::GenericValue& out)
{
    if (propIndex < ownProps()) return ScriptObjectBase::getPropVal(propIndex, out);
    return contentContext() && contentContext()->getPropVal(propIndex - ownProps(), out);
}

bool EmbeddedTableObject::setPropVal(int propIndex, const core::GenericValue& value)
{
    if (propIndex < ownProps()) return ScriptObjectBase::setPropVal(propIndex, value);
    return contentContext() && contentContext()->setPropVal(propIndex - ownProps(), value);
}

// The type has no methods of its own: every method is the content's.
int EmbeddedTableObject::getNMethods() { return contentContext() ? contentContext()->getNMethods() : 0; }

const char16_t* EmbeddedTableObject::getMethodName(int methodIndex, int language)
{
    return contentContext() ? contentContext()->getMethodName(methodIndex, language) : nullptr;
}

int EmbeddedTableObject::getNParams(int methodIndex)
{
    return contentContext() ? contentContext()->getNParams(methodIndex) : 0;
}

bool EmbeddedTableObject::getParamDefValue(int methodIndex, int paramIndex, core::GenericValue* out)
{
    return contentContext() && contentContext()->getParamDefValue(methodIndex, paramIndex, out);
}

bool EmbeddedTableObject::hasRetVal(int methodIndex) { return contentContext() && contentContext()->hasRetVal(methodIndex); }

int EmbeddedTableObject::findMethod(std::u16string_view name) { return core::ContextDefNoncached::findMethod(*this, name); }

bool EmbeddedTableObject::call(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    return contentContext() && contentContext()->call(methodIndex, result, arguments);
}

// ---- EmbeddedTable -------------------------------------------------------------------------

void EmbeddedTableObject::takeContent(core::ComPtr<IUnknown> content)
{
    if (const core::ComPtr<IEmbeddedTableContent> previous = core::query<IEmbeddedTableContent>(content_))
        previous->setTable(nullptr);
    content_ = std::move(content);
    contentContext_ = core::query<core::IContext>(content_);
    notifyContent(true);
}

void EmbeddedTableObject::initialize(ITabraDocument* document, IUnknown* content)
{
    document_ = document;
    takeContent(core::ComPtr<IUnknown>(content));
}

void EmbeddedTableObject::notifyContent(bool)
{
    if (const core::ComPtr<IEmbeddedTableContent> shown = core::query<IEmbeddedTableContent>(content_))
        shown->setTable(static_cast<IEmbeddedTablePlacement*>(this));
}

bool EmbeddedTableObject::canCopy()
{
    const core::ComPtr<IEmbeddedTableContent> shown = core::query<IEmbeddedTableContent>(content_);
    return shown && shown->allowsCopy() && core::query<core::IListStreamPersist>(content_);
}

void EmbeddedTableObject::writeListStream(IStreamContext& context)
{
    core::ListOutStream& out = context.listOut();
    const core::ComPtr<core::IListStreamPersist> persist = core::query<core::IListStreamPersist>(content_);
    out.putBeginOfList();
    out.putString(areaName_);
    out.putString(name_);
    out.putGUID(persist ? persist->getPersistClassId() : GUID{});
    out.putBeginOfList();
    if (persist) persist->persistSave(out, context.isForView());
    out.putEndOfList();
    out.putEndOfList();
}

void EmbeddedTableObject::readListStream(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    in.getBeginOfList();
    std::u16string areaName = in.getString();
    std::u16string name = in.getString();
    const GUID classId = in.getGUID();
    core::ComPtr<IUnknown> content = createByIds(classId, kEmbeddedTableContentIid);
    in.getBeginOfList();
    if (const core::ComPtr<core::IListStreamPersist> persist = core::query<core::IListStreamPersist>(content))
        persist->loadFromListStream(in);
    else
        in.skipListContent();
    in.getEndOfList();
    // Items of later versions are passed over.
    while (in.peekItem() != core::ListItem::EndOfList) in.skipItem();
    in.getEndOfList();
    areaName_ = std::move(areaName);
    name_ = std::move(name);
    if (!document_) document_ = dynamic_cast<ITabraDocument*>(context.getDocument());
    takeContent(std::move(content));
}

bool EmbeddedTableObject::isEqualTo(EmbeddedTable& other, uint64_t a, uint64_t b)
{
    const core::ComPtr<IEmbeddedTableIdentity> identity = core::query<IEmbeddedTableIdentity>(&other);
    const core::ComPtr<IUnknown> peer = identity ? identity->getContent() : nullptr;
    if (!content_ || !peer) return !content_ && !peer;
    const core::ComPtr<core::IPeerEquality> equality = core::query<core::IPeerEquality>(content_);
    return equality && equality->isEqualTo(peer.get(), a, b);
}

// ---- IEmbeddedTablePlacement --------------------------------------------------------------

void EmbeddedTableObject::getArea(core::Rect& out)
{
    NamedAreaRef placed;
    if (document_ && document_->findNamedArea(areaName_, placed))
        out = placed.area.normalizedRect();
    else
        out = core::Rect{-1, -1, -1, -1};
}

bool EmbeddedTableObject::setSize(int32_t columns, int32_t rows)
{
    checkSizeValue(u"columns", columns, 1, kMaxLinesPerEdit);
    checkSizeValue(u"rows", rows, 1, kMaxLinesPerEdit);
    NamedAreaRef placed;
    if (!document_ || !document_->findNamedArea(areaName_, placed)) return false;
    const core::Rect r = placed.area.normalizedRect();
    // Exclusive ends from here on.
    const int32_t right = r.right + 1;
    const int32_t bottom = r.bottom + 1;
    const int32_t width = right - r.left;
    const int32_t height = bottom - r.top;
    if (width == columns && height == rows) return true;
    // The area keeps within the rows and columns a cell may have.
    checkSizeValue(u"columns", int64_t{r.left} + columns - 1, 0, kLastCellPosition);
    checkSizeValue(u"rows", int64_t{r.top} + rows - 1, 0, kLastCellPosition);
    const AreaOwner owner = placed.area.getOwner();
    constexpr bool kHorizontally = false;
    constexpr bool kVertically = true;
    constexpr bool kAdjustDependents = true;
    constexpr int32_t kColumnFormatFromLeft = 0;
    constexpr int32_t kRowFormatFromAbove = 2;
    if (width > columns)
        document_->deleteArea(AreaRef::makeRect(r.top, r.left + columns, bottom - 1, right - 1, owner), kHorizontally,
                              kAdjustDependents);
    else if (width < columns)
        document_->insertArea(AreaRef::makeRect(r.top, right, bottom - 1, right + (columns - width) - 1, owner),
                              kHorizontally, kAdjustDependents, kColumnFormatFromLeft);
    if (height > rows)
        document_->deleteArea(AreaRef(r.top + rows, bottom - 1, owner), kVertically, kAdjustDependents);
    else if (height < rows)
        document_->insertArea(AreaRef(bottom, bottom + (rows - height) - 1, owner), kVertically, kAdjustDependents,
                              kRowFormatFromAbove);
    NamedAreaRef resized = placed;
    resized.area = AreaRef::makeRect(r.top, r.left, r.top + rows - 1, r.left + columns - 1, owner);
    document_->changeNamedArea(areaName_, resized);
    document_->releaseInactiveRecorders();
    return true;
}

// ---- Property rows -------------------------------------------------------------------------

bool EmbeddedTableObject::readArea(int, core::GenericValue& out)
{
    out.assign(core::Value());
    NamedAreaRef placed;
    if (!document_ || !document_->findNamedArea(areaName_, placed)) return true;
    const core::Rect r = placed.area.normalizedRect();
    const core::ComPtr<core::IValue> range = core::query<core::IValue>(
        newRangeObject(*document_, AreaRef::makeRectFrom(r, document_->getColumnSetOfRow(r.top))));
    out.setIValue(range.get());
    return true;
}

bool EmbeddedTableObject::readName(int, core::GenericValue& out)
{
    out.setString(name_);
    return true;
}

// Only a valid identifier that no other placed table of the document bears is taken.
bool EmbeddedTableObject::writeName(int, const core::GenericValue& value)
{
    if (!document_) return false;
    std::u16string name;
    value.getString(name);
    return document_->renameEmbeddedTable(this, name);
}

}  // namespace tabra
