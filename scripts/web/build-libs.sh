#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_mixer, Bullet, Dear ImGui, stb,
# SQLite) for WebAssembly from Debian's source packages, at the versions the native build
# links, into a cache folder outside the source tree. emscripten's own ports would download
# sources at build time, which its frozen cache refuses; apt checks the source packages'
# signatures. Each library is built once: a stamp per library and version marks it done.
#
#   FARMTRUCK_WEB_CACHE   where the sources, builds and the install prefix live
#                         (default ~/.cache/farmtruck-web)
#   JOBS                  parallel compile jobs (default: all cores)
# Prints the prefix on its last line.
set -euo pipefail
CACHE=${FARMTRUCK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/farmtruck-web}
JOBS=${JOBS:-$(nproc)}
PREFIX=$CACHE/prefix
SRC=$CACHE/src
BLD=$CACHE/build
mkdir -p "$PREFIX/include" "$PREFIX/lib" "$SRC" "$BLD"
# Builds from several work trees share the cache: one at a time.
exec 9>"$CACHE/.lock"
flock 9
# emcc runs its JavaScript tools with the node on PATH; Debian's acorn must be found by
# whichever node that is.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"

need_tools() {
  local missing=()
  command -v emcc >/dev/null || missing+=(emscripten)
  command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
  command -v tclsh >/dev/null || missing+=(tcl)
  command -v cmake >/dev/null || missing+=(cmake)
  command -v make >/dev/null || missing+=(make)
  if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# A deb-src twin of each of the system's deb822 source entries, once.
ensure_deb_src() {
  local twin=/etc/apt/sources.list.d/farmtruck-deb-src.sources
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src ' /etc/apt/sources.list; then
    return
  fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: .*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$twin" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/farmtruck-deb-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
}

# The version of the native build's package, so both builds run the same library code.
native_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }

# fetch SOURCE BINARY: unpacks the source package at BINARY's installed version (or the
# newest one) into $SRC and prints its folder.
fetch() {
  local source=$1 binary=$2 version dir
  version=$(native_version "$binary")
  dir=$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "${source}-[0-9]*" | sort | tail -n1)
  if [ -z "$dir" ]; then
    ensure_deb_src
    (cd "$SRC" && apt-get source -qq ${version:+"$source=$version"} >/dev/null 2>"$SRC/$source.log" ||
       apt-get source -qq "$source" >/dev/null 2>>"$SRC/$source.log")
    dir=$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "${source}-[0-9]*" | sort | tail -n1)
  fi
  [ -n "$dir" ] || { echo "build-libs: could not get the source of $source (see $SRC/$source.log)" >&2; exit 1; }
  echo "$dir"
}

done_stamp() { echo "$PREFIX/.done-$1-$(basename "$2")"; }

build_sdl2() {
  local s; s=$(fetch libsdl2 libsdl2-dev); local stamp; stamp=$(done_stamp sdl2 "$s")
  [ -f "$stamp" ] && return
  echo "build-libs: SDL2 from $(basename "$s")"
  emcmake cmake -S "$s" -B "$BLD/sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF >"$BLD/sdl2.log"
  cmake --build "$BLD/sdl2" -j "$JOBS" >>"$BLD/sdl2.log"
  cmake --install "$BLD/sdl2" >>"$BLD/sdl2.log"
  touch "$stamp"
}

build_mixer() {
  local s; s=$(fetch libsdl2-mixer libsdl2-mixer-dev); local stamp; stamp=$(done_stamp mixer "$s")
  [ -f "$stamp" ] && return
  echo "build-libs: SDL2_mixer from $(basename "$s")"
  # The game's clips are synthesised or plain WAV: no decoder libraries.
  emcmake cmake -S "$s" -B "$BLD/mixer" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VENDORED=OFF >"$BLD/mixer.log"
  cmake --build "$BLD/mixer" -j "$JOBS" >>"$BLD/mixer.log"
  cmake --install "$BLD/mixer" >>"$BLD/mixer.log"
  touch "$stamp"
}

build_bullet() {
  local s; s=$(fetch bullet libbullet-dev); local stamp; stamp=$(done_stamp bullet "$s")
  [ -f "$stamp" ] && return
  echo "build-libs: Bullet from $(basename "$s")"
  emcmake cmake -S "$s" -B "$BLD/bullet" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_SHARED_LIBS=OFF >"$BLD/bullet.log"
  cmake --build "$BLD/bullet" -j "$JOBS" --target BulletDynamics BulletCollision LinearMath >>"$BLD/bullet.log"
  # The native headers live in include/bullet, found by the same include lines.
  (cd "$s/src" && find . -name '*.h' -exec install -D -m644 {} "$PREFIX/include/bullet/{}" \;)
  find "$BLD/bullet" -name 'lib*.a' \( -name '*BulletDynamics*' -o -name '*BulletCollision*' -o -name '*LinearMath*' \) \
    -exec cp {} "$PREFIX/lib/" \;
  touch "$stamp"
}

# stb: header-only upstream; the implementations the game and ImGui use are compiled here
# once, as Debian's libstb does for the native build.
build_stb() {
  local s; s=$(fetch libstb libstb-dev); local stamp; stamp=$(done_stamp stb "$s")
  [ -f "$stamp" ] && return
  echo "build-libs: stb from $(basename "$s")"
  mkdir -p "$PREFIX/include/stb" "$BLD/stb"
  cp "$s"/stb_*.h "$PREFIX/include/stb/"
  cat >"$BLD/stb/stb_impl.c" <<'C'
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
/* The packer first: the font rasteriser uses it when it is there. */
#define STB_RECT_PACK_IMPLEMENTATION
#include "stb_rect_pack.h"
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"
C
  emcc -O2 -I"$PREFIX/include/stb" -c "$BLD/stb/stb_impl.c" -o "$BLD/stb/stb_impl.o"
  emar rcs "$PREFIX/lib/libstb.a" "$BLD/stb/stb_impl.o"
  touch "$stamp"
}

build_imgui() {
  local s; s=$(fetch imgui libimgui-dev); local stamp; stamp=$(done_stamp imgui "$s")
  [ -f "$stamp" ] && return
  echo "build-libs: Dear ImGui from $(basename "$s")"
  mkdir -p "$PREFIX/include/imgui" "$BLD/imgui"
  cp "$s"/imgui.h "$s"/imconfig.h "$s"/imgui_internal.h "$PREFIX/include/imgui/"
  local objs=()
  # As Debian builds it: stb's rectangle packer and font rasteriser come from libstb.
  for f in imgui imgui_draw imgui_tables imgui_widgets; do
    em++ -O2 -std=c++17 -I"$s" -I"$PREFIX/include" \
      -DIMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION -DIMGUI_STB_RECT_PACK_FILENAME="<stb/stb_rect_pack.h>" \
      -DIMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION -DIMGUI_STB_TRUETYPE_FILENAME="<stb/stb_truetype.h>" \
      -c "$s/$f.cpp" -o "$BLD/imgui/$f.o"
    objs+=("$BLD/imgui/$f.o")
  done
  emar rcs "$PREFIX/lib/libimgui.a" "${objs[@]}"
  touch "$stamp"
}

build_sqlite() {
  local s; s=$(fetch sqlite3 libsqlite3-dev); local stamp; stamp=$(done_stamp sqlite "$s")
  [ -f "$stamp" ] && return
  echo "build-libs: SQLite from $(basename "$s")"
  if [ ! -f "$s/sqlite3.c" ]; then
    mkdir -p "$BLD/sqlite-gen"
    (cd "$BLD/sqlite-gen" && "$s/configure" >"$BLD/sqlite.log" 2>&1 && make sqlite3.c >>"$BLD/sqlite.log" 2>&1)
    cp "$BLD/sqlite-gen/sqlite3.c" "$BLD/sqlite-gen/sqlite3.h" "$s/"
  fi
  mkdir -p "$BLD/sqlite"
  # One thread, no extensions. Exclusive locking keeps the write-ahead log's index in the
  # heap: the browser's file system has no shared memory, and one page is the only user.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -c "$s/sqlite3.c" -o "$BLD/sqlite/sqlite3.o"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$BLD/sqlite/sqlite3.o"
  cp "$s/sqlite3.h" "$PREFIX/include/"
  touch "$stamp"
}

# Header-only libraries: the native build's own headers, copied so that no host include
# folder (with its C library headers) reaches the WebAssembly compiler.
copy_headers() {
  local pkg
  for pkg in libglm-dev nlohmann-json3-dev; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$pkg"
  done
  # Other trees may be compiling against these headers right now: replace them only when
  # they differ, and then by a rename, so that no compile ever finds them gone.
  local dir
  for dir in glm nlohmann; do
    diff -rq "/usr/include/$dir" "$PREFIX/include/$dir" >/dev/null 2>&1 && continue
    rm -rf "$PREFIX/include/.$dir.new" "$PREFIX/include/.$dir.old"
    cp -r "/usr/include/$dir" "$PREFIX/include/.$dir.new"
    [ -d "$PREFIX/include/$dir" ] && mv "$PREFIX/include/$dir" "$PREFIX/include/.$dir.old"
    mv "$PREFIX/include/.$dir.new" "$PREFIX/include/$dir"
    rm -rf "$PREFIX/include/.$dir.old"
  done
}

need_tools
copy_headers
build_sdl2
build_mixer
build_bullet
build_stb
build_imgui
build_sqlite
echo "$PREFIX"
