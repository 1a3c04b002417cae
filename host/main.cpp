// tabra: the host program. It creates the platform process, loads the component and offers its
// work on the command line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ComponentHost.h"
#include "DocumentComparison.h"
#include "DocumentConversion.h"
#include "DocumentMerging.h"
#include "script/ScriptError.h"
#include "script/ScriptParser.h"
#include "script/ScriptRunner.h"
#include "FileTypes.h"
#include "core/Guid.h"
#include "core/Utf.h"
#include "core/Warnings.h"

namespace {

constexpr const char* kUsage =
    "usage: tabra classes\n"
    "       tabra convert IN OUT [--type T]\n"
    "       tabra compare REFERENCE COMPARED   (row, column, change code and mask of every cell COMPARED stores, as TSV)\n"
    "       tabra merge BASE SECOND THIRD OUT  (the changes of SECOND and THIRD to BASE in one document; THIRD's prevail)\n"
    "       tabra run [FILE]     (a script; standard input without FILE or with -)\n"
    "       tabra --help\n"
    "--verbose with any command also prints what a read passed over, as warnings on standard error\n";

// A script is read whole before it runs: a larger one, or endless input such as /dev/zero, is refused.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;

// A command line the program does not take: one line on standard error and exit code 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes text whole: printed strings and messages may hold NULs.
void write(FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

int listClasses(host::ComponentHost& host)
{
    for (const auto& c : host.registrar().registered()) {
        std::printf("%s %s %llu\n", core::to_narrow_string(c.clsid).c_str(),
                    c.typeName.empty() ? "-" : core::utf16_to_utf8(c.typeName).c_str(),
                    static_cast<unsigned long long>(c.sharingKind));
    }
    return 0;
}

// The type of a file by its extension; a message naming the known extensions when there is none.
const host::FileType& typeOf(const host::FileTypes& types, const std::string& path)
{
    const host::FileType* type = types.ofPath(path);
    if (!type) throw std::runtime_error("cannot tell the type of " + path + " from its extension (known: " + types.extensions() + ")");
    return *type;
}

// Fails with a one-line message; returns normally only when the conversion was done.
void convert(core::ZOKA_Process& process, const std::string& in, const std::string& out, const std::string& typeName)
{
    const host::FileTypes types(process);
    const host::FileType* target = typeName.empty() ? types.ofPath(out) : types.byName(typeName);
    if (!typeName.empty() && !target) throw UsageError("unknown file type " + typeName + "; the types are " + types.names());
    const host::FileType& source = typeOf(types, in);
    if (!target)
        throw std::runtime_error("cannot tell the type of " + out + " from its extension (known: " + types.extensions() + "); give --type");
    host::convertDocument(process, in, source, out, *target);
}

int compare(const std::string& reference, const std::string& compared)
{
    host::ComponentHost host(host::ComponentHost::defaultComponentPath());
    const host::FileTypes types(host.process());
    host::compareDocuments(host.process(), reference, typeOf(types, reference), compared, typeOf(types, compared),
                           [](std::string_view line) { write(stdout, line); });
    return 0;
}

int merge(const std::vector<std::string>& files)
{
    host::ComponentHost host(host::ComponentHost::defaultComponentPath());
    const host::FileTypes types(host.process());
    const auto input = [&](const std::string& path) { return host::MergeInput{path, &typeOf(types, path)}; };
    const host::FileType* target = types.ofPath(files[3]);
    if (!target) throw std::runtime_error("cannot tell the type of " + files[3] + " from its extension (known: " + types.extensions() + ")");
    host::mergeDocuments(host.process(), input(files[0]), input(files[1]), input(files[2]), files[3], *target);
    return 0;
}

// What descriptor fd holds, up to kMaxScriptBytes; source names the script in messages.
std::string readScriptText(int fd, const std::string& source)
{
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot read " + source + ": " + std::strerror(errno));
        }
        if (text.size() + static_cast<size_t>(count) > kMaxScriptBytes)
            throw std::runtime_error(source + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB");
        text.append(buffer, static_cast<size_t>(count));
    }
}

// Closes a file descriptor, if open() gave one, when it goes out of scope.
struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0) ::close(fd);
    }
};

// The script named by path, "-" or "" for standard input (which may be a pipe or a terminal). A path
// must name a regular file: it is opened without waiting, as a FIFO with no writer would keep open
// waiting, and a device such as /dev/zero is refused before it is read.
std::string readScript(const std::string& path)
{
    if (path.empty() || path == "-") return readScriptText(STDIN_FILENO, "the script on standard input");
    const std::string source = "the script " + path;
    OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throw std::runtime_error("cannot read " + source + ": " + std::strerror(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) throw std::runtime_error("cannot read " + source + ": " + std::strerror(errno));
    if (S_ISDIR(status.st_mode)) throw std::runtime_error(source + " is a directory");
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(source + " is not a regular file");
    return readScriptText(file.fd, source);
}

int runScript(const std::string& path)
{
    host::script::Script script = host::script::parseScript(readScript(path));
    host::ComponentHost host(host::ComponentHost::defaultComponentPath());
    host::script::ScriptRunner runner(host.process(), [](const std::string& line) {
        write(stdout, line);
        write(stdout, "\n");
    });
    runner.run(script);
    return 0;
}

// Prints each warning as one line on standard error.
class WarningPrinter final : public core::IWarningSink {
public:
    void warning(std::u16string_view where, std::u16string_view what) override
    {
        write(stderr, "tabra: warning: " + core::utf16_to_utf8(where) + ": " + core::utf16_to_utf8(what) + "\n");
    }
};

int runCommand(const std::vector<std::string>& args)
{
    if (args.empty()) throw UsageError("no command given");
    const std::string& command = args[0];
    if (command == "--help") {
        std::fputs(kUsage, stdout);
        host::ComponentHost host(host::ComponentHost::defaultComponentPath());
        write(stdout, "\nfile types (name, the extension that selects it, whether it is read and written):\n" +
                          host::FileTypes(host.process()).table());
        return 0;
    }
    if (command == "classes") {
        if (args.size() != 1) throw UsageError("classes takes no arguments");
        host::ComponentHost host(host::ComponentHost::defaultComponentPath());
        return listClasses(host);
    }
    if (command == "run") {
        if (args.size() > 2) throw UsageError("run takes at most one script");
        return runScript(args.size() == 2 ? args[1] : std::string());
    }
    if (command == "convert") {
        std::vector<std::string> files;
        std::string type;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--type") {
                if (++i == args.size()) throw UsageError("--type needs a file type name");
                type = args[i];
            } else {
                files.push_back(args[i]);
            }
        }
        if (files.size() != 2) throw UsageError("convert takes IN and OUT");
        host::ComponentHost host(host::ComponentHost::defaultComponentPath());
        convert(host.process(), files[0], files[1], type);
        return 0;
    }
    if (command == "compare") {
        if (args.size() != 3) throw UsageError("compare takes REFERENCE and COMPARED");
        return compare(args[1], args[2]);
    }
    if (command == "merge") {
        if (args.size() != 5) throw UsageError("merge takes BASE, SECOND, THIRD and OUT");
        return merge({args.begin() + 1, args.end()});
    }
    throw UsageError("unknown command \"" + command + "\"");
}

// "--verbose" anywhere on the command line gives the command a warning printer.
int run(std::vector<std::string> args)
{
    const auto verbose = std::find(args.begin(), args.end(), "--verbose");
    if (verbose == args.end()) return runCommand(args);
    args.erase(verbose);
    WarningPrinter printer;
    const core::WarningScope scope(printer);
    return runCommand(args);
}

void reportError(std::string_view message)
{
    write(stderr, "tabra: ");
    write(stderr, message);
    write(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        reportError(std::string(e.what()) + " (tabra --help lists the commands)");
        return 2;
    } catch (const host::script::ScriptError& e) {
        reportError(e.message());
    } catch (const std::exception& e) {
        reportError(e.what());
    }
    return 1;
}
