// The asynchronous-call service: started calls run on its worker in order, see their method index,
// and report outcomes and errors through notification descriptions and asynchronous results.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/AsyncCall.h"
#include "core/Exception.h"
#include "core/Numeric.h"

namespace {

// The values serve as method indexes and as positions in the name table of getMethodName, so both
// must keep the same order, with kMethodCount last.
enum Method { kWrite, kFail, kRefuse, kFill, kSum, kWaitForGate, kMethodCount };

// A scripting object with a few methods that record what the service hands them.
class Recorder : public core::ObjectRoot, public core::IContext {
public:
    // With a null service the object does not ask for the index of the method running asynchronously.
    explicit Recorder(core::IAsyncCallService* service) : service_(service) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IContext>(this, iid); }

    // Runs on the service's worker thread. The lock covers the recording only and is dropped
    // before the switch, so a call that waits for the gate does not keep the mutex while it is
    // blocked.
    bool call(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments) override
    {
        {
            std::lock_guard lock(mutex);
            // The index is asked from inside the running call, because outside one the service
            // answers -1.
            if (service_) seenIndexes.push_back(service_->asyncMethodIndex());
            // The arguments are those of the latest call only, while seenIndexes and methodsRun
            // grow with every call.
            seenArguments.clear();
            for (core::GenericValue* argument : arguments) seenArguments.push_back(argument->getString());
            methodsRun.push_back(methodIndex);
        }
        switch (methodIndex) {
        case kWrite: return true;
        case kFail: throw core::FileException(core::FileException::kWriteFailed, u"Test", 7, u"file:///x", u"no room");
        case kRefuse: return false;
        // The output goes into the last argument, so a start of kFill needs at least one argument
        // and must put the output argument at the end.
        case kFill: arguments.back()->assign(core::Value(u"filled")); return true;
        case kSum: {
            core::Numeric sum;
            for (core::GenericValue* argument : arguments) sum = sum + argument->getNumeric();
            // The sum is the only outcome written through the result pointer, which matches
            // hasRetVal; the values 2 and 5 give 7.
            result->assign(core::Value(sum));
            return true;
        }
        // Blocks the worker, and with it each call queued behind this one, until the test sets the
        // promise. The gate must be assigned before the call is started, since waiting on a
        // default-constructed shared_future is undefined.
        case kWaitForGate: gate.wait(); return true;
        default: return false;
        }
    }

    int getNProps() override { return 0; }
    const char16_t* getPropName(int, int) override { return nullptr; }
    bool isPropReadable(int) override { return false; }
    bool isPropWritable(int) override { return false; }
    int findProp(std::u16string_view) override { return core::kNotFound; }
    int getNMethods() override { return kMethodCount; }
    const char16_t* getMethodName(int methodIndex, int) override
    {
        static const char16_t* const names[] = {u"Write", u"Fail", u"Refuse", u"Fill", u"Sum", u"WaitForGate"};
        // An index outside the table gives null instead of reading past the array. The error for a
        // refused call quotes the name returned here.
        return methodIndex >= 0 && methodIndex < kMethodCount ? names[methodIndex] : nullptr;
    }
    int getNParams(int) override { return 0; }
    bool isParamIn(int, int) override { return true; }
    bool isParamOut(int, int) override { return false; }
    bool getParamDefValue(int, int, core::GenericValue*) override { return false; }
    // Only kSum returns a value, so the outcome of kFill has to come from its output argument.
    bool hasRetVal(int methodIndex) override { return methodIndex == kSum; }
    int findMethod(std::u16string_view) override { return core::kNotFound; }
    core::IContextDef* getIContextDef() override { return this; }
    bool getPropVal(int, core::GenericValue&) override { return false; }
    bool setPropVal(int, const core::GenericValue&) override { return false; }
    const GUID* getTypeGuid() override { return &core::kUUIDNull; }

    std::mutex mutex;
    std::vector<int32_t> seenIndexes;
    std::vector<std::u16string> seenArguments;
    std::vector<int> methodsRun;
    std::shared_future<void> gate;

private:
    // A plain pointer that holds no reference: the service must outlive each call that reaches
    // this object.
    core::IAsyncCallService* service_;
};

// A recorder that notes when it goes.
class WatchedRecorder : public Recorder {
public:
    explicit WatchedRecorder(std::atomic<bool>& gone) : Recorder(nullptr), gone_(gone) {}
    // The flag belongs to the test and is held by reference, so it has to outlive the object,
    // including any reference the service still keeps.
    ~WatchedRecorder() override { gone_ = true; }

private:
    std::atomic<bool>& gone_;
};

// What a notification description was told.
struct Told {
    // A promise can be set only once, so one Told serves one started call.
    std::promise<core::GenericValue> outcome;
    std::promise<std::shared_ptr<const core::Exception>> error;
    // The callbacks capture this object's address, so it must stay in place until the call has
    // reported. The exception is cloned because the test reads it on another thread after the
    // callback has returned.
    core::ComPtr<core::INotifyDescription> description = core::create_notify_description(
        [this](const core::GenericValue& value) { outcome.set_value(value); },
        [this](const core::Exception& caught) { error.set_value(caught.clone()); });
};

class AsyncCallTest : public ::testing::Test {
protected:
    // Builds the entry of an input argument, whose last field is -1; the outcome and output
    // entries in the tests carry a position there instead.
    static core::AsyncCallEntry argument(core::GenericValue& value) { return {core::kAsyncEntryArgument, &value, -1}; }

    // Declared before the recorders because the first of them takes the service pointer when it is
    // constructed. Members are destroyed in reverse order, so the fixture's references to the
    // recorders go before its reference to the service.
    core::ComPtr<core::IAsyncCallService> service = core::create_async_call_service();
    core::ComPtr<core::IContext> object{new core::Object<Recorder>(service.get())};
    Recorder& recorder() { return *static_cast<Recorder*>(object.get()); }
    // For calls that may still run while the service ends.
    core::ComPtr<core::IContext> unasking{new core::Object<Recorder>(nullptr)};
    Recorder& unaskingRecorder() { return *static_cast<Recorder*>(unasking.get()); }

    // Starts the call, takes the asynchronous result from the returned value and blocks until the
    // call has ended. An error raised by the call comes out of wait, so callers can test for it
    // with EXPECT_THROW.
    core::GenericValue returning(Method method, const core::AsyncCallEntries& entries)
    {
        core::ComPtr<core::IValue> value = service->returningStart(object.get(), method, entries, false, 1, nullptr);
        core::ComPtr<core::IAsyncResult> result = core::query<core::IAsyncResult>(value);
        // ASSERT_TRUE cannot be used here, because it leaves the function with a plain return and
        // this one returns a value.
        EXPECT_TRUE(result);
        return result->wait();
    }
};

TEST_F(AsyncCallTest, ABeginFormReportsItsClosingValueAndTheBodyKnowsItRunsAsynchronously)
{
    core::GenericValue name(core::Value(u"out.xls")), type(core::Value(u"XLSX")), closing(core::Value(true));
    Told told;
    service->notifyingStart(object.get(), kWrite,
                            {argument(name), argument(type), {core::kAsyncEntryOutcome, &closing, 0}},
                            told.description.get(), true, 1, nullptr);
    // Blocks until the notification has run. This also orders the unlocked reads of the recorder
    // below after the worker's writes.
    core::GenericValue outcome = told.outcome.get_future().get();
    EXPECT_TRUE(outcome.isBoolean() && outcome.getBoolean());
    EXPECT_EQ(recorder().seenArguments, (std::vector<std::u16string>{u"out.xls", u"XLSX"}));
    EXPECT_EQ(recorder().seenIndexes, std::vector<int32_t>{kWrite});
    // Asked on the test's thread with no started call running, the service has no index to give.
    EXPECT_EQ(service->asyncMethodIndex(), -1);
}

TEST_F(AsyncCallTest, AnAsyncFormAnswersTheResultOrTheFilledOutputArgument)
{
    core::GenericValue two(core::Value(core::Numeric(2))), five(core::Value(core::Numeric(5)));
    EXPECT_EQ(returning(kSum, {argument(two), argument(five)}).getString(), u"7");

    core::GenericValue name(core::Value(u"signature")), placeholder;
    // The placeholder stands at position 1, after the name at position 0, and is therefore the
    // last argument, which is the one that kFill writes.
    core::GenericValue outcome = returning(kFill, {argument(name), {core::kAsyncEntryOutputArgument, &placeholder, 1}});
    EXPECT_EQ(outcome.getString(), u"filled");
    EXPECT_TRUE(placeholder.isUndefined());  // the service filled its own copy
}

// Whoever hears that a call ended may end what the call's object needs: the service has let the
// object go by then.
TEST_F(AsyncCallTest, TheObjectIsLetGoBeforeTheEndIsReported)
{
    // The service runs its calls in start order on one thread: a call that waits for a gate keeps
    // the watched call from running until the test has let its own reference go.
    auto holdWorker = [&](std::promise<void>& gate) {
        recorder().gate = gate.get_future().share();
        service->returningStart(object.get(), kWaitForGate, {}, false, 1, nullptr);
    };
    std::atomic<bool> gone{false};
    std::promise<bool> goneWhenTold;
    // The flag is read inside the callback, so the promise keeps what was true at the moment of
    // the report and not what became true a little later.
    const core::ComPtr<core::INotifyDescription> description = core::create_notify_description(
        [&](const core::GenericValue&) { goneWhenTold.set_value(gone.load()); }, [&](const core::Exception&) {});
    std::promise<void> firstGate;
    // The worker has to be held before the watched call is started; otherwise that call could run
    // and end while the test still has its own reference.
    holdWorker(firstGate);
    {
        // The inner scope drops the test's reference while the call is still waiting, which leaves
        // the service to keep the object alive.
        const core::ComPtr<core::IContext> watched{new core::Object<WatchedRecorder>(gone)};
        service->notifyingStart(watched.get(), kWrite, {}, description.get(), true, 1, nullptr);
    }
    firstGate.set_value();
    EXPECT_TRUE(goneWhenTold.get_future().get());

    // The same check for the returning form, where the end is seen through wait and not through a
    // callback. The flag is cleared first because the first watched object has already set it.
    gone = false;
    std::promise<void> secondGate;
    // The gate may be replaced now: the first gated call ran ahead of the watched call, whose
    // report has already arrived, so nobody is waiting on the old gate.
    holdWorker(secondGate);
    core::ComPtr<core::IValue> value;
    {
        const core::ComPtr<core::IContext> watched{new core::Object<WatchedRecorder>(gone)};
        value = service->returningStart(watched.get(), kWrite, {}, false, 1, nullptr);
    }
    secondGate.set_value();
    core::query<core::IAsyncResult>(value)->wait();
    EXPECT_TRUE(gone);
}

TEST_F(AsyncCallTest, ErrorsReachTheNotificationAndTheResult)
{
    Told told;
    service->notifyingStart(object.get(), kFail, {}, told.description.get(), false, 1, nullptr);
    std::shared_ptr<const core::Exception> error = told.error.get_future().get();
    auto* file = dynamic_cast<const core::FileException*>(error.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->line(), 7);

    EXPECT_THROW(returning(kFail, {}), core::FileException);
    try {
        // The method returns false without throwing, and the service turns that into an error that
        // names the method.
        returning(kRefuse, {});
        FAIL() << "no error";
    } catch (const core::Exception& refused) {
        EXPECT_NE(refused.message().find(u"\"Refuse\""), std::u16string::npos);
    }
}

TEST_F(AsyncCallTest, CallsRunInStartOrderWithTheValuesOfTheStart)
{
    std::promise<void> gate;
    recorder().gate = gate.get_future().share();
    // Keeps the worker busy so that the second call is certain to be queued still when the value
    // changes and when isDone is asked. Without the gate both checks would depend on timing.
    core::ComPtr<core::IValue> blocked = service->returningStart(object.get(), kWaitForGate, {}, false, 1, nullptr);
    core::GenericValue value(core::Value(u"before"));
    core::ComPtr<core::IValue> later =
        service->returningStart(object.get(), kWrite, {argument(value)}, false, 1, nullptr);
    value.assign(core::Value(u"after"));  // the started call keeps the value it was given
    core::ComPtr<core::IAsyncResult> laterResult = core::query<core::IAsyncResult>(later);
    EXPECT_FALSE(laterResult->isDone());
    gate.set_value();
    laterResult->wait();
    EXPECT_TRUE(laterResult->isDone());
    // The gated call comes first although it ended late. Its empty argument list was cleared away
    // by the second call, so only the text given at the second start remains.
    EXPECT_EQ(recorder().methodsRun, (std::vector<int>{kWaitForGate, kWrite}));
    EXPECT_EQ(recorder().seenArguments, std::vector<std::u16string>{u"before"});
}

TEST_F(AsyncCallTest, ReleasingTheServiceRunsTheWaitingCalls)
{
    Recorder& calls = unaskingRecorder();
    std::promise<void> gate;
    calls.gate = gate.get_future().share();
    service->notifyingStart(unasking.get(), kWaitForGate, {}, nullptr, false, 1, nullptr);
    service->notifyingStart(unasking.get(), kWrite, {}, nullptr, false, 1, nullptr);
    // The gate is opened from another thread because releasing the service waits for the queued
    // calls. Opening it on this thread after the reset would never happen: the reset would be
    // waiting for the gated call.
    std::thread opener([&] { gate.set_value(); });
    service.reset();
    opener.join();
    // Read without the lock, which is possible because the calls have run by the time the reset
    // returns.
    EXPECT_EQ(calls.methodsRun, (std::vector<int>{kWaitForGate, kWrite}));
}

TEST_F(AsyncCallTest, TooManyWaitingCallsAreRefused)
{
    std::promise<void> gate;
    unaskingRecorder().gate = gate.get_future().share();
    service->notifyingStart(unasking.get(), kWaitForGate, {}, nullptr, false, 1, nullptr);
    // The first call may still wait in the queue, so one start more than the limit must be refused.
    bool refused = false;
    // With a limit of N the loop tries at most N + 1 starts. If the worker has already taken the
    // gated call, N writes fill the queue and the last one is refused; if it has not, the refusal
    // comes one start earlier.
    for (size_t i = 0; i <= core::kMaxPendingAsyncCalls && !refused; ++i) {
        try {
            service->notifyingStart(unasking.get(), kWrite, {}, nullptr, false, 1, nullptr);
        } catch (const core::Exception&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    // Lets the accepted calls run to their end when the fixture releases the service. They belong
    // to the recorder that does not call back into the service.
    gate.set_value();
}

TEST_F(AsyncCallTest, MalformedStartsAreRefusedAtOnce)
{
    // Three starts that must throw before anything is queued: no object, an entry of a kind the
    // service does not accept, and an argument entry without a value.
    core::GenericValue value;
    EXPECT_THROW(service->notifyingStart(nullptr, kWrite, {}, nullptr, false, 1, nullptr),
                 core::IllegalArgumentException);
    EXPECT_THROW(service->returningStart(object.get(), kWrite, {{7, &value, 0}}, false, 1, nullptr),
                 core::IllegalArgumentException);
    EXPECT_THROW(service->returningStart(object.get(), kWrite, {{core::kAsyncEntryArgument, nullptr, -1}}, false, 1,
                                         nullptr),
                 core::IllegalArgumentException);
}

TEST_F(AsyncCallTest, DirectCallsAreRefusedOnlyWhenTheServiceSaysSo)
{
    EXPECT_NO_THROW(service->directCall());
    // The argument decides whether direct calls are allowed. The fixture's service is created with
    // the default, which allows them.
    core::ComPtr<core::IAsyncCallService> strict = core::create_async_call_service(false);
    EXPECT_THROW(strict->directCall(), core::ContextException);
}

TEST_F(AsyncCallTest, OutcomeCarriersAreValuesOfTheirTypes)
{
    core::ComPtr<core::IValue> result = service->returningStart(object.get(), kWrite, {}, false, 1, nullptr);
    EXPECT_EQ(*result->getTypeGuid(), core::kAsyncResultTypeId);
    // Both callbacks are left empty; a description can be created and queried for its value
    // interface without them.
    core::ComPtr<core::IValue> description = core::query<core::IValue>(core::create_notify_description({}, {}));
    ASSERT_TRUE(description);
    EXPECT_EQ(*description->getTypeGuid(), core::kNotifyDescriptionTypeId);
    // The recorder asks the service for its method index while it runs, so the call has to end
    // before the fixture lets the service go.
    core::query<core::IAsyncResult>(result)->wait();
}

}  // namespace
