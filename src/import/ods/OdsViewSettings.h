#pragma once
// The view settings of settings.xml: of the table "Sheet1", its frozen rows and columns become
// the document's fixed rows and columns. A plain split (split mode 1) fixes nothing; every other
// setting is passed over.
namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

// From before the root element to its end; a wrong root raises the wrong-format error.
void readSettingsXml(excel::XmlPartReader& part, ITabraDocument& document);

}  // namespace tabra::ods
