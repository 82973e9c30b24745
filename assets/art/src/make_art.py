#!/usr/bin/env python3
"""Writes every SVG of assets/art from the authoring scripts beside this file.

Run from anywhere: python3 assets/art/src/make_art.py [only-module ...]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(HERE)

MODULES = ["fruits", "gameplay", "knives", "sprites", "backgrounds", "cups"]


def main():
    only = sys.argv[1:] or MODULES
    for name in only:
        mod = __import__(name)
        mod.build(ROOT)
        print("wrote", name)


if __name__ == "__main__":
    main()
