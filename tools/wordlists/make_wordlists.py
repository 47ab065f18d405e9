#!/usr/bin/env python3
"""Build the game's three word lists from Debian word-list packages.

    data/vorbix1.ret  English  wamerican (wamerican-large only fills a length
                               that wamerican cannot fill)
    data/vorbix2.ret  French   every word form of hunspell-fr-comprehensive,
                               with wfrench as the list of common words
    data/vorbix3.ret  Spanish  wspanish

Every source entry goes through the same filter: an entry holding an
upper-case letter is a proper noun or an acronym and is dropped; accents and
other diacritics are removed (NFD, combining marks dropped), oe and ae
ligatures are spelled out; the word is upper-cased and kept only if it is
made of the letters A to Z alone (no apostrophe, hyphen, digit, dot...).

French word forms: the dictionary (fr.dic with its affix file fr.aff) is
expanded by the affix expansion below, which follows the two-character
flags, the affix continuation classes and the cross products of the affix
file. (unmunch is not used: it reads these flags one character at a time
and ignores continuation classes, so it invents tens of thousands of
non-words and misses common forms such as GRAMMES or LITRES.) Every form is
then checked with hunspell against the same dictionary and kept only if
hunspell accepts it, so no form outside the dictionary gets in.

Ranking. The game needs an exact number of words of each length (LAYOUT).
For each length the words are ranked by these keys, best first:
  1. the word is in the smaller list of its language (wamerican; wfrench);
     Spanish has a single list, so all its words tie here;
  2. the word has a vowel (A E I O U Y): vowelless entries are mostly
     abbreviations, units and roman numerals;
  3. the word is a base form: for French, a headword of the hunspell
     dictionary rather than a form made with an affix; for English and
     Spanish, not a plural, i.e. not the word minus a final S or ES;
  4. for the block of words of ten letters and more only: shorter first.
Whole groups of equal keys are taken best first; the group that does not fit
whole is thinned evenly through its alphabetical order (every n-th word), so
that no initial letter loses more than another. Each file is then sorted by
length and alphabetically within a length. Nothing depends on the order of
a set or on the machine: the same package versions give the same bytes.

Usage: make_wordlists.py [--out DIR]
Exits non-zero, writing nothing, when a source is missing or a length cannot
be filled.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

DICT_DIR = "/usr/share/dict"
HUNSPELL_FR = "/usr/share/hunspell/fr"  # fr.dic and fr.aff

# Words per length 2..9, then the block of words of 10 letters and more.
# The game has the index ranges built in: these counts must not change.
LAYOUT = {
    "English": [41, 520, 1746, 2765, 4260, 5192, 5431, 5292, 11774],
    "French": [75, 560, 2319, 7184, 16396, 29611, 44109, 54620, 209496],
    "Spanish": [33, 111, 565, 1258, 1753, 2169, 2207, 1836, 3298],
}
TOTALS = {"English": 37021, "French": 364370, "Spanish": 13230}
FILES = {"English": "vorbix1.ret", "French": "vorbix2.ret", "Spanish": "vorbix3.ret"}
LONG = 10  # first length of the last block

LETTERS = re.compile(r"[A-Z]+")
VOWELS = set("AEIOUY")


class BuildError(Exception):
    pass


# ---------------------------------------------------------------- filter

def normalize(entry):
    """Return the entry as game letters A-Z, or None when it is unusable."""
    if any(c.isupper() for c in entry):
        return None
    text = entry.replace("œ", "oe").replace("æ", "ae")
    text = unicodedata.normalize("NFD", text)
    text = "".join(c for c in text if not unicodedata.combining(c)).upper()
    return text if LETTERS.fullmatch(text) else None


def read_lines(path, encoding="utf-8"):
    if not os.path.exists(path):
        raise BuildError(f"missing source file {path}")
    with open(path, encoding=encoding) as f:
        return [line.rstrip("\r\n") for line in f]


def read_word_list(path):
    words = set()
    for line in read_lines(path):
        word = normalize(line.strip())
        if word:
            words.add(word)
    return words


# ------------------------------------------------------- affix expansion

class Affix:
    __slots__ = ("kind", "cross", "strip", "add", "cont", "cond")


def condition_regex(cond, kind):
    """Turn an affix condition into a regex anchored at the word's end
    (suffix) or start (prefix)."""
    out, in_class = [], False
    for c in cond:
        if in_class:
            out.append("\\" + c if c in "\\" else c)
            in_class = c != "]"
        elif c == "[":
            out.append(c)
            in_class = True
        elif c == ".":
            out.append(".")
        else:
            out.append(re.escape(c))
    body = "".join(out)
    return re.compile("(?:" + body + ")$" if kind == "S" else "^(?:" + body + ")")


def split_flags(flags, long_flags):
    if long_flags:
        return [flags[i:i + 2] for i in range(0, len(flags), 2)]
    return list(flags)


def read_affix_file(path):
    raw = open(path, "rb").read()
    m = re.search(rb"^SET\s+(\S+)", raw, re.M)
    encoding = m.group(1).decode("ascii") if m else "iso-8859-1"
    lines = raw.decode(encoding).splitlines()
    long_flags = any(re.match(r"FLAG\s+long\b", l) for l in lines)
    if any(re.match(r"FLAG\s+(num|UTF-8)\b", l) for l in lines):
        raise BuildError(f"{path}: flag format not handled")
    fullstrip = any(l.strip() == "FULLSTRIP" for l in lines)
    affixes = {}  # flag -> list of Affix
    i = 0
    while i < len(lines):
        f = lines[i].split()
        i += 1
        if len(f) >= 4 and f[0] in ("PFX", "SFX") and f[2] in ("Y", "N"):
            kind, flag, cross, n = f[0][0], f[1], f[2] == "Y", int(f[3])
            entries = affixes.setdefault(flag, [])
            for _ in range(n):
                g = lines[i].split()
                i += 1
                a = Affix()
                a.kind, a.cross = kind, cross
                a.strip = "" if g[2] == "0" else g[2]
                add, _, cont = g[3].partition("/")
                a.add = "" if add == "0" else add
                a.cont = frozenset(split_flags(cont, long_flags))
                a.cond = condition_regex(g[4] if len(g) > 4 else ".", kind)
                entries.append(a)
    return affixes, long_flags, fullstrip, encoding


def expand_dictionary(aff_path, dic_path):
    """Return (forms, headwords): all lower-case alphabetic forms that the
    affix rules make from the lower-case dictionary entries, and the
    entries themselves."""
    affixes, long_flags, fullstrip, encoding = read_affix_file(aff_path)
    forms, headwords = set(), set()

    def usable(text):
        return text.isalpha() and text.islower()

    for line in read_lines(dic_path, encoding)[1:]:
        token = line.split()[0] if line.strip() else ""
        root, _, flags = token.partition("/")
        if not usable(root):
            continue
        headwords.add(root)
        start = frozenset(split_flags(flags, long_flags))
        # state: word, flags, suffixes applied, prefix applied
        stack, seen = [(root, start, 0, False)], set()
        while stack:
            state = stack.pop()
            if state in seen:
                continue
            seen.add(state)
            word, fl, nsfx, pfx = state
            forms.add(word)
            for flag in sorted(fl):
                for a in affixes.get(flag, ()):
                    if a.kind == "S":
                        if nsfx >= 2 or not word.endswith(a.strip):
                            continue
                        if len(a.strip) >= len(word) and not fullstrip:
                            continue
                        if not a.cond.search(word):
                            continue
                        new = word[:len(word) - len(a.strip)] + a.add
                        carry = {f for f in fl if not pfx and a.cross and
                                 any(b.kind == "P" and b.cross
                                     for b in affixes.get(f, ()))}
                        nxt = (new, a.cont | carry, nsfx + 1, pfx)
                    else:
                        if pfx or not word.startswith(a.strip):
                            continue
                        if len(a.strip) >= len(word) and not fullstrip:
                            continue
                        if not a.cond.match(word):
                            continue
                        new = a.add + word[len(a.strip):]
                        carry = {f for f in fl if nsfx == 0 and a.cross and
                                 any(b.kind == "S" and b.cross
                                     for b in affixes.get(f, ()))}
                        nxt = (new, a.cont | carry, nsfx, True)
                    if usable(new):
                        stack.append(nxt)
    return forms, headwords


def hunspell_accepts(words, dictionary):
    """Return the subset of words that hunspell accepts."""
    if not shutil.which("hunspell"):
        raise BuildError("French: hunspell not found (package hunspell)")
    ordered = sorted(words)
    text = "\n".join(ordered) + "\n"
    env = dict(os.environ, LC_ALL="C.UTF-8")
    res = subprocess.run(["hunspell", "-i", "utf-8", "-d", dictionary, "-l"],
                         input=text.encode("utf-8"), stdout=subprocess.PIPE,
                         env=env, check=True)
    rejected = set(res.stdout.decode("utf-8").split())
    return {w for w in ordered if w not in rejected}


# ---------------------------------------------------------------- ranking

def plural_of_other(word, pool):
    return (word.endswith("S") and word[:-1] in pool) or \
           (word.endswith("ES") and word[:-2] in pool)


def select(language, pool, common, is_derived):
    """Pick the words of each length as the ranking says; return them
    sorted by length, then alphabetically."""
    chosen = []
    for i, need in enumerate(LAYOUT[language]):
        length = i + 2
        if length < LONG:
            cands = [w for w in pool if len(w) == length]
            what = f"length {length}"
        else:
            cands = [w for w in pool if len(w) >= LONG]
            what = f"length {LONG} and more"
        if len(cands) < need:
            raise BuildError(f"{language}: {what} needs {need} words, "
                             f"only {len(cands)} available")
        groups = {}
        for w in cands:
            key = (w not in common, not (set(w) & VOWELS), is_derived(w),
                   len(w) if length >= LONG else 0)
            groups.setdefault(key, []).append(w)
        for key in sorted(groups):
            group = sorted(groups[key])
            room = need - (len(chosen) - sum(LAYOUT[language][:i]))
            if room <= 0:
                break
            if len(group) <= room:
                chosen.extend(group)
            else:  # thin evenly through the alphabet
                n = len(group)
                chosen.extend(group[(2 * k + 1) * n // (2 * room)]
                              for k in range(room))
    chosen.sort(key=lambda w: (len(w), w))
    if len(chosen) != TOTALS[language] or len(set(chosen)) != len(chosen):
        raise BuildError(f"{language}: internal error, {len(chosen)} words")
    return chosen


def build_english():
    small = read_word_list(os.path.join(DICT_DIR, "american-english"))
    large = read_word_list(os.path.join(DICT_DIR, "american-english-large"))
    pool = small | large
    return select("English", pool, small, lambda w: plural_of_other(w, pool))


def build_french():
    aff, dic = HUNSPELL_FR + ".aff", HUNSPELL_FR + ".dic"
    forms, headwords = expand_dictionary(aff, dic)
    accepted = hunspell_accepts(forms, HUNSPELL_FR)
    pool, base = set(), set()
    for form in accepted:
        word = normalize(form)
        if word:
            pool.add(word)
            if form in headwords:
                base.add(word)
    common = read_word_list(os.path.join(DICT_DIR, "french"))
    return select("French", pool, common, lambda w: w not in base)


def build_spanish():
    pool = read_word_list(os.path.join(DICT_DIR, "spanish"))
    return select("Spanish", pool, pool, lambda w: plural_of_other(w, pool))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "data"),
                        help="folder to write the .ret files to")
    args = parser.parse_args()
    lists, failed = {}, False
    for language, build in (("English", build_english),
                            ("French", build_french),
                            ("Spanish", build_spanish)):
        try:
            lists[language] = build()
        except (BuildError, subprocess.CalledProcessError, OSError) as e:
            print(f"make_wordlists: {e}", file=sys.stderr)
            failed = True
    if failed:
        print("make_wordlists: nothing written", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for language, words in lists.items():
        path = os.path.join(args.out, FILES[language])
        with open(path, "wb") as f:
            f.write("".join(w + "\r\n" for w in words).encode("ascii"))
        print(f"{path}: {language}, {len(words)} words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
