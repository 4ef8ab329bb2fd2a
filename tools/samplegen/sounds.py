"""Interface sounds (sox) and the sounds of the phonetic chart (espeak-ng phonemes)."""

import subprocess

# SETTING\Sound\<name>: sox synth effect chains, each ":" starting a new chain played after it.
INTERFACE_SOUNDS = {
    "MouDown.wav": "synth 0.025 sine 1400 fade 0 0.025 0.02 vol 0.45",
    "MouUp.wav": "synth 0.025 sine 1000 fade 0 0.025 0.02 vol 0.4",
    "Reg.wav": "synth 0.12 sine 784 fade 0 0.12 0.04 vol 0.5 : synth 0.28 sine 1175 fade 0 0.28 0.22 vol 0.5",
    "SenDone.wav": ("synth 0.09 sine 523.25 fade 0 0.09 0.02 vol 0.5"
                    " : synth 0.09 sine 659.25 fade 0 0.09 0.02 vol 0.5"
                    " : synth 0.3 sine 783.99 fade 0 0.3 0.25 vol 0.5"),
    "SenWrong.wav": ("synth 0.14 square 311 fade 0 0.14 0.03 vol 0.25 : synth 0.26 square 233 fade 0 0.26 0.2"
                     " vol 0.25"),
    "WordRight.wav": "synth 0.18 sine 1568 fade 0 0.18 0.15 vol 0.5",
    "Wrong.wav": "synth 0.22 square 180 fade 0 0.22 0.08 vol 0.25",
    "wrong.wav": "synth 0.22 square 180 fade 0 0.22 0.08 vol 0.25",
    "type.wav": "synth 0.012 sine 2400 fade 0 0.012 0.008 vol 0.35",
}

# SETTING\Sound\pron\<name>.mp3 of the phonetic chart, as espeak-ng phoneme mnemonics. A
# consonant alone is too short to hear in espeak-ng, so each is followed by a short schwa (and ŋ,
# which never begins an English syllable, follows one); vowels are spoken alone.
PHONETIC_SOUNDS = {
    "p": "p@2", "t": "t@2", "k": "k@2", "f": "f@2", "si": "T@2", "s": "s@2", "ss": "S@2", "h": "h@2",
    "tss": "tS@2", "ts": "ts@2", "tr": "tr@2",
    "b": "b@2", "d": "d@2", "g": "g@2", "v": "v@2", "qq": "D@2", "z": "z@2", "n3": "Z@2", "r": "r@2",
    "d3": "dZ@2", "dz": "dz@2", "dr": "dr@2",
    "j": "j@2", "w": "w@2", "m": "m@2", "n": "n@2", "ng": "@2N", "l": "l@2",
    "i-sound2": "'i:", "er-sound": "'3:", "a-sound2": "'A:", "o-sound2": "'O:", "u-sound2": "'u:",
    "i-sound": "'I", "e-sound": "'e", "an-sound": "'a", "^-sound": "'V", "o-sound": "'0", "u-sound": "'U",
    "ei": "'eI", "ai": "'aI", "oi": "'OI", "eu": "'oU", "ao": "'aU", "ir": "'i@", "er": "'e@", "uer": "'U@",
}
PHONETIC_SPEED = 100


def make_interface_sound(chain, out_path, sox="sox"):
    subprocess.run([sox, "-n", "-r", "22050", "-c", "1", "-b", "16", out_path] + chain.split(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
