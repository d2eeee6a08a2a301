"""Draws the campaign's curves as SVG: three charts over one axis of levels."""

import math
from statistics import mean

from campaigns import LAST_LEVEL, RESTAURANTS
from fairness import difficulty, results_at

WIDTH, LEFT, RIGHT = 960, 56, 940
CHART_HEIGHT, HEADING_HEIGHT, GAP = 160, 44, 34
INK, GRID, PAPER, HARD_BAND = "#3b3340", "#e4ddd0", "#fffdf8", "#fbe9d0"
CASUAL, EXPERT, FIRST_STAR, THIRD_STAR = "#1b8a8f", "#7b4fb0", "#d4502e", "#c99400"


def x_of(level):
    return LEFT + (RIGHT - LEFT) * (level - 0.5) / LAST_LEVEL


def text(x, y, words, anchor="start", style=""):
    return f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}" {style}>{words}</text>'


def line(x1, y1, x2, y2, colour, width=1):
    return f'<path d="M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}" stroke="{colour}" stroke-width="{width}"/>'


def chart(top, levels, title, curves, step, unit=""):
    """Yields one chart's elements. A curve is its name, its colour and a value for each level."""
    bottom = top + CHART_HEIGHT
    ceiling = step * max(1, math.ceil(max(max(values) for *_, values in curves) / step))

    def y_of(value):
        return bottom - CHART_HEIGHT * value / ceiling

    yield text(LEFT, top - 14, title, style='font-size="15" font-weight="bold"')
    for level in levels:
        x = x_of(level.number)
        if level.is_marked_hard:
            yield line(x, top, x, bottom, HARD_BAND, 12)
        if level.number == 1 or level.number % 5 == 0:
            yield text(x, bottom + 16, level.number, "middle")
    for value in range(0, ceiling + 1, step):
        yield line(LEFT, y_of(value), RIGHT, y_of(value), GRID)
        yield text(LEFT - 8, y_of(value) + 4, f"{value}{unit}", "end")
    for restaurant in RESTAURANTS:
        x = x_of(restaurant.levels[0] - 0.5)
        yield line(x, top, x, bottom, INK)
        yield text(x + 6, top + 14, restaurant.name, style='font-style="italic"')
    for place, (name, colour, values) in enumerate(curves):
        points = " ".join(f"{x_of(level.number):.1f},{y_of(value):.1f}" for level, value in zip(levels, values))
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2" stroke-linejoin="round"/>'
        x = RIGHT - 100 * (len(curves) - place)
        yield line(x, top - 18, x + 20, top - 18, colour, 3)
        yield text(x + 26, top - 14, name)


def draw(levels, casual, expert):
    def by_player(field):
        return [
            (name, colour, [mean(getattr(result, field) for result in results_at(runs, level)) for level in levels])
            for name, colour, runs in (("casual", CASUAL, casual), ("expert", EXPERT, expert))
        ]

    def asked(star):
        return [100 * difficulty(casual, level) * level.goals[star] / level.goals[0] for level in levels]

    stars = [("first star", FIRST_STAR, asked(0)), ("third star", THIRD_STAR, asked(2))]
    charts = (
        ("Difficulty: the goals as a share of the casual player's score", stars, 25, "%"),
        ("Income: coins earned in the level", by_player("coins"), 250),
        ("Upgrades bought in the restaurant", by_player("upgrades"), 10),
    )
    pitch = HEADING_HEIGHT + CHART_HEIGHT + GAP
    height = len(charts) * pitch + 20
    return "\n".join(
        [
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {height}" '
            f'font-family="sans-serif" font-size="12" fill="{INK}">',
            f'<rect width="{WIDTH}" height="{height}" fill="{PAPER}"/>',
            *(part for row, each in enumerate(charts) for part in chart(HEADING_HEIGHT + row * pitch, levels, *each)),
            text(LEFT, height - 12, f"By level, averaged over {len(casual)} seeds. Hard levels are shaded."),
            "</svg>\n",
        ]
    )
