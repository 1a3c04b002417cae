#pragma once
// A scope writes the opening records of a structure, lends the stream to what is written inside
// it and finishes the structure at its end. Exactly one scope holds the stream at a time: opening
// a child moves the stream into it and runs its begin, closing it runs its end and moves the
// stream back.
#include "export/excel/biff/BiffOutput.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

class BiffScope {
public:
    // A scope that holds no stream until a parent opens it.
    BiffScope() = default;
    // The outermost scope, holding the stream from the start.
    explicit BiffScope(BiffOutput& stream) noexcept : stream_(&stream) {}
    virtual ~BiffScope() = default;
    BiffScope(const BiffScope&) = delete;
    BiffScope& operator=(const BiffScope&) = delete;

    virtual void begin() {}
    virtual void end() {}

    // Hands the stream to child and begins it. A child already open is closed first.
    void open(BiffScope& child);
    // Ends the open child, if any, and takes the stream back.
    void close();
    // Writes a record through this scope's stream.
    void writeChild(BiffRecord& record) { record.write(stream()); }

    bool holdsStream() const noexcept { return stream_ != nullptr; }
    // The stream; only while this scope holds it.
    BiffOutput& stream() const;
    BiffScope* currentChild() const noexcept { return child_; }
    // The scope that holds the stream: this one or its innermost open child.
    BiffScope& innermost() noexcept;

protected:
    // For the scopes that route the stream through an adapter while they are open.
    void replaceStream(BiffOutput& stream) noexcept { stream_ = &stream; }

private:
    BiffOutput* stream_ = nullptr;
    BiffScope* child_ = nullptr;
};

}  // namespace tabra
