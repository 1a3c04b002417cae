#include "core/ErrorObject.h"

#include <exception>
#include <new>

#include "core/Process.h"

namespace core {

namespace {

// Holds a copy of any exception of the family, of its own dynamic type.
class GenericErrorObject : public ObjectRoot, public IErrorObject {
public:
    explicit GenericErrorObject(const Exception& exception)
        : held_(copyOf(exception))
    {
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<IErrorObject>(this, iid); }

    void assign(const Exception& exception) override { held_ = copyOf(exception); }
    void descr(std::u16string& out) override { out = held_->descr(); }
    void inner(std::shared_ptr<const Exception>& out) override { out = held_->innerPtr(); }
    // Never returns: Exception::rethrow always throws (g++ does not carry [[noreturn]] through
    // the virtual call, so the attribute is not repeated here).
    void rethrow() override { held_->rethrow(); }
    const Exception& exception() override { return *held_; }
    void setOnClientFromServer() override { held_->setOnClientFromServer(); }

private:
    // clone() makes a new object, which this object alone owns and may change.
    static std::shared_ptr<Exception> copyOf(const Exception& exception)
    {
        return std::const_pointer_cast<Exception>(exception.clone());
    }

    std::shared_ptr<Exception> held_;
};

}  // namespace

ComPtr<IErrorObject> create_generic_error_object(const Exception& exception)
{
    ComPtr<IErrorObject> object;
    if (failed(create_plain<GenericErrorObject>(IErrorObject::iid, object.putVoid(), exception)))
        throw std::bad_alloc();
    return object;
}

ComPtr<IErrorObject> Exception::object() const
{
    if (ZOKA_Process* process = current_process()) {
        ComPtr<IErrorObject> object;
        if (process->createObject(classId_, IErrorObject::iid, object.putVoid()) && object) {
            // A registered class refusing this exception (say a foreign one read back as a plain
            // Exception under its class id) leaves the generic object to hold it.
            try {
                object->assign(*this);
                return object;
            } catch (const std::exception&) {
            }
        }
    }
    return create_generic_error_object(*this);
}

}  // namespace core
