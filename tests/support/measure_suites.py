#!/usr/bin/env python3
"""Measures where a test run's time goes and rewrites sanitizer_costs.txt or plain_costs.txt.

    python3 tests/support/measure_suites.py build-asan [-j 2] [--write]

Runs every ctest case of the build folder as ctest would (its command, environment and
folder), JOBS at a time, and reports each case's wall and CPU seconds (user + system, the
case's process and its children), the slowest cases, and the totals. A case's name is its
suite's, or its first and last suite's where short suites run together, without the
"/<i>of<n>" of a shard. With --write it stores each suite's CPU seconds, less one start of
its program (measured by running the program with no case), in
tests/support/sanitizer_costs.txt (a sanitizer build folder) or plain_costs.txt (a plain one
with TV_CTEST_SUITES), which support/discover_suites.cmake reads to order, split and group
the suites; a case of several suites shares its seconds among them as GoogleTest's own
times for them do. Run it on otherwise idle cores (e.g. under taskset) for figures that mean
something; the CPU seconds mean something on a busy machine too.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))


def costs_file(build):
    """The costs file of the build folder's kind: sanitizer or plain."""
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        sanitize = any(line.strip() == "TV_SANITIZE:BOOL=ON" for line in f)
    return os.path.join(HERE, "sanitizer_costs.txt" if sanitize else "plain_costs.txt")


def ctest_cases(build):
    out = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    cases = []
    for test in json.loads(out)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        env = dict(os.environ)
        for item in props.get("ENVIRONMENT", []):
            key, _, value = item.partition("=")
            env[key] = value
        cases.append({"name": test["name"], "command": test["command"], "env": env,
                      "cwd": props.get("WORKING_DIRECTORY", build),
                      "cost": float(props.get("COST", 0))})
    return cases


def suite_times(report):
    """{suite: seconds} from a GoogleTest XML report (empty where there is none)."""
    try:
        root = ET.parse(report).getroot()
    except (OSError, ET.ParseError):
        return {}
    return {s.get("name"): float(s.get("time", 0)) for s in root.iter("testsuite")}


def run_all(cases, jobs, reports):
    """Runs the cases jobs at a time, each test program writing its XML report into the
    folder `reports`; returns {name: (wall, cpu, returncode, {suite: seconds})}."""
    pending = sorted(cases, key=lambda c: -c["cost"])  # as ctest: the costly ones first
    running = {}
    results = {}
    while pending or running:
        while pending and len(running) < jobs:
            case = pending.pop(0)
            case["report"] = os.path.join(reports, f"{len(results) + len(running)}.xml")
            env = dict(case["env"], GTEST_OUTPUT="xml:" + case["report"])
            p = subprocess.Popen(case["command"], env=env, cwd=case["cwd"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # The Popen is kept while its case runs: one dropped is reaped by subprocess's
            # own clean-up at the next start, and its usage lost to wait4.
            running[p.pid] = (case, time.monotonic(), p)
        pid, status, usage = os.wait4(-1, 0)
        if pid not in running:
            continue
        case, start, p = running.pop(pid)
        p.returncode = os.waitstatus_to_exitcode(status)
        results[case["name"]] = (time.monotonic() - start, usage.ru_utime + usage.ru_stime, p.returncode,
                                 suite_times(case["report"]))
    return results


def start_cost(program, env):
    """CPU seconds of one start of a test program that runs no case."""
    t0 = os.times()
    subprocess.run([program, "--gtest_filter=-*"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    t1 = os.times()
    return (t1.children_user - t0.children_user) + (t1.children_system - t0.children_system)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build")
    ap.add_argument("-j", "--jobs", type=int, default=2)
    ap.add_argument("--write", action="store_true", help="rewrite the costs file")
    args = ap.parse_args()

    cases = ctest_cases(args.build)
    wall0 = time.monotonic()
    with tempfile.TemporaryDirectory() as reports:
        results = run_all(cases, args.jobs, reports)
    wall = time.monotonic() - wall0

    # Per ctest case without its shard: wall, cpu, processes. Per suite of a test program:
    # cpu, processes, and the program and environment that run it.
    rows = defaultdict(lambda: [0.0, 0.0, 0])
    suites = defaultdict(lambda: [0.0, 0, None])
    for case in cases:
        w, c, rc, times = results[case["name"]]
        if rc != 0:
            print(f"FAILED ({rc}): {case['name']}", file=sys.stderr)
        row = rows[re.sub(r"/\d+of\d+$", "", case["name"])]
        row[0] += w
        row[1] += c
        row[2] += 1
        if not any(arg.startswith("--gtest_filter=") for arg in case["command"][1:]):
            continue
        # The case's seconds, shared among its suites as GoogleTest timed them (evenly where
        # it timed them all at nothing).
        total = sum(times.values())
        for name, t in times.items():
            s = suites[name]
            s[0] += c * (t / total if total > 0 else 1 / len(times))
            s[1] += t / total if total > 0 else 1 / len(times)  # this case's start, shared alike
            s[2] = (case["command"][0], case["env"])

    print(f"{'cpu s':>8} {'wall s':>8} {'starts':>6}  case")
    for name, (w, c, n) in sorted(rows.items(), key=lambda kv: -kv[1][1])[:40]:
        print(f"{c:8.1f} {w:8.1f} {n:6d}  {name}")
    cpu = sum(r[1] for r in rows.values())
    print(f"ctest cases {len(cases)}, suites {len(suites)}, wall {wall:.0f} s with {args.jobs} "
          f"jobs, CPU {cpu:.0f} s")

    if args.write:
        costs = costs_file(args.build)
        starts = {}
        lines = []
        for name, (c, n, (program, env)) in sorted(suites.items()):
            if program not in starts:
                starts[program] = start_cost(program, env)
            lines.append(f"{name} {max(0.0, c - n * starts[program]):.1f}\n")
        with open(costs) as f:
            header = [line for line in f if line.startswith("#")]
        with open(costs, "w") as f:
            f.writelines(header + lines)
        print(f"wrote {costs}")
    return 1 if any(r[2] != 0 for r in results.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
