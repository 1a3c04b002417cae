#pragma once
// The exception classes that Exception::readWithClass rebuilds as themselves without asking the
// process: core's own and those of the platform layers above it. A layer makes its classes known
// with one static ExceptionClassLink, which adds them at static initialization:
//
//   constexpr core::ExceptionClass kXmlExceptionClasses[] = {core::exception_class<XMLException>()};
//   const core::ExceptionClassLink gLink(kXmlExceptionClasses);
#include <memory>
#include <span>

#include "core/Exception.h"

namespace core {

struct ExceptionClass {
    GUID classId;
    std::shared_ptr<Exception> (*create)();  // an empty exception of the class, for deserialize
};

template <class T>
constexpr ExceptionClass exception_class() noexcept
{
    return {T::kClassId, []() -> std::shared_ptr<Exception> { return std::make_shared<T>(); }};
}

class ExceptionClassLink {
public:
    explicit ExceptionClassLink(std::span<const ExceptionClass> classes) noexcept;
    ExceptionClassLink(const ExceptionClassLink&) = delete;
    ExceptionClassLink& operator=(const ExceptionClassLink&) = delete;

    // The class with that identifier among all the linked ones, or null.
    static const ExceptionClass* find(const GUID& classId) noexcept;

private:
    std::span<const ExceptionClass> classes_;
    const ExceptionClassLink* next_;
};

}  // namespace core
