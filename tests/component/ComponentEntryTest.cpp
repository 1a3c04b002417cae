/*
 * Drives the component's entry function by mode against a fresh process and registrar, and
 * compares what the registrar then holds with the module's own list of class records. Mode 0
 * registers and mode 1 revokes. Attaching and detaching are checked apart from that, through the
 * module's resource bundle and its initialized state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "component/ComponentEntry.h"
#include "core/ResourceBundle.h"
#include "core/String.h"
#include "core/Utf.h"

namespace {

TEST(ComponentEntry, ModesOtherThanRegisterAndRevokeChangeNothing)
{
    core::ZOKA_Process process;
    core::ZOKA_ClassRegistrar registrar(process);
    for (int mode : {2, -1, 100}) {
        tabra::runComponentEntry(&process, &registrar, mode);
        EXPECT_TRUE(registrar.registered().empty()) << mode;
    }
}

TEST(ComponentEntry, RegisterThenRevokeLeavesNoClass)
{
    core::ZOKA_Process process;
    core::ZOKA_ClassRegistrar registrar(process);
    tabra::runComponentEntry(&process, &registrar, 0);
    // Every record is registered once, under its own identifier; revoking removes the same ones.
    std::set<std::string> records;
    // The records form a linked list that ends at a null next.
    for (const ZOKA_ClassRecord* r = tabra::componentModule().records(); r; r = r->next)
        records.insert(core::utf16_to_utf8(core::to_string(*r->clsid)));
    std::set<std::string> registered;
    for (const auto& entry : registrar.registered()) registered.insert(core::utf16_to_utf8(core::to_string(entry.clsid)));
    // Counted on the registrar's list, not on the set: a class registered twice would collapse
    // into one set entry and go unnoticed there.
    EXPECT_EQ(registrar.registered().size(), tabra::componentModule().recordCount());
    EXPECT_EQ(registered, records);
    tabra::runComponentEntry(&process, &registrar, 1);
    EXPECT_TRUE(registrar.registered().empty());
    tabra::runComponentEntry(&process, &registrar, 1);  // revoking again is harmless
}

TEST(ComponentEntry, AttachHandsTheModuleTheTabraBundle)
{
    tabra::attachComponent();
    core::ZOKA_ResourceBundle* bundle = tabra::componentModule().resourceBundle();
    // An assertion that stops the test, because the next check reads the name through this
    // pointer.
    ASSERT_EQ(bundle, &tabra::componentResourceBundle());
    EXPECT_STREQ(bundle->name(), "tabra");
    EXPECT_TRUE(tabra::componentModule().initialized());
    tabra::detachComponent();
    EXPECT_FALSE(tabra::componentModule().initialized());
}

}  // namespace
