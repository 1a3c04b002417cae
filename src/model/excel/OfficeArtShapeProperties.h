#pragma once
// The numbers of OfficeArt shapes as the BIFF8 drawing records hold them, for the XLS writer and
// reader alike: shape property ids (FOPT), shape flags (FSP), shape types and the object types
// of an OBJ's common sub-record.
#include <cstdint>

namespace tabra::shape {

// A property id holds its number in the low 14 bits, the blip flag (the value names a picture
// of the store) and the complex flag (the value counts bytes after the table) above.
inline constexpr uint16_t kPropertyNumberMask = 0x3FFF;
inline constexpr uint16_t kBlipFlag = 0x4000;
inline constexpr uint16_t kComplexFlag = 0x8000;
constexpr uint16_t propertyNumber(uint16_t id) noexcept { return id & kPropertyNumberMask; }

// Shape property numbers, with the blip flag where a property names a picture.
inline constexpr uint16_t kRotation = 4;
inline constexpr uint16_t kProtectionBooleans = 127;
inline constexpr uint16_t kTextId = 128;
inline constexpr uint16_t kTextLeft = 129;
inline constexpr uint16_t kTextTop = 130;
inline constexpr uint16_t kTextRight = 131;
inline constexpr uint16_t kTextBottom = 132;
inline constexpr uint16_t kWrapText = 133;
inline constexpr uint16_t kAnchorText = 135;
inline constexpr uint16_t kTextDirection = 139;
inline constexpr uint16_t kGeoTextBooleans = 188;
inline constexpr uint16_t kCommentTextBooleans = 190;
inline constexpr uint16_t kTextBooleans = 191;
inline constexpr uint16_t kCropFromTop = 256;
inline constexpr uint16_t kCropFromBottom = 257;
inline constexpr uint16_t kCropFromLeft = 258;
inline constexpr uint16_t kCropFromRight = 259;
inline constexpr uint16_t kPictureBlip = kBlipFlag | 260;
inline constexpr uint16_t kShadowOffset = 344;
inline constexpr uint16_t kFillType = 384;
inline constexpr uint16_t kFillColor = 385;
inline constexpr uint16_t kFillOpacity = 386;
inline constexpr uint16_t kFillBackColor = 387;
inline constexpr uint16_t kFillBackOpacity = 388;
inline constexpr uint16_t kFillBlip = kBlipFlag | 390;
inline constexpr uint16_t kFillStyleBooleans = 447;
inline constexpr uint16_t kLineColor = 448;
inline constexpr uint16_t kLineWidth = 459;
inline constexpr uint16_t kLineDashing = 462;
inline constexpr uint16_t kLineEndCapStyle = 471;
inline constexpr uint16_t kLineStyleBooleans = 511;
inline constexpr uint16_t kGroupShapeBooleans = 959;

// Fill types (property kFillType).
inline constexpr uint32_t kSolidFill = 0;
inline constexpr uint32_t kPatternFill = 1;
inline constexpr uint32_t kTextureFill = 2;
inline constexpr uint32_t kPictureFill = 3;
inline constexpr uint32_t kBackgroundFill = 9;
// kFillStyleBooleans: the shape is filled; kLineStyleBooleans: the shape has a line.
inline constexpr uint32_t kFilled = 0x10;
inline constexpr uint32_t kLined = 0x08;

// Flags of the FSP record.
inline constexpr uint32_t kGroupShapeFlag = 0x0001;
inline constexpr uint32_t kChildShapeFlag = 0x0002;
inline constexpr uint32_t kPatriarchFlag = 0x0004;
inline constexpr uint32_t kDeletedFlag = 0x0008;
inline constexpr uint32_t kFlipHorizontalFlag = 0x0040;
inline constexpr uint32_t kFlipVerticalFlag = 0x0080;

// Shape types of the FSP instance.
inline constexpr uint16_t kRectangleShape = 1;
inline constexpr uint16_t kEllipseShape = 3;
inline constexpr uint16_t kLineShape = 20;
inline constexpr uint16_t kTextBoxShape = 202;

// Object types of the OBJ's common sub-record.
inline constexpr uint16_t kGroupObject = 0;
inline constexpr uint16_t kLineObject = 1;
inline constexpr uint16_t kRectangleObject = 2;
inline constexpr uint16_t kOvalObject = 3;
inline constexpr uint16_t kArcObject = 4;
inline constexpr uint16_t kTextObject = 6;
inline constexpr uint16_t kPictureObject = 8;
inline constexpr uint16_t kPolygonObject = 9;
inline constexpr uint16_t kNoteObject = 25;

// Scheme colours: the system foreground and background.
inline constexpr uint32_t kForegroundColor = 0x08000040;
inline constexpr uint32_t kBackgroundColor = 0x08000041;
// 1.0 in 16.16 fixed point.
inline constexpr uint32_t kOpaque = 0x00010000;

// A shape's id as the OBJ record of the shape counts it: the id less the drawing's base.
inline constexpr uint32_t kObjectIdBase = 1024;

}  // namespace tabra::shape
