#pragma once
// A layouter switched to document units (1/288 inch) while the scope lives: a document's own
// layouter lays out on the screen otherwise.
#include <utility>

#include "core/Com.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class DocumentUnitsScope {
public:
    explicit DocumentUnitsScope(core::ComPtr<ITabraLayouter> layouter) : layouter_(std::move(layouter))
    {
        if (layouter_) layouter_->setUnscaled(true);
    }
    ~DocumentUnitsScope()
    {
        if (layouter_) layouter_->setUnscaled(false);
    }
    DocumentUnitsScope(const DocumentUnitsScope&) = delete;
    DocumentUnitsScope& operator=(const DocumentUnitsScope&) = delete;

    ITabraLayouter* operator->() const noexcept { return layouter_.get(); }
    explicit operator bool() const noexcept { return layouter_ != nullptr; }

private:
    core::ComPtr<ITabraLayouter> layouter_;
};

}  // namespace tabra
