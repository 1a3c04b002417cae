/*
 * Registers the ZIP services in a fresh process, then checks that each class identifier creates an
 * object through the interface asked for, before shutting down.
 */
#include "ext/ZipServices.h"

#include <gtest/gtest.h>

#include "core/Process.h"
#include "ext/Zip.h"

namespace {

TEST(ZipServices, RegistersTheClassesByTheirIdentifiers)
{
    core::ZOKA_Process process;
    ext::register_zip_services(process);
    EXPECT_TRUE(process.createObject<ext::IZipReader>(ext::kZipReaderClassId));
    EXPECT_TRUE(process.createObject<ext::IPackageReader>(ext::kPackageReaderClassId));
    EXPECT_TRUE(process.createObject<ext::IZipPacker>(ext::kZipPackerClassId));
    process.shutdown();
}

}  // namespace
