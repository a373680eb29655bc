#!/usr/bin/env bash
# The generator writes its files again into a stage of its own; each must be the same, byte for
# byte, as the build's. Run under a desktop's scaling and fonts, this shows that whoever builds
# gets the same pictures.
# Usage: drawn_alike_test.sh ASSETGEN STAGE
set -u
assetgen="$1"; stage="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/Ruvor" "$tmp/Lese"
"$assetgen" "$tmp" >"$tmp/out" 2>&1 || { echo "the generator failed:"; cat "$tmp/out"; exit 1; }
differ=()
while IFS= read -r -d '' file; do
  cmp -s "$tmp/$file" "$stage/$file" || differ+=("$file")
done < <(cd "$tmp" && find . -type f ! -name out -print0)
[ ${#differ[@]} -eq 0 ] || { echo "${#differ[@]} files differ from the build's, e.g. ${differ[*]:0:5}"; exit 1; }
echo "every file as the build's"
