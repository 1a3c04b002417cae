#pragma once
// Text handed to an output on a thread of its own, so that encoding and writing one piece of a
// page overlaps the making of the next. One piece is in flight at a time; a failure of the output
// is raised by the next hand-over or by finish.
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "core/OutputFileStream.h"

namespace tabra::html {

class TextOutputThread {
public:
    // The output must stay open until finish returns.
    explicit TextOutputThread(core::OutputFileStream& output);
    // Waits for the piece in flight; its failure is lost.
    ~TextOutputThread();
    TextOutputThread(const TextOutputThread&) = delete;
    TextOutputThread& operator=(const TextOutputThread&) = delete;

    // Takes the text as the next piece and leaves text empty (with a buffer to reuse), after the
    // piece before is written; raises that piece's failure instead.
    void write(std::u16string& text);
    // Waits until every piece is written and ends the thread; raises a failure.
    void finish();

private:
    void run();
    // Waits for the piece in flight and ends the thread; the failure, if any.
    std::exception_ptr stop();

    core::OutputFileStream& output_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::u16string piece_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace tabra::html
