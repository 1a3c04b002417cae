// tabra: the host program. It creates the platform process, loads the component and offers its
// work on the command line.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "ComponentHost.h"
#include "script/ScriptParser.h"
#include "script/ScriptRunner.h"
#include "FileTypes.h"
#include "core/Guid.h"
#include "core/Utf.h"

namespace {

constexpr const char* kUsage =
    "usage: tabra classes\n"
    "       tabra convert IN OUT [--type T]\n"
    "       tabra run [FILE]     (a script; standard input without FILE or with -)\n";

int listClasses(host::ComponentHost& host)
{
    for (const auto& c : host.registrar().registered()) {
        std::printf("%s %s %llu\n", core::to_narrow_string(c.clsid).c_str(),
                    c.typeName.empty() ? "-" : core::utf16_to_utf8(c.typeName).c_str(),
                    static_cast<unsigned long long>(c.sharingKind));
    }
    return 0;
}

// Fails with a one-line message; returns normally only when the conversion was done.
void convert(const host::FileTypes& types, const std::string& in, const std::string& out, const std::string& typeName)
{
    const host::FileType* source = types.ofPath(in);
    if (!source) throw std::runtime_error("cannot tell the type of " + in + " from its extension");
    const host::FileType* target = typeName.empty() ? types.ofPath(out) : types.byName(typeName);
    if (!target)
        throw std::runtime_error(typeName.empty() ? "cannot tell the type of " + out + " from its extension; give --type"
                                                  : "unknown file type " + typeName);
    if (!source->canRead)
        throw std::runtime_error(std::string("reading ") + source->name + " is not available yet (readable: " +
                                 types.available(true) + ")");
    if (!target->canWrite)
        throw std::runtime_error(std::string("writing ") + target->name + " is not available yet (writable: " +
                                 types.available(false) + ")");
    throw std::runtime_error("conversion is not available yet");
}

std::string readScript(const std::string& path)
{
    if (path.empty() || path == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int runScript(const std::string& path)
{
    host::script::Script script = host::script::parseScript(readScript(path));
    host::ComponentHost host(host::ComponentHost::defaultComponentPath());
    host::script::ScriptRunner runner(host.process(), [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    runner.run(script);
    return 0;
}

int run(const std::vector<std::string>& args)
{
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string& command = args[0];
    if (command == "classes" && args.size() == 1) {
        host::ComponentHost host(host::ComponentHost::defaultComponentPath());
        return listClasses(host);
    }
    if (command == "run" && args.size() <= 2) return runScript(args.size() == 2 ? args[1] : std::string());
    if (command == "convert") {
        std::vector<std::string> files;
        std::string type;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--type") {
                if (++i == args.size()) throw std::runtime_error("--type needs a file type name");
                type = args[i];
            } else {
                files.push_back(args[i]);
            }
        }
        if (files.size() != 2) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        host::ComponentHost host(host::ComponentHost::defaultComponentPath());
        convert(host::FileTypes(host.process()), files[0], files[1], type);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tabra: %s\n", e.what());
    }
    return 1;
}
