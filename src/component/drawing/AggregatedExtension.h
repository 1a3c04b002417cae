#pragma once
// The optional extension another platform component adds to a scripting object: the first class
// registered under a category, created aggregated with the object as its outer object. The
// object holds the inner object and the extension's interface without a count of its own.
#include "core/Com.h"

namespace tabra {

class AggregatedExtension {
public:
    // Aggregates the first class of the category when none is held yet; without a process, a
    // class, or the category's interface on the inner object nothing is held. Never fails.
    void aggregate(const GUID& category, IUnknown* outer);
    // The category's interface, or null.
    IUnknown* extension() const noexcept { return extension_; }
    // For the outer object's findInterface: the inner object's answer for an interface the outer
    // object does not have, uncounted; null without an extension.
    void* find(const IID& iid) noexcept;
    void release() noexcept;

private:
    core::ComPtr<IUnknown> inner_;
    IUnknown* extension_ = nullptr;
};

}  // namespace tabra
