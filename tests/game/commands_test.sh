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
# An address that no request may go to is refused at the start, by name and with the reason.
while read -r address reason; do
    refuses "\"$address\" cannot be used: $reason" "$bin/brackwell" --server "$address"
done <<'EOF'
ftp://wood Only https is allowed, and http to this machine
http://10.255.255.1/ Only https is allowed, and http to this machine
http://127.0.0.1@0.0.0.0/ Only https is allowed, and http to this machine
https://:8080/ Malformed address: no host is named
http://[::1 Malformed address: Bad IPv6 address
http://example.invalid:99999/ Malformed address: the port is not a number from 0 to 65535
EOF
# One that requests may go to leaves only the size to complain of; nothing is sent anywhere.
for address in https://game.example/ https://10.255.255.1:8443/ http://127.0.0.2:8470/ http://localhost/ \
    'http://[::1]:8470/' none; do
    refuses 12x "$bin/brackwell" --server "$address" --size 12x
done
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
