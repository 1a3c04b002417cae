#include <gtest/gtest.h>

#include "component/ComponentEntry.h"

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
    EXPECT_EQ(registrar.registered().size(), tabra::componentModule().recordCount());
    tabra::runComponentEntry(&process, &registrar, 1);
    EXPECT_TRUE(registrar.registered().empty());
    tabra::runComponentEntry(&process, &registrar, 1);  // revoking again is harmless
}

}  // namespace
