#!/usr/bin/python3
"""Prints as JSON what a report .xlsx holds: every sheet's cells with their formats and
merges (through openpyxl), and every chart with its series, axes and anchor (from the chart
and drawing parts of the file). Texts are given as a spreadsheet shows them, with the
_xHHHH_ escapes turned back into their characters; the parts that are not well-formed XML
are listed under 'malformed'."""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl
import openpyxl.reader.excel
from openpyxl.cell.text import Text

C = '{http://schemas.openxmlformats.org/drawingml/2006/chart}'
A = '{http://schemas.openxmlformats.org/drawingml/2006/main}'
XDR = '{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}'
R = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}'


ESCAPE = re.compile('_x([0-9A-Fa-f]{4})_')


def cadenas(fuente):
    """The shared strings as a spreadsheet reads them: openpyxl's own reader only drops every
    'x005F_', which turns a typed '_x005F_' into '_'."""
    si = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}si'
    return [ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), Text.from_tree(e).content)
            for e in ET.parse(fuente).getroot().iter(si)]


openpyxl.reader.excel.read_string_table = cadenas


def celdas(ws):
    out = {}
    for fila in ws.iter_rows():
        for c in fila:
            d = {}
            if c.value is not None:
                d['v'] = c.value
                d['t'] = c.data_type
            if c.number_format != 'General':
                d['fmt'] = c.number_format
            if c.font.b:
                d['bold'] = True
            if c.alignment.horizontal:
                d['align'] = c.alignment.horizontal
            if c.alignment.vertical:
                d['valign'] = c.alignment.vertical
            if c.alignment.wrap_text:
                d['wrap'] = True
            if c.fill.fill_type == 'solid':
                d['fill'] = c.fill.fgColor.rgb
            if d:
                out[c.coordinate] = d
    return out


def texto(e):
    return ''.join(t.text or '' for t in e.iter(A + 't')) if e is not None else None


def valor(e, etiqueta):
    x = e.find(etiqueta)
    return None if x is None else x.get('val')


def eje(e):
    esc = e.find(C + 'scaling')
    d = {
        'id': valor(e, C + 'axId'),
        'cross': valor(e, C + 'crossAx'),
        'title': texto(e.find(C + 'title')),
        'min': valor(esc, C + 'min'),
        'max': valor(esc, C + 'max'),
        'majorUnit': valor(e, C + 'majorUnit'),
        'minorUnit': valor(e, C + 'minorUnit'),
        'crossesAt': valor(e, C + 'crossesAt'),
        'gridlines': e.find(C + 'majorGridlines') is not None,
        'delete': valor(e, C + 'delete'),
        'pos': valor(e, C + 'axPos'),
    }
    nf = e.find(C + 'numFmt')
    d['numFmt'] = None if nf is None else nf.get('formatCode')
    return d


def grafico(xml):
    raiz = ET.fromstring(xml)
    scatter = raiz.find('.//' + C + 'scatterChart')
    series = []
    for s in scatter.findall(C + 'ser'):
        tx = s.find(C + 'tx')
        nombre = None
        if tx is not None:
            v = tx.find('.//' + C + 'v')
            f = tx.find('.//' + C + 'f')
            nombre = v.text if v is not None else (f.text if f is not None else None)
        series.append({
            'name': nombre,
            'x': s.find(C + 'xVal').find('.//' + C + 'f').text,
            'y': s.find(C + 'yVal').find('.//' + C + 'f').text,
            'smooth': valor(s, C + 'smooth'),
            'marker': valor(s.find(C + 'marker'), C + 'symbol') if s.find(C + 'marker') is not None else None,
        })
    ejes = [eje(e) for e in raiz.find('.//' + C + 'plotArea').findall(C + 'valAx')]
    return {
        'style': valor(scatter, C + 'scatterStyle'),
        'series': series,
        'axes': ejes,
        'legend': raiz.find('.//' + C + 'legend') is not None,
        'title': raiz.find('.//' + C + 'chart/' + C + 'title') is not None,
    }


def graficos(ruta):
    """Charts per sheet name, with their anchors, following the parts' relationships."""
    z = zipfile.ZipFile(ruta)
    nombres = z.namelist()
    libro = ET.fromstring(z.read('xl/workbook.xml'))
    rels = ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))
    destino = {r.get('Id'): r.get('Target') for r in rels}
    out = {}
    for hoja in libro.iter('{http://schemas.openxmlformats.org/spreadsheetml/2006/main}sheet'):
        parte = 'xl/' + destino[hoja.get(R + 'id')]
        rels_hoja = parte.replace('worksheets/', 'worksheets/_rels/') + '.rels'
        lista = []
        if rels_hoja in nombres:
            for r in ET.fromstring(z.read(rels_hoja)):
                if not r.get('Type').endswith('/drawing'):
                    continue
                dibujo = 'xl/' + r.get('Target').replace('../', '')
                rels_dib = dibujo.replace('drawings/', 'drawings/_rels/') + '.rels'
                dest_dib = {x.get('Id'): 'xl/' + x.get('Target').replace('../', '') for x in ET.fromstring(z.read(rels_dib))}
                for ancla in ET.fromstring(z.read(dibujo)):
                    de, a = ancla.find(XDR + 'from'), ancla.find(XDR + 'to')
                    ch = ancla.find('.//' + C + 'chart')
                    g = grafico(z.read(dest_dib[ch.get(R + 'id')]))
                    g['from'] = [int(de.find(XDR + 'row').text), int(de.find(XDR + 'col').text)]
                    g['to'] = [int(a.find(XDR + 'row').text), int(a.find(XDR + 'col').text)]
                    lista.append(g)
        out[hoja.get('name')] = lista
    return out


def mal_formadas(ruta):
    z = zipfile.ZipFile(ruta)
    malas = []
    for n in z.namelist():
        if n.endswith('.xml') or n.endswith('.rels'):
            try:
                ET.fromstring(z.read(n))
            except ET.ParseError:
                malas.append(n)
    return malas


def main():
    ruta = sys.argv[1]
    malas = mal_formadas(ruta)
    if malas:
        json.dump({'malformed': malas}, sys.stdout)
        return
    wb = openpyxl.load_workbook(ruta)
    salida = {
        'sheets': wb.sheetnames,
        'active': wb.active.title,
        'cells': {ws.title: celdas(ws) for ws in wb.worksheets},
        'merges': {ws.title: sorted(str(m) for m in ws.merged_cells.ranges) for ws in wb.worksheets},
        'widths': {ws.title: {k: v.width for k, v in ws.column_dimensions.items() if v.width} for ws in wb.worksheets},
        'heights': {ws.title: {str(k): v.height for k, v in ws.row_dimensions.items() if v.height} for ws in wb.worksheets},
        'charts': graficos(ruta),
    }
    json.dump(salida, sys.stdout, ensure_ascii=False, default=str)


main()
