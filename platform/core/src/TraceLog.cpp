/*
 * Writes trace events as lines of JSON to the file named in the settings. A caller asks the log
 * whether a level is enabled, has it create an event, adds properties and then writes the event,
 * which builds its line and appends it under a process-wide lock. The settings are read at each
 * step rather than kept, so a changed level or path counts from the next call.
 */
#include "core/TraceLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/Settings.h"
#include "core/Utf.h"

namespace core {

namespace {

// Lower numbers are more urgent: with a trace level of 3, levels up to 3 pass and 4 does not.
// Without a file name no level is enabled.
bool levelEnabled(int32_t level) { return level <= settings().traceLevel() && !settings().traceFile().empty(); }

// The text of a narrow name, with malformed UTF-8 replaced.
std::u16string nameText(const char* name) { return name ? utf8_to_utf16(name) : std::u16string(); }

// Appends the text as a quoted JSON string in UTF-8. The quote, the backslash and control
// characters are escaped; bytes from 0x80 up are parts of UTF-8 sequences and pass unchanged.
void appendJsonString(std::string& out, std::u16string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (char c : utf16_to_utf8(text)) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0xF]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

// "2024-05-01T12:00:00.123Z"
std::string utcTimestamp(std::chrono::system_clock::time_point when)
{
    // Split into whole seconds for the calendar and a remainder for the fraction: 1714564800123 ms
    // gives 1714564800 s and 123.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis % 1000));
    return text;
}

// Appends one whole line to the file; the mutex keeps the lines of this process apart and
// O_APPEND those of other processes.
bool appendLine(const std::string& path, const std::string& line)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // Opened anew for each line, so a file moved or deleted between events is created again.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        // A signal may interrupt the write before any byte is taken; that is retried, while other
        // errors end the loop.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // False after a partial write; the bytes already appended stay in the file.
    return done == line.size();
}

// One event: its time is taken when it is made, not when it is written, and its texts are copied,
// so the caller's strings need not outlive the constructor.
class TraceEvent : public ObjectRoot, public ITraceEvent {
public:
    TraceEvent(int32_t level, const char* component, const char* category, const char16_t* sourceFile, int32_t line)
        : time_(std::chrono::system_clock::now()), level_(level), component_(nameText(component)),
          category_(nameText(category)), source_(sourceFile ? sourceFile : u""), line_(line)
    {
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<ITraceEvent>(this, iid); }

    // Setting a name again replaces its value in place, which keeps the names in the JSON object
    // unique. At kMaxTraceEventProperties a new name is dropped silently, but existing ones can
    // still be changed.
    void addProperty(std::u16string_view name, std::u16string_view value) override
    {
        for (auto& [existing, text] : properties_) {
            if (existing == name) {
                text = value;
                return;
            }
        }
        if (properties_.size() < kMaxTraceEventProperties) properties_.emplace_back(name, value);
    }

    // Does not look at the level; that check is left to isEnabled. Writing leaves the event as it
    // is, so a second call appends a second line.
    bool write() override
    {
        std::string path = settings().traceFile();
        if (path.empty()) return false;
        return appendLine(path, jsonLine());
    }

private:
    std::string jsonLine() const
    {
        std::string out = "{\"time\":\"" + utcTimestamp(time_) + "\",\"level\":" + std::to_string(level_);
        out += ",\"component\":";
        appendJsonString(out, component_);
        out += ",\"category\":";
        appendJsonString(out, category_);
        out += ",\"source\":";
        appendJsonString(out, source_);
        // The level and line go out as bare numbers, the other fields as strings.
        out += ",\"line\":" + std::to_string(line_) + ",\"properties\":{";
        bool first = true;
        for (const auto& [name, value] : properties_) {
            if (!first) out.push_back(',');
            first = false;
            appendJsonString(out, name);
            out.push_back(':');
            appendJsonString(out, value);
        }
        // The newline ends the record, and as newlines inside texts are escaped, each event takes
        // exactly one line.
        out += "}}\n";
        return out;
    }

    std::chrono::system_clock::time_point time_;
    int32_t level_;
    std::u16string component_;
    std::u16string category_;
    std::u16string source_;
    int32_t line_;
    std::vector<std::pair<std::u16string, std::u16string>> properties_;
};

class TraceLog : public ObjectRoot, public ITraceLog {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<ITraceLog>(this, iid); }

    // The component and category play no part; only the level and the settings decide.
    bool isEnabled(int32_t level, const char*, const char*) override { return levelEnabled(level); }

    ComPtr<ITraceEvent> createEvent(int32_t level, const char* component, const char* category,
                                    const char16_t* sourceFile, int32_t line) override
    {
        ComPtr<ITraceEvent> event;
        create_plain<TraceEvent>(ITraceEvent::iid, event.putVoid(), level, component, category, sourceFile, line);
        return event;
    }
};

}  // namespace

ComPtr<ITraceLog> create_trace_log()
{
    ComPtr<ITraceLog> log;
    create_plain<TraceLog>(ITraceLog::iid, log.putVoid());
    return log;
}

}  // namespace core
