#!/usr/bin/env python3
"""Rebuilds data/words.txt from Debian's English word lists.

The game needs exactly 87,654 words with fixed per-length counts and fixed
initial-letter boundaries. Which (initial, length) cell gets how many words is a
transportation problem; a min-cost flow picks counts that prefer the common list
(wamerican) over the large one, and that over the huge one. Inside a cell the
common words come first. Within one list, words without a vowel (mostly
abbreviations such as "cm" or "ft") are taken last; remaining ties are broken by a
stable hash so the result is reproducible and not biased towards the start of
the alphabet.

Usage: make_wordlist.py [--dict-dir /usr/share/dict] [--out data/words.txt]
"""

import argparse
import hashlib
import heapq
import os
import re
import sys

LETTERS = "abcdefghijklmnopqrstuvwxyz"
LENGTHS = range(2, 13)

# Words per length, 2..12.
LENGTH_COUNTS = {2: 79, 3: 695, 4: 2499, 5: 5185, 6: 8892, 7: 13189, 8: 15484,
                 9: 14421, 10: 12064, 11: 8965, 12: 6181}
# Index of the first word of each initial; the last entry is the total.
LETTER_START = [0, 5502, 11191, 20296, 26291, 30462, 34953, 38162, 41534, 45122, 45960, 46750,
                49558, 53677, 55144, 57183, 63336, 63704, 68537, 77678, 81628, 83781, 84960,
                87153, 87185, 87455, 87654]
FIRST_WORD = "aardvark"
LAST_WORD = "zyzzyvas"
TIER_FILES = ["american-english", "american-english-large", "american-english-huge"]
VOWELS = set("aeiouy")
DENY_SUFFIXES = ["", "s", "es", "ed", "ing", "er", "ers"]
WORD_RE = re.compile(r"[a-z]{2,12}")


def read_list(path):
    words = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            w = line.strip()
            if WORD_RE.fullmatch(w):
                words.add(w)
    return words


def read_deny(path):
    deny = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            w = line.strip()
            if w and not w.startswith("#"):
                deny.update(w + s for s in DENY_SUFFIXES)
    return deny


class MinCostFlow:
    """Successive shortest paths with potentials; the graph here is tiny."""

    def __init__(self, n):
        self.n = n
        self.graph = [[] for _ in range(n)]

    def add_edge(self, u, v, cap, cost):
        self.graph[u].append([v, cap, cost, len(self.graph[v])])
        self.graph[v].append([u, 0, -cost, len(self.graph[u]) - 1])
        return (u, len(self.graph[u]) - 1)

    def flow_on(self, edge, cap):
        u, i = edge
        return cap - self.graph[u][i][1]

    def run(self, s, t, want):
        n = self.n
        potential = [0] * n
        total = cost = 0
        while total < want:
            dist = [None] * n
            prev = [None] * n
            dist[s] = 0
            heap = [(0, s)]
            while heap:
                d, u = heapq.heappop(heap)
                if d != dist[u]:
                    continue
                for i, (v, cap, c, _) in enumerate(self.graph[u]):
                    if cap <= 0:
                        continue
                    nd = d + c + potential[u] - potential[v]
                    if dist[v] is None or nd < dist[v]:
                        dist[v] = nd
                        prev[v] = (u, i)
                        heapq.heappush(heap, (nd, v))
            if dist[t] is None:
                break
            for v in range(n):
                if dist[v] is not None:
                    potential[v] += dist[v]
            push = want - total
            v = t
            while v != s:
                u, i = prev[v]
                push = min(push, self.graph[u][i][1])
                v = u
            v = t
            while v != s:
                u, i = prev[v]
                edge = self.graph[u][i]
                edge[1] -= push
                self.graph[v][edge[3]][1] += push
                cost += push * edge[2]
                v = u
            total += push
        return total, cost


def stable_key(word):
    return hashlib.sha1(word.encode()).hexdigest()


def select(tiers, deny):
    # cells[(letter, length)][rank] = candidate words, best first; rank = 2 * list + no vowel
    cells = {}
    seen = set()
    for tier, words in enumerate(tiers):
        for w in words:
            if w in seen or w in deny or not (FIRST_WORD <= w <= LAST_WORD):
                continue
            seen.add(w)
            rank = 2 * tier + (0 if VOWELS & set(w) else 1)
            cells.setdefault((w[0], len(w)), [[] for _ in range(2 * len(tiers))])[rank].append(w)
    # The first and last word are fixed: take them out of the choice and the totals.
    forced = (FIRST_WORD, LAST_WORD)
    letter_need = [LETTER_START[i + 1] - LETTER_START[i] for i in range(26)]
    length_need = dict(LENGTH_COUNTS)
    for must in forced:
        if must not in seen:
            sys.exit(f"{must} is not in the word lists")
        for lst in cells[(must[0], len(must))]:
            if must in lst:
                lst.remove(must)
        letter_need[LETTERS.index(must[0])] -= 1
        length_need[len(must)] -= 1
    for lists in cells.values():
        for lst in lists:
            lst.sort(key=stable_key)

    # Nodes: source, 26 letters, 11 lengths, sink.
    source, sink = 0, 1 + 26 + len(LENGTHS)
    flow = MinCostFlow(sink + 1)
    for i, letter in enumerate(LETTERS):
        flow.add_edge(source, 1 + i, letter_need[i], 0)
    for j, n in enumerate(LENGTHS):
        flow.add_edge(1 + 26 + j, sink, length_need[n], 0)
    arcs = {}
    for i, letter in enumerate(LETTERS):
        for j, n in enumerate(LENGTHS):
            lists = cells.get((letter, n))
            if not lists:
                continue
            for rank, lst in enumerate(lists):
                if lst:
                    arcs[(letter, n, rank)] = (flow.add_edge(1 + i, 1 + 26 + j, len(lst), rank),
                                               len(lst))
    want = sum(letter_need)
    got, _ = flow.run(source, sink, want)
    if got != want:
        sys.exit(f"no selection meets the counts ({got} of {want} words)")

    chosen = list(forced)
    for (letter, n, rank), (edge, cap) in arcs.items():
        take = flow.flow_on(edge, cap)
        chosen.extend(cells[(letter, n)][rank][:take])
    return sorted(chosen, key=lambda w: w.encode())


def verify(words):
    assert len(words) == LETTER_START[-1]
    assert words[0] == FIRST_WORD and words[-1] == LAST_WORD
    for a, b in zip(words, words[1:]):
        assert a.encode() < b.encode()
    for n, count in LENGTH_COUNTS.items():
        assert sum(1 for w in words if len(w) == n) == count, n
    for i, letter in enumerate(LETTERS):
        assert words[LETTER_START[i]][0] == letter
        assert LETTER_START[i] == 0 or words[LETTER_START[i] - 1][0] != letter


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser()
    ap.add_argument("--dict-dir", default="/usr/share/dict")
    ap.add_argument("--deny", default=os.path.join(root, "data", "words.deny"))
    ap.add_argument("--out", default=os.path.join(root, "data", "words.txt"))
    args = ap.parse_args()

    tiers = [read_list(os.path.join(args.dict_dir, f)) for f in TIER_FILES]
    words = select(tiers, read_deny(args.deny))
    verify(words)
    with open(args.out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(words) + "\n")
    print(f"wrote {len(words)} words to {args.out}")


if __name__ == "__main__":
    main()
