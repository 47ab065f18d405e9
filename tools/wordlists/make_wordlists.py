#!/usr/bin/env python3
"""Build the game's three word lists from Debian word-list packages.

    data/vorbix1.ret  English  wamerican; wamerican-large only where
                               wamerican cannot fill a length (it never has
                               to), wamerican-small to rank
    data/vorbix2.ret  French   the word forms of hunspell-fr-comprehensive,
                               wfrench to rank and to fill the gaps
    data/vorbix3.ret  Spanish  wspanish, the texts of fortunes-es to rank

Filter, the same for every source: an entry holding an upper-case letter is
a proper noun or an acronym and is dropped; accents and other diacritics
are removed (NFD, combining marks dropped), the ligatures oe and ae are
spelled out, the word is upper-cased and kept only if it is made of the
letters A to Z alone (no apostrophe, hyphen, digit, dot...).

French word forms: the dictionary (fr.dic with its affix file fr.aff) is
expanded by the affix expansion below, which follows the two-character
flags, the affix continuation classes and the cross products of the affix
file. (unmunch is not used: it reads these flags one character at a time
and ignores continuation classes, so it invents tens of thousands of
non-words and misses common forms such as GRAMMES or LITRES.) Every form is
then checked with hunspell against the same dictionary and kept only if
hunspell accepts it. The dictionary alone has too few words of 4 and of 5
letters; the rest of these two lengths comes from wfrench.

Ranking. The game needs an exact number of words of each length (LAYOUT).
The words of one length (or of the block of 10 letters and more) are
ranked by these keys, best first:
  1. from the main source before a filler: English, wamerican before
     words only in wamerican-large; French, dictionary forms before words
     only in wfrench;
  2. a word before an abbreviation: an abbreviation has no vowel
     (A E I O U Y), or in English is a roman numeral such as XIV;
  3. more common: English, in wamerican-small; French, in wfrench;
     Spanish, more often seen in the Spanish prose of fortunes-es (word
     counts, highest first; Debian has no smaller Spanish list);
  4. a base form before a derived one: French, a headword of the
     dictionary before a form made with an affix; otherwise, not a plural
     (WORDS or WORDES while WORD is in the list too);
  5. in the block of 10 letters and more only: shorter first.
Whole groups of equal keys are taken best first; the group that does not
fit whole is thinned evenly through its alphabetical order (every n-th
word), so that no initial letter loses more than another. Each file is
then sorted by length and alphabetically within a length. Nothing depends
on the order of a set or on the machine: the same package versions give
the same bytes.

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
import unicodedata

DICT_DIR = "/usr/share/dict"
HUNSPELL_FR = "/usr/share/hunspell/fr"  # fr.dic and fr.aff
SPANISH_TEXTS = "/usr/share/games/fortunes/es"  # *.fortunes, Spanish prose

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
ROMAN = re.compile(r"C{0,3}(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})")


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
    """True for WORDS or WORDES when WORD (three letters or more) is in
    the pool too."""
    return any(word.endswith(end) and len(word) - len(end) >= 3 and
               word[:-len(end)] in pool for end in ("S", "ES"))


def vowelless(word):
    return not set(word) & VOWELS


def english_abbreviation(word):
    """Vowelless, or a roman numeral such as XIV (wamerican has many)."""
    return vowelless(word) or (len(word) >= 2 and bool(ROMAN.fullmatch(word)))


def select(language, pool, rank):
    """Pick the words of each length as the ranking says; return them
    sorted by length, then alphabetically. rank(word) gives the ranking
    keys of a word, smaller first."""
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
            key = rank(w) + ((len(w),) if length >= LONG else ())
            groups.setdefault(key, []).append(w)
        room = need
        for key in sorted(groups):
            group = sorted(groups[key])
            if len(group) <= room:
                chosen.extend(group)
                room -= len(group)
            else:  # thin evenly through the alphabet
                n = len(group)
                chosen.extend(group[(2 * k + 1) * n // (2 * room)]
                              for k in range(room))
                room = 0
            if room == 0:
                break
    chosen.sort(key=lambda w: (len(w), w))
    if len(chosen) != TOTALS[language] or len(set(chosen)) != len(chosen):
        raise BuildError(f"{language}: internal error, {len(chosen)} words")
    return chosen


def build_english():
    small = read_word_list(os.path.join(DICT_DIR, "american-english-small"))
    main = read_word_list(os.path.join(DICT_DIR, "american-english"))
    large = read_word_list(os.path.join(DICT_DIR, "american-english-large"))
    pool = main | large
    return select("English", pool, lambda w: (
        w not in main, english_abbreviation(w), w not in small,
        plural_of_other(w, pool)))


def build_french():
    aff, dic = HUNSPELL_FR + ".aff", HUNSPELL_FR + ".dic"
    forms, headwords = expand_dictionary(aff, dic)
    accepted = hunspell_accepts(forms, HUNSPELL_FR)
    forms, base = set(), set()
    for form in accepted:
        word = normalize(form)
        if word:
            forms.add(word)
            if form in headwords:
                base.add(word)
    common = read_word_list(os.path.join(DICT_DIR, "french"))
    pool = forms | common
    return select("French", pool, lambda w: (
        w not in forms, vowelless(w), w not in common,
        w not in base if w in forms else plural_of_other(w, pool)))


def word_counts(folder, suffix):
    """How often each word occurs in the texts of a folder (any case)."""
    names = sorted(n for n in os.listdir(folder) if n.endswith(suffix)) \
        if os.path.isdir(folder) else []
    if not names:
        raise BuildError(f"no texts {folder}/*{suffix}")
    counts = {}
    for name in names:
        with open(os.path.join(folder, name), encoding="utf-8",
                  errors="replace") as f:
            for token in re.findall(r"[^\W\d_]+", f.read()):
                word = normalize(token.lower())
                if word:
                    counts[word] = counts.get(word, 0) + 1
    return counts


def build_spanish():
    pool = read_word_list(os.path.join(DICT_DIR, "spanish"))
    counts = word_counts(SPANISH_TEXTS, ".fortunes")
    return select("Spanish", pool, lambda w: (
        False, vowelless(w), -counts.get(w, 0), plural_of_other(w, pool)))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.normpath(
                            os.path.join(here, "..", "..", "data")),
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
