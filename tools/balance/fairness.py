"""What the campaign promises its players. Each promise returns its breaches, and the figures that it measured."""

from dataclasses import dataclass
from statistics import mean

MOST_ATTEMPTS = 3
SHORTEST_SECONDS, LONGEST_SECONDS = 60, 180
TYPES = range(1, 19)
LAST_OPENING_LEVEL = 6
HARD = 0.8


@dataclass
class Evidence:
    """The levels, and each player's runs by seed."""

    levels: list
    casual: dict
    expert: dict
    idle: dict
    frugal: dict  # by the restaurant in which the casual player bought nothing


def results_at(runs, level):
    return [run.results[level.number] for run in runs.values() if level.number in run.results]


def difficulty(runs, level):
    """How much of these players' average winning score the first star asks for."""
    return level.goals[0] / mean(result.score for result in results_at(runs, level))


def results_in(runs):
    return [result for run in runs.values() for result in run.results.values()]


def breaches_in(runs, is_breach, describe):
    """A run that ended early is a breach too, since it proves nothing about the levels that it did not reach."""
    return [f"seed {seed}: {run.failure}" for seed, run in runs.items() if run.failure] + [
        f"seed {seed}, level {number}: {describe(result)}"
        for seed, run in runs.items()
        for number, result in run.results.items()
        if is_breach(result)
    ]


def span(numbers):
    ends = sorted({round(min(numbers)), round(max(numbers))}) if numbers else ["none"]
    return " to ".join(map(str, ends))


def casual_wins(evidence):
    """casual wins every level within three attempts"""
    breaches = breaches_in(evidence.casual, lambda r: r.attempts > MOST_ATTEMPTS, lambda r: f"{r.attempts} attempts")
    retries = [sum(result.attempts - 1 for result in run.results.values()) for run in evidence.casual.values()]
    return breaches, f"{span(retries)} losses in a campaign"


def expert_excels(evidence):
    """expert earns three stars on every level"""
    breaches = breaches_in(evidence.expert, lambda r: r.stars < 3, lambda r: f"{r.stars} stars for {r.score}")
    return breaches, f"{sum(result.stars == 3 for result in results_in(evidence.expert))} three-star wins"


def casual_seldom_excels(evidence):
    """casual earns three stars on fewer than half"""
    counts = {seed: sum(r.stars == 3 for r in run.results.values()) for seed, run in evidence.casual.items()}
    breaches = [f"seed {seed}: {count}" for seed, count in counts.items() if 2 * count >= len(evidence.levels)]
    return breaches, f"{span(counts.values())} levels of {len(evidence.levels)}"


def idle_loses(evidence):
    """idle wins none"""
    breaches = breaches_in(evidence.idle, lambda r: r.stars > 0, lambda r: f"won with {r.score}")
    return breaches, f"{sum(result.stars == 0 for result in results_in(evidence.idle))} losses"


def buying_matters(evidence):
    """without upgrades casual gets stuck in each restaurant"""
    breaches, figures = [], []
    for restaurant, runs in evidence.frugal.items():
        for seed, run in runs.items():
            if run.beaten_by not in restaurant.levels:
                breaches.append(f"seed {seed}, {restaurant.name}: {run.failure or 'won every level'}")
        figures.append(span([run.beaten_by for run in runs.values() if run.beaten_by]))
    return breaches, "at levels " + " and ".join(figures)


def levels_are_short(evidence):
    """levels last one to three minutes"""

    def is_breach(result):
        return not SHORTEST_SECONDS <= result.seconds <= LONGEST_SECONDS

    players = (evidence.casual, evidence.expert)
    breaches = [each for runs in players for each in breaches_in(runs, is_breach, lambda r: f"{r.seconds:.0f} s")]
    return breaches, span([result.seconds for runs in players for result in results_in(runs)]) + " s"


def all_types_occur(evidence):
    """all 18 types occur"""
    found = {level.type for level in evidence.levels}
    return [f"no type {each}" for each in TYPES if each not in found], f"{len(found)} types"


def types_alternate(evidence):
    """no type runs three levels in a row after level 6"""
    levels = evidence.levels
    runs = zip(levels, levels[1:], levels[2:])
    return [f"level {c.number}" for a, b, c in runs if c.number > LAST_OPENING_LEVEL and a.type == b.type == c.type], ""


def pressure_eases(evidence):
    """a hard level is followed by an easier one"""
    played = [(each, difficulty(evidence.casual, each)) for each in evidence.levels if results_at(evidence.casual, each)]
    hard = [(a, b) for a, b in zip(played, played[1:]) if a[0].is_marked_hard or a[1] >= HARD]
    breaches = [f"level {level.number}: {was:.0%}, then {then:.0%}" for (level, was), (_, then) in hard if then >= was]
    return breaches, f"{len(hard)} hard levels"


def nothing_goes_wrong(evidence):
    """no campaign logs an error or misses a resource"""
    players = (evidence.casual, evidence.expert, evidence.idle)
    return sorted({fault for runs in players for run in runs.values() for fault in run.faults}), ""


PROMISES = (
    casual_wins,
    expert_excels,
    casual_seldom_excels,
    idle_loses,
    buying_matters,
    levels_are_short,
    all_types_occur,
    types_alternate,
    pressure_eases,
    nothing_goes_wrong,
)
