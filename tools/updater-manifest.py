#!/usr/bin/env python3
"""Writes the asset updater's two manifests for a folder of bundle files.

    updater-manifest.py FOLDER --version N [--native GLOB ...] [--assets BUNDLE=ASSET,ASSET ...]

Every file below FOLDER is a bundle, named by its path relative to FOLDER with "/" between folders, except the
manifests themselves, the updater's "Cache" folder and unfinished downloads ("*.download"). Writes:

  FOLDER/ResourcesManifest.cfg   the resources manifest: content version, and per bundle its name, assets, size
                                 and whether it ships in the application package ("native")
  FOLDER/AssetBundle             the bundle list: per bundle its 128-bit content hash (MD5 of the file)

Both are compact UTF-8 JSON with a byte-order mark; bundles appear in sorted name order. --native marks the bundles
whose names match any of the globs (fnmatch, "*" crosses "/"); without it every bundle is native. --assets names
the asset paths that a bundle holds (repeatable); bundles without it hold none.
"""
import argparse
import fnmatch
import hashlib
import json
import os
import sys

RESOURCES_MANIFEST = "ResourcesManifest.cfg"
BUNDLE_LIST = "AssetBundle"
CACHE_FOLDER = "Cache"
DOWNLOAD_SUFFIX = ".download"
BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def bundle_names(folder):
    names = []
    for root, dirs, files in os.walk(folder):
        rel_root = os.path.relpath(root, folder)
        if rel_root == ".":
            dirs[:] = [d for d in dirs if d != CACHE_FOLDER]
        for f in files:
            name = f if rel_root == "." else os.path.join(rel_root, f).replace(os.sep, "/")
            if name in (RESOURCES_MANIFEST, BUNDLE_LIST) or name.endswith(DOWNLOAD_SUFFIX):
                continue
            names.append(name)
    return sorted(names)


def file_md5(path):
    digest = hashlib.md5()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def write_json(path, value):
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(BYTE_ORDER_MARK + text.encode("utf-8"))
    os.replace(tmp, path)


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the asset updater's manifests for a folder of bundles.")
    parser.add_argument("folder")
    parser.add_argument("--version", type=int, required=True, help="content version, higher is newer")
    parser.add_argument("--native", action="append", default=[], metavar="GLOB")
    parser.add_argument("--assets", action="append", default=[], metavar="BUNDLE=ASSET,ASSET")
    args = parser.parse_args(argv)
    if not 0 <= args.version <= 0xFFFFFFFF:
        parser.error("the version is an unsigned 32-bit number")
    if not os.path.isdir(args.folder):
        parser.error(f"no folder {args.folder}")

    assets = {}
    for item in args.assets:
        bundle, sep, listed = item.partition("=")
        if not sep:
            parser.error(f"--assets wants BUNDLE=ASSET,ASSET, not {item}")
        assets[bundle] = [a for a in listed.split(",") if a]

    natives = args.native or ["*"]
    names = bundle_names(args.folder)
    unknown = sorted(set(assets) - set(names))
    if unknown:
        parser.error(f"--assets names bundles that are not in the folder: {', '.join(unknown)}")

    bundles = {}
    hashes = {}
    for name in names:
        path = os.path.join(args.folder, name)
        bundles[name] = {
            "assetBundleName": name,
            "assets": assets.get(name, []),
            "size": os.path.getsize(path),
            "isNative": any(fnmatch.fnmatchcase(name, g) for g in natives),
        }
        hashes[name] = file_md5(path)
    write_json(os.path.join(args.folder, RESOURCES_MANIFEST), {"version": args.version, "assetbundles": bundles})
    write_json(os.path.join(args.folder, BUNDLE_LIST), {"bundles": hashes})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
