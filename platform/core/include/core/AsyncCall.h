#pragma once
// The asynchronous-call service: the Begin and Async forms of scripting methods hand it one call of
// an object's own method. The service keeps the object and copies of the argument values, runs
// the call later through the object's IContext::call on its worker thread, and reports the
// outcome to a notification description or through an asynchronous result object. Calls run one
// at a time, in the order they were started; at shutdown the waiting calls still run.
//
// The call is described by a list of entries. Entries of kind kAsyncEntryArgument and
// kAsyncEntryOutputArgument become the method's arguments, in list order; an entry of kind
// kAsyncEntryOutcome is not passed on. The outcome of a successful call is the method's result,
// replaced by the value of each kAsyncEntryOutcome entry and by the value that the method left in
// each kAsyncEntryOutputArgument entry, the last such entry winning. An entry's mark is kept with
// it and not interpreted. A call that raises, or whose IContext::call answers false, fails; its
// error is reported instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/ScriptingInterfaces.h"
#include "core/Value.h"

namespace core {

inline constexpr GUID kAsyncCallServiceId = core::guid("{6141A5CD-BC2C-4F1A-A6C3-65F84E37DEB0}");
// Scripting types of the two objects that carry outcomes.
inline constexpr GUID kNotifyDescriptionTypeId = core::guid("{2359C89D-E6DF-4D58-B5CF-6CA3BD7B4238}");
inline constexpr GUID kAsyncResultTypeId = core::guid("{4741AE17-9172-4A03-8667-54AF65F1E1B1}");
// Started calls that have not run yet; a further start is refused with core::Exception.
inline constexpr size_t kMaxPendingAsyncCalls = 256;

// Kinds of call entries and the marks their makers give them.
inline constexpr int32_t kAsyncEntryArgument = 1;        // an argument of the script's call, mark -1
inline constexpr int32_t kAsyncEntryOutcome = 2;         // the outcome of a successful call, mark 0
inline constexpr int32_t kAsyncEntryOutputArgument = 3;  // a value the method fills in, mark 1

// One entry of a call list: 24 bytes in natural alignment.
struct AsyncCallEntry {
    int32_t kind = kAsyncEntryArgument;
    Value* value = nullptr;  // the caller's; the service copies it at the start
    int32_t mark = -1;
};
using AsyncCallEntries = std::vector<AsyncCallEntry>;

// Where a started call reports its outcome: the notification description a script passes to a
// Begin form. The service calls it on its worker thread.
struct INotifyDescription : IUnknown {
    static constexpr GUID iid = core::guid("{8DFA1CB6-6A20-4592-95B2-768E70F3AAB9}");
    virtual void notify(const GenericValue& outcome) = 0;
    virtual void notifyError(const Exception& error) = 0;

protected:
    ~INotifyDescription() = default;
};

// The object an Async form returns: a value of type kAsyncResultTypeId that also answers this.
struct IAsyncResult : IUnknown {
    static constexpr GUID iid = core::guid("{681DF8D0-BC7F-4CFC-8822-BEF5056AD931}");
    virtual bool isDone() = 0;
    // Waits for the call to end; answers its outcome or raises its error again. A started call
    // that waits for the result of a call started after it waits forever.
    virtual GenericValue wait() = 0;

protected:
    ~IAsyncResult() = default;
};

// Operations in slot order.
struct IAsyncCallService : IUnknown {
    static constexpr GUID iid = kAsyncCallServiceId;
    // The index of the method that the service is running on the calling thread; -1 when the
    // thread is not running a started call.
    virtual int32_t asyncMethodIndex() = 0;
    // Told by a method that a script calls directly; raises core::ContextException when the
    // service was made to refuse direct calls.
    virtual void directCall() = 0;
    // Starts the call; its outcome goes to the notification (null: to nobody). flag, number and
    // reserved are carried as the callers pass them (true or false, 1, null) and not interpreted.
    virtual void notifyingStart(IContext* context, int32_t methodIndex, const AsyncCallEntries& entries,
                                INotifyDescription* notification, bool flag, int32_t number, IUnknown* reserved) = 0;
    // Starts the call; answers the asynchronous result object (it also answers IAsyncResult).
    virtual ComPtr<IValue> returningStart(IContext* context, int32_t methodIndex, const AsyncCallEntries& entries,
                                          bool flag, int32_t number, IUnknown* reserved) = 0;

protected:
    ~IAsyncCallService() = default;
};

// A new service with its own worker thread; joined when the last reference goes.
ComPtr<IAsyncCallService> create_async_call_service(bool directCallsAllowed = true);

// A notification description (a value of type kNotifyDescriptionTypeId) that hands the outcome to
// the functions; either may be empty.
ComPtr<INotifyDescription> create_notify_description(std::function<void(const GenericValue&)> onOutcome,
                                                     std::function<void(const Exception&)> onError);

}  // namespace core
