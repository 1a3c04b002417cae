#pragma once
// A test fixture that runs the component in a process with the platform's core services and
// sends trace events to a private trace file, and reads the file back one event per line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreServices.h"
#include "core/Process.h"
#include "core/Settings.h"

namespace tabra::test {

class TraceCaptureTest : public testing::Test {
protected:
    void SetUp() override
    {
        static int serial = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("tabra-model-trace-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder_);
        core::register_core_services(process_);
        core::set_current_process(&process_);
        core::settings().setTraceFile((folder_ / "trace.jsonl").string());
        core::settings().setTraceLevel(3);
    }
    void TearDown() override
    {
        core::set_current_process(nullptr);
        process_.shutdown();
        core::settings().resetToInitial();
        std::filesystem::remove_all(folder_);
    }

    // The events written so far, one JSON line each.
    std::vector<std::string> traceLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(folder_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The events whose "Error" property is error.
    std::vector<std::string> traceLinesWithError(const std::string& error) const
    {
        std::vector<std::string> found;
        for (const std::string& line : traceLines())
            if (line.find("\"Error\":\"" + error + "\"") != std::string::npos) found.push_back(line);
        return found;
    }

    core::ZOKA_Process process_;
    std::filesystem::path folder_;
};

}  // namespace tabra::test
