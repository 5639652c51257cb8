"""Reads the benchmark's JSON results, and prints each ratio beside the goal that it has."""

import json
import sys


def check(what, value, goal, met):
    print(f"{what:<64}{value:8.1f}   goal {goal:<6}{'met' if met else 'MISSED'}")


def at_most(what, value, limit):
    check(what, value, f"<= {limit}", value <= limit)


def at_least(what, value, limit):
    check(what, value, f">= {limit}", value >= limit)


def main(path):
    with open(path, encoding="utf-8") as file:
        results = json.load(file)["benchmarks"]
    if errors := [result["name"] for result in results if result.get("error_occurred")]:
        sys.exit(f"failed: {errors}")
    runs = {result["run_name"].split("/min_time")[0]: result
            for result in results if result.get("aggregate_name") == "median"}

    def time(name):
        return runs[name]["cpu_time"]

    def time_per_byte(name):
        return time(name) / runs[name]["text_bytes"]

    for name in sorted(name for name in runs if not name.startswith("flood/")):
        print(f"{name:<64}{time(name) / 1e6:8.2f} ms")
    for peer, goal in {"std::wregex": 20, "PCRE2": 1}.items():
        at_least(f"RegExp, times as fast as {peer}",
                 time(f"patterns/{peer}") / time("patterns/RegExp"), goal)
    for site in ("nikkan", "yahoo"):
        for scale in (1, 10):
            at_most(f"{site}: time from {scale} to {10 * scale} days' size",
                    time(f"page/{site}/{10 * scale}") / time(f"page/{site}/{scale}"), 13)
        largest = runs[f"page/{site}/100"]
        at_most(f"{site}: peak heap over the page's text, at 100",
                largest["peak_bytes"] / largest["text_bytes"], 15)
        worst = max((name for name in runs if name.startswith(f"flood/{site}/")), key=time_per_byte)
        at_most(f"{site}: byte of worst flood ({worst.split('/', 2)[2]})",
                time_per_byte(worst) / time_per_byte(f"page/{site}/1"), 10)


if __name__ == "__main__":
    main(sys.argv[1])
