#!/usr/bin/python3
"""Reads a workbook of the table of values with openpyxl, as a program other than a spreadsheet
would, and prints what the tests check as JSON.

Usage: readworkbook.py WORKBOOK
"""

import json
import sys

import openpyxl


def cells(sheet):
    """The sheet's rows of cells, each with its type, value and looks."""
    rows = []
    for row in sheet.iter_rows():
        rows.append([{
            "type": cell.data_type,
            "value": cell.value if isinstance(cell.value, (int, float, str)) else None,
            "format": cell.number_format,
            "bold": bool(cell.font and cell.font.b),
            "fill": cell.fill.fgColor.rgb if cell.fill and cell.fill.fill_type == "solid" else None,
        } for cell in row])
    return rows


def pages(sheet):
    """How the sheet prints: a fit of 0 pages is as many as it takes, and openpyxl gives the
    default of 1 as None."""
    setup = sheet.page_setup
    fit = sheet.sheet_properties.pageSetUpPr
    return {
        "orientation": setup.orientation,
        "paper": setup.paperSize,
        "fit": bool(fit and fit.fitToPage),
        "fitWide": int(setup.fitToWidth if setup.fitToWidth is not None else 1),
        "fitTall": int(setup.fitToHeight if setup.fitToHeight is not None else 1),
        "order": setup.pageOrder,
        "titleRows": sheet.print_title_rows,
        "area": sheet.print_area,
        "header": sheet.oddHeader.left.text,
        "footer": sheet.oddFooter.right.text,
        "rowBreaks": [b.id for b in sheet.row_breaks.brk],
        "columnBreaks": [b.id for b in sheet.col_breaks.brk],
    }


def main(path):
    workbook = openpyxl.load_workbook(path)
    table = workbook.worksheets[0]
    widths = {letter: dimension.width for letter, dimension in table.column_dimensions.items()}
    print(json.dumps({
        "sheets": workbook.sheetnames,
        "title": workbook.properties.title,
        "creator": workbook.properties.creator,
        "created": workbook.properties.created.isoformat() if workbook.properties.created else None,
        "freeze": table.freeze_panes,
        "autofilter": table.auto_filter.ref,
        "widths": widths,
        "rows": cells(table),
        "cam": cells(workbook.worksheets[2]) if len(workbook.worksheets) > 2 else [],
        "camFreeze": workbook.worksheets[2].freeze_panes if len(workbook.worksheets) > 2 else None,
        "pages": {sheet.title: pages(sheet) for sheet in workbook.worksheets},
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
