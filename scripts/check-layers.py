#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own.

The layers, top to bottom: app > tools > scenes > game > (adsdk, vehicle) > engine. A file may
include its own layer and any layer below it; adsdk and vehicle sit side by side and include
neither each other. tests/ and bench/ may include anything, and nothing may include them.
Inside game the folders are layers too: level > hud > ads > state; menus > ads; sound and
state side by side at the bottom (GAME_BELOW names what each may include). Prints each
upward include as FILE:LINE and exits 1 when there is one.
"""
import pathlib
import re
import subprocess
import sys

RANK = {"engine": 1, "adsdk": 2, "vehicle": 2, "game": 3, "scenes": 4, "tools": 5, "app": 6,
        "tests": 7, "bench": 7}
FREE = {"tests", "bench"}
# The game's folders and the game folders each may include besides itself.
GAME_BELOW = {"state": set(), "sound": set(), "ads": {"state"}, "menus": {"ads", "state"},
              "hud": {"ads", "state"}, "level": {"hud", "ads", "state"}}
SOURCES = (".cpp", ".h", ".hpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([a-z_]+)/(?:([a-z_]+)/)?')


def sources(root):
    try:
        out = subprocess.run(["git", "-C", str(root), "ls-files", "-co", "--exclude-standard"],
                             capture_output=True, text=True, check=True).stdout
        paths = [pathlib.Path(p) for p in out.splitlines()]
    except (OSError, subprocess.CalledProcessError):
        paths = [p.relative_to(root) for p in root.rglob("*") if p.is_file()]
    return [p for p in paths if p.suffix in SOURCES and p.parts and p.parts[0] in RANK]


def game_sub(path_parts):
    return path_parts[1] if len(path_parts) > 2 else None


def allowed(layer, target, sub=None, target_sub=None):
    if layer in FREE:
        return True
    if target == layer == "game" and sub != target_sub:
        return sub in GAME_BELOW and target_sub in GAME_BELOW[sub]
    if target == layer:
        return True
    return RANK[target] < RANK[layer]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    files = sorted(sources(root))
    bad = []
    for path in files:
        layer = path.parts[0]
        sub = game_sub(path.parts) if layer == "game" else None
        try:
            lines = (root / path).read_text(errors="replace").splitlines()
        except OSError:
            continue  # listed by git but deleted in the working tree
        for n, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m or m.group(1) not in RANK:
                continue
            target, target_sub = m.group(1), m.group(2)
            if not allowed(layer, target, sub, target_sub):
                who = f"game/{sub}" if sub else layer
                what = f"game/{target_sub}" if target == layer == "game" else target
                bad.append(f"{path}:{n}: {who} includes {what} ({line.strip()})")
    if bad:
        print("check-layers: includes that point up the layers "
              "(app > tools > scenes > game > adsdk, vehicle > engine;\n"
              " in game: level > hud > ads > state; menus > ads; sound beside state):")
        for b in bad:
            print("  " + b)
        return 1
    print(f"check-layers: {len(files)} files, no upward include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
