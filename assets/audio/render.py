#!/usr/bin/env python3
"""Renders the Ogg files of this folder from their sources, and prints their levels."""

import argparse
import array
import fnmatch
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
import foley
import synth
import voices

HERE = Path(__file__).resolve().parent
RAW = ["-t", "f32", "-r", synth.RATE]

# The level of a sound's loudest tenth of a second, in dB; the first match counts. What is heard all the time, and
# what hisses or rings where the ear is keenest, is set a little lower.
LEVELS = {
    "music/gamewin_*": -20,
    "music/*": -23,
    "voices/*/walk": -28,
    "voices/*": -20,
    "cooking/fry_work": -26,
    "cooking/add_meat": -24,
    "cooking/fry_begin": -24,
    "cooking/*": -21,
    "effects/click": -21,
    "effects/food": -21,
    "effects/coins": -21,
    "effects/reward": -21,
    "effects/ticking": -22,
    "effects/wheel_turn": -22,
    "effects/*": -19,
}
HIGHEST_PEAK = -4


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True)
    if done.returncode:
        sys.exit(f"{command[0]} failed: {(done.stdout + done.stderr).decode(errors='replace')}")
    return done


def measure(*source):
    """The peak and the loudest tenth of a second, in dB. Silence is added for sounds shorter than that."""
    report = run("sox", *source, "-n", "pad", 0.5, 0.5, "stats", "-w", 0.1).stderr.decode()
    return [float(re.search(rf"{name} dB\s+(\S+)", report)[1]) for name in ("Pk lev", "RMS Pk")]


def perform(abc, soundfont, work):
    """Plays a tune into a stereo file."""
    score, midi, wave = work / "tune.abc", work / "tune.mid", work / "tune.wav"
    score.write_text(abc)
    complaints = re.findall(r"(?:Error|Warning).*", run("abc2midi", score, "-o", midi).stdout.decode())
    if complaints:
        sys.exit("\n".join([abc.splitlines()[1], *complaints]))
    run("fluidsynth", "-ni", "-C0", "-g0.3", f"-r{synth.RATE}", "-Ofloat", "-F", wave, soundfont, midi)
    return wave


def music(abc, soundfont, work):
    """What rings on after the last bar is laid over the first, so the loop has no seam."""
    beats, tempo = int(re.search(r"loop of (\d+) beats", abc)[1]), int(re.search(r"^Q:.*=(\d+)", abc, re.M)[1])
    length = 2 * synth.samples(beats * 60 / tempo)
    sound = array.array("f", run("sox", perform(abc, soundfont, work), *RAW, "-", "highpass", 40, "treble", -2).stdout)
    for i, sample in enumerate(sound[length:]):
        sound[i] += sample
    return sound[:length], 2


def jingle(abc, soundfont, work):
    cut_tail = ["norm", -1, "reverse", "silence", 1, 0.01, "-44d", "fade", 0.15, "reverse"]
    return array.array("f", run("sox", perform(abc, soundfont, work), *RAW, "-c1", "-", *cut_tail).stdout), 1


def synthesised(name, make):
    synth.chance.seed(name)
    return array.array("f", synth.shape(synth.full(make()), 0.9)), 1


def recipes(soundfont, work):
    """Yields each sound's name, and a function that gives its samples and its number of channels."""
    for score in sorted(HERE.glob("music/*.abc")):
        yield f"music/{score.stem}", lambda: music(score.read_text(), soundfont, work)
    for abc in re.findall(r"^X:.*?(?=^X:|\Z)", (HERE / "effects/jingles.abc").read_text(), re.M | re.S):
        title = re.search(r"^T:(\S+)", abc, re.M)[1]
        yield title if "/" in title else f"effects/{title}", lambda: jingle(abc, soundfont, work)
    for name, make in (foley.SOUNDS | voices.SOUNDS).items():
        yield name, lambda: synthesised(name, make)


def master(name, sound, channels, work):
    (work / "sound.raw").write_bytes(sound.tobytes())
    source = [*RAW, "-c", channels, work / "sound.raw"]
    peak, level = measure(*source)
    target = next(level for pattern, level in LEVELS.items() if fnmatch.fnmatch(name, pattern))
    out = HERE / f"{name}.ogg"
    out.parent.mkdir(parents=True, exist_ok=True)
    run("sox", "-R", *source, "-C3", "--comment", "", out, "gain", min(target - level, HIGHEST_PEAK - peak))
    peak, level = measure(out)
    print(f"{name:28} {len(sound) / channels / synth.RATE:6.2f} s   level {level:5.1f} dB   peak {peak:5.1f} dB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="*", help="which sounds, such as 'music/*' (default: all)")
    parser.add_argument("--soundfont", default="/usr/share/sounds/sf2/FluidR3_GM.sf2")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        for name, make in recipes(arguments.soundfont, Path(work)):
            if fnmatch.fnmatch(name, arguments.pattern):
                master(name, *make(), Path(work))


if __name__ == "__main__":
    main()
