#!/usr/bin/env python3
"""Writes the worksheet file fixtures of this folder and the seed corpus of the worksheet
reader's fuzz target. The bytes are composed here independently of the program's writer,
so the reader is checked against a second account of the layout.

Run from this folder: python3 make_fixtures.py
"""
import os
import struct

def i16(v): return struct.pack('<h', v)
def u16(v): return struct.pack('<H', v)
def i32(v): return struct.pack('<i', v)
def f32(v): return struct.pack('<f', v)
def f64(v): return struct.pack('<d', v)
def b16(v): return i16(-1 if v else 0)
def s(t): b = t.encode('cp1252'); return u16(len(b)) + b
def arr(items):
    if items is None: return i16(0)
    return i16(1) + i32(len(items)) + i32(0) + b''.join(items)

def value(kind, v=None):
    return {'empty': lambda: u16(0), 'int': lambda: u16(2) + i16(v), 'long': lambda: u16(3) + i32(v),
            'single': lambda: u16(4) + f32(v), 'str': lambda: u16(8) + s(v), 'bool': lambda: u16(11) + b16(v)}[kind]()

def element(kind='', name='', index=0, enabled=False, option=False, check=0, caption='', left=0, top=0,
            width=0.0, height=0.0, visible=False, tag='', font='', size=0.0, bold=False, italic=False,
            fore=0, text='', x1=0, x2=0, y1=0, y2=0, bw=0, bc=0, items=0, list_items=None, list_index=0,
            nodes=0, node_states=None, row_checks=None, older=False):
    out = s(kind) + s(name) + i16(index) + b16(enabled) + b16(option) + i16(check) + s(caption)
    out += i32(left) + i32(top) + f64(width) + f64(height) + b16(visible) + s(tag) + s(font) + f32(size)
    out += b16(bold) + b16(italic) + i32(fore) + s(text) + i32(x1) + i32(x2) + i32(y1) + i32(y2)
    out += i16(bw) + i32(bc) + i16(items)
    out += arr(None if list_items is None else [value('empty') + b16(x) for x in list_items])
    out += i16(list_index) + i16(nodes)
    out += arr(None if node_states is None else [b16(c) + b16(e) for c, e in node_states])
    if not older:
        out += arr(None if row_checks is None else [i16(x) for x in row_checks])
    return out

def worksheet(revision, older):
    vals = [value('empty')] * 71
    vals[1] = value('int', 3); vals[2] = value('int', 0); vals[3] = value('int', revision)
    vals[4] = value('str', 'Dodarorevav Tallyvale 3')
    vals[15] = value('long', 0x0000FF); vals[16] = value('single', 8.25); vals[17] = value('str', 'Arial')
    vals[18] = value('str', 'MultipleAddends'); vals[19] = value('str', 'C:\\Work\\addends.tvw')
    vals[20] = value('bool', True); vals[38] = value('int', 20); vals[44] = value('single', 306.0)
    els = [
        element('Label', 'lblAnswer', 3, enabled=True, caption='3 + 4 = 7', left=24, top=26, width=30.5,
                height=12.25, visible=True, tag='A|\u00e9\u20ac', font='Arial', size=8.25, bold=True,
                fore=0xFF, older=older),
        element('ListBox', 'lstNumbers', 1, enabled=True, tag='list', items=3,
                list_items=[True, False, True, False], older=older),
        element('TreeView', 'tvwTopics', 0, nodes=2, node_states=[(False, False), (True, False), (True, True)],
                older=older),
        element('VSFlexGrid', 'grdRows', 0, items=5, row_checks=[0, 1, 0, 1, 1, 0], older=older),
        element('Line', 'linRule', 2, visible=True, x1=10, x2=300, y1=40, y2=41, bw=2, bc=0x808080,
                older=older),
        element('CheckBox', 'chkBorrow', 1, enabled=True, check=1, visible=True, older=older),
        element('OptionButton', 'optOrder', 2, enabled=True, option=True, visible=True, older=older),
        element('ComboBox', 'cboDigits', 1, list_index=-1, older=older),
    ]
    els.append(element(older=older))  # the spare record
    return s('MultipleAddends') + b''.join(vals) + arr(els) + i16(len(els) - 2)

def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)

current = worksheet(2178, older=False)
older = worksheet(6, older=True)
write('current_all_kinds.tvw', current)
write('older_revision6.tvw', older)

corpus = '../fuzz/worksheet_reader'
write(os.path.join(corpus, 'ok_current'), current)
write(os.path.join(corpus, 'ok_older'), older)
write(os.path.join(corpus, 'ok_trailing_bytes'), current + b'\x00garbage after the record')
write(os.path.join(corpus, 'bad_truncated_in_elements'), current[:len(current) // 2])
write(os.path.join(corpus, 'bad_foreign_png'), b'\x89PNG\r\n\x1a\n' + b'\x00' * 40)
write(os.path.join(corpus, 'bad_unknown_value_type'), s('MultipleAddends') + u16(7) + b'\x00' * 200)
write(os.path.join(corpus, 'bad_huge_element_count'),
      s('MultipleAddends') + value('empty') * 71 + i16(1) + i32(0x7FFFFFFF) + i32(0) + b'\x00' * 100)
