# The files the signing and visible-object tests start from, written into the folder argv[1]:
#   plain.pdf     two A4 pages by pikepdf, classic cross-reference table
#   xrefstream.pdf  the same with object streams and a cross-reference stream
#   form.pdf      written byte by byte: its page is object 3 generation 1, its form has a text
#                 field, /NeedAppearances, /CO and /XFA
import sys

import pikepdf

folder = sys.argv[1]

pdf = pikepdf.new()
for _ in range(2):
    pdf.add_blank_page(page_size=(595, 842))
pdf.save(folder + "/plain.pdf", object_stream_mode=pikepdf.ObjectStreamMode.disable)
pdf.save(folder + "/xrefstream.pdf", object_stream_mode=pikepdf.ObjectStreamMode.generate)

objects = [
    (1, 0, b"<< /Type /Catalog /Pages 2 0 R /AcroForm 4 0 R >>"),
    (2, 0, b"<< /Type /Pages /Kids [3 1 R] /Count 1 >>"),
    (3, 1, b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Annots [5 0 R] >>"),
    (4, 0, b"<< /Fields [5 0 R] /NeedAppearances true /CO [5 0 R] /XFA 6 0 R /DA (/Helv 0 Tf 0 g) >>"),
    (5, 0, b"<< /Type /Annot /Subtype /Widget /FT /Tx /T (Old) /Rect [10 10 100 40] /P 3 1 R /F 4 >>"),
    (6, 0, b"<< /Length 7 >>\nstream\n<xdp/>\n\nendstream"),
]
out = bytearray(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
offsets = {}
for number, generation, body in objects:
    offsets[number] = (len(out), generation)
    out += b"%d %d obj\n" % (number, generation) + body + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 7\n0000000000 65535 f \n"
for number in range(1, 7):
    offset, generation = offsets[number]
    out += b"%010d %05d n \n" % (offset, generation)
out += b"trailer\n<< /Size 7 /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % xref
open(folder + "/form.pdf", "wb").write(out)
