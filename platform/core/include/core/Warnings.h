#pragma once
// Warnings: what an operation passed over because it could not hold it (a cell outside the
// grid, a merged area cut at the sheet's edge), said where and what, to a sink its caller gives.
//
// The caller gives a sink to the operations of its thread for as long as a WarningScope lives;
// operations report through report_warning and, without a sink, their warnings are dropped.
// Operations that work on several threads report from the thread they were called on.
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class IWarningSink {
public:
    // where: the file, part or stream and the element or record; what: what was passed over.
    virtual void warning(std::u16string_view where, std::u16string_view what) = 0;

protected:
    ~IWarningSink() = default;
};

class WarningScope {
public:
    explicit WarningScope(IWarningSink& sink) noexcept;
    ~WarningScope();
    WarningScope(const WarningScope&) = delete;
    WarningScope& operator=(const WarningScope&) = delete;

private:
    IWarningSink* previous_;
};

// Hands the warning to the sink of the calling thread's innermost scope, if there is one.
void report_warning(std::u16string_view where, std::u16string_view what);

// "N things" with the count written out, for warnings that tally what was passed over.
std::u16string counted(uint64_t count, std::u16string_view one, std::u16string_view several);

}  // namespace core
