#!/usr/bin/env python3
"""Builds the configuration database.

The tables are those of assets/database/schema.sql. Each is filled from SOURCE_DIR/<table>.csv, whose first line
names its columns; an empty cell takes the column's default. SOURCE_DIR/rows.sql, if there is one, runs last.
"""

import argparse
import csv
import sqlite3
import sys
from contextlib import closing
from pathlib import Path

DEFINITIONS = Path(__file__).resolve().parents[2] / "assets" / "database"
DISH_NAMES = "dish_names.csv"
DISH_COLUMNS = ("Dish1", "Dish2", "Extra1", "Extra2")
ORDER_TABLE = "Cus_Order"


class ContentError(Exception):
    """A mistake in a source file; the message names the file and the line."""


def read_rows(file):
    """Yields each row's place in the file, and its filled cells by column name."""
    with file.open(newline="", encoding="utf-8-sig") as lines:
        reader = csv.DictReader(lines)
        for row in reader:
            place = f"{file}:{reader.line_num}"
            if None in row:
                raise ContentError(f"{place}: more cells than columns")
            yield place, {column.strip(): cell.strip() for column, cell in row.items() if cell and cell.strip()}


def dishes_of(table):
    """The stored value of each dish name; none for a table that holds no orders."""
    rows = (row for _, row in read_rows(DEFINITIONS / DISH_NAMES))
    return {row["Name"]: row["Value"] for row in rows if ORDER_TABLE + row["Restaurant"] == table}


def fill_table(database, table, file):
    columns = {name for (name,) in database.execute("select name from pragma_table_info(?)", (table,))}
    if not columns:
        raise ContentError(f"{file}: schema.sql has no table {table}")
    dishes = dishes_of(table)
    for place, row in read_rows(file):
        for column, cell in row.items():
            if column not in columns:
                raise ContentError(f"{place}: {table} has no column {column}")
            if column in DISH_COLUMNS and cell not in dishes:
                raise ContentError(f"{place}: no dish is called {cell}; choose from {', '.join(dishes)}")
        values = [dishes[cell] if column in DISH_COLUMNS else cell for column, cell in row.items()]
        try:
            database.execute(f"insert into {table} ({', '.join(row)}) values ({', '.join('?' * len(row))})", values)
        except sqlite3.Error as error:
            raise ContentError(f"{place}: {error}") from error


def build(source, out):
    if not source.is_dir():
        raise ContentError(f"{source}: no such folder")
    with closing(sqlite3.connect(":memory:")) as database:
        database.executescript((DEFINITIONS / "schema.sql").read_text(encoding="utf-8"))
        for file in sorted(source.glob("*.csv")):
            if file.name != DISH_NAMES:
                fill_table(database, file.stem, file)
        if (source / "rows.sql").exists():
            database.executescript((source / "rows.sql").read_text(encoding="utf-8"))
        database.commit()

        # A game that is running never sees half a file.
        out.parent.mkdir(parents=True, exist_ok=True)
        unfinished = out.with_name(out.name + ".part")
        unfinished.unlink(missing_ok=True)
        database.execute("vacuum into ?", (str(unfinished),))
        unfinished.replace(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path, metavar="SOURCE_DIR")
    parser.add_argument("out", type=Path, metavar="OUT_FILE")
    arguments = parser.parse_args()
    try:
        build(arguments.source, arguments.out)
    except (ContentError, sqlite3.Error, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
