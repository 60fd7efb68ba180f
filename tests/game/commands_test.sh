#!/usr/bin/env bash
# The programs as a shell sees them. usage: commands_test.sh BIN ASSETS
set -u
bin=$1 assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses TEXT COMMAND...: the command fails with one line, which holds the text.
refuses() {
    local said
    said=$(timeout 60 "${@:2}" 2>&1 </dev/null) && fail "${*:2} succeeded"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

refuses --colour "$bin/brackwell" --colour
refuses 12x "$bin/brackwell" --size 12x
refuses ftp "$bin/brackwell" --server ftp://wood
refuses "no host" "$bin/brackwell" --server https://:8080/
refuses nowhere "$bin/brackwell" --assets "$scratch/nowhere"
refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/brackwell"
refuses noon "$bin/brackwell-drive" --now noon
refuses Cellar "$bin/brackwell-drive" --scene Cellar
refuses ftp "$bin/brackwell-drive" --dev-database --dev-server ftp://wood

answers=$(printf 'wait 0.1\ndance\nstate\n' | "$bin/brackwell-drive" --seed 3 --server none) || fail "the driver failed"
[[ $(cut -c1-10 <<<"$answers" | xargs) == '{ok:true {ok:fals {ok:true' ]] || fail "the driver said: $answers"

# The content check names the file and what is wrong in it.
mkdir -p "$scratch"/{src,assets/resources/templates}
# The real assets, but for a template folder of the test's own.
for entry in "$assets"/* "$assets"/resources/*; do
    [[ $entry == */resources || $entry == */templates ]] || ln -s "$entry" "$scratch/assets/${entry#"$assets"/}"
done
echo 'Sprite::Named("cards/" + name); AudioClip::Named("Sounds_Lost");' >"$scratch/src/Card.cpp"
refuses 'Card.cpp:1: error: cannot read the resource "sounds/Sounds_Lost' "$bin/brackwell-check" "$scratch"/{assets,src}
rm "$scratch/src/Card.cpp"
echo '<Object name="Bad"><Image sprite="ui/lost"/></Object>' >"$scratch/assets/resources/templates/Bad.xml"
refuses Bad.xml:1 "$bin/brackwell-check" "$scratch"/{assets,src}
