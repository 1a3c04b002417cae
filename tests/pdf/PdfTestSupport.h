#pragma once
// What the PDF object writer tests share: a process with the platform's core and file services,
// current for the fixture's lifetime; an output stream that keeps its bytes; a folder for written
// files; and the running of the independent checkers (qpdf, pypdf) on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/Deflate.h"
#include "core/FileServices.h"
#include "core/Process.h"
#include "core/Stream.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "pdf/PdfObjects.h"

namespace tabra::test {

class PdfProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = core::current_process();
        core::set_current_process(&process);
        core::register_core_services(process);
        core::register_file_services(process);
        output = core::create_memory_stream();
    }
    void TearDown() override
    {
        output = nullptr;
        process.shutdown();
        core::set_current_process(previous_);
    }

    // Everything written to the output so far.
    std::string written()
    {
        const uint64_t end = pdf::streamPosition(output.get());
        output->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*output, end + 1);
        output->seek(static_cast<int64_t>(end), core::SeekOrigin::Begin);
        return std::string(bytes.begin(), bytes.end());
    }

    // The bytes in a file of the test's folder; answers its path.
    std::string saved(const std::string& bytes, const std::string& name = "out.pdf")
    {
        const std::string path = core::narrow(folder.path()) + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    core::ZOKA_Process process;
    core::ComPtr<core::IByteStream> output;
    core::TempFolder folder;

private:
    core::ZOKA_Process* previous_ = nullptr;
};

// What the command printed on its standard output and error; status, when given, receives its
// exit status. (The one-argument form is support/CommandOutput.h's, which drops standard error.)
inline std::string runCommand(const std::string& command, int* status)
{
    std::string text;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, read);
    const int result = ::pclose(pipe);
    if (status)
        *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return text;
}

// The number of times the text occurs.
inline size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The text is head, the zlib form of data and the end of its object, then the object lengthObject
// with the compressed length; the length object is the second entry of the cross-reference.
inline void expectFlateStreamWithItsLength(const std::string& text, const std::string& head, uint32_t lengthObject,
                                           const std::string& data, const pdf::PDFWriterState& state)
{
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string streamEnd = "\nendstream\nendobj\n";
    const std::string lengthHead = streamEnd + std::to_string(lengthObject) + " 0 obj\n";
    const size_t end = text.find(lengthHead);
    ASSERT_NE(end, std::string::npos);
    const std::string compressed = text.substr(head.size(), end - head.size());
    EXPECT_EQ(text.substr(end + lengthHead.size()), std::to_string(compressed.size()) + "\nendobj\n");
    const std::vector<uint8_t> inflated =
        core::inflate_bytes(compressed.data(), compressed.size(), core::DeflateFormat::Zlib, data.size());
    EXPECT_EQ(std::string(inflated.begin(), inflated.end()), data);
    ASSERT_EQ(state.xrefEntries.size(), 2u);
    EXPECT_EQ(state.xrefEntries[1].objectNumber, lengthObject);
    EXPECT_EQ(state.xrefEntries[1].offset, end + streamEnd.size());
}

}  // namespace tabra::test
