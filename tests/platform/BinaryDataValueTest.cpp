// Binary data values: equal by their bytes, of the BinaryData type, and made by the scripting
// type's constructor from a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/BinaryDataValue.h"
#include "core/Exception.h"
#include "core/FileServices.h"
#include "core/Process.h"
#include "core/TypeIds.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

namespace fs = std::filesystem;

TEST(BinaryDataValue, HoldsItsBytesAndEqualsAnotherOfTheSameBytes)
{
    const core::Value a(core::create_binary_data_value({0, 1, 2, 255}).get());
    // A separate object with the same contents, so the equality below cannot come from comparing
    // addresses. Equal values must also have equal hashes to work as keys.
    const core::Value same(core::create_binary_data_value({0, 1, 2, 255}).get());
    const core::Value other(core::create_binary_data_value({0, 1, 2}).get());
    EXPECT_EQ(a.type().getCLSID(), core::kBinaryDataTypeId);
    ASSERT_TRUE(core::binary_data_of(a));
    EXPECT_EQ(*core::binary_data_of(a), (std::vector<uint8_t>{0, 1, 2, 255}));
    EXPECT_TRUE(a.equals(same));
    EXPECT_EQ(a.hash(), same.hash());
    EXPECT_FALSE(a.equals(other));
    // A value of another type, or an undefined one, yields null and no exception, so callers can
    // use this as a type test.
    EXPECT_FALSE(core::binary_data_of(core::Value(u"bytes")));
    EXPECT_FALSE(core::binary_data_of(core::Value()));
}

class BinaryDataTypeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = core::current_process();
        // The test's process becomes the current one before the services are registered. The type
        // is created last, because it is looked up by its id among the registered classes.
        core::set_current_process(&process);
        core::register_binary_data_value(process);
        core::register_file_services(process);
        type = process.createObject<core::IType>(core::kBinaryDataTypeId);
    }
    void TearDown() override
    {
        // The type is released while its process still works, then the process is shut down, and
        // only then does the previous process become current again.
        type = nullptr;
        process.shutdown();
        core::set_current_process(previous_);
    }
    // The argument is taken by value because the list holds only its address; the copy lives until
    // the constructor has returned.
    core::ComPtr<core::IValue> construct(core::GenericValue argument)
    {
        core::ArgumentList arguments{&argument};
        return type->ctor(arguments);
    }

    core::ZOKA_Process process;
    core::ComPtr<core::IType> type;

private:
    core::ZOKA_Process* previous_ = nullptr;
};

TEST_F(BinaryDataTypeTest, TheConstructorReadsTheWholeFile)
{
    ASSERT_TRUE(type);
    EXPECT_EQ(std::u16string(type->getTypeString(0)), u"BinaryData");
    EXPECT_EQ(std::u16string(type->getTypeString(1)), u"ДвоичныеДанные");
    EXPECT_TRUE(type->hasCtor(1));
    EXPECT_FALSE(type->hasCtor(2));
    // The process id in the name keeps test runs that happen at the same time from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("tabra-binary-" + std::to_string(getpid()) + ".bin");
    // The length is given because the data begins with a zero byte: taken as a C string, the
    // literal would be empty.
    const std::string bytes("\x00\x89PNG\r\n\x1a\n", 9);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the constructor reads it.
    std::ofstream(file, std::ios::binary) << bytes;
    core::ComPtr<core::IValue> made = construct(core::Value(core::utf8_to_utf16(file.string())));
    fs::remove(file);
    const std::vector<uint8_t>* held = core::binary_data_of(core::Value(made.get()));
    ASSERT_TRUE(held);
    EXPECT_EQ(std::string(held->begin(), held->end()), bytes);
}

TEST_F(BinaryDataTypeTest, AMissingFileOrAnArgumentThatIsNoNameIsRefused)
{
    ASSERT_TRUE(type);
    // Three ways to fail: a name without a file, a number and an undefined value. Each must throw
    // and not produce an empty value.
    EXPECT_THROW(construct(core::Value(u"/nonexistent/tabra/none.bin")), core::Exception);
    EXPECT_THROW(construct(core::Value(core::Numeric(int64_t{3}))), core::Exception);
    EXPECT_THROW(construct(core::Value()), core::Exception);
}

}  // namespace
