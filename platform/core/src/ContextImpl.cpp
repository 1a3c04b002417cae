#include "core/ContextImpl.h"

#include <functional>

#include "core/Process.h"

namespace core {

IType* ValueImplBase::getIType()
{
    if (!type_) {
        const GUID* typeId = getTypeGuid();
        ZOKA_Process* process = current_process();
        if (typeId && *typeId != kUUIDNull && process) type_ = process->createObject<IType>(*typeId);
    }
    return type_.get();
}

void ValueImplBase::getString(std::u16string& out)
{
    out.clear();
    if (IType* type = getIType()) type->getString(out);
}

const void* ObjectValueCore::getDataPtr() { return nullptr; }

bool ObjectValueCore::getBoolean(bool&) { return false; }

bool ObjectValueCore::getNumeric(Numeric&) { return false; }

bool ObjectValueCore::getDate(Date&) { return false; }

bool ObjectValueCore::isEqual(IValue* other) { return other == static_cast<IValue*>(this); }

size_t ObjectValueCore::hashCode() { return std::hash<const void*>{}(static_cast<IValue*>(this)); }

int IContextExtImplBase::getNProps() { return definition_ ? definition_->getNProps() : 0; }

const char16_t* IContextExtImplBase::getPropName(int propIndex, int language)
{
    return definition_ ? definition_->getPropName(propIndex, language) : nullptr;
}

bool IContextExtImplBase::isPropReadable(int propIndex)
{
    return definition_ && definition_->isPropReadable(propIndex);
}

bool IContextExtImplBase::isPropWritable(int propIndex)
{
    return definition_ && definition_->isPropWritable(propIndex);
}

int IContextExtImplBase::findProp(std::u16string_view name)
{
    return definition_ ? definition_->findProp(name) : kNotFound;
}

int IContextExtImplBase::getNMethods() { return definition_ ? definition_->getNMethods() : 0; }

const char16_t* IContextExtImplBase::getMethodName(int methodIndex, int language)
{
    return definition_ ? definition_->getMethodName(methodIndex, language) : nullptr;
}

int IContextExtImplBase::getNParams(int methodIndex) { return definition_ ? definition_->getNParams(methodIndex) : 0; }

bool IContextExtImplBase::isParamIn(int methodIndex, int paramIndex)
{
    return definition_ && definition_->isParamIn(methodIndex, paramIndex);
}

bool IContextExtImplBase::isParamOut(int methodIndex, int paramIndex)
{
    return definition_ && definition_->isParamOut(methodIndex, paramIndex);
}

bool IContextExtImplBase::getParamDefValue(int methodIndex, int paramIndex, GenericValue* out)
{
    return definition_ && definition_->getParamDefValue(methodIndex, paramIndex, out);
}

bool IContextExtImplBase::hasRetVal(int methodIndex) { return definition_ && definition_->hasRetVal(methodIndex); }

int IContextExtImplBase::findMethod(std::u16string_view name)
{
    return definition_ ? definition_->findMethod(name) : kNotFound;
}

bool ContextCore::setPropVal(int, const GenericValue&) { return false; }

bool ContextCore::call(int, GenericValue*, const ArgumentList&) { return false; }

}  // namespace core
