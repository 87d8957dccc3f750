#!/usr/bin/python3
"""Reads a workbook of the table of values with openpyxl, as a program other than a spreadsheet
would, and prints what the tests check as JSON.

Usage: readworkbook.py WORKBOOK
"""

import json
import sys

import openpyxl


def main(path):
    workbook = openpyxl.load_workbook(path)
    table = workbook.worksheets[0]
    rows = []
    for row in table.iter_rows():
        rows.append([{
            "type": cell.data_type,
            "value": cell.value if isinstance(cell.value, (int, float, str)) else None,
            "format": cell.number_format,
            "bold": bool(cell.font and cell.font.b),
            "fill": cell.fill.fgColor.rgb if cell.fill and cell.fill.fill_type == "solid" else None,
        } for cell in row])
    widths = {letter: dimension.width for letter, dimension in table.column_dimensions.items()}
    print(json.dumps({
        "sheets": workbook.sheetnames,
        "title": workbook.properties.title,
        "creator": workbook.properties.creator,
        "created": workbook.properties.created.isoformat() if workbook.properties.created else None,
        "freeze": table.freeze_panes,
        "autofilter": table.auto_filter.ref,
        "widths": widths,
        "rows": rows,
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
