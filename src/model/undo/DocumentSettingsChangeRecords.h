#pragma once
// The change records of document settings: markers that keep nothing (kinds 26 and 27, and 28 as
// read back: PageBreaksChangeRecord.h), the
// background picture (kind 35), the document flags (kind 42: totals placement, fixed background,
// template mode, step and text direction), the colours of groups and headers (kind 50) and the save-view-settings flag (kind
// 51). Each is filled from the document when it is made and applied by exchange.
#include <array>
#include <cstdint>

#include "core/Color.h"
#include "core/Picture.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class MarkerChangeRecord final : public ChangeRecord {
public:
    explicit MarkerChangeRecord(int32_t kind = kChangeMarkerFirst) noexcept : ChangeRecord(kind, kRecordMarker) {}

private:
    bool keepsKind(int32_t kind) const noexcept override { return kind >= kChangeMarkerFirst && kind <= kChangeMarkerLast; }
};

class BackgroundPictureChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    BackgroundPictureChangeRecord() noexcept : ChangeRecord(kChangeBackgroundPicture, kRecordBackgroundPicture) {}
    explicit BackgroundPictureChangeRecord(ITabraDocument& document);

    const core::Y4Picture& picture() const noexcept { return picture_; }

    // The document and its attached view take the held picture.
    bool apply(ITabraDocument& document) override;

private:
    // Items: whether a picture follows (bool), then the picture. A picture that only refers to
    // its image (by identifier or address) is written too, so that it is not lost.
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeBackgroundPicture; }

    core::Y4Picture picture_;
};

class DocumentFlagsChangeRecord final : public ChangeRecord {
public:
    struct Flags {
        bool totalsRight = false;
        bool totalsBelow = false;
        bool fixedBackground = false;
        bool templateMode = false;
        uint32_t stepDirection = 0;
        uint32_t textDirection = 0;
        friend bool operator==(const Flags&, const Flags&) = default;
    };

    // Empty, for reading.
    DocumentFlagsChangeRecord() noexcept : ChangeRecord(kChangeDocumentFlags, kRecordDocumentFlags) {}
    explicit DocumentFlagsChangeRecord(ITabraDocument& document);

    const Flags& flags() const noexcept { return flags_; }

    bool apply(ITabraDocument& document) override;

private:
    static Flags flagsOf(ITabraDocument& document);

    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeDocumentFlags; }

    Flags flags_;
};

class GroupHeaderColorsChangeRecord final : public ChangeRecord {
public:
    // Groups' background, groups' text, headers' background, headers' text.
    using Colors = std::array<core::Color, 4>;

    // Empty, for reading.
    GroupHeaderColorsChangeRecord() noexcept : ChangeRecord(kChangeGroupHeaderColors, kRecordGroupHeaderColors, false) {}
    explicit GroupHeaderColorsChangeRecord(ITabraDocument& document);

    const Colors& colors() const noexcept { return colors_; }

    bool apply(ITabraDocument& document) override;

private:
    static Colors colorsOf(ITabraDocument& document);

    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeGroupHeaderColors; }

    Colors colors_;
};

class SaveViewSettingsChangeRecord final : public ChangeRecord {
public:
    // Empty, for reading.
    SaveViewSettingsChangeRecord() noexcept : ChangeRecord(kChangeSaveViewSettings, kRecordSaveViewSettings, false) {}
    explicit SaveViewSettingsChangeRecord(ITabraDocument& document);

    bool saveViewSettings() const noexcept { return save_; }

    bool apply(ITabraDocument& document) override;

private:
    void writeItems(IStreamContext& context) const override;
    void readItems(IStreamContext& context) override;
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeSaveViewSettings; }

    bool save_ = false;
};

}  // namespace tabra
