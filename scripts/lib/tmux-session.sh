# Shared by the scripts that drive the real program: a private tmux server in a
# working directory of its own, removed on exit. Source it, then call start_program.
# Sets: work (the directory), pid (the program's process id once started).

work=$(mktemp -d)
socket="$work/tmux.socket"
pid=

tmux_() { tmux -S "$socket" "$@"; }

cleanup_session() {
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup_session EXIT

# Says what went wrong, shows the screen, and exits with status 2.
fail() {
    echo "$(basename "$0"): $1" >&2
    tmux_ capture-pane -p 2>/dev/null | sed 's/^/  | /' >&2 || true
    exit 2
}

# Starts PROGRAM in an 80x25 pane, in the working directory.
start_program() {
    local terminal=tmux-256color
    # The terminal description tmux answers to, when it is installed.
    infocmp "$terminal" >/dev/null 2>&1 || terminal=xterm-256color
    (cd "$work" && tmux_ -f /dev/null new-session -d -x 80 -y 25 \
        "TERM=$terminal exec $(printf %q "$1")")
    pid=$(tmux_ display-message -p '#{pane_pid}')
}

# The visible rows as text.
screen_text() { tmux_ capture-pane -p; }

# Polls the pane until the text shows (10 s at most).
wait_for() {
    local tries
    for tries in $(seq 200); do
        if screen_text | grep -qF -- "$1"; then
            return 0
        fi
        sleep 0.05
    done
    fail "\"$1\" never showed"
}

# Types an answer with Enter and waits for a text of the screen that follows.
answer() {
    tmux_ send-keys -l -- "$1"
    tmux_ send-keys Enter
    wait_for "$2"
}

# Presses one key at a "press any key" wait and waits for a text of the next screen.
press_key() {
    tmux_ send-keys Space
    wait_for "$1"
}

# Waits (10 s at most) for the program to end after its last answer.
wait_for_end() {
    local tries
    for tries in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    fail "the program did not end"
}
