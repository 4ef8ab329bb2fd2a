"""Speech synthesis, lesson recordings and sentence times.

A lesson's recording is each sentence spoken by espeak-ng, trimmed of its leading and trailing
silence, laid end to end with silence between them, and encoded with lame (mono, CBR). The
sentence times are then measured on the decoded MP3, so that they hold for what a player
actually plays (lame's encoder delay and padding included): each sentence's start lies a little
before its first voiced sample and its end a little after its last one.
"""

import array
import math
import os
import subprocess
import wave

VOICE = "en-gb-x-rp"
SENTENCE_SPEED = 135        # words per minute, slow enough for learners
WORD_SPEED = 125
RATE = 22050                # espeak-ng's own sample rate
# Recordings are encoded at 44.1 kHz: players that ignore the encoder-delay tag (GStreamer
# among them) start 1152 samples late, which is 26 ms at this rate and 52 ms at 22.05 kHz.
MP3_RATE = 44100

LEAD_IN = 0.6               # seconds of silence before the first sentence
GAP = 0.7                   # seconds of silence between two sentences
TAIL = 0.8                  # seconds of silence after the last sentence
MARGIN = 0.12               # a sentence's times lie this far outside its speech
VOICED = 300                # a sample louder than this (of 32767) is speech
MP3_BITRATE = 64            # kbit/s, constant


def synthesize(text, path, speed, espeak="espeak-ng"):
    subprocess.run([espeak, "-v", VOICE, "-s", str(speed), "-w", path, text], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def _xml(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _quiet_runs(samples, rate, threshold=100):
    """[(first, end)] sample ranges of runs of quiet 10 ms frames."""
    frame = rate // 100
    runs = []
    start = None
    for i in range(0, len(samples), frame):
        chunk = samples[i:i + frame]
        quiet = max(chunk) <= threshold and -min(chunk) <= threshold
        if quiet and start is None:
            start = i
        elif not quiet and start is not None:
            runs.append((start, i))
            start = None
    if start is not None:
        runs.append((start, len(samples)))
    return runs


def synthesize_many(texts, speed, work_path, espeak="espeak-ng"):
    """The speech of each text, trimmed, as sample arrays. One espeak-ng run speaks them all with
    long pauses between them, and the result is cut at those pauses; when the cut does not come
    out clean, each text is spoken on its own."""
    text = "<speak>" + "".join(f'{_xml(t)}<break time="1500ms"/>' for t in texts) + "</speak>"
    command = [espeak, "-m", "-v", VOICE, "-s", str(speed), "-w", work_path, text]
    least_break = 1.4
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    rate, samples = read_wav(work_path)
    runs = [r for r in _quiet_runs(samples, rate) if r[0] > 0 and r[1] < len(samples)]
    runs.sort(key=lambda r: r[1] - r[0], reverse=True)
    breaks = sorted(runs[:len(texts) - 1])
    rest = runs[len(texts) - 1:]
    clean = (len(breaks) == len(texts) - 1
             and all(b - a >= least_break * rate for a, b in breaks)
             and all(b - a < 0.8 * least_break * rate for a, b in rest))
    if clean:
        edges = [0] + [b for a, b in breaks]
        ends = [a for a, b in breaks] + [len(samples)]
        pieces = [trim(samples[a:b], rate, pad=0.05) for a, b in zip(edges, ends)]
        if all(pieces):
            return rate, pieces
    pieces = []
    for i, t in enumerate(texts):
        one = f"{work_path}.{i}.wav"
        synthesize(t, one, speed, espeak)
        rate, samples = read_wav(one)
        pieces.append(trim(samples, rate, pad=0.05))
    return rate, pieces


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: expected 16-bit samples")
        channels = w.getnchannels()
        rate = w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    if channels == 2:
        samples = array.array("h", samples[0::2])
    elif channels != 1:
        raise ValueError(f"{path}: {channels} channels")
    return rate, samples


def write_wav(path, rate, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(samples.tobytes())


def voiced_bounds(samples, begin=0, end=None, threshold=VOICED):
    """First and last sample index in [begin, end) louder than `threshold`, or None."""
    end = len(samples) if end is None else end
    step = 256
    first = None
    i = begin
    while i < end:
        chunk = samples[i:min(i + step, end)]
        if max(chunk) > threshold or -min(chunk) > threshold:
            for k, x in enumerate(chunk):
                if abs(x) > threshold:
                    first = i + k
                    break
            break
        i += step
    if first is None:
        return None
    j = end
    while j > first:
        chunk = samples[max(j - step, first):j]
        if max(chunk) > threshold or -min(chunk) > threshold:
            base = max(j - step, first)
            for k in range(len(chunk) - 1, -1, -1):
                if abs(chunk[k]) > threshold:
                    return first, base + k
        j -= step
    return first, first


def trim(samples, rate, pad=0.02, threshold=100):
    """The samples from a little before the first sound to a little after the last."""
    bounds = voiced_bounds(samples, threshold=threshold)
    if bounds is None:
        return array.array("h")
    p = int(pad * rate)
    return samples[max(0, bounds[0] - p):min(len(samples), bounds[1] + 1 + p)]


def format_time(seconds):
    """A time as the lesson file holds it: seconds with at most two decimals, "." as point."""
    text = f"{seconds:.2f}".rstrip("0").rstrip(".")
    return text if text else "0"


def lame_encode(wav_path, mp3_path, lame="lame"):
    subprocess.run([lame, "--quiet", "-m", "m", "--cbr", "-b", str(MP3_BITRATE), wav_path, mp3_path],
                   check=True)


def lame_decode(mp3_path, wav_path, lame="lame"):
    subprocess.run([lame, "--quiet", "--decode", mp3_path, wav_path], check=True)


def build_lesson_recording(pieces, mp3_path, work_prefix, lame="lame"):
    """Lays the sentences' speech (trimmed sample arrays at RATE) out, encodes the MP3 and
    returns [(start, end)] in seconds as text, measured on the decoded file."""

    track = array.array("h", bytes(2 * int(LEAD_IN * RATE)))
    placed = []
    gap = array.array("h", bytes(2 * int(GAP * RATE)))
    for i, speech in enumerate(pieces):
        if i:
            track.extend(gap)
        placed.append((len(track), len(track) + len(speech)))
        track.extend(speech)
    track.extend(array.array("h", bytes(2 * int(TAIL * RATE))))

    # Up to the encoding rate by linear interpolation (the rates are exactly 1:2).
    factor = MP3_RATE // RATE
    wide = array.array("h", bytes(2 * len(track) * factor))
    for i, v in enumerate(track):
        nxt = track[i + 1] if i + 1 < len(track) else v
        wide[2 * i] = v
        wide[2 * i + 1] = (v + nxt) // 2
    track = wide
    placed = [(a * factor, b * factor) for a, b in placed]

    wav_path = work_prefix + ".wav"
    write_wav(wav_path, MP3_RATE, track)
    lame_encode(wav_path, mp3_path, lame)
    decoded_path = work_prefix + ".decoded.wav"
    lame_decode(mp3_path, decoded_path, lame)
    rate, decoded = read_wav(decoded_path)
    if rate != MP3_RATE:
        raise ValueError(f"{mp3_path}: decodes at {rate} Hz")

    times = []
    duration = len(decoded) / rate
    for i, (a, b) in enumerate(placed):
        # Search the sentence between the middles of the gaps around it.
        lo = 0 if i == 0 else (placed[i - 1][1] + a) // 2
        hi = len(decoded) if i == len(placed) - 1 else (b + placed[i + 1][0]) // 2
        bounds = voiced_bounds(decoded, lo, min(hi, len(decoded)))
        if bounds is None:
            raise ValueError(f"{mp3_path}: sentence {i + 1} is silent after decoding")
        start = math.floor((bounds[0] / rate - MARGIN) * 100) / 100
        end = math.ceil((bounds[1] / rate + MARGIN) * 100) / 100
        times.append((max(0.0, start), min(end, duration)))
    for (s1, e1), (s2, e2) in zip(times, times[1:]):
        if not e1 < s2:
            raise ValueError(f"{mp3_path}: sentence times overlap ({e1} >= {s2})")
    return [(format_time(s), format_time(e)) for s, e in times]


VIDEO_SIZE = (320, 240)
VIDEO_FPS = 25


def build_lesson_video(wav_path, wmv_path, gst="gst-launch-1.0"):
    """A test picture with the running time drawn on it, for as long as the lesson's sound, and
    that sound, as a seekable Windows Media file (WMV2 picture, WMA2 sound in ASF, with an index).

    Made in two passes. The WMV2 encoder moves its pictures onto a timeline 1000 hours on (it
    says so in its segment, which asfmux ignores), so muxed at once with the sound the pictures
    would lie 1000 hours after it, and every player would show the first one and wait for the
    next. The first pass writes the pictures alone; asfdemux takes a file's first time stamp for
    its start, so read back they start at 0, and the second pass muxes them with the sound."""
    rate, samples = read_wav(wav_path)
    frames = max(1, math.ceil(len(samples) / rate * VIDEO_FPS))
    width, height = VIDEO_SIZE
    pictures = wmv_path + ".pictures.wmv"
    subprocess.run([gst, "-q",
                    "videotestsrc", f"num-buffers={frames}", "pattern=smpte", "!",
                    f"video/x-raw,width={width},height={height},framerate={VIDEO_FPS}/1", "!",
                    "timeoverlay", "font-desc=Sans 24", "!", "videoconvert", "!", "avenc_wmv2", "bitrate=300000", "!",
                    "asfmux", "streamable=true", "!", "filesink", f"location={pictures}"],
                   check=True)
    subprocess.run([gst, "-q",
                    "filesrc", f"location={pictures}", "!", "asfdemux", "name=demux",
                    "demux.video_0", "!", "queue", "!", "mux.video_%u",
                    "asfmux", "name=mux", "!", "filesink", f"location={wmv_path}",
                    "filesrc", f"location={wav_path}", "!", "wavparse", "!", "audioconvert", "!",
                    "audioresample", "!", "avenc_wmav2", "!", "queue", "!", "mux.audio_%u"],
                   check=True)
    os.remove(pictures)
