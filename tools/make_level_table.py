#!/usr/bin/env python3
"""Writes the level table (assets/tables/FruitData.csv) and the weapon table (WeaponData.csv).

The level table has 609 rows of eight numbers. It starts gently (short levels of rotating shapes,
no bombs) and gets harder: more rounds, more tossing shapes, more bombs and more red-packet bombs.
Rules every row keeps, because a row that breaks one is a level that cannot be finished:
  - round is at least 1;
  - levelBoomCount lies in 0 to 7, and both bomb caps stay below the smallest shape's point
    count, so that a round always holds a fruit.
The numbers come from formulas and a fixed seed: running the script again gives the same file.

Usage: tools/make_level_table.py [OUT_DIR]   (default: assets/tables beside this script)
"""
import csv
import os
import random
import sys

ROWS = 609
SMALLEST_SHAPE_POINTS = 5  # the fewest points any shape under assets/templates/Shapes has
MAX_BOMBS = min(7, SMALLEST_SHAPE_POINTS - 1)
SKINS = 10
TRIAL_VIDEOS = 10  # videos that unlock a skin for good; the change of day keeps it owned from here


def level_row(level, rng):
    # Difficulty rises over the first 300 levels, then waves gently so that later levels vary.
    ramp = min(level, 300) / 300.0
    wave = 0.15 if level > 300 and (level // 25) % 2 else 0.0
    hard = min(1.0, ramp + wave)
    if level <= 3:
        rounds = 1 if level == 1 else 2
    else:
        rounds = 2 + round(hard * 3) + (1 if level % 10 == 0 else 0)
    rounds = max(1, min(rounds, 6))
    # Percent of rotating rounds: all rotating at first, then tossing rounds join in.
    rotary = 100 if level <= 5 else int(round((90 - 40 * hard) / 10.0)) * 10
    up = 50 + rng.randrange(0, 5) * 10
    if level <= 4:
        bombs = 0
    else:
        bombs = min(MAX_BOMBS, 1 + int(hard * MAX_BOMBS) + (1 if level % 7 == 0 else 0))
    per_boom = min(MAX_BOMBS, max(bombs, 1)) if bombs else 0
    common = 100 - (30 + int(hard * 30))
    red = 30 + int(hard * 30) // 10 * 10
    return [level, rounds, rotary, up, per_boom, common, red, bombs]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "tables")
    os.makedirs(out, exist_ok=True)
    rng = random.Random(609)
    header = ["level", "round", "rotaryProbability", "upProbability", "roundPerBoom", "commonBoomProbability",
              "redPackageBoomProbability", "levelBoomCount"]
    with open(os.path.join(out, "FruitData.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for level in range(1, ROWS + 1):
            row = level_row(level, rng)
            assert row[1] >= 1 and 0 <= row[7] <= 7 and row[4] < SMALLEST_SHAPE_POINTS, row
            w.writerow(row)
    with open(os.path.join(out, "WeaponData.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["_weaponNum", "_weaponName", "_adCount"])
        for n in range(SKINS):
            w.writerow([n, "knife_%02d" % n, 0 if n < 2 else TRIAL_VIDEOS])


if __name__ == "__main__":
    main()
