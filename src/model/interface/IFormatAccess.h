#pragma once
// The format and content of what a scripting object designates (the cells of an area, or a
// drawing), read and written property by property. Most operations come in triples: a get that
// answers true and writes the value when it is the same over the whole object (false when it
// differs or there is no document), a set that gives the value to all of it, and a reset that
// removes the property so that the row, column and document formats show through again.
// Codes and flags are those of the interface; the implementations translate them to the stored ones.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Guid.h"

namespace core {
class Color;
class GenericValue;
class LocalWString;
class TypeDomainPattern;
}  // namespace core

namespace tabra {

struct IFormatAccess : IUnknown {
    static constexpr GUID iid = core::guid("{C136837F-88D9-4742-888F-C9C4BD0BAF54}");

    // Content text; set and reset also take the fill type back to its default.
    virtual bool getText(core::LocalWString& out) = 0;
    virtual void setText(const core::LocalWString& text) = 0;
    virtual void resetText() = 0;
    // The plain form of the text; the fill type is left alone.
    virtual bool getTextString(std::u16string& out) = 0;
    virtual void setTextString(std::u16string_view text) = 0;
    virtual void resetTextString() = 0;
    virtual bool getDetails(core::GenericValue& out) = 0;
    virtual void setDetails(const core::GenericValue& details) = 0;
    virtual void resetDetails() = 0;
    virtual bool getDetailParameter(std::u16string& out) = 0;
    virtual void setDetailParameter(std::u16string_view parameter) = 0;
    virtual void resetDetailParameter() = 0;
    virtual bool getDetailsUse(uint32_t& out) = 0;
    virtual void setDetailsUse(uint32_t use) = 0;
    virtual void resetDetailsUse() = 0;
    // A new platform font value object (kFontValueIid) holding the font and the mask of the
    // font parts that differ; set applies only the parts the object determines.
    virtual bool getFont(core::ComPtr<IUnknown>& out) = 0;
    virtual void setFont(IUnknown* fontValue) = 0;
    virtual void resetFont() = 0;
    // Vertical codes: 0 top, 1 centre, 2 bottom. Horizontal codes: 0 to 4.
    virtual bool getVerticalAlignment(uint32_t& out) = 0;
    virtual void setVerticalAlignment(uint32_t code) = 0;
    virtual void resetVerticalAlignment() = 0;
    virtual bool getHorizontalAlignment(uint32_t& out) = 0;
    virtual void setHorizontalAlignment(uint32_t code) = 0;
    virtual void resetHorizontalAlignment() = 0;
    virtual bool getTextPlacement(uint32_t& out) = 0;
    virtual void setTextPlacement(uint32_t code) = 0;
    virtual void resetTextPlacement() = 0;
    virtual bool getMarkNegatives(bool& out) = 0;
    virtual void setMarkNegatives(bool mark) = 0;
    virtual void resetMarkNegatives() = 0;
    // Colours: an absent colour reads as the colour of kind 4 (no colour); setting it removes one.
    virtual bool getBackColor(core::Color& out) = 0;
    virtual void setBackColor(const core::Color& color) = 0;
    virtual void resetBackColor() = 0;
    virtual bool getBorderColor(core::Color& out) = 0;
    virtual void setBorderColor(const core::Color& color) = 0;
    virtual void resetBorderColor() = 0;
    virtual bool getTextColor(core::Color& out) = 0;
    virtual void setTextColor(const core::Color& color) = 0;
    virtual void resetTextColor() = 0;
    virtual bool getProtection(bool& out) = 0;
    virtual void setProtection(bool protect) = 0;
    virtual void resetProtection() = 0;
    virtual bool getTextOrientation(uint32_t& out) = 0;
    virtual void setTextOrientation(uint32_t orientation) = 0;
    virtual void resetTextOrientation() = 0;
    virtual bool getPattern(uint32_t& out) = 0;
    virtual void setPattern(uint32_t pattern) = 0;
    virtual void resetPattern() = 0;
    virtual bool getPatternColor(core::Color& out) = 0;
    virtual void setPatternColor(const core::Color& color) = 0;
    virtual void resetPatternColor() = 0;
    // The name among the document's named areas; set refuses addresses and names in use.
    virtual bool getName(std::u16string& out) = 0;
    virtual void setName(std::u16string_view name) = 0;
    virtual void resetName() = 0;
    virtual bool getHyperlink(bool& out) = 0;
    virtual void setHyperlink(bool hyperlink) = 0;
    virtual void resetHyperlink() = 0;
    virtual bool getQuickDrag(bool& out) = 0;
    virtual void setQuickDrag(bool quickDrag) = 0;
    virtual void resetQuickDrag() = 0;
    virtual bool getTypedValue(core::GenericValue& out) = 0;
    virtual void setTypedValue(const core::GenericValue& value) = 0;
    virtual void resetTypedValue() = 0;
    virtual bool getContainsValue(bool& out) = 0;
    virtual void setContainsValue(bool contains) = 0;
    virtual void resetContainsValue() = 0;
    virtual bool getControlType(GUID& out) = 0;
    virtual void setControlType(const GUID& type) = 0;
    virtual bool getValueType(core::TypeDomainPattern& out) = 0;
    virtual void setValueType(const core::TypeDomainPattern& pattern) = 0;
    virtual bool getFormat(core::LocalWString& out) = 0;
    virtual void setFormat(const core::LocalWString& format) = 0;
    virtual void resetFormat() = 0;
    virtual bool getFillType(uint32_t& out) = 0;
    virtual void setFillType(uint32_t fillType) = 0;
    virtual void resetFillType() = 0;
    virtual bool getAutoMarkIncomplete(bool& out) = 0;
    virtual void setAutoMarkIncomplete(bool automatic) = 0;
    virtual void resetAutoMarkIncomplete() = 0;
    virtual bool getMarkIncomplete(bool& out) = 0;
    virtual void setMarkIncomplete(bool mark) = 0;
    virtual void resetMarkIncomplete() = 0;
    virtual bool getIndent(uint32_t& out) = 0;
    virtual void setIndent(uint32_t indent) = 0;
    virtual void resetIndent() = 0;
    virtual bool getEditFormat(core::LocalWString& out) = 0;
    virtual void setEditFormat(const core::LocalWString& format) = 0;
    virtual void resetEditFormat() = 0;
    virtual bool getMask(core::LocalWString& out) = 0;
    virtual void setMask(const core::LocalWString& mask) = 0;
    virtual void resetMask() = 0;
    // Clears the parts selected (formatMaskForParts; 0xFFFFFFFF selects everything).
    virtual void clear(uint32_t parts) = 0;
    // Copies the selected parts of the format and content of another area or of a drawing.
    virtual void applyFormatOf(IUnknown* source, uint32_t parts) = 0;
    // Whether format property n is present with one value over the whole object.
    virtual bool isPropertyCommon(uint32_t property) = 0;

protected:
    ~IFormatAccess() = default;
};

}  // namespace tabra
