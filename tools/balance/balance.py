#!/usr/bin/env python3
"""Measures how fair levels 1 to 70 are, by letting the autoplayer play them from an empty save.

check  prints how each level went and whether each promise of docs/content.md holds; fails if one does not
plot   draws the difficulty and income curves
"""

import argparse
import os
import sqlite3
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean

from campaigns import RESTAURANTS, Game
from fairness import PROMISES, Evidence, difficulty, results_at
from plot import draw

ROOT = Path(__file__).resolve().parents[2]


def play(pool, seeds, how, *arguments):
    return dict(zip(seeds, pool.map(lambda seed: how(seed, *arguments), seeds)))


def print_levels(evidence):
    print(f"{'':32}| {'casual':42}| expert")
    print("level type counts   goals       | score difficulty stars tries seconds bought | score stars seconds")
    for level in evidence.levels:
        casual, expert = results_at(evidence.casual, level), results_at(evidence.expert, level)
        if not casual or not expert:
            return
        mark = "!" if level.is_marked_hard else ""
        print(
            f"{level.number:4}{mark:1} {level.type:4} {level.measure:6} {'/'.join(map(str, level.goals)):>13} |"
            f" {mean(each.score for each in casual):5.0f} {difficulty(evidence.casual, level):10.0%}"
            f" {mean(each.stars for each in casual):5.1f} {max(each.attempts for each in casual):5}"
            f" {mean(each.seconds for each in casual):7.0f} {mean(each.upgrades for each in casual):6.0f} |"
            f" {mean(each.score for each in expert):5.0f} {mean(each.stars for each in expert):5.1f}"
            f" {mean(each.seconds for each in expert):7.0f}"
        )


def check(game, pool, seeds, _):
    evidence = Evidence(
        levels=game.levels,
        casual=play(pool, seeds, game.campaign, "casual"),
        expert=play(pool, seeds, game.campaign, "expert"),
        idle=play(pool, seeds, game.idle_tour),
        frugal={each: play(pool, seeds, game.without_upgrades, each) for each in RESTAURANTS},
    )
    print_levels(evidence)
    print(f"\nSeeds {seeds[0]} to {seeds[-1]}:")
    all_hold = True
    for promise in PROMISES:
        breaches, figures = promise(evidence)
        print(f"{'FAILS' if breaches else 'holds'}  {promise.__doc__:68} {figures}")
        for breach in breaches:
            print(f"         {breach}")
        all_hold &= not breaches
    return 0 if all_hold else 1


def plot(game, pool, seeds, out):
    casual, expert = (play(pool, seeds, game.campaign, skill) for skill in ("casual", "expert"))
    for run in (*casual.values(), *expert.values()):
        if run.failure:
            return f"error: a campaign ended early: {run.failure}"
    out.write_text(draw(game.levels, casual, expert), encoding="utf-8")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=("check", "plot"))
    parser.add_argument("--build", type=Path, default=ROOT / "build/release", help="the build folder")
    parser.add_argument("--seeds", type=int, default=5, help="how many (default 5)")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="campaigns to play at once")
    parser.add_argument("--out", type=Path, default=ROOT / "docs/balance.svg", help="where the plot goes")
    options = parser.parse_args()
    if options.seeds < 1 or options.jobs < 1:
        parser.error("--seeds and --jobs start at 1")

    seeds = range(options.first_seed, options.first_seed + options.seeds)
    try:
        game = Game(options.build / "dunelark-driver", options.build / "assets/Dunelark.db")
        with ThreadPoolExecutor(options.jobs) as pool:
            return {"check": check, "plot": plot}[options.command](game, pool, seeds, options.out)
    except (OSError, sqlite3.Error) as error:
        return f"error: {error} (has ./run build filled {options.build}?)"


if __name__ == "__main__":
    sys.exit(main())
