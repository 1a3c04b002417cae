#include "component/format/AreaFormat.h"

#include "component/format/FormatAccessCommon.h"

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/common/TabraException.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

[[noreturn]] void notImplemented(const char* operation)
{
    throw TabraException(TabraException::kFailure, u"not implemented: " + core::utf8_to_utf16(operation));
}

}  // namespace

uint64_t AreaFormat::loadCommonFormat(bool withFontDifference)
{
    AreaFormatState& state = formatState();
    if (!state.document) return 0;
    refreshArea();
    state.agreeMask = state.document->getAreaCommonFormat(state.area, state.commonFormat,
                                                          withFontDifference ? &state.fontDifferenceMask : nullptr,
                                                          false, state.effectiveFormats);
    return state.agreeMask;
}

uint32_t AreaFormat::rowOfColumnSet()
{
    AreaFormatState& state = formatState();
    if (!state.document) return 0;
    return state.document->findRowOfColumnSet(ColumnSet::from(state.area.getOwner().get()).get());
}

bool AreaFormat::getText(core::LocalWString&) { notImplemented("getText"); }
void AreaFormat::setText(const core::LocalWString&) { notImplemented("setText"); }
void AreaFormat::resetText() { notImplemented("resetText"); }
bool AreaFormat::getTextString(std::u16string&) { notImplemented("getTextString"); }
void AreaFormat::setTextString(std::u16string_view) { notImplemented("setTextString"); }
void AreaFormat::resetTextString() { notImplemented("resetTextString"); }
bool AreaFormat::getDetails(core::GenericValue&) { notImplemented("getDetails"); }
void AreaFormat::setDetails(const core::GenericValue&) { notImplemented("setDetails"); }
void AreaFormat::resetDetails() { notImplemented("resetDetails"); }
bool AreaFormat::getDetailParameter(std::u16string&) { notImplemented("getDetailParameter"); }
void AreaFormat::setDetailParameter(std::u16string_view) { notImplemented("setDetailParameter"); }
void AreaFormat::resetDetailParameter() { notImplemented("resetDetailParameter"); }
bool AreaFormat::getDetailsUse(uint32_t&) { notImplemented("getDetailsUse"); }
void AreaFormat::setDetailsUse(uint32_t) { notImplemented("setDetailsUse"); }
void AreaFormat::resetDetailsUse() { notImplemented("resetDetailsUse"); }
bool AreaFormat::getFont(core::ComPtr<IUnknown>&) { notImplemented("getFont"); }
void AreaFormat::setFont(IUnknown*) { notImplemented("setFont"); }
void AreaFormat::resetFont() { notImplemented("resetFont"); }
bool AreaFormat::getVerticalAlignment(uint32_t&) { notImplemented("getVerticalAlignment"); }
void AreaFormat::setVerticalAlignment(uint32_t) { notImplemented("setVerticalAlignment"); }
void AreaFormat::resetVerticalAlignment() { notImplemented("resetVerticalAlignment"); }
bool AreaFormat::getHorizontalAlignment(uint32_t&) { notImplemented("getHorizontalAlignment"); }
void AreaFormat::setHorizontalAlignment(uint32_t) { notImplemented("setHorizontalAlignment"); }
void AreaFormat::resetHorizontalAlignment() { notImplemented("resetHorizontalAlignment"); }
bool AreaFormat::getTextPlacement(uint32_t&) { notImplemented("getTextPlacement"); }
void AreaFormat::setTextPlacement(uint32_t) { notImplemented("setTextPlacement"); }
void AreaFormat::resetTextPlacement() { notImplemented("resetTextPlacement"); }
bool AreaFormat::getMarkNegatives(bool&) { notImplemented("getMarkNegatives"); }
void AreaFormat::setMarkNegatives(bool) { notImplemented("setMarkNegatives"); }
void AreaFormat::resetMarkNegatives() { notImplemented("resetMarkNegatives"); }
bool AreaFormat::getBackColor(core::Color&) { notImplemented("getBackColor"); }
void AreaFormat::setBackColor(const core::Color&) { notImplemented("setBackColor"); }
void AreaFormat::resetBackColor() { notImplemented("resetBackColor"); }
bool AreaFormat::getBorderColor(core::Color&) { notImplemented("getBorderColor"); }
void AreaFormat::setBorderColor(const core::Color&) { notImplemented("setBorderColor"); }
void AreaFormat::resetBorderColor() { notImplemented("resetBorderColor"); }
bool AreaFormat::getTextColor(core::Color&) { notImplemented("getTextColor"); }
void AreaFormat::setTextColor(const core::Color&) { notImplemented("setTextColor"); }
void AreaFormat::resetTextColor() { notImplemented("resetTextColor"); }
bool AreaFormat::getProtection(bool&) { notImplemented("getProtection"); }
void AreaFormat::setProtection(bool) { notImplemented("setProtection"); }
void AreaFormat::resetProtection() { notImplemented("resetProtection"); }
bool AreaFormat::getTextOrientation(uint32_t&) { notImplemented("getTextOrientation"); }
void AreaFormat::setTextOrientation(uint32_t) { notImplemented("setTextOrientation"); }
void AreaFormat::resetTextOrientation() { notImplemented("resetTextOrientation"); }
bool AreaFormat::getPattern(uint32_t&) { notImplemented("getPattern"); }
void AreaFormat::setPattern(uint32_t) { notImplemented("setPattern"); }
void AreaFormat::resetPattern() { notImplemented("resetPattern"); }
bool AreaFormat::getPatternColor(core::Color&) { notImplemented("getPatternColor"); }
void AreaFormat::setPatternColor(const core::Color&) { notImplemented("setPatternColor"); }
void AreaFormat::resetPatternColor() { notImplemented("resetPatternColor"); }
bool AreaFormat::getName(std::u16string&) { notImplemented("getName"); }
void AreaFormat::setName(std::u16string_view) { notImplemented("setName"); }
void AreaFormat::resetName() { tabra::resetName(*this); }
bool AreaFormat::getHyperlink(bool&) { notImplemented("getHyperlink"); }
void AreaFormat::setHyperlink(bool) { notImplemented("setHyperlink"); }
void AreaFormat::resetHyperlink() { notImplemented("resetHyperlink"); }
bool AreaFormat::getQuickDrag(bool&) { notImplemented("getQuickDrag"); }
void AreaFormat::setQuickDrag(bool) { notImplemented("setQuickDrag"); }
void AreaFormat::resetQuickDrag() { notImplemented("resetQuickDrag"); }
bool AreaFormat::getTypedValue(core::GenericValue&) { notImplemented("getTypedValue"); }
void AreaFormat::setTypedValue(const core::GenericValue&) { notImplemented("setTypedValue"); }
void AreaFormat::resetTypedValue() { notImplemented("resetTypedValue"); }
bool AreaFormat::getContainsValue(bool&) { notImplemented("getContainsValue"); }
void AreaFormat::setContainsValue(bool) { notImplemented("setContainsValue"); }
void AreaFormat::resetContainsValue() { tabra::resetContainsValue(*this); }
bool AreaFormat::getControlType(GUID&) { notImplemented("getControlType"); }
void AreaFormat::setControlType(const GUID&) { notImplemented("setControlType"); }
bool AreaFormat::getValueType(core::TypeDomainPattern&) { notImplemented("getValueType"); }
void AreaFormat::setValueType(const core::TypeDomainPattern&) { notImplemented("setValueType"); }
bool AreaFormat::getFormat(core::LocalWString&) { notImplemented("getFormat"); }
void AreaFormat::setFormat(const core::LocalWString&) { notImplemented("setFormat"); }
void AreaFormat::resetFormat() { notImplemented("resetFormat"); }
bool AreaFormat::getFillType(uint32_t&) { notImplemented("getFillType"); }
void AreaFormat::setFillType(uint32_t) { notImplemented("setFillType"); }
void AreaFormat::resetFillType() { notImplemented("resetFillType"); }
bool AreaFormat::getAutoMarkIncomplete(bool&) { notImplemented("getAutoMarkIncomplete"); }
void AreaFormat::setAutoMarkIncomplete(bool) { notImplemented("setAutoMarkIncomplete"); }
void AreaFormat::resetAutoMarkIncomplete() { notImplemented("resetAutoMarkIncomplete"); }
bool AreaFormat::getMarkIncomplete(bool&) { notImplemented("getMarkIncomplete"); }
void AreaFormat::setMarkIncomplete(bool) { notImplemented("setMarkIncomplete"); }
void AreaFormat::resetMarkIncomplete() { notImplemented("resetMarkIncomplete"); }
bool AreaFormat::getIndent(uint32_t&) { notImplemented("getIndent"); }
void AreaFormat::setIndent(uint32_t) { notImplemented("setIndent"); }
void AreaFormat::resetIndent() { notImplemented("resetIndent"); }
bool AreaFormat::getEditFormat(core::LocalWString&) { notImplemented("getEditFormat"); }
void AreaFormat::setEditFormat(const core::LocalWString&) { notImplemented("setEditFormat"); }
void AreaFormat::resetEditFormat() { notImplemented("resetEditFormat"); }
bool AreaFormat::getMask(core::LocalWString&) { notImplemented("getMask"); }
void AreaFormat::setMask(const core::LocalWString&) { notImplemented("setMask"); }
void AreaFormat::resetMask() { notImplemented("resetMask"); }
void AreaFormat::clear(uint32_t) { notImplemented("clear"); }
void AreaFormat::applyFormatOf(IUnknown*, uint32_t) { notImplemented("applyFormatOf"); }
bool AreaFormat::isPropertyCommon(uint32_t) { notImplemented("isPropertyCommon"); }
bool AreaFormat::getBySelectedColumns(bool&) { notImplemented("getBySelectedColumns"); }
void AreaFormat::setBySelectedColumns(bool) { notImplemented("setBySelectedColumns"); }
void AreaFormat::resetBySelectedColumns() { notImplemented("resetBySelectedColumns"); }
bool AreaFormat::getRowHeight(double&) { notImplemented("getRowHeight"); }
void AreaFormat::setRowHeight(double) { notImplemented("setRowHeight"); }
void AreaFormat::resetRowHeight() { notImplemented("resetRowHeight"); }
bool AreaFormat::getColumnWidth(double&) { notImplemented("getColumnWidth"); }
void AreaFormat::setColumnWidth(double) { notImplemented("setColumnWidth"); }
void AreaFormat::resetColumnWidth() { notImplemented("resetColumnWidth"); }
bool AreaFormat::getVisible(bool&) { notImplemented("getVisible"); }
void AreaFormat::setVisible(bool) { notImplemented("setVisible"); }
void AreaFormat::resetVisible() { notImplemented("resetVisible"); }
bool AreaFormat::getNote(core::LocalWString&) { notImplemented("getNote"); }
void AreaFormat::setNote(const core::LocalWString&) { notImplemented("setNote"); }
void AreaFormat::resetNote() { notImplemented("resetNote"); }
bool AreaFormat::getLeftBorder(core::Y4Line&) { notImplemented("getLeftBorder"); }
void AreaFormat::setLeftBorder(const core::Y4Line&) { notImplemented("setLeftBorder"); }
void AreaFormat::resetLeftBorder() { notImplemented("resetLeftBorder"); }
bool AreaFormat::getRightBorder(core::Y4Line&) { notImplemented("getRightBorder"); }
void AreaFormat::setRightBorder(const core::Y4Line&) { notImplemented("setRightBorder"); }
void AreaFormat::resetRightBorder() { notImplemented("resetRightBorder"); }
bool AreaFormat::getTopBorder(core::Y4Line&) { notImplemented("getTopBorder"); }
void AreaFormat::setTopBorder(const core::Y4Line&) { notImplemented("setTopBorder"); }
void AreaFormat::resetTopBorder() { notImplemented("resetTopBorder"); }
bool AreaFormat::getBottomBorder(core::Y4Line&) { notImplemented("getBottomBorder"); }
void AreaFormat::setBottomBorder(const core::Y4Line&) { notImplemented("setBottomBorder"); }
void AreaFormat::resetBottomBorder() { notImplemented("resetBottomBorder"); }
bool AreaFormat::getPageTop() { notImplemented("getPageTop"); }
void AreaFormat::setPageTop(bool) { notImplemented("setPageTop"); }
bool AreaFormat::getPageBottom() { notImplemented("getPageBottom"); }
void AreaFormat::setPageBottom(bool) { notImplemented("setPageBottom"); }
bool AreaFormat::getStayWithNext() { notImplemented("getStayWithNext"); }
void AreaFormat::setStayWithNext(bool) { notImplemented("setStayWithNext"); }
uint32_t AreaFormat::getAreaKind() { notImplemented("getAreaKind"); }
void AreaFormat::getAreaRect(core::Rect&) { notImplemented("getAreaRect"); }
bool AreaFormat::getAutoIndent(uint32_t&) { notImplemented("getAutoIndent"); }
void AreaFormat::setAutoIndent(uint32_t) { notImplemented("setAutoIndent"); }
void AreaFormat::resetAutoIndent() { notImplemented("resetAutoIndent"); }
void AreaFormat::getColumnSet(core::ComPtr<IUnknown>&) { notImplemented("getColumnSet"); }
void AreaFormat::setColumnSet(IUnknown*) { notImplemented("setColumnSet"); }
bool AreaFormat::getColumnSizeChange(uint32_t&) { notImplemented("getColumnSizeChange"); }
void AreaFormat::setColumnSizeChange(uint32_t) { notImplemented("setColumnSizeChange"); }
void AreaFormat::resetColumnSizeChange() { notImplemented("resetColumnSizeChange"); }
bool AreaFormat::getHorizontalStretch(bool&) { notImplemented("getHorizontalStretch"); }
void AreaFormat::setHorizontalStretch(bool) { notImplemented("setHorizontalStretch"); }
void AreaFormat::resetHorizontalStretch() { notImplemented("resetHorizontalStretch"); }
bool AreaFormat::getWidthWeightFactor(uint32_t&) { notImplemented("getWidthWeightFactor"); }
void AreaFormat::setWidthWeightFactor(uint32_t) { notImplemented("setWidthWeightFactor"); }
void AreaFormat::resetWidthWeightFactor() { notImplemented("resetWidthWeightFactor"); }
void AreaFormat::merge() { notImplemented("merge"); }
void AreaFormat::unmerge() { notImplemented("unmerge"); }
void AreaFormat::group(const core::LocalWString&, uint32_t) { notImplemented("group"); }
void AreaFormat::ungroup() { notImplemented("ungroup"); }
void AreaFormat::outline(const core::Y4Line*, const core::Y4Line*, const core::Y4Line*, const core::Y4Line*) { notImplemented("outline"); }
void AreaFormat::getUsedRect(core::Rect&) { notImplemented("getUsedRect"); }
bool AreaFormat::getPicVerticalAlignment(uint32_t&) { notImplemented("getPicVerticalAlignment"); }
void AreaFormat::setPicVerticalAlignment(uint32_t) { notImplemented("setPicVerticalAlignment"); }
void AreaFormat::resetPicVerticalAlignment() { notImplemented("resetPicVerticalAlignment"); }
bool AreaFormat::getPicHorizontalAlignment(uint32_t&) { notImplemented("getPicHorizontalAlignment"); }
void AreaFormat::setPicHorizontalAlignment(uint32_t) { notImplemented("setPicHorizontalAlignment"); }
void AreaFormat::resetPicHorizontalAlignment() { notImplemented("resetPicHorizontalAlignment"); }
bool AreaFormat::getPictureSizeMode(uint32_t&) { notImplemented("getPictureSizeMode"); }
void AreaFormat::setPictureSizeMode(uint32_t) { notImplemented("setPictureSizeMode"); }
void AreaFormat::resetPictureSizeMode() { notImplemented("resetPictureSizeMode"); }
bool AreaFormat::getTextPosition(uint32_t&) { notImplemented("getTextPosition"); }
void AreaFormat::setTextPosition(uint32_t) { notImplemented("setTextPosition"); }
void AreaFormat::resetTextPosition() { notImplemented("resetTextPosition"); }
bool AreaFormat::getPicture(core::Y4Picture&) { notImplemented("getPicture"); }
void AreaFormat::setPicture(const core::Value&) { notImplemented("setPicture"); }
bool AreaFormat::getPictureParameter(std::u16string&) { notImplemented("getPictureParameter"); }
void AreaFormat::setPictureParameter(std::u16string_view) { notImplemented("setPictureParameter"); }
void AreaFormat::resetPictureParameter() { notImplemented("resetPictureParameter"); }

}  // namespace tabra
