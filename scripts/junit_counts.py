#!/usr/bin/env python3
"""Counts a ctest JUnit report for the test command's table.

Usage: junit_counts.py REPORT COUNTS FAILURES
Writes "PASSED FAILED SKIPPED" into COUNTS and, for every failed test, its name and its whole
output into FAILURES. A test that ran and said it skipped itself (GoogleTest's "[  SKIPPED ]")
counts as skipped, as do the tests ctest did not run.
"""
import sys
import xml.etree.ElementTree as ElementTree


def main(report, counts_file, failures_file):
    passed = failed = skipped = 0
    failures = []
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        status = case.get("status", "run")
        output = case.findtext("system-out") or ""
        if status == "fail" or case.find("failure") is not None:
            failed += 1
            failures.append(f"--- {case.get('name')} failed ({case.get('time', '?')} s):\n{output}")
        elif status in ("notrun", "disabled") or case.find("skipped") is not None:
            skipped += 1
        elif "[  SKIPPED ]" in output:
            skipped += 1
        else:
            passed += 1
    with open(counts_file, "w") as out:
        out.write(f"{passed} {failed} {skipped}\n")
    with open(failures_file, "w") as out:
        out.write("\n".join(failures))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
