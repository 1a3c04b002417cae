# Prints a CSS or HTML 5 page as html5lib reads it, as JSON: the parse errors (but for the legacy
# document types, which html5lib calls unknown, and without a printed page's closing NUL), each
# table's cells (spans, class, text), the images, the rotated texts (the transform of the DIV
# around a text and that text), the page breaks, and what must never be there: scripts, foreign
# objects, event attributes, external references and entity declarations.
import json
import sys

import html5lib

raw = open(sys.argv[1], 'rb').read()
# A printed page ends with one NUL character, which is not part of the HTML.
if raw.endswith(b'\x00'):
    raw = raw[:-1]
parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder('etree'), namespaceHTMLElements=False)
document = parser.parse(raw)
tables = []
for table in document.iter('table'):
    cells = []
    for td in table.iter('td'):
        cell = {'text': ''.join(td.itertext()).replace('\xa0', ' ').strip()}
        for name in ('colspan', 'rowspan', 'class'):
            if name in td.attrib:
                cell[name] = td.attrib[name]
        if cell['text'] or len(cell) > 1:
            cells.append(cell)
    tables.append(cells)
rotated = []
for div in document.iter('div'):
    style = div.attrib.get('style', '')
    if 'transform: rotate(' in style:
        rotated.append({'transform': style[style.index('transform: rotate('):].split(')')[0] + ')',
                        'margin': style.split(';')[0], 'text': ''.join(div.itertext())})
hostile = {'scripts': 0, 'foreign': 0, 'events': [], 'external': [], 'entities': raw.count(b'<!ENTITY')}
for element in document.iter():
    tag = element.tag if isinstance(element.tag, str) else ''
    local = tag.split('}')[-1].lower()
    if local == 'script':
        hostile['scripts'] += 1
    if local == 'foreignobject':
        hostile['foreign'] += 1
    for name, value in element.attrib.items():
        if name.lower().startswith('on'):
            hostile['events'].append(name)
        if name.lower().endswith('href') and (value.startswith('http') or value.startswith('javascript')):
            hostile['external'].append(value)
breaks = sum(1 for div in document.iter('div') if 'page-break-after' in div.attrib.get('style', ''))
errors = [e for e in parser.errors if e[1] != 'unknown-doctype']
print(json.dumps({'errors': len(errors), 'tables': tables, 'rotated': rotated,
                  'images': [img.attrib.get('src') for img in document.iter('img')], 'breaks': breaks,
                  'hostile': hostile}, sort_keys=True))
