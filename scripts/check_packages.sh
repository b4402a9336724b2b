#!/usr/bin/env bash
# CI, as root: builds the Debian packages, checks them with lintian, installs them with apt-get, runs the
# game's --version and the installed korvane-hofd (as its system user, on a free port, over a database in a
# temporary folder: one upload and one download), then removes and purges both and shows that nothing of
# theirs is left but what Debian keeps: the system user, and the database folder until the purge.
# The machine is left as it was found: packages apt-get added for them are purged again, and the system
# user is deleted when it was not there before, also when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "packages: needs root (it installs and removes packages)" >&2; exit 1; }

packages=(korvane korvane-hofd)
user=korvane-hofd
state=/var/lib/korvane-hofd
installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }
listed() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qv '^not-installed$'; }
for p in "${packages[@]}"; do
    ! listed "$p" || { echo "packages: $p is on this machine already; remove it first" >&2; exit 1; }
done

work=$(mktemp -d)
chmod 0755 "$work"  # apt-get reads the packages as its own user
touch "$work/added.txt"
had_user=no
getent passwd "$user" >/dev/null && had_user=yes
had_state=no
[ -e "$state" ] && had_state=yes
server=""

restore() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    export DEBIAN_FRONTEND=noninteractive
    for p in "${packages[@]}"; do
        if listed "$p"; then apt-get purge -y -q "$p" >/dev/null || true; fi
    done
    # Only what apt-get said it would add for them: others may install packages meanwhile.
    mapfile -t added < <(while read -r p; do if installed "$p"; then echo "$p"; fi; done <"$work/added.txt")
    if [ ${#added[@]} -gt 0 ]; then
        echo "packages: purging what the install added: ${added[*]}"
        apt-get purge -y -q "${added[@]}" >/dev/null || true
    fi
    if [ "$had_user" = no ] && getent passwd "$user" >/dev/null; then
        userdel "$user"
        getent group "$user" >/dev/null && groupdel "$user"
    fi
    [ "$had_state" = yes ] || rm -rf "$state"
    rm -rf "$work"
}
trap restore EXIT

fail() {
    echo "packages: $*" >&2
    exit 1
}

echo "== Building"
bash scripts/package.sh "$work/dist"
debs=("$work"/dist/korvane_*.deb "$work"/dist/korvane-hofd_*.deb)
version=$(dpkg-deb --field "${debs[0]}" Version)

echo "== lintian on the source (debian/copyright among it) and both packages: errors and warnings fail"
changes="build-deb/korvane_${version}_$(dpkg --print-architecture).changes"
lintian --fail-on error,warning --display-info --show-overrides "$changes" || fail "lintian found problems"
echo "lintian: clean"

echo "== Installing"
apt-get install -s --no-install-recommends "${debs[@]}" | sed -n 's/^Inst \([^ ]*\) .*/\1/p' |
    grep -vx -e korvane -e korvane-hofd >"$work/added.txt" || true
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${debs[@]}"
for p in "${packages[@]}"; do installed "$p" || fail "$p did not install"; done
dpkg-query -W -f='${Package}: Depends: ${Depends}\n' "${packages[@]}"

# The game is in /usr/games, which root's PATH leaves out.
game_version=$(PATH="$PATH:/usr/games" korvane --version)
[ "$game_version" = "Korvane $version" ] || fail "korvane --version says '$game_version'"
[ "$(korvane-hofd --version)" = "korvane-hofd $version" ] || fail "korvane-hofd --version is wrong"
desktop-file-validate /usr/share/applications/org.korvane.Korvane.desktop || fail "desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/org.korvane.Korvane.metainfo.xml || fail "metainfo"
for page in man6/korvane.6.gz man8/korvane-hofd.8.gz; do
    zcat "/usr/share/man/$page" | grep -q "^\.SH OPTIONS" || fail "manual page $page missing"
done
IFS=: read -r _ _ uid _ _ home shell < <(getent passwd "$user") || fail "no system user $user"
[ "$uid" -lt 1000 ] && [ "$shell" = /usr/sbin/nologin ] || fail "$user is not a system user ($uid, $shell)"
[ "$(stat -c %U:%a "$state")" = "$user:700" ] || fail "$state is $(stat -c %U:%a "$state")"
echo "installed: $version; user $user (uid $uid, home $home); $state"

echo "== korvane-hofd as $user on a free port"
data=$(mktemp -d -p "$work")
chown "$user:" "$data"
setpriv --reuid="$user" --regid="$user" --clear-groups \
    korvane-hofd --listen 127.0.0.1:0 --db "$data/hof-server.db" 2>"$work/hofd.log" &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$work/hofd.log")
    [ -n "$port" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
[ -n "$port" ] || fail "the server did not start: $(cat "$work/hofd.log")"
base="http://127.0.0.1:$port/korvane"
score=4321
code=$(printf '%04X1' $(((score * 2654435761 & 0xFFFFFFFF) >> 16 & 0xFFFF)))
form="name=Packaged&score=$score&code=$code&gametype=0&level=7"
answer=$(curl -sS --max-time 10 --data "$form" "$base/reghof.asp" | tr -d '\r\n')
[ "$answer" = Succeded ] || fail "upload answered '$answer'"
curl -sS --max-time 10 "$base/hof_data.txt" | tr -d '\r' | head -n 4 >"$work/first.txt"
printf '%-20s\n%s\n%s\n%s\n' Packaged "$score" 7 0 | cmp -s - "$work/first.txt" ||
    fail "the download's first entry is $(cat "$work/first.txt")"
kill -TERM "$server"
status=0
wait "$server" || status=$?
server=""
[ "$status" -eq 0 ] && grep -q "stopped" "$work/hofd.log" || fail "the server ended with $status: $(cat "$work/hofd.log")"
[ "$(stat -c %U "$data/hof-server.db")" = "$user" ] || fail "the database does not belong to $user"
echo "korvane-hofd: uploaded and downloaded one result on port $port, stopped cleanly"

# Every path the packages installed whose name is theirs: none may remain.
dpkg -L "${packages[@]}" | grep korvane | sort -u >"$work/theirs.txt"
left_over() {
    local path
    while IFS= read -r path; do
        if [ -e "$path" ] || [ -L "$path" ]; then echo "packages: $path is still there after $1" >&2; return 1; fi
    done <"$work/theirs.txt"
}

echo "== Removing"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "${packages[@]}"
for p in "${packages[@]}"; do ! installed "$p" || fail "$p is still installed"; done
left_over remove || fail "files left after remove"
[ -d "$state" ] || fail "remove deleted $state"
getent passwd "$user" >/dev/null || fail "remove deleted the user"
echo "removed: nothing of theirs left but $state and the user $user"

echo "== Purging"
# After the remove dpkg still knows only a package whose purge has work left (korvane-hofd's postrm).
mapfile -t remaining < <(for p in "${packages[@]}"; do if listed "$p"; then echo "$p"; fi; done)
[ ${#remaining[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "${remaining[@]}"
for p in "${packages[@]}"; do ! listed "$p" || fail "$p is still known to dpkg"; done
left_over purge || fail "files left after purge"
[ ! -e "$state" ] || fail "purge left $state"
scripts_left=$(find /var/lib/dpkg/info -name 'korvane*')
[ -z "$scripts_left" ] || fail "dpkg still keeps $scripts_left"
getent passwd "$user" >/dev/null || fail "purge deleted the system user, which Debian keeps"
echo "purged: nothing of theirs left but the system user $user (deleted again below when it was new)"
