/*
 * Passes one stream pointer down a chain of scopes and back, so a scope can write only while it
 * has no open child.
 */
#include "export/excel/biff/BiffScope.h"

#include <cassert>

namespace tabra {

void BiffScope::open(BiffScope& child)
{
    if (child_) close();
    assert(holdsStream() && "a scope opens a child only while it holds the stream");
    child.stream_ = stream_;
    stream_ = nullptr;
    child_ = &child;
    child.begin();
}

void BiffScope::close()
{
    if (!child_) return;
    BiffScope& child = *child_;
    // Inner scopes end first, which returns the stream to child; its end needs it for closing
    // records.
    child.close();
    child.end();
    // A child that called replaceStream hands back whatever pointer its end left in place.
    stream_ = child.stream_;
    child.stream_ = nullptr;
    child_ = nullptr;
}

BiffOutput& BiffScope::stream() const
{
    assert(stream_ && "the scope does not hold the stream");
    return *stream_;
}

BiffScope& BiffScope::innermost() noexcept
{
    BiffScope* scope = this;
    while (scope->child_) scope = scope->child_;
    return *scope;
}

}  // namespace tabra
