#pragma once
// The equality rules by which two documents' pool values are compared (fonts, colours, lines,
// value types, pictures), and the descriptions of fonts and value types: a title and a text for
// either value, made from texts that the caller's text source gives by number.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Com.h"
#include "core/Guid.h"

namespace core {
class Color;
class Font;
class TypeDomainPattern;
class Y4Picture;
struct Y4Line;
}  // namespace core

namespace tabra {

// Texts by number, given by whoever asks for a description.
struct IComparisonTextSource : IUnknown {
    static constexpr GUID iid = core::guid("{436785BC-A047-45C5-BB1D-B187B19AAC4E}");

    virtual std::u16string title(int32_t number) = 0;
    virtual std::u16string text(int32_t number) = 0;

protected:
    ~IComparisonTextSource() = default;
};

// The describe operations: which of the two texts to fill, the values, and the texts written.
struct Description {
    std::u16string title;
    std::u16string first;
    std::u16string second;
};

struct IPropertyValueComparer : IUnknown {
    static constexpr GUID iid = core::guid("{2D218F6F-0017-4DFF-B3B7-474FB0E54215}");

    virtual bool equalOptionalValue(const std::optional<uint32_t>& first, const std::optional<uint32_t>& second) = 0;
    virtual bool equalColor(const core::Color& first, const core::Color& second) = 0;
    virtual bool equalFont(const core::Font& first, const core::Font& second) = 0;
    virtual void describeFont(bool describeFirst, bool describeSecond, const core::Font& first, const core::Font& second,
                              Description& out, IUnknown* textSource) = 0;
    virtual bool equalLine(const core::Y4Line& first, const core::Y4Line& second) = 0;

protected:
    ~IPropertyValueComparer() = default;
};

struct ITypePatternComparer : IUnknown {
    static constexpr GUID iid = core::guid("{DAD54AB4-96C6-4E87-AA0B-8A489068F47C}");

    virtual bool equalTypeId(const GUID& first, const GUID& second) = 0;
    virtual bool equalTypePattern(const core::TypeDomainPattern& first, const core::TypeDomainPattern& second) = 0;
    // Titles only: both texts are emptied.
    virtual void describeTypePattern(const core::TypeDomainPattern& first, const core::TypeDomainPattern& second,
                                     Description& out, IUnknown* textSource) = 0;

protected:
    ~ITypePatternComparer() = default;
};

struct IPictureComparer : IUnknown {
    static constexpr GUID iid = core::guid("{BA1E3813-489E-4175-9B4C-C0E6E4B86E0B}");

    virtual bool equalPicture(const core::Y4Picture& first, const core::Y4Picture& second) = 0;

protected:
    ~IPictureComparer() = default;
};

}  // namespace tabra
