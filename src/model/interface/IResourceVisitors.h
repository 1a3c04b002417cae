#pragma once
// The host's visitors of the resources a document keeps in its pools. A kind of resource is named
// by the identifier of its visitor interface; a visitor object answers the kinds it serves. The
// visiting operations read the document's element; the converting operations change the element
// given to them in place and are handed a reference value the document makes once per pass.
#include <vector>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"

namespace tabra {

// The kinds a visit or conversion covers, in the order they are handled.
using ResourceKinds = std::vector<GUID>;

// Fonts and colours.
struct IStyleItemVisitor : IUnknown {
    static constexpr GUID iid = core::guid("{AC946F52-8B2A-11D5-B99C-0050BAE0A95D}");

    virtual void visitColor(const core::Color& color) = 0;
    virtual void visitFont(const core::Font& font) = 0;
    virtual void convertColor(core::Color& color, const core::Color& reference) = 0;
    virtual void convertFont(core::Font& font, const core::Font& reference) = 0;

protected:
    ~IStyleItemVisitor() = default;
};

// Value-type patterns.
struct ITypeVisitor : IUnknown {
    static constexpr GUID iid = core::guid("{AC946F54-8B2A-11D5-B99C-0050BAE0A95D}");

    virtual void visitTypePattern(const core::TypeDomainPattern& pattern) = 0;
    virtual void convertTypePattern(core::TypeDomainPattern& pattern, const core::TypeDomainPattern& reference) = 0;

protected:
    ~ITypeVisitor() = default;
};

// Pictures: the background picture and those of the picture pool.
struct IPictureVisitor : IUnknown {
    static constexpr GUID iid = core::guid("{AC946F56-8B2A-11D5-B99C-0050BAE0A95D}");

    virtual void visitPicture(const core::Y4Picture& picture) = 0;
    virtual void convertPicture(core::Y4Picture& picture, const core::Y4Picture& reference) = 0;

protected:
    ~IPictureVisitor() = default;
};

}  // namespace tabra
