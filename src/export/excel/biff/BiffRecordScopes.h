#pragma once
// Scopes of one record, written when the scope begins and finished when it ends: rewritten in
// place with the final length its override holds by then (record scope), given the length of all
// that was written after its header (patched scope), or left as written (plain scope).
#include <utility>

#include "export/excel/biff/BiffScope.h"

namespace tabra {

template <class Record>
class BiffRecordScope : public BiffScope {
public:
    explicit BiffRecordScope(Record written) : record(std::move(written)) {}
    void begin() override { record.write(stream()); }
    void end() override { record.rewriteInPlace(stream()); }

    Record record;
};

template <class Record>
class BiffPatchedScope : public BiffScope {
public:
    explicit BiffPatchedScope(Record written) : record(std::move(written)) {}
    void begin() override { record.write(stream()); }
    void end() override { record.patchLength(stream(), true); }

    Record record;
};

template <class Record>
class BiffPlainScope : public BiffScope {
public:
    explicit BiffPlainScope(Record written) : record(std::move(written)) {}
    void begin() override { record.write(stream()); }

    Record record;
};

}  // namespace tabra
