# shellcheck shell=bash disable=SC2154 # $scratch comes from common.sh
# The servers that the demo and the tests run beside Wine. Each stops when the script ends.

stop_process() {
  kill "$1"
  wait "$1" 2>/dev/null
}

# start_server COMMAND...: starts a server that prints where it listens once it is ready, and
# leaves that line in $address.
start_server() {
  local announcement=$scratch/announcement
  mkfifo "$announcement"
  "$@" >"$announcement" 2>>"$scratch/servers.log" &
  at_exit stop_process $!
  read -r -t 60 address <"$announcement" || die "$* did not start: $(<"$scratch/servers.log")"
  rm "$announcement"
}

# Sets SAMPLE_PROXY to the sample site's address, and SAMPLE_LOG to its list of requested URLs.
start_sample_site() {
  export SAMPLE_LOG=$scratch/requests.log
  start_server python3 -B examples/sample_site/serve.py --log "$SAMPLE_LOG"
  export SAMPLE_PROXY=$address
}

# Sets DISPLAY to a virtual screen.
start_display() {
  start_server Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset
  export DISPLAY=:$address
}
