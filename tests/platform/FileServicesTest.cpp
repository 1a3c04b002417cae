/*
 * Registers the file services with a process object, then checks that services are found by
 * interface, that objects are created by class identifier, and that the memory file and the stream
 * opener really work.
 */
#include "core/FileServices.h"

#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "core/Deflate.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Process.h"

namespace {

TEST(FileServices, RegistersTheServicesAndClassesByTheirIdentifiers)
{
    core::ZOKA_Process process;
    core::register_file_services(process);
    EXPECT_NE(process.getService<core::IFileSystem>(), nullptr);
    EXPECT_NE(process.getService<core::ITempFileService>(), nullptr);

    auto memory = process.createObject<core::IByteStream>(core::kMemoryFileClassId);
    ASSERT_TRUE(memory);
    memory->write("abc", 3);
    EXPECT_EQ(filetest::bytes_of(*memory), "abc");
    EXPECT_TRUE(process.createObject<core::IByteStreamInput>(core::kMemoryStreamClassId));
    EXPECT_TRUE(process.createObject<core::IStreamCompressor>(core::kStreamCompressorClassId));
    EXPECT_TRUE(process.createObject<core::IInflateStream>(core::kInflateStreamClassId));

    auto opener = process.createObject<core::IStreamOpener>(core::kStreamOpenerClassId);
    ASSERT_TRUE(opener);
    // A memory file is already a stream, so the opener returns that same object instead of a
    // wrapper. The opener itself is no stream, which makes it a handy object to be refused.
    EXPECT_EQ(opener->makeInput(memory.get()).get(), memory.get());
    EXPECT_THROW(opener->makeInput(opener.get()), core::IllegalArgumentException);
    process.shutdown();
}

}  // namespace
