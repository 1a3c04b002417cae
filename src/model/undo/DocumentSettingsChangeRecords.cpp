#include "model/undo/DocumentSettingsChangeRecords.h"

#include <utility>

#include "core/ListStream.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

// ---- Background picture --------------------------------------------------------------------

BackgroundPictureChangeRecord::BackgroundPictureChangeRecord(ITabraDocument& document)
    : ChangeRecord(kChangeBackgroundPicture, kRecordBackgroundPicture), picture_(document.getBackgroundPicture())
{
}

bool BackgroundPictureChangeRecord::apply(ITabraDocument& document)
{
    core::Y4Picture current = document.getBackgroundPicture();
    document.setBackgroundPicture(picture_);
    if (IAttachedView* view = attachedViewOf(document)) view->showBackgroundPicture(picture_);
    picture_ = std::move(current);
    toggleApplied();
    return isApplied();
}

void BackgroundPictureChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    const bool hasPicture = !picture_.isEmpty();
    out.putBool(hasPicture);
    if (hasPicture) core::to_stream(out, picture_);
}

void BackgroundPictureChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    picture_.clear();
    if (in.getBool()) core::from_stream(in, picture_);
}

// ---- Document flags ------------------------------------------------------------------------

DocumentFlagsChangeRecord::DocumentFlagsChangeRecord(ITabraDocument& document)
    : ChangeRecord(kChangeDocumentFlags, kRecordDocumentFlags), flags_(flagsOf(document))
{
}

DocumentFlagsChangeRecord::Flags DocumentFlagsChangeRecord::flagsOf(ITabraDocument& document)
{
    return Flags{document.getTotalsRight(),   document.getTotalsBelow(),     document.getFixedBackground(),
                 document.isTemplateMode(),   document.getStepDirection(),   document.getTextDirection()};
}

bool DocumentFlagsChangeRecord::apply(ITabraDocument& document)
{
    const Flags current = flagsOf(document);
    document.setTotalsRight(flags_.totalsRight);
    document.setTotalsBelow(flags_.totalsBelow);
    document.setFixedBackground(flags_.fixedBackground);
    // The document takes its template mode back; the view shows it.
    document.setTemplateMode(flags_.templateMode);
    if (IAttachedView* view = attachedViewOf(document)) view->showTemplateMode(flags_.templateMode);
    document.setStepDirection(flags_.stepDirection);
    document.setTextDirection(flags_.textDirection);
    flags_ = current;
    return isApplied();
}

void DocumentFlagsChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putBool(flags_.totalsRight);
    out.putBool(flags_.totalsBelow);
    out.putBool(flags_.fixedBackground);
    out.putBool(flags_.templateMode);
    out.putInt(static_cast<int32_t>(flags_.stepDirection));
    out.putInt(static_cast<int32_t>(flags_.textDirection));
}

void DocumentFlagsChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    flags_.totalsRight = in.getBool();
    flags_.totalsBelow = in.getBool();
    flags_.fixedBackground = in.getBool();
    flags_.templateMode = in.getBool();
    flags_.stepDirection = static_cast<uint32_t>(in.getInt());
    flags_.textDirection = static_cast<uint32_t>(in.getInt());
}

// ---- Colours of groups and headers ---------------------------------------------------------

GroupHeaderColorsChangeRecord::GroupHeaderColorsChangeRecord(ITabraDocument& document)
    : ChangeRecord(kChangeGroupHeaderColors, kRecordGroupHeaderColors, false), colors_(colorsOf(document))
{
}

GroupHeaderColorsChangeRecord::Colors GroupHeaderColorsChangeRecord::colorsOf(ITabraDocument& document)
{
    return Colors{document.getGroupsBackColor(), document.getGroupsColor(), document.getHeadersBackColor(),
                  document.getHeadersColor()};
}

bool GroupHeaderColorsChangeRecord::apply(ITabraDocument& document)
{
    toggleApplied();
    const Colors current = colorsOf(document);
    document.setGroupsBackColorValue(colors_[0]);
    document.setGroupsColorValue(colors_[1]);
    document.setHeadersBackColorValue(colors_[2]);
    document.setHeadersColorValue(colors_[3]);
    colors_ = current;
    return isApplied();
}

void GroupHeaderColorsChangeRecord::writeItems(IStreamContext& context) const
{
    for (const core::Color& color : colors_) core::to_stream(context.listOut(), color);
}

void GroupHeaderColorsChangeRecord::readItems(IStreamContext& context)
{
    for (core::Color& color : colors_) core::from_stream(context.listIn(), color);
}

// ---- Save view settings --------------------------------------------------------------------

SaveViewSettingsChangeRecord::SaveViewSettingsChangeRecord(ITabraDocument& document)
    : ChangeRecord(kChangeSaveViewSettings, kRecordSaveViewSettings, false), save_(document.getSaveViewSettings())
{
}

bool SaveViewSettingsChangeRecord::apply(ITabraDocument& document)
{
    toggleApplied();
    const bool current = document.getSaveViewSettings();
    document.setSaveViewSettings(save_);
    save_ = current;
    return isApplied();
}

void SaveViewSettingsChangeRecord::writeItems(IStreamContext& context) const { context.listOut().putBool(save_); }

void SaveViewSettingsChangeRecord::readItems(IStreamContext& context) { save_ = context.listIn().getBool(); }

}  // namespace tabra
