#pragma once
// The error objects of the component's two exceptions, registered under the exceptions' class
// ids: TabraErrorObject holds a TabraException, TabraLayouterErrorObject a TabraLayouterException.
// An error object copies an exception in, describes it, marks it as having come from the server,
// throws it again as its own class, and writes it into and reads it from a list stream; so a
// component exception that crosses a list stream comes back as itself.
#include <memory>
#include <string>

#include "core/ErrorObject.h"
#include "core/Exception.h"
#include "core/ListStreamPersist.h"
#include "model/common/TabraException.h"

namespace tabra {

template <class E>
class ErrorObject : public core::ObjectRoot, public core::IErrorObject, public core::IListStreamPersist {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IErrorObject, core::IListStreamPersist>(this, iid);
    }

    // The argument must be of the held exception's class; any other raises
    // core::IllegalArgumentException and leaves the held exception as it was.
    void assign(const core::Exception& exception) override
    {
        const auto* own = dynamic_cast<const E*>(&exception);
        if (!own)
            throw core::IllegalArgumentException(u"exception", u"tabra", u"ErrorObject::assign",
                                                 u"the error object of class " + core::to_string(E::kClassId) +
                                                     u" takes only exceptions of its own class");
        held_ = *own;
    }
    void descr(std::u16string& out) override { out = held_.descr(); }
    void inner(std::shared_ptr<const core::Exception>& out) override { out = held_.innerPtr(); }
    [[noreturn]] void rethrow() override { held_.rethrow(); }
    const core::Exception& exception() override { return held_; }
    void setOnClientFromServer() override { held_.setOnClientFromServer(); }

    // The list form is the exception's own (E::serialize); the for-view flag changes nothing.
    GUID getPersistClassId() override { return E::kClassId; }
    void persistSave(core::ListOutStream& out, bool) override { held_.serialize(out); }
    void loadFromListStream(core::ListInStream& in) override { held_.deserialize(in); }

private:
    E held_;  // code 0, empty texts until assigned or loaded
};

using TabraErrorObject = ErrorObject<TabraException>;
using TabraLayouterErrorObject = ErrorObject<TabraLayouterException>;

}  // namespace tabra
