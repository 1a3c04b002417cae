/*
 * Runs method calls of an object on a task service and hands back how they ended, either to a
 * notification or through a result that can be waited for. Both ways of starting copy the entries
 * into a StartedCall, post it and return; run_reporting later runs it and reports once. While a
 * call runs, two thread-local marks name its service and method, and asyncMethodIndex answers from
 * them.
 */
#include "core/AsyncCall.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "core/ContextImpl.h"
#include "core/TaskService.h"
#include "core/Utf.h"

namespace core {
namespace {

constexpr std::u16string_view kDirectCallRefused =
    u"a method with an asynchronous form cannot be called directly here; use the asynchronous form";

// The started call that this thread is running, and the service that runs it.
thread_local const void* tl_runningService = nullptr;
// -1 stands for no started call, which is also what asyncMethodIndex answers then.
thread_local int32_t tl_runningMethod = -1;

// Shared by the caller and the posted task, each holding a reference, so either may let go first.
// The result stays unfinished until the task calls finish.
class AsyncResult : public ObjectRoot, public ObjectValueCore, public IAsyncResult {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IAsyncResult>(this, iid); }
    const GUID* getTypeGuid() override { return &kAsyncResultTypeId; }

    bool isDone() override
    {
        std::lock_guard lock(mutex_);
        return done_;
    }

    // May be called repeatedly and from several threads: the outcome is copied out, not moved, and
    // a stored error is raised again for each caller.
    GenericValue wait() override
    {
        std::unique_lock lock(mutex_);
        // The predicate lets a wait that begins after finish return at once, and sends a thread
        // woken without cause back to waiting.
        ended_.wait(lock, [&] { return done_; });
        if (error_) error_->rethrow();
        return outcome_;
    }

    void finish(GenericValue outcome, std::shared_ptr<const Exception> error)
    {
        {
            // Outcome, error and done_ change under one lock, so a waiting thread cannot see done_
            // set without the outcome that belongs to it.
            std::lock_guard lock(mutex_);
            outcome_ = std::move(outcome);
            error_ = std::move(error);
            done_ = true;
        }
        // Notified after the lock is released, so that a woken thread does not run straight into a
        // held mutex. All are woken, as several threads may wait for the same call.
        ended_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    GenericValue outcome_;
    std::shared_ptr<const Exception> error_;
};

class NotifyDescription : public ObjectRoot, public ObjectValueCore, public INotifyDescription {
public:
    NotifyDescription(std::function<void(const GenericValue&)> onOutcome, std::function<void(const Exception&)> onError)
        : onOutcome_(std::move(onOutcome)), onError_(std::move(onError))
    {
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, INotifyDescription>(this, iid); }
    const GUID* getTypeGuid() override { return &kNotifyDescriptionTypeId; }

    void notify(const GenericValue& outcome) override
    {
        // Either function may be empty; that kind of end is then ignored.
        if (onOutcome_) onOutcome_(outcome);
    }
    void notifyError(const Exception& error) override
    {
        if (onError_) onError_(error);
    }

private:
    std::function<void(const GenericValue&)> onOutcome_;
    std::function<void(const Exception&)> onError_;
};

// A started call: the object, the method and copies of the entries' values.
struct StartedCall {
    ComPtr<IContext> context;
    int32_t methodIndex = -1;
    // kinds and values run in parallel: entry i has its kind in kinds[i] and its copied value in
    // values[i].
    std::vector<int32_t> kinds;
    std::vector<GenericValue> values;

    StartedCall(IContext* object, int32_t method, const AsyncCallEntries& entries)
        : context(object), methodIndex(method)
    {
        // Bad input is refused in the constructor, that is on the starting thread and before
        // anything is posted, so the starter gets the exception directly.
        if (!object) throw IllegalArgumentException(u"context", u"core", u"AsyncCallService");
        for (const AsyncCallEntry& entry : entries) {
            bool knownKind = entry.kind == kAsyncEntryArgument || entry.kind == kAsyncEntryOutcome ||
                             entry.kind == kAsyncEntryOutputArgument;
            if (!knownKind || !entry.value)
                throw IllegalArgumentException(u"entries", u"core", u"AsyncCallService",
                                               u"an asynchronous call entry of unknown kind or without a value");
            kinds.push_back(entry.kind);
            // The call works on copies, because the caller's variables may change or be gone by
            // the time the task runs.
            values.emplace_back(*entry.value);
        }
    }

    // Runs the call; answers the outcome or raises the call's error.
    GenericValue run()
    {
        ArgumentList arguments;
        // The arguments are pointers into values, which must therefore not grow or shrink during
        // the call. An outcome entry takes no argument place: the kinds argument, outcome, output
        // argument give two arguments, values 0 and 2.
        for (size_t i = 0; i < values.size(); ++i)
            if (kinds[i] != kAsyncEntryOutcome) arguments.push_back(&values[i]);
        GenericValue outcome;
        if (!context->call(methodIndex, &outcome, arguments)) {
            const char16_t* name = context->getMethodName(methodIndex, 0);
            // A method without a name is shown by its index, so index 7 gives the text: method "7"
            // failed.
            throw Exception(u"the asynchronous call of the method \"" +
                            (name ? std::u16string(name) : utf8_to_utf16(std::to_string(methodIndex))) + u"\" failed");
        }
        for (size_t i = 0; i < values.size(); ++i)
            if (kinds[i] != kAsyncEntryArgument) outcome = values[i];
        return outcome;
    }
};

// Runs the call as the service's call on this thread and hands its outcome or error to report.
template <class Report>
void run_reporting(const void* service, StartedCall& call, Report&& report)
{
    // The previous marks are kept and put back afterwards, so a run nested in another on the same
    // thread does not erase the outer one's marks.
    const void* outerService = std::exchange(tl_runningService, service);
    int32_t outerMethod = std::exchange(tl_runningMethod, call.methodIndex);
    GenericValue outcome;
    std::shared_ptr<const Exception> error;
    try {
        outcome = call.run();
    } catch (const Exception& caught) {
        // The caught object ends with its handler, so a clone is kept to be reported later,
        // possibly to another thread.
        error = caught.clone();
    } catch (const std::exception& caught) {
        error = std::make_shared<Exception>(utf8_to_utf16(caught.what()));
    } catch (...) {
        error = std::make_shared<Exception>(u"the asynchronous call raised an unknown error");
    }
    // The marks are restored before the report, so code run by a notification is not taken for
    // part of the started method.
    tl_runningService = outerService;
    tl_runningMethod = outerMethod;
    // The object and the values go before the end is reported: whoever hears of it may end what
    // they need (the process that defines the object's class).
    call.context.reset();
    call.values.clear();
    // Reached after success and failure alike; a null error means that the outcome counts.
    report(std::move(outcome), std::move(error));
}

class AsyncCallService : public ObjectRoot, public IAsyncCallService {
public:
    explicit AsyncCallService(bool directCallsAllowed)
        : directCallsAllowed_(directCallsAllowed), worker_(create_task_service(1, kMaxPendingAsyncCalls))
    {
    }
    ~AsyncCallService() override { worker_->shutdown(); }

    void* findInterface(const IID& iid) noexcept override { return findIn<IAsyncCallService>(this, iid); }

    // The service is compared too, so a method started by another service on this thread answers
    // -1 here.
    int32_t asyncMethodIndex() override { return tl_runningService == this ? tl_runningMethod : -1; }

    void directCall() override
    {
        if (!directCallsAllowed_) throw ContextException(std::u16string(kDirectCallRefused), Exception::categoryOf(6));
    }

    void notifyingStart(IContext* context, int32_t methodIndex, const AsyncCallEntries& entries,
                        INotifyDescription* notification, bool, int32_t, IUnknown*) override
    {
        auto call = std::make_shared<StartedCall>(context, methodIndex, entries);
        ComPtr<INotifyDescription> target(notification);
        // The task carries the service's address just as an identity for the marks and never
        // follows it; the call and the target are held by counted pointers.
        worker_->post([self = static_cast<const void*>(this), call, target] {
            run_reporting(self, *call, [&](GenericValue outcome, std::shared_ptr<const Exception> error) {
                // Without a notification the call still runs, but its outcome or error is dropped.
                if (!target) return;
                if (error) target->notifyError(*error);
                else target->notify(outcome);
            });
        });
    }

    ComPtr<IValue> returningStart(IContext* context, int32_t methodIndex, const AsyncCallEntries& entries, bool,
                                  int32_t, IUnknown*) override
    {
        auto call = std::make_shared<StartedCall>(context, methodIndex, entries);
        // Made before posting, so that the task and the returned value refer to the same result
        // even when the call ends before this method returns.
        ComPtr<Object<AsyncResult>> result(new Object<AsyncResult>());
        worker_->post([self = static_cast<const void*>(this), call, result] {
            run_reporting(self, *call, [&](GenericValue outcome, std::shared_ptr<const Exception> error) {
                result->finish(std::move(outcome), std::move(error));
            });
        });
        return query<IValue>(result.get());
    }

private:
    bool directCallsAllowed_;
    ComPtr<ITaskService> worker_;
};

}  // namespace

ComPtr<IAsyncCallService> create_async_call_service(bool directCallsAllowed)
{
    ComPtr<IAsyncCallService> service;
    if (failed(create_plain<AsyncCallService>(IAsyncCallService::iid, service.putVoid(), directCallsAllowed)))
        throw Exception(u"cannot start the asynchronous-call service");
    return service;
}

ComPtr<INotifyDescription> create_notify_description(std::function<void(const GenericValue&)> onOutcome,
                                                     std::function<void(const Exception&)> onError)
{
    ComPtr<INotifyDescription> description;
    if (failed(create_plain<NotifyDescription>(INotifyDescription::iid, description.putVoid(), std::move(onOutcome),
                                               std::move(onError))))
        throw Exception(u"cannot create a notification description");
    return description;
}

}  // namespace core
