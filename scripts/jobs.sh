#!/usr/bin/env bash
# Prints a build parallelism that fits the machine: sanitizer builds of the test suites take
# about 1.5 GB per compiler, so memory bounds the job count as much as the cores do.
cores=$(nproc 2>/dev/null || echo 2)
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_mem=$(( avail_kb / 1500000 ))
jobs=$(( by_mem < cores ? by_mem : cores ))
[ "$jobs" -ge 1 ] || jobs=1
echo "$jobs"
