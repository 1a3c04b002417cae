/*
 * Copies the attributes of one definition element into a record that owns its strings, then skips
 * the element.
 */
#include "import/ods/styles/FillDefinitions.h"

#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

OdsHatchRecord readHatch(excel::XmlPartReader& part)
{
    // The values fill the members by position. All of them are strings, so a changed order here or
    // in the struct still compiles but mixes up the attributes.
    OdsHatchRecord hatch{part.attribute(u"draw:color"), part.attribute(u"draw:name"), part.attribute(u"draw:rotation"),
                         part.attribute(u"draw:style")};
    part.skip();
    return hatch;
}

OdsStrokeDashRecord readStrokeDash(excel::XmlPartReader& part)
{
    // By position as well: each count is followed by its length, and the name comes last.
    OdsStrokeDashRecord dash{part.attribute(u"draw:dots1"), part.attribute(u"draw:dots1-length"), part.attribute(u"draw:dots2"),
                             part.attribute(u"draw:dots2-length"), part.attribute(u"draw:name")};
    part.skip();
    return dash;
}

OdsGradientRecord readGradient(excel::XmlPartReader& part)
{
    OdsGradientRecord gradient{part.attribute(u"draw:end-color"), part.attribute(u"draw:name"), part.attribute(u"draw:start-color")};
    part.skip();
    return gradient;
}

}  // namespace tabra::ods
