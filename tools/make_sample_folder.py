#!/usr/bin/python3
"""Lays out the sample program folder from the source texts in data/sample/.

    /usr/bin/python3 tools/make_sample_folder.py --data data/sample \
        --settings build/generated/settings_defaults.txt --out build/Sundrel \
        --manifest build/data/sample_manifest.txt

Writes the lessons of every sample book with their recordings (espeak-ng, lame), title lists and
results files, the notebooks and self-built books, the settings file and study logs, the word
library with phonetics in the letters of the font "pron", the word-level lists, word audio,
dictionary entries, interface pictures and sounds. The phonetic font itself is built by
make_pron_font.py. Needs espeak-ng, lame, sox and ImageMagick.
"""

import argparse
import io
import os
import shutil
import sys
import tempfile
import time
import wave
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from samplegen import audio, pictures, sounds  # noqa: E402
from samplegen.encoding import gbk, rich_document, rtf  # noqa: E402
from samplegen.output import ProgramFolder  # noqa: E402
from samplegen.phonetics import dictionary_ipa, espeak_ipa  # noqa: E402
from samplegen.pron import PronEncoder, read_pron_table  # noqa: E402
from samplegen.sources import (LAYOUT_MARKS, NEW_WORD_MARK, SourceError, read_base_forms, read_books,  # noqa: E402
                               read_dictionary, read_settings, read_speech_forms, read_words)

NOTEBOOK_BOOK = "我的笔记本"
SELF_BUILT_FIELDS = (115, 116, 117)    # TM6..TM8: the names of the three self-built books


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--data", required=True, help="data/sample")
    p.add_argument("--settings", required=True,
                   help="the settings table the build writes from the program's rows (settings_table)")
    p.add_argument("--out", required=True, help="the program folder")
    p.add_argument("--manifest", required=True, help="list of the files written, kept outside the folder")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    return p.parse_args()


def tool(name):
    found = shutil.which(name)
    if not found:
        raise SystemExit(f"make_sample_folder: {name} is needed (Debian package {name})")
    return found


# ---- text of the data files -------------------------------------------------------------------

def english_field(pieces):
    """Field 1 of a sentence record: word tokens and separators, each piece followed by "^"."""
    out = "^"
    last_was_word = False
    for p in pieces:
        if p.is_word:
            if last_was_word:
                out += "^"          # two words in a row leave an empty piece between them
            out += f"{p.text}${p.base}${NEW_WORD_MARK if p.new else ''}$$$$^"
        else:
            out += p.text + "^"
        last_was_word = p.is_word
    return out


def sentence_record(sentence, start, end):
    """The 17 fields an added sentence has: English, Chinese, start, end, note, done flag,
    field 7 the marks of the running-text layout (usually empty), fields 8 to 11 empty, speaker,
    fields 13 to 17 empty."""
    fields = [""] * 17
    fields[0] = english_field(sentence.pieces)
    fields[1] = sentence.chinese
    fields[2] = start
    fields[3] = end
    fields[6] = LAYOUT_MARKS[sentence.layout]
    fields[11] = sentence.speaker
    return "#".join(fields)


def lesson_text(records):
    return "*" + "".join(r + "*" for r in records)


def title_list(titles):
    return "^" + "".join(t + "^" for t in titles)


def results_text(titles):
    return "^" + "".join("☆" + t + "^" for t in titles)


def word_library(entries, phonetics):
    return "$" + "$".join(f"{e.word}[{phonetics[e.word.lower()]}]{e.meaning}" for e in entries) + "$"


def level_list(words):
    return "$" + "".join(w + "$" for w in words)


def dictionary_text(entry, headword, pron):
    lines = ["<单词块>", f"<单词><![CDATA[{entry.word}]]></单词>", "<单词解释块>", "<基本词义>"]
    for item in entry.items:
        lines += ["<单词项>", f"<单词原型><![CDATA[{headword}]]></单词原型>",
                  f"<单词音标><词典音标><![CDATA[{pron}]]></词典音标></单词音标>",
                  f"<单词词性><![CDATA[{item.pos}]]></单词词性>"]
        lines += [f"<解释项><![CDATA[{m}]]></解释项>" for m in item.meanings]
        for en, zh in item.examples:
            lines += ["<例句>", f"<例句原型><![CDATA[{en}]]></例句原型>",
                      f"<例句解释><![CDATA[{zh}]]></例句解释>", "</例句>"]
        lines.append("</单词项>")
    lines.append("</基本词义>")
    if entry.forms:
        lines += ["<词性变化>"] + entry.forms + ["</词性变化>"]
    if entry.phrases:
        lines += ["<常用词组>"] + [f"{ph}  {zh}" for ph, zh in entry.phrases] + ["</常用词组>"]
    lines += ["</单词解释块>", "</单词块>"]
    return "\r\n".join(lines) + "\r\n"


def wav_bytes(rate, samples):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())
    return buf.getvalue()


def spoken(text, speech_forms):
    """The text as the synthesiser is to read it."""
    out = []
    word = ""
    for ch in text + " ":
        if ch.isalpha():
            word += ch
            continue
        if word:
            out.append(speech_forms.get(word.lower(), word))
            word = ""
        out.append(ch)
    return "".join(out).rstrip()


# ---- checks -----------------------------------------------------------------------------------

def check_sources(books, words, settings):
    known = {e.word.lower() for e in words}
    missing = sorted({p.base for b in books for l in b.lessons for s in l.sentences for p in s.pieces
                      if p.is_word and p.base not in known})
    if missing:
        raise SourceError("words of the lessons missing from words.txt: " + ", ".join(missing))
    names = [b.name for b in books]
    if len(set(names)) != len(names):
        raise SourceError("a book is given twice")
    for field in SELF_BUILT_FIELDS:
        if settings[field] not in names:
            raise SourceError(f"settings field {field} names the book {settings[field]}, which has no source")
        book = next(b for b in books if b.name == settings[field])
        if len(book.titles()) != 100:
            raise SourceError(f"{book.name}: a self-built book has exactly 100 lesson titles")
    if NOTEBOOK_BOOK not in names:
        raise SourceError(f"the notebook book {NOTEBOOK_BOOK} has no source")
    for book in books:
        if book.timed and any(not l.sentences for l in book.lessons):
            raise SourceError(f"{book.name}: a recorded book needs sentences in every lesson")
    for level in [str(n) for n in range(1, 6)] + [f"S{n}" for n in range(1, 8)]:
        if not any((str(e.stars) == level) or (e.exam == level) for e in words):
            raise SourceError(f"no word for the level list {level}.dat")


# ---- the run ----------------------------------------------------------------------------------

def main():
    args = parse_args()
    started = time.monotonic()
    data = os.path.abspath(args.data)
    espeak, lame, sox = tool("espeak-ng"), tool("lame"), tool("sox")
    gst = tool("gst-launch-1.0")
    convert = pictures.find_convert()

    base_forms = read_base_forms(os.path.join(data, "base_forms.txt"))
    speech_forms = read_speech_forms(os.path.join(data, "speech.txt"))
    books = read_books(os.path.join(data, "books"), base_forms)
    words = read_words(os.path.join(data, "words.txt"))
    settings = read_settings(os.path.abspath(args.settings))
    dictionary = read_dictionary(os.path.join(data, "dictionary.txt"))
    encoder = PronEncoder(read_pron_table(os.path.join(data, "pron_table.txt")))
    check_sources(books, words, settings)
    by_word = {e.word.lower(): e for e in words}

    folder = ProgramFolder(args.out, args.manifest)
    # The phonetic font is built before this run (the build orders it so); the chart draws in it.
    pron_font = os.path.join(os.path.abspath(args.out), "SETTING", "Font", "pron.ttf")
    with tempfile.TemporaryDirectory(prefix="sundrel-sample-") as tmp, \
            ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        def tmp_path(name):
            return os.path.join(tmp, name)

        # Stage 1: everything that needs only the sources, in parallel.
        auto = [e.word for e in words if not e.ipa]
        ipa_job = pool.submit(espeak_ipa, [spoken(w, speech_forms) for w in auto], espeak)

        lesson_speech = {}
        for bi, book in enumerate(books):
            if not book.timed:
                continue
            for li, lesson in enumerate(book.lessons):
                texts = [spoken(s.english, speech_forms) for s in lesson.sentences]
                lesson_speech[(bi, li)] = pool.submit(audio.synthesize_many, texts, audio.SENTENCE_SPEED,
                                                      tmp_path(f"s{bi}_{li}.wav"), espeak)

        # Word audio in a few batches, so that they are spoken side by side.
        batch = max(1, -(-len(words) // max(1, min(args.jobs, 4))))
        word_speech = []
        for k in range(0, len(words), batch):
            chunk = words[k:k + batch]
            texts = [spoken(e.word, speech_forms) + "." for e in chunk]
            word_speech.append((chunk, pool.submit(audio.synthesize_many, texts, audio.WORD_SPEED,
                                                   tmp_path(f"w{k}.wav"), espeak)))

        pron_speech = {}
        for i, (name, phonemes) in enumerate(sounds.PHONETIC_SOUNDS.items()):
            path = tmp_path(f"p{i}.wav")
            pron_speech[name] = (path, pool.submit(audio.synthesize, f"[[{phonemes}]]", path,
                                                   sounds.PHONETIC_SPEED, espeak))

        sound_jobs = {}
        for i, (name, chain) in enumerate(sounds.INTERFACE_SOUNDS.items()):
            path = tmp_path(f"ui{i}.wav")
            sound_jobs[name] = (path, pool.submit(sounds.make_interface_sound, chain, path, sox))

        picture_jobs = []
        drawings = [(rel, draw_args, tmp_path(f"pic{i}{os.path.splitext(rel)[1]}"))
                    for i, (rel, draw_args) in enumerate(pictures.picture_jobs(pron_font))]
        groups = max(1, min(args.jobs, 4))
        for g in range(groups):
            group = drawings[g::groups]
            job = pool.submit(pictures.draw, convert, [(draw_args, path) for _, draw_args, path in group])
            picture_jobs += [(rel, path, job) for rel, _, path in group]

        # Stage 2: recordings and MP3 encoding, which need the synthesised speech.
        recording_jobs = {}
        for key, job in lesson_speech.items():
            rate, pieces = job.result()
            if rate != audio.RATE:
                raise SystemExit(f"make_sample_folder: espeak-ng speaks at {rate} Hz, expected {audio.RATE}")
            mp3 = tmp_path(f"r{key[0]}_{key[1]}.mp3")
            recording_jobs[key] = (mp3, pool.submit(audio.build_lesson_recording, pieces, mp3,
                                                    tmp_path(f"r{key[0]}_{key[1]}"), lame))
        pron_mp3_jobs = {}
        for i, (name, (path, job)) in enumerate(pron_speech.items()):
            job.result()
            rate, samples = audio.read_wav(path)
            wav = tmp_path(f"pt{i}.wav")
            audio.write_wav(wav, rate, audio.trim(samples, rate, pad=0.05))
            mp3 = tmp_path(f"pt{i}.mp3")
            pron_mp3_jobs[name] = (mp3, pool.submit(audio.lame_encode, wav, mp3, lame))

        # Phonetics of the word library.
        # The word library holds the phonetics in the letters of "pron"; the dictionary entries hold
        # the IPA symbols themselves, shown in a font that has them.
        ipa = {}
        for word, raw in zip(auto, ipa_job.result()):
            ipa[word.lower()] = dictionary_ipa(raw)
        for e in words:
            if e.ipa:
                ipa[e.word.lower()] = e.ipa.replace("g", "ɡ")
        phonetics = {word: encoder.encode(symbols) for word, symbols in ipa.items()}

        # Word audio.
        for chunk, job in word_speech:
            rate, pieces = job.result()
            for e, samples in zip(chunk, pieces):
                word = e.word.lower()
                if " " in word or "-" in word:
                    continue                    # the program plays no sound file for a phrase
                speech = audio.trim(samples, rate, pad=0.05)
                folder.write(f"Word\\{word[0]}\\{word}.wav", wav_bytes(rate, speech))

        # Lessons, title lists, results files, recordings.
        for bi, book in enumerate(books):
            titles = book.titles()
            folder.write(f"SETTING\\BookList\\{book.name}.dat", rtf(title_list(titles)))
            if "自建" in book.name:
                # The folder the voice-timing dialog's "添加MP3" opens for the learner's own recordings.
                folder.write(f"Sound\\{book.name}\\说明.txt",
                             gbk("请将与课文相对应的MP3文件（例如第1课为1.mp3）拷贝到此文件夹。\r\n"))
            folder.write(f"SETTING\\Results\\{book.name}.dat", rtf(results_text(titles)))
            for li in range(len(titles)):
                lesson = book.lessons[li] if li < len(book.lessons) else None
                if lesson is None and not book.files_all:
                    continue                    # a missing self-built lesson is an empty one
                sentences = lesson.sentences if lesson else []
                if book.timed:
                    mp3, job = recording_jobs[(bi, li)]
                    times = job.result()
                    if book.video:
                        # The picture runs with the sound the sentence times were measured on.
                        wmv = tmp_path(f"r{bi}_{li}.wmv")
                        audio.build_lesson_video(tmp_path(f"r{bi}_{li}") + ".decoded.wav", wmv, gst)
                        with open(wmv, "rb") as f:
                            folder.write(f"Sound\\{book.name}\\{li + 1}.wmv", f.read())
                    else:
                        with open(mp3, "rb") as f:
                            folder.write(f"Sound\\{book.name}\\{li + 1}.mp3", f.read())
                else:
                    times = [("0", "0")] * len(sentences)
                records = [sentence_record(s, start, end) for s, (start, end) in zip(sentences, times)]
                folder.write(f"Book\\{book.name}\\{li + 1}.dat", rtf(lesson_text(records)))

        # Settings and study logs.
        folder.write("SETTING\\SetFile.dat", rtf("".join(v + "/" for v in settings)))
        folder.write("SETTING\\StudyData.dat", gbk("*"))
        folder.write("SETTING\\WordData.dat", gbk("*"))

        # Help pages, written as they are.
        help_dir = os.path.join(data, "help")
        for name in sorted(os.listdir(help_dir)):
            with open(os.path.join(help_dir, name), "rb") as f:
                folder.write(f"SETTING\\{name}", f.read())

        # Grammar topics and the formatted help documents, written from their markup: a grammar
        # source keeps its name, a document source drops its ".txt" ("word.rtf.txt" -> word.rtf).
        for source_dir, target in (("grammar", "SETTING\\Grammar\\{}"), ("documents", "SETTING\\{}")):
            source_path = os.path.join(data, source_dir)
            for name in sorted(os.listdir(source_path)):
                with open(os.path.join(source_path, name), encoding="utf-8") as f:
                    out_name = name if source_dir == "grammar" else name[:-len(".txt")]
                    folder.write(target.format(out_name), rich_document(f.read()))

        # Word library, level lists, dictionary entries.
        folder.write("SETTING\\lib.dll", gbk(word_library(words, phonetics)))
        for n in range(1, 6):
            folder.write(f"SETTING\\Level\\{n}.dat", gbk(level_list([e.word for e in words if e.stars == n])))
        for n in range(1, 8):
            folder.write(f"SETTING\\Level\\S{n}.dat",
                         gbk(level_list([e.word for e in words if e.exam == f"S{n}"])))
        for entry in dictionary:
            key = entry.word.lower()
            if key not in by_word:
                raise SourceError(f"dictionary entry {entry.word} has no word-library entry")
            text = dictionary_text(entry, by_word[key].word, ipa[key])
            # IPA symbols lie outside GBK; the program reads the entries as GB18030.
            folder.write(f"Dic\\{key[0]}\\{key}.txt", text.encode("gb18030"))

        # Pictures and sounds.
        for rel, path, job in picture_jobs:
            job.result()
            with open(path, "rb") as f:
                folder.write(rel, f.read())
        for name, (path, job) in sound_jobs.items():
            job.result()
            with open(path, "rb") as f:
                folder.write(f"SETTING\\Sound\\{name}", f.read())
        for name, (mp3, job) in pron_mp3_jobs.items():
            job.result()
            with open(mp3, "rb") as f:
                folder.write(f"SETTING\\Sound\\pron\\{name}.mp3", f.read())

    folder.finish()
    print(f"sample program folder: {len(folder.written)} files in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except SourceError as e:
        raise SystemExit(f"make_sample_folder: {e}")
