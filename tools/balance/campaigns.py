"""Plays whole campaigns through dunelark-driver, each from an empty save, and says how every level went."""

import json
import re
import shutil
import sqlite3
import subprocess
import tempfile
from contextlib import closing, contextmanager
from dataclasses import dataclass, field
from pathlib import Path

LAST_LEVEL = 70
COUNTS_LIKES = {3, 10, 12, 13, 15}
COUNTS_DISHES = {4, 14, 16, 17, 18}


@dataclass(frozen=True)
class Restaurant:
    name: str
    levels: range
    upgrade_table: str
    rank_keys: str  # of the save, one for each item that can be upgraded


RESTAURANTS = (
    Restaurant(
        "burger restaurant",
        range(1, 31),
        "Upgrade_Burger",
        "Machine_Coffee_Up Pan_Burger_Up Pan_Hotdog_Up Machine_Fried_Up Bun_Burger_Up Meat_Up Lectuce_Up Tomato_Up "
        "Bun_Hotdog_Up Sausage_Up Chetkup_Up Coffee_Up Fried_Up",
    ),
    Restaurant(
        "BBQ",
        range(31, LAST_LEVEL + 1),
        "Upgrade_BBQ",
        "BBQMachineBeer_Up BBQPanMeat_up BBQPanShirmp_Up BBQPotSoup_Up BBQMeat_Up BBQCorn_Up BBQChili_Up "
        "BBQSuppose_Up BBQShirmp_Up BBQCucumber_Up BBQLemon_Up BBQSoup_Up BBQBeer_Up",
    ),
)


@dataclass(frozen=True)
class Level:
    number: int
    type: int
    goals: tuple
    gems: int

    @property
    def measure(self):
        return "likes" if self.type in COUNTS_LIKES else "dishes" if self.type in COUNTS_DISHES else "coins"

    @property
    def is_marked_hard(self):
        return self.gems > 1


@dataclass(frozen=True)
class Result:
    """A level's last attempt."""

    attempts: int
    stars: int
    seconds: float  # for which the kitchen was open
    score: int  # in what the level's stars count
    coins: int
    upgrades: int  # bought so far in its restaurant


@dataclass
class Run:
    results: dict = field(default_factory=dict)  # by level number
    failure: str = ""  # why it ended early
    faults: list = field(default_factory=list)

    @property
    def beaten_by(self):
        """The level that it lost until it gave up, if that is how it ended."""
        lost = re.match(r"lost level (\d+)", self.failure)
        return int(lost[1]) if lost else None


class Refusal(Exception):
    """The driver could not carry a command out."""


@contextmanager
def launch(driver, database, seed):
    """Yields a function that sends a command to a new game and returns the answer."""
    with tempfile.TemporaryDirectory() as save:
        command = [driver, "--save-dir", save, "--database", database, "--seed", str(seed)]
        pipes = dict(stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with subprocess.Popen(command, text=True, **pipes) as process:

            def ask(line):
                print(line, file=process.stdin, flush=True)
                answer = json.loads(process.stdout.readline() or '{"ok": false, "error": "the driver died"}')
                if not answer["ok"]:
                    raise Refusal(answer["error"])
                return answer

            yield ask


class Game:
    """A driver and the database that it plays."""

    def __init__(self, driver, database):
        self.driver, self.database = driver, database
        with closing(sqlite3.connect(f"{Path(database).resolve().as_uri()}?mode=ro", uri=True)) as tables:
            rows = tables.execute(
                "select LEVELS, Type, Star1, Star2, Star3, Gems "
                "from (select * from Gameplay1 union all select * from Gameplay2) order by LEVELS"
            )
            self.levels = [Level(number, kind, tuple(goals), gems) for number, kind, *goals, gems in rows]

    def campaign(self, seed, skill):
        return self._play(seed, self.database, self.levels, lambda ask, level: win(ask, level, skill))

    def idle_tour(self, seed):
        """The idle player's one try at each level, tutorial included. The expert then opens the next."""

        def try_idly(ask, level):
            result = result_of(ask, level, ask("attempt idle"))
            ask(f"campaign {level.number} expert")
            return result

        return self._play(seed, self.database, self.levels, try_idly)

    def without_upgrades(self, seed, restaurant):
        """A casual campaign that buys nothing in this restaurant, because nothing is recommended there."""
        with tempfile.TemporaryDirectory() as folder:
            database = shutil.copy(self.database, folder)
            with closing(sqlite3.connect(database)) as tables, tables:
                tables.execute(f"update {restaurant.upgrade_table} set Recommend = 0")
            levels = self.levels[: restaurant.levels[-1]]
            return self._play(seed, database, levels, lambda ask, level: win(ask, level, "casual"))

    def _play(self, seed, database, levels, play_level):
        run = Run()
        with launch(self.driver, database, seed) as ask:
            try:
                for level in levels:
                    run.results[level.number] = play_level(ask, level)
                state = ask("state")
                run.faults = state["missing"] + ([f"{state['errors']} errors"] if state["errors"] else [])
            except Refusal as refusal:
                run.failure = str(refusal)
        return run


def win(ask, level, skill):
    return result_of(ask, level, ask(f"campaign {level.number} {skill}")["levels"][-1])


def result_of(ask, level, record):
    state = ask("state")
    restaurant = next(each for each in RESTAURANTS if level.number in each.levels)
    upgrades = sum((ask(f"get {key}")["value"] or 1) - 1 for key in restaurant.rank_keys.split())
    return Result(record["attempts"], record["stars"], record["open"], state[level.measure], state["coins"], upgrades)
