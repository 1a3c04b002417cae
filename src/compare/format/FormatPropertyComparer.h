#pragma once
// The equality rules of pool values of two documents, as one object with the comparer
// interfaces: fonts, colours and lines as the platform values they are (style values by their
// style items), value types by their types, pictures by value.
#include "core/Com.h"
#include "model/interface/IPropertyComparers.h"

namespace tabra {

class FormatPropertyComparer : public core::ObjectRoot,
                               public IPropertyValueComparer,
                               public ITypePatternComparer,
                               public IPictureComparer {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IPropertyValueComparer, ITypePatternComparer, IPictureComparer>(this, iid);
    }

    bool equalOptionalValue(const std::optional<uint32_t>& first, const std::optional<uint32_t>& second) override;
    bool equalColor(const core::Color& first, const core::Color& second) override;
    bool equalFont(const core::Font& first, const core::Font& second) override;
    // A bold italic Arial of 10 points: "Arial, 10, " text(62) ", " text(63).
    void describeFont(bool describeFirst, bool describeSecond, const core::Font& first, const core::Font& second,
                      Description& out, IUnknown* textSource) override;
    bool equalLine(const core::Y4Line& first, const core::Y4Line& second) override;

    bool equalTypeId(const GUID& first, const GUID& second) override;
    bool equalTypePattern(const core::TypeDomainPattern& first, const core::TypeDomainPattern& second) override;
    void describeTypePattern(const core::TypeDomainPattern& first, const core::TypeDomainPattern& second, Description& out,
                             IUnknown* textSource) override;

    bool equalPicture(const core::Y4Picture& first, const core::Y4Picture& second) override;
};

}  // namespace tabra
