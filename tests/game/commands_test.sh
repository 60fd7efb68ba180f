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

# refuses TEXT COMMAND...: the command fails with one line, which holds the text. Its status is left in $status.
refuses() {
    local said
    said=$(timeout 60 "${@:2}" 2>&1 </dev/null)
    status=$?
    ((status != 0)) || fail "${*:2} succeeded"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

# refuses_option TEXT COMMAND...: as `refuses`, with the status of an option that cannot be used.
refuses_option() {
    refuses "$@"
    ((status == 2)) || fail "${*:2} ended with status $status"
}

refuses_option --colour "$bin/brackwell" --colour
refuses_option 12x "$bin/brackwell" --size 12x
# An empty folder would stand for the default one, which holds the player's own saves.
refuses_option '--data-dir: an empty name is no folder' "$bin/brackwell" --data-dir ''
refuses_option '--assets: an empty name is no folder' "$bin/brackwell" --assets ''
# An address that no request may go to is refused at the start, by name and with the reason.
while read -r address reason; do
    refuses_option "\"$address\" cannot be used: $reason" "$bin/brackwell" --server "$address"
done <<'EOF'
ftp://wood Only https is allowed, and http to this machine
http://10.255.255.1/ Only https is allowed, and http to this machine
http://127.0.0.1@0.0.0.0/ Only https is allowed, and http to this machine
http://localhost.example/ Only https is allowed, and http to this machine
https://:8080/ Malformed address: no host is named
http://[::1 Malformed address: Bad IPv6 address
http://example.invalid:99999/ Malformed address: the port is not a number from 0 to 65535
EOF
# A line break in what was given is shown, rather than breaking the line.
refuses_option '"http://wood\n.example/" cannot be used' "$bin/brackwell" --server $'http://wood\n.example/'
refuses_option '"12\nx" is not a size' "$bin/brackwell" --size $'12\nx'
# One that requests may go to leaves only the size to complain of; nothing is sent anywhere.
for address in https://game.example/ https://10.255.255.1:8443/ http://127.0.0.2:8470/ http://localhost/ \
    http://LocalHost:8470/ HTTP://LOCALHOST:8470/ 'http://[::1]:8470/' none; do
    refuses_option 12x "$bin/brackwell" --server "$address" --size 12x
done
# The window tells the player of an unusable asset folder in a box; the driver, on one line.
refuses nowhere "$bin/brackwell-drive" --assets "$scratch/nowhere"
refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/brackwell"
refuses noon "$bin/brackwell-drive" --now noon
refuses Cellar "$bin/brackwell-drive" --scene Cellar
refuses ftp "$bin/brackwell-drive" --dev-database --dev-server ftp://wood

answers=$(printf 'wait 0.1\ndance\nstate\n' | "$bin/brackwell-drive" --seed 3 --server none) || fail "the driver failed"
[[ $(cut -c1-10 <<<"$answers" | xargs) == '{ok:true {ok:fals {ok:true' ]] || fail "the driver said: $answers"

# A folder that starts with "~/" lies in the home folder, as a shell would have it, whether or not the option
# and its value are one word.
mkdir -p "$scratch"/{home,here}
for option in --data-dir=~/joined '--data-dir ~/apart'; do
    # shellcheck disable=SC2086 # the option is split where it has a space
    (cd "$scratch/here" && echo state | HOME=$scratch/home "$bin/brackwell-drive" --server none $option) >/dev/null ||
        fail "the driver failed with $option"
done
[[ -d $scratch/home/joined && -d $scratch/home/apart && ! -e $scratch/here/~ ]] ||
    fail "the data folders are not in the home folder: $(cd "$scratch" && find home here -maxdepth 2)"

# --help gives the exit statuses that a script may tell apart.
help=$("$bin/brackwell" --help) || fail "--help failed"
[[ $help == *"0 once the player has quit, 1 when the game cannot be played or cannot go on"* &&
    $help == *"2 when an option cannot be used"* ]] || fail "--help said: $help"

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
