#pragma once
// Error objects: the COM-style face of an exception, by which it is copied, described, marked as
// having come from the server and thrown again. The class registered under an exception's class
// id is that exception's error object; any other exception gets the platform's generic one.
#include <memory>
#include <string>

#include "core/Com.h"
#include "core/Exception.h"

namespace core {

struct IErrorObject : IUnknown {
    static constexpr GUID iid = core::guid("{DBDA5603-3CC9-44DA-B3C6-8CAC82FC095F}");
    // Copies the exception into the held one.
    virtual void assign(const Exception& exception) = 0;
    virtual void descr(std::u16string& out) = 0;
    // The held exception's inner exception, null when it has none.
    virtual void inner(std::shared_ptr<const Exception>& out) = 0;
    // Throws a copy of the held exception as its own class.
    [[noreturn]] virtual void rethrow() = 0;
    virtual const Exception& exception() = 0;
    virtual void setOnClientFromServer() = 0;

protected:
    ~IErrorObject() = default;
};

// A new generic error object holding a copy of the exception.
ComPtr<IErrorObject> create_generic_error_object(const Exception& exception);

}  // namespace core
