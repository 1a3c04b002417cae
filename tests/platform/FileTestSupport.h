#pragma once
// Helpers of the file, stream and ZIP tests: files in a private temporary folder, and running
// Debian's python3 and command-line tools as independent readers and writers.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "core/TempFiles.h"
#include "core/Utf.h"

namespace filetest {

inline std::filesystem::path path_of(const core::TempFolder& folder)
{
    return std::filesystem::path(core::utf16_to_utf8(folder.path()));
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += "'\\''";
        else out.push_back(c);
    }
    return out + "'";
}

// Runs a shell command; answers its standard output, and its exit status in status.
inline std::string run(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    status = pclose(pipe);
    return output;
}

// Runs a python3 script (written into folder) with arguments; answers its standard output.
inline std::string run_python(const std::filesystem::path& folder, const std::string& script,
                              const std::vector<std::string>& arguments, int& status)
{
    std::filesystem::path file = folder / "script.py";
    write_file(file, script);
    std::string command = "/usr/bin/python3 " + quoted(file.string());
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    return run(command + " 2>&1", status);
}

// Runs a python3 reference script on input (its standard input), both written into a new
// temporary folder; answers its standard output.
inline std::string run_python_reference(const std::string& script, const std::string& input, int& status)
{
    core::TempFolder folder;
    const std::filesystem::path path = path_of(folder);
    write_file(path / "cases.txt", input);
    write_file(path / "reference.py", script);
    return run("/usr/bin/python3 " + quoted((path / "reference.py").string()) + " < " + quoted((path / "cases.txt").string()) +
                   " 2>&1",
               status);
}

inline std::string bytes_of(core::IByteStream& stream)
{
    stream.seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(stream, uint64_t{1} << 32);
    return std::string(bytes.begin(), bytes.end());
}

// Every regular file under root as (relative "/"-path, bytes), in path order.
inline std::vector<std::pair<std::string, std::string>> tree_of(const std::filesystem::path& root)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.emplace_back(entry.path().lexically_relative(root).generic_string(), read_file(entry.path()));
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace filetest
