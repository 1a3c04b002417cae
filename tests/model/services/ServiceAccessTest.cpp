/*
 * Checks how services and objects are reached through the current process. The current process is
 * a global pointer, so a test that sets it must set it back to null before its own process goes
 * away. With no process, or with one that lacks a registration, the accessors give null instead of
 * failing.
 */
#include "model/services/ServiceAccess.h"

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/Process.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

// A class creator in the COM manner: it refuses aggregation and hands out the interface asked for,
// with a reference that belongs to the caller.
HRESULT createMemoryFile(IUnknown* outer, const IID& iid, void** out) noexcept
{
    if (outer) return CLASS_E_NOAGGREGATION;
    return core::create_memory_stream()->QueryInterface(iid, out);
}

TEST(ServiceAccessTest, WithoutAProcessEverythingIsNull)
{
    // The null results below mean something only if no earlier test left its process behind.
    ASSERT_EQ(core::current_process(), nullptr);
    EXPECT_EQ(getPlatformEnvironment(), nullptr);
    EXPECT_EQ(getTraceLog(), nullptr);
    EXPECT_EQ(getDesignService(), nullptr);
    EXPECT_FALSE(createGraphicsFactory());
    EXPECT_FALSE(createTabraDocument());
    EXPECT_FALSE(createMeasureGraphics());
    EXPECT_EQ(getEmbeddedObjectService(), nullptr);
    EXPECT_FALSE(createPictureValueObject());
    EXPECT_FALSE(createExtensionObject(core::kUUIDNull));
    EXPECT_FALSE(createXmlWriterObject());
    EXPECT_FALSE(getXmlWriterFactory());
    EXPECT_FALSE(createZipPacker());
    EXPECT_FALSE(createMeasureSource());
    EXPECT_FALSE(createColumnSet());
}

TEST(ServiceAccessTest, ReachesRegisteredServicesAndClassesThroughTheProcess)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    core::set_current_process(&process);
    EXPECT_NE(getPlatformEnvironment(), nullptr);
    EXPECT_NE(getTraceLog(), nullptr);
    process.registerClass({.clsid = core::kMemoryFileClassId, .creator = createMemoryFile});
    core::ComPtr<core::IByteStream> stream = createPlatformStream(core::kMemoryFileClassId);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->write("abc", 3), 3u);
    // Not registered in this process.
    EXPECT_EQ(getWebResourceService(), nullptr);
    EXPECT_FALSE(createZipReader());
    EXPECT_EQ(getEmbeddedObjectService(), nullptr);
    EXPECT_FALSE(createZipPacker());
    EXPECT_FALSE(createColumnSet());
    EXPECT_FALSE(createPlatformStream(core::kUUIDNull));
    // The process is a local object, so the global pointer is cleared before the shutdown and the
    // end of the scope.
    core::set_current_process(nullptr);
    process.shutdown();
}

TEST(ServiceAccessTest, KnowsTheEnlargedInterfaceVariants)
{
    for (uint32_t v : {8u, 16u, 32u}) EXPECT_TRUE(isOneOf8_16_32(v));
    // 24 is 8 + 16 and is refused: the value is compared as a whole and not tested bit by bit.
    for (uint32_t v : {0u, 4u, 9u, 24u, 64u}) EXPECT_FALSE(isOneOf8_16_32(v));
}

}  // namespace
}  // namespace tabra
