#!/usr/bin/env bash
# Soak run (not in CI): racer plays 1000 seeded levels in one process on a
# fresh data folder. Prints the resident memory after 100 and after 1000
# levels (it must not grow with the count) and the warning, error and
# exception lines by kind (digits folded, so one message is one kind).
#   bench/soak.sh [RACER] [LEVELS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
racer="${1:-build/release/app/racer}"
levels="${2:-1000}"
seed="${3:-1}"
data="$(mktemp -d)"
log="$data/stderr.log"
trap 'rm -rf "$data"' EXIT
python3 - "$racer" "$levels" "$seed" "$data" "$log" <<'PY'
import collections, re, subprocess, sys
racer, levels, seed, data, log = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0
marks = {m for m in (1, 100, levels) if m <= levels}
with open(log, "w") as err:
    run = subprocess.Popen([racer, "--levels", str(levels), "--seed", seed, "--data-dir", data + "/game"],
                           stdout=subprocess.PIPE, stderr=err, text=True)
    done = 0
    for line in run.stdout:
        if line.startswith("level "):
            done += 1
            if done in marks:
                print(f"after {done} levels: resident memory {rss_kib(run.pid) / 1024:.1f} MiB", flush=True)
        else:
            print(line.rstrip(), flush=True)
    status = run.wait()
kinds = collections.Counter()
with open(log, errors="replace") as err:
    for line in err:
        match = re.match(r"\[(warning|error|exception)\] (.*)", line)
        if match:
            kinds[(match.group(1), re.sub(r"\d+(\.\d+)?", "N", match.group(2))[:120])] += 1
print(f"racer exited {status}; warning/error/exception lines: {sum(kinds.values())}")
for (level, text), count in kinds.most_common(40):
    print(f"{count:8d}  {level:9s} {text}")
sys.exit(status)
PY
