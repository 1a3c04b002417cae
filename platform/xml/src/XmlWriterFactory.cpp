// The writer factory object: a text output that also makes XML writers.
#include "xml2/XmlWriter.h"

#include "core/TextOutput.h"

namespace xml2 {

namespace {

// Two roles share one object: createXmlWriter() passes nothing of the factory to the writer it
// makes, while the four text output methods forward to output_ with their arguments unchanged.
class XmlWriterFactory : public core::ObjectRoot, public IXmlWriterFactory, public core::ITextOutput {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IXmlWriterFactory, core::ITextOutput>(this, iid);
    }

    core::ComPtr<IXmlWriter> createXmlWriter() override { return create_xml_writer(); }

    void write(std::u16string_view text) override { output_->write(text); }
    void flush() override { output_->flush(); }
    void close() override { output_->close(); }
    void openTextOutput(std::u16string_view encoding, core::IByteStream* stream, bool strict) override
    {
        output_->openTextOutput(encoding, stream, strict);
    }

private:
    // Set while the factory is constructed, so the text methods can forward at once and need no
    // creation step on first use.
    core::ComPtr<core::ITextOutput> output_ = core::create_text_output();
};

}  // namespace

HRESULT create_xml_writer_factory_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<XmlWriterFactory>(outer, iid, out);
}

}  // namespace xml2
