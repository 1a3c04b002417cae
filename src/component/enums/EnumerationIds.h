/*
 * Gives each enumeration a compile-time triple of identifiers that ties its value type, factory
 * type and manager together. An enumeration's table carries such a triple as ids, and the type
 * objects and the manager read their own identity and each other's from it. The constants are
 * inline, so every source file that includes them shares one object per enumeration.
 */
#pragma once
// The class identifiers of the scripting enumerations: for each, its value type (the type of its
// values, the identifier that type patterns name), its factory type (the type of its manager) and
// its manager (the object scripts reach by the enumeration's name).
#include "core/Guid.h"

namespace tabra::enums {

// An aggregate filled by position: value type, factory type, manager. The three fields have the
// same type, so swapped identifiers still compile and would only show at run time, as a wrong type
// or a failed creation.
struct EnumerationIds {
    // EnumManager::finalConstruct asks the process to create this one and binds each value to the
    // result; EnumValueType reports it as its own type.
    GUID valueType;
    // Reported by both the manager and EnumFactoryType, which is how the manager counts as a value
    // of the factory type.
    GUID factoryType;
    // Both type objects pass this to their base classes, which links either type back to the
    // manager.
    GUID manager;
};

inline constexpr EnumerationIds kSpreadsheetDocumentFileTypeIds{
    core::guid("{0C3FF22D-327E-4A42-957A-5D4843E622E8}"), core::guid("{9D7C5259-0DFA-48E6-8231-DBBF069FBD4D}"),
    core::guid("{6769222A-0FA3-4762-B54B-30219B2F4F46}")};
inline constexpr EnumerationIds kSpreadsheetDocumentStepDirectionTypeIds{
    core::guid("{08D0B862-1233-4BF2-AAE0-CE3988ED4284}"), core::guid("{CB102649-3739-427B-8B22-3DA22267D9CA}"),
    core::guid("{3C33E520-61D0-49FD-823C-7BECD93DEA41}")};
inline constexpr EnumerationIds kSpreadsheetDocumentDetailUseIds{
    core::guid("{5BBC5FF8-8A7E-4451-92DB-EEF34389C3A2}"), core::guid("{A05CCB65-70ED-4A14-8BC4-F44085A2A04D}"),
    core::guid("{0AC93D69-08C8-4914-BBA5-C1A7C7EBFF0C}")};
inline constexpr EnumerationIds kSpreadsheetDocumentTextPlacementTypeIds{
    core::guid("{B268057C-D7A7-4B99-8191-3F8538ADB4BB}"), core::guid("{43904778-E09E-4E81-A0C2-A80C49EB6796}"),
    core::guid("{A06A3C31-E0A8-40C1-8596-E6E5FF4FF056}")};
inline constexpr EnumerationIds kSpreadsheetDocumentPatternTypeIds{
    core::guid("{2F866E03-7374-4CC6-BC99-BC295D4D1711}"), core::guid("{B2DB631A-65CD-42A4-B1EA-D9E5DCBA4072}"),
    core::guid("{6E0FAB4F-B610-4060-9291-BB797530238C}")};
inline constexpr EnumerationIds kSpreadsheetDocumentDrawingTypeIds{
    core::guid("{1F0FF470-15B7-47B4-B112-BF948E2E0151}"), core::guid("{5D449C8B-92DA-4B84-9B9B-CD9DDC7858FA}"),
    core::guid("{07CBCEFE-5180-4D74-BFC8-2820879BDB04}")};
inline constexpr EnumerationIds kSpreadsheetDocumentShiftTypeIds{
    core::guid("{27EA85C0-2B41-4F12-9F01-8CF6FAC9FF10}"), core::guid("{C95356A7-7292-4C79-822D-E30F54F336C6}"),
    core::guid("{C42EDC21-3ECC-4BB1-A399-CD3F83856252}")};
// Cell lines and drawing lines have separate triples, so their values belong to different types
// even where the names read alike.
inline constexpr EnumerationIds kSpreadsheetDocumentCellLineTypeIds{
    core::guid("{F995D69C-6B41-4F29-AACE-0411364EFAD9}"), core::guid("{FE9ADF35-C9A6-4E13-BD1F-9AEFE0811530}"),
    core::guid("{5B5B3E43-B050-4F62-B73B-5BB906333849}")};
inline constexpr EnumerationIds kSpreadsheetDocumentDrawingLineTypeIds{
    core::guid("{C3481C23-8545-4DAE-91BB-2AAA019FC463}"), core::guid("{A3B5F95E-AE3B-4888-B93D-B413A4D5934C}"),
    core::guid("{2C6971F0-BA6E-4DBA-80F4-E572AD1BBA96}")};
inline constexpr EnumerationIds kSpreadsheetDocumentCellAreaTypeIds{
    core::guid("{4AD301A4-77DF-4721-B7EC-12A1D96B2963}"), core::guid("{7CF95D90-4249-475E-9613-5ECBC25AF596}"),
    core::guid("{195F96AD-EA8E-4DC4-8F27-9B9AF1B0495B}")};
inline constexpr EnumerationIds kSpreadsheetDocumentAreaFillTypeIds{
    core::guid("{6D777CFC-25A4-4791-A35F-DA85036A2377}"), core::guid("{AFD4343D-EFF7-4178-BFDA-EFFBCB73C639}"),
    core::guid("{984B40FC-A042-443C-9FCD-8A21903C84E8}")};
inline constexpr EnumerationIds kSpreadsheetDocumentSelectionShowModeTypeIds{
    core::guid("{554E098C-CBB5-481B-9BCA-7DDD05CE514F}"), core::guid("{9399C5FA-3D3C-4DFB-BC41-727DB5140946}"),
    core::guid("{0B16B740-BFA9-489E-8357-BDF754206B15}")};
inline constexpr EnumerationIds kSpreadsheetDocumentGroupHeaderPlacementIds{
    core::guid("{137B3EFA-85D2-46B5-ACCD-167151436C12}"), core::guid("{7CBA97C4-0FA2-4675-A098-980D2A8D7A80}"),
    core::guid("{1F0B03FD-0C1F-46A8-B9DF-4C85B586D4EF}")};
// Read by position, the identifier starting 77197B6B is the value type, E2D86489 the factory type
// and 89883753 the manager; the other triples follow the same order.
inline constexpr EnumerationIds kPrintAccuracyIds{
    core::guid("{77197B6B-CEB5-400D-A6F3-597694EF98AD}"), core::guid("{E2D86489-A6BE-419E-9790-F6E668FB0643}"),
    core::guid("{89883753-3B02-49C9-815D-70527AE1E07E}")};
inline constexpr EnumerationIds kSpreadsheetDocumentValuesReadingModeIds{
    core::guid("{572FDA20-76CA-45FF-9CEB-60AF28A399A9}"), core::guid("{6C0460FC-1318-4D7F-8D88-6CE5D2EAC82F}"),
    core::guid("{1B0B9DB4-1E4F-4C53-81F9-638215114340}")};
inline constexpr EnumerationIds kSpreadsheetDocumentPointerTypeIds{
    core::guid("{1AF5CCE3-B487-4049-B0A3-96A5E0A6613C}"), core::guid("{43DECE7B-50FA-4BE9-A9FB-8CA73D140045}"),
    core::guid("{4408FA3F-4159-46FE-93C0-A8FBE1E78F42}")};
// A new enumeration needs three fresh identifiers: reusing one from another triple would give two
// different types or managers the same identity.
inline constexpr EnumerationIds kUseSpreadsheetDocumentWidthReductionIds{
    core::guid("{F92E7108-2061-4BA6-BA8C-C6F4F0987A1C}"), core::guid("{A8D1AA78-171C-4E8A-A5EB-BC2A737D6F89}"),
    core::guid("{BF93E104-6DDD-48D6-94F9-376608DB42C7}")};

// The enumerations of the PDF features.
inline constexpr EnumerationIds kPDFAttachmentRelationshipTypeIds{
    core::guid("{18C4AAF0-5A87-4F1C-8EAD-DA61C3FA1217}"), core::guid("{97AA5E71-647D-485C-B1DB-9A6BD67D939A}"),
    core::guid("{04C75F8B-EF75-41B0-B2C6-00C8D0378759}")};
inline constexpr EnumerationIds kPDFModificationAccessPermissionsIds{
    core::guid("{DB3291A0-BC8D-467D-8793-0B34CA4A1CD4}"), core::guid("{E114C83F-1901-40E8-A3FD-2A18CDA6C890}"),
    core::guid("{2336013C-394E-40B8-A998-9F834FED8C47}")};
// Changing an identifier here changes what the type objects and the manager report, so anything
// that names the old one no longer matches.
inline constexpr EnumerationIds kPDFSignatureTypeIds{
    core::guid("{D344D3D7-69F6-41F3-820F-9D9FD3035296}"), core::guid("{37B0A62A-3EAC-4A71-A1C1-718AF5B1CB23}"),
    core::guid("{7926AC1F-B419-43D5-983C-4998DAAF1727}")};

}  // namespace tabra::enums
