#!/usr/bin/env python3
"""Rebuilds data/words.txt from the categorised English word lists of Debian's `scowl` package.

The package is only needed to regenerate the list (`apt-get install scowl`); the build uses the
committed data/words.txt. With scowl 2020.12.07 installed this script reproduces that file byte for
byte.

scowl files are named CATEGORY.LEVEL; the level (10 = most common ... 95 = rarest) measures how
common a word is. Words come only from the english-words and american-words categories, and from
british-words and canadian-words at a high extra cost, so those serve only where the counts cannot
be met otherwise. A word the jargon or Roman-numeral lists carry at a more common level than the
word lists (xviii, xref) is taken for what it mostly is and left out; data/words.deny removes slurs
and what a player would not call a word (letter plurals, unit and element symbols).

The game needs exactly 87,654 words with fixed per-length counts and fixed initial-letter
boundaries. Which (initial, length) cell gets how many words is a transportation problem: a
min-cost flow with the level as cost fills every cell with the most common words the exact counts
allow. Within one level of a cell, ties are broken by a stable hash, so the result is reproducible
and not biased towards the start of the alphabet.

Usage: make_wordlist.py [--scowl-dir /usr/share/dict/scowl] [--deny data/words.deny]
                        [--out data/words.txt] [--check]
--check writes nothing: it fails when the list would come out different from --out, and exits
with 77 (a skipped test) when scowl is not installed.
"""

import argparse
import glob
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

WORD_CATEGORIES = ["english-words", "american-words"]
FALLBACK_CATEGORIES = ["british-words", "canadian-words"]
FALLBACK_COST = 1000  # above every level: a fallback word only where no other word can serve
# Lists whose words are what they mostly are when they are listed there more commonly.
SHADOWING_CATEGORIES = ["special-hacker", "special-roman-numerals"]
# Never words of the game, whatever else lists them.
BANNED_PATTERNS = ["*-abbreviations", "*-proper-names", "*-upper", "*-contractions"]
WORD_RE = re.compile(r"[a-z]{2,12}")
RAREST_SHOWN = 12


def read_levels(scowl_dir, category):
    """Word -> lowest level at which the category lists it (the commonest use)."""
    levels = {}
    paths = glob.glob(os.path.join(scowl_dir, category + ".[0-9]*"))
    for path in paths:
        level = int(path.rsplit(".", 1)[1])
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                w = line.strip()
                if WORD_RE.fullmatch(w) and level < levels.get(w, 1000):
                    levels[w] = level
    return levels, bool(paths)


def read_categories(scowl_dir, categories):
    merged = {}
    for category in categories:
        levels, found = read_levels(scowl_dir, category)
        if not found and "*" not in category:
            sys.exit(f"no {category}.* lists in {scowl_dir}: install Debian's scowl package")
        for w, level in levels.items():
            merged[w] = min(level, merged.get(w, level))
    return merged


def read_deny(path):
    """A line holds a word and, after it, the inflections to remove with it."""
    deny = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0]
            deny.update(line.split())
    return deny


def candidates(scowl_dir, deny):
    """Word -> cost: its level, plus FALLBACK_COST for a word of the fallback categories only."""
    cost = read_categories(scowl_dir, WORD_CATEGORIES)
    for w, level in read_categories(scowl_dir, FALLBACK_CATEGORIES).items():
        cost.setdefault(w, FALLBACK_COST + level)
    shadow = read_categories(scowl_dir, SHADOWING_CATEGORIES)
    banned = read_categories(scowl_dir, BANNED_PATTERNS)
    return {w: c for w, c in cost.items()
            if w not in deny and w not in banned and shadow.get(w, 1000) >= c % FALLBACK_COST
            and FIRST_WORD <= w <= LAST_WORD}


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


def select(cost):
    """Returns the chosen words in byte order."""
    # The first and last word are fixed: take them out of the choice and the totals.
    forced = (FIRST_WORD, LAST_WORD)
    letter_need = [LETTER_START[i + 1] - LETTER_START[i] for i in range(26)]
    length_need = dict(LENGTH_COUNTS)
    for must in forced:
        if must not in cost:
            sys.exit(f"{must} is not among the candidate words")
        letter_need[LETTERS.index(must[0])] -= 1
        length_need[len(must)] -= 1

    # groups[(letter, length, cost)] = candidate words in stable order
    groups = {}
    for w, c in cost.items():
        if w not in forced:
            groups.setdefault((w[0], len(w), c), []).append(w)
    for words in groups.values():
        words.sort(key=stable_key)

    # Nodes: source, 26 letters, 11 lengths, sink; one arc per (letter, length, cost) group.
    source, sink = 0, 1 + 26 + len(LENGTHS)
    flow = MinCostFlow(sink + 1)
    for i in range(26):
        flow.add_edge(source, 1 + i, letter_need[i], 0)
    for j, n in enumerate(LENGTHS):
        flow.add_edge(1 + 26 + j, sink, length_need[n], 0)
    arcs = {}
    for key in sorted(groups):
        letter, n, c = key
        arcs[key] = flow.add_edge(1 + LETTERS.index(letter), 1 + 26 + LENGTHS.index(n),
                                  len(groups[key]), c)
    want = sum(letter_need)
    got, _ = flow.run(source, sink, want)
    if got != want:
        sys.exit(f"no selection meets the counts ({got} of {want} words)")

    chosen = list(forced)
    for key, edge in arcs.items():
        chosen.extend(groups[key][:flow.flow_on(edge, len(groups[key]))])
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


def level_name(c):
    return f"{c % FALLBACK_COST}" + ("b" if c >= FALLBACK_COST else "")


def report(words, cost):
    """What the exact shape costs: the highest level taken per length, per initial and per cell."""
    def highest(key):
        top = {}
        for w in words:
            k = key(w)
            top[k] = max(top.get(k, 0), cost[w])
        return top

    by_length = highest(len)
    by_letter = highest(lambda w: w[0])
    print("highest level per length: " + ", ".join(f"{n}:{level_name(by_length[n])}" for n in LENGTHS))
    print("highest level per initial: " + ", ".join(f"{x}:{level_name(by_letter[x])}" for x in LETTERS))
    by_cell = highest(lambda w: (w[0], len(w)))
    print("cells by their highest level (level:cells): " + ", ".join(
        f"{level_name(c)}:{sum(1 for v in by_cell.values() if v == c)}" for c in sorted(set(by_cell.values()))))
    top = max(by_cell.values())
    print(f"cells that reach level {level_name(top)}: " + " ".join(
        f"{x}{n}" for (x, n), c in sorted(by_cell.items()) if c == top))
    fallback = sorted({w[0] + str(len(w)) for w in words if cost[w] >= FALLBACK_COST})
    print(f"cells with british/canadian words: {len(fallback)}" + "".join(" " + c for c in fallback))
    rarest = sorted(words, key=lambda w: (-cost[w], stable_key(w)))[:RAREST_SHOWN]
    print("some of the rarest words taken: " + " ".join(f"{w}({level_name(cost[w])})" for w in rarest))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser()
    ap.add_argument("--scowl-dir", default="/usr/share/dict/scowl")
    ap.add_argument("--deny", default=os.path.join(root, "data", "words.deny"))
    ap.add_argument("--out", default=os.path.join(root, "data", "words.txt"))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    if args.check and not os.path.isdir(args.scowl_dir):
        print(f"{args.scowl_dir} is missing: install Debian's scowl package to check the list")
        sys.exit(77)

    cost = candidates(args.scowl_dir, read_deny(args.deny))
    words = select(cost)
    verify(words)
    report(words, cost)
    text = "\n".join(words) + "\n"
    if args.check:
        with open(args.out, encoding="ascii") as f:
            if f.read() != text:
                sys.exit(f"{args.out} differs from the list rebuilt from {args.scowl_dir}")
        print(f"{args.out} is the list rebuilt from {args.scowl_dir}")
        return
    with open(args.out, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"wrote {len(words)} words to {args.out}")


if __name__ == "__main__":
    main()
