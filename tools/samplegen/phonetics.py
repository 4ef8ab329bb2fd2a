"""Dictionary-style IPA for the sample words, from espeak-ng's British (RP) reading.

espeak-ng prints its phonemes separated by "_" (--ipa=1), with a stress mark in front of the
stressed vowel. Here the phonemes are brought to the symbols of a learner's dictionary (r for
the approximant, e for the DRESS vowel, ə for the unstressed open vowels, ...) and the stress
mark is moved to the start of its syllable; a word of one syllable carries none.
"""

import subprocess
import unicodedata

VOICE = "en-gb-x-rp"

# espeak-ng phoneme (after its stress mark is taken off) -> dictionary IPA.
PHONEME_MAP = {
    "ɹ": "r", "ɐ": "ə", "ɚ": "ə", "ɛ": "e", "a": "æ", "ᵻ": "ɪ", "i": "ɪ", "ɾ": "t", "ʔ": "t",
    "ɡ": "ɡ", "x": "k", "ɬ": "l", "ɑ": "ɑː", "ɔ": "ɔː", "o": "əʊ", "oː": "ɔː", "aɪə": "aɪə",
    "aʊə": "aʊə", "ɜ": "ɜː", "əl": "əl", "n̩": "n", "l̩": "l", "m̩": "m", "iə": "ɪə", "g": "ɡ",
}

VOWELS = set("ɪeæəʌɒʊiuɑɔɜaoɐɛ")

# Consonant clusters that can begin an English syllable (single consonants except ŋ always can).
ONSETS = {
    "pl", "pr", "pj", "bl", "br", "bj", "tr", "tj", "tw", "dr", "dj", "dw", "kl", "kr", "kj", "kw",
    "ɡl", "ɡr", "ɡj", "ɡw", "fl", "fr", "fj", "vj", "θr", "θw", "θj", "ʃr", "sp", "st", "sk", "sm",
    "sn", "sl", "sw", "sf", "sj", "mj", "nj", "hj", "lj", "spl", "spr", "spj", "str", "stj", "skr",
    "skw", "skj", "tʃ", "dʒ",
}
ONSETS = {onset.replace("g", "ɡ") for onset in ONSETS}


def espeak_ipa(words, espeak="espeak-ng"):
    """espeak-ng's phoneme strings for `words`, one call for all of them."""
    text = "".join(w + ".\n" for w in words)
    out = subprocess.run([espeak, "-q", "--ipa=1", "-v", VOICE], input=text, capture_output=True,
                         text=True, check=True).stdout
    lines = [line.strip() for line in out.splitlines() if line.strip()]
    if len(lines) != len(words):
        lines = []
        for w in words:
            one = subprocess.run([espeak, "-q", "--ipa=1", "-v", VOICE, w], capture_output=True,
                                 text=True, check=True).stdout
            lines.append(" ".join(one.split()))
    return lines


def _is_vowel(phoneme):
    return bool(phoneme) and phoneme[0] in VOWELS


def _strip_marks(text):
    return "".join(ch for ch in unicodedata.normalize("NFD", text) if not unicodedata.combining(ch))


def dictionary_ipa(espeak_phonemes):
    """'f_ˈæ_m_ɪ_l_ɪ' -> 'ˈfæmɪlɪ'."""
    stresses = []   # per phoneme: "", "ˈ" or "ˌ"
    phonemes = []
    for word in espeak_phonemes.split():
        for raw in word.split("_"):
            if not raw:
                continue
            stress = ""
            while raw and raw[0] in "ˈˌ":
                stress = raw[0]
                raw = raw[1:]
            raw = raw.replace("ˈ", "").replace("ˌ", "")
            if not raw:
                continue
            if raw not in PHONEME_MAP:
                raw = _strip_marks(raw)
            phonemes.append(PHONEME_MAP.get(raw, raw))
            stresses.append(stress)
    # Length marks belong to the vowel; the map may have produced "ɑː" from "ɑ" followed by "ː".
    text_units = []
    for p, s in zip(phonemes, stresses):
        if p == "ː" and text_units:
            text_units[-1] = (text_units[-1][0] + "ː", text_units[-1][1])
            continue
        text_units.append((p.replace("ːː", "ː"), s))
    vowels = [i for i, (p, _) in enumerate(text_units) if _is_vowel(p)]
    marks = {}
    if len(vowels) > 1:
        for i in vowels:
            stress = text_units[i][1]
            if not stress:
                continue
            start = i
            # Move the mark left over the consonants that can begin the syllable.
            while start > 0 and not _is_vowel(text_units[start - 1][0]):
                cluster = "".join(p for p, _ in text_units[start - 1:i])
                if len(cluster) > 1 and cluster not in ONSETS:
                    break
                if cluster == "ŋ":
                    break
                start -= 1
            marks[start] = stress
    out = []
    for i, (p, _) in enumerate(text_units):
        if i in marks:
            out.append(marks[i])
        out.append(p)
    return "".join(out)
