# Writes the PDF files the reader tests read, with pikepdf and openssl:
#   attachments.pdf  two attachments, one named by a hexadecimal /UF in UTF-16, the name tree
#                    split into /Kids, a MIME type with #2F, a relationship on the file dictionary
#   signed.pdf       two pages; a signed field on page 2 ("Sig1", /Rect [56.69 742 198.43 785]),
#                    its signature a detached CMS by a signer the run's own CA certifies, and an
#                    unsigned field "Outer.Inner" under /Kids whose widget is an object of its own
#   ranges.bin       the bytes signed.pdf's signature covers
# Usage: make_pdf_fixtures.py FOLDER (which holds ca.pem, signer.pem and signer.key)
import os, subprocess, sys
import pikepdf
from pikepdf import Array, Dictionary, Name, String

folder = sys.argv[1]
path = lambda name: os.path.join(folder, name)

def attachments():
    pdf = pikepdf.new()
    pdf.add_blank_page(page_size=(200, 300))
    def filespec(name_key, name, data, mime, relationship):
        stream = pdf.make_stream(data)
        stream.Type = Name.EmbeddedFile
        stream.Subtype = Name(mime)
        entry = Dictionary(Type=Name.Filespec, EF=Dictionary(F=stream))
        entry[name_key] = name
        if relationship:
            entry.AFRelationship = Name(relationship)
        return pdf.make_indirect(entry)
    one = filespec("/UF", String("\ufeffсчёт.txt".encode("utf-16-be")), b"first file\n", "/text#2Fplain", "/Source")
    two = filespec("/F", String("b.bin"), bytes(range(256)), "/application#2foctet-stream", None)
    leaf1 = pdf.make_indirect(Dictionary(Names=Array([String("a"), one]), Limits=Array([String("a"), String("a")])))
    leaf2 = pdf.make_indirect(Dictionary(Names=Array([String("b"), two]), Limits=Array([String("b"), String("b")])))
    root = pdf.make_indirect(Dictionary(Kids=Array([leaf1, leaf2])))
    pdf.Root.Names = pdf.make_indirect(Dictionary(EmbeddedFiles=root))
    pdf.save(path("attachments.pdf"))

def signed():
    pdf = pikepdf.new()
    for _ in range(2):
        pdf.add_blank_page(page_size=(595, 842))
    page1, page2 = pdf.pages[0].obj, pdf.pages[1].obj
    signature = pdf.make_indirect(Dictionary(
        Type=Name.Sig, Filter=Name("/Adobe.PPKLite"), SubFilter=Name("/adbe.pkcs7.detached"),
        M=String("D:20240102030405+03'00'"),
        ByteRange=Array([0, 1111111111, 2222222222, 3333333333]), Contents=String(b"\0" * 8192)))
    field = pdf.make_indirect(Dictionary(
        Type=Name.Annot, Subtype=Name.Widget, FT=Name.Sig, T=String("Sig1"), V=signature, F=132, P=page2,
        Rect=Array([56.69, 742, 198.43, 785])))
    page2.Annots = Array([field])
    widget = pdf.make_indirect(Dictionary(Type=Name.Annot, Subtype=Name.Widget, F=132, Rect=Array([0, 0, 100, 50])))
    inner = pdf.make_indirect(Dictionary(T=String("Inner"), Kids=Array([widget])))
    outer = pdf.make_indirect(Dictionary(FT=Name.Sig, T=String("Outer"), Kids=Array([inner])))
    inner.Parent = outer
    widget.Parent = inner
    page1.Annots = Array([widget])
    pdf.Root.AcroForm = pdf.make_indirect(Dictionary(Fields=Array([field, outer]), SigFlags=3))
    pdf.save(path("unsigned.pdf"), compress_streams=False, object_stream_mode=pikepdf.ObjectStreamMode.disable)

    data = bytearray(open(path("unsigned.pdf"), "rb").read())
    placeholder = b"[ 0 1111111111 2222222222 3333333333 ]"
    at = data.index(placeholder)
    start = data.index(b"<0000")
    end = data.index(b">", start) + 1
    ranges = "[ 0 %d %d %d ]" % (start, end, len(data) - end)
    data[at:at + len(placeholder)] = ranges.ljust(len(placeholder)).encode()
    open(path("ranges.bin"), "wb").write(bytes(data[:start] + data[end:]))
    subprocess.run(["openssl", "cms", "-sign", "-binary", "-outform", "DER", "-in", path("ranges.bin"),
                    "-signer", path("signer.pem"), "-inkey", path("signer.key"), "-out", path("signature.der")],
                   check=True)
    signature_hex = open(path("signature.der"), "rb").read().hex().encode()
    assert len(signature_hex) <= end - start - 2
    data[start + 1:start + 1 + len(signature_hex)] = signature_hex
    open(path("signed.pdf"), "wb").write(bytes(data))

attachments()
signed()
