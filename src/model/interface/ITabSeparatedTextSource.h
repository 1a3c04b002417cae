#pragma once
// The document's tab-separated text handed out piece by piece as it is made, so that writing a
// large document as text never holds the whole text.
#include <functional>
#include <string_view>

#include "core/Com.h"

namespace tabra {

struct ITabSeparatedTextSource : IUnknown {
    static constexpr GUID iid = core::guid("{91A74C58-FF07-4C62-B0D4-DE85788261E8}");

    using PieceSink = std::function<void(std::u16string_view piece)>;
    // The text getTabSeparatedText gives, in pieces of whole fields and line ends. A text beyond
    // the length limit raises the same error, after the pieces before the point where it is found.
    virtual void writeTabSeparatedText(const PieceSink& sink, bool crLf) = 0;

protected:
    ~ITabSeparatedTextSource() = default;
};

}  // namespace tabra
