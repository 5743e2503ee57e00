ended() { printf '%s\n' "$1" > '/r/status.new' && mv -f '/r/status.new' '/r/status'; }
stage=0 name=''
failed() {
printf '%s\n' "$1" "$stage" "$name" > '/r/failed.new' && mv -f '/r/failed.new' '/r/failed'
if [ "$stage" -le 2 ]; then rm -f -- '/w/p.1'; fi
ended "$1"
}
stop() {
failed "$1"
trap - HUP INT TERM
if [ -t 0 ]; then printf '%s' 'Натиснете Enter за край . . . '; read -r _ || :; fi
exit "$1"
}
trap 'failed 129; exit 129' HUP
trap 'failed 130; exit 130' INT
trap 'failed 143; exit 143' TERM
if [ -t 1 ]; then printf '\033[8;32;80t'; fi
stage=1 name='kif, маршрут 1'
'/q/bin/kif' < '/w/p.1' || stop $?
stage=2 name='mezor'
if [ -t 0 ]; then printf '%s' 'Натиснете Enter за продължение . . . '; read -r _ || :; fi
'/q/bin/mezor' '/w/p.dvk' '1' < /dev/null || stop $?
rm -f -- '/w/p.1'
ended 0
trap - HUP INT TERM
if [ -t 0 ]; then printf '%s' 'Натиснете Enter за край . . . '; read -r _ || :; fi
exit 0
