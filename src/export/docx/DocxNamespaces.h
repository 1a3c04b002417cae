/*
 * Holds the exact strings by which Word and other readers recognise elements and relationships, so
 * one changed character makes a part unreadable to them. The first group names XML namespaces, the
 * second relationship types, which tell a reader what a target part is. DocxRelationships takes
 * the types as plain text and writes its own elements in the package relationships namespace.
 */
#pragma once
// The namespace names and relationship types of the Word package (ECMA-376).
#include <string_view>

namespace tabra {

inline constexpr std::u16string_view kWordMainNamespace = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// For attributes inside a part, such as "r:id", that point to a relationship by its id;
// kPackageRelationshipsNamespace is for the elements of the relationships part itself.
inline constexpr std::u16string_view kOfficeRelationshipsNamespace =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::u16string_view kWordDrawingNamespace =
    u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr std::u16string_view kDrawingMainNamespace = u"http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::u16string_view kDrawingPictureNamespace = u"http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr std::u16string_view kVmlNamespace = u"urn:schemas-microsoft-com:vml";
inline constexpr std::u16string_view kVmlOfficeNamespace = u"urn:schemas-microsoft-com:office:office";
inline constexpr std::u16string_view kContentTypesNamespace = u"http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr std::u16string_view kPackageRelationshipsNamespace =
    u"http://schemas.openxmlformats.org/package/2006/relationships";

// Leads from the package to its main part; the types below lead from the main part to the parts it
// uses.
inline constexpr std::u16string_view kOfficeDocumentRelationshipType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::u16string_view kStylesRelationshipType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::u16string_view kSettingsRelationshipType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr std::u16string_view kHeaderRelationshipType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr std::u16string_view kFooterRelationshipType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr std::u16string_view kImageRelationshipType =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

}  // namespace tabra
