#pragma once
// A process with the component registered in it (mode 0 of the entry), made the current process
// for the test's lifetime.
#include <gtest/gtest.h>

#include "component/ComponentEntry.h"
#include "core/Process.h"
#include "core/Settings.h"

namespace tabra::testing {

class ComponentProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = core::current_process();
        core::set_current_process(&process);
        registerServices();
        runComponentEntry(&process, &registrar, 0);
    }
    void TearDown() override
    {
        process.shutdown();
        core::set_current_process(previous_);
    }
    // Services the test offers before the component registers (registries it talks to).
    virtual void registerServices() {}

    core::ZOKA_Process process;
    core::ZOKA_ClassRegistrar registrar{process};

private:
    core::ZOKA_Process* previous_ = nullptr;
};

// Sets the interface language for its lifetime.
class LanguageScope {
public:
    explicit LanguageScope(int language) : saved_(core::settings().language())
    {
        core::settings().setLanguage(language);
    }
    ~LanguageScope() { core::settings().setLanguage(saved_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    int saved_;
};

}  // namespace tabra::testing
