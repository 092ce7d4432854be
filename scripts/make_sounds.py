#!/usr/bin/env python3
"""Makes the game's sound effects and music tracks.

Everything is synthesised here from plain tones: a plucked lute
(Karplus-Strong), recorder, trumpet, fiddle and organ voices from small
wavetables, drums from shaped noise. The melodies come from a small
rule-based composer that walks over fixed chord progressions, seeded per
track, so running the script again gives the same files.

Output (mono, 22050 Hz, 16-bit):
  assets/sounds/valdor2.wav         fanfare of the splash screen
  assets/sounds/valdor2a.wav        fanfare of a promotion
  assets/sounds/valdor2b.wav        lute dance looped under the record list
  assets/sounds/valdor_rekorde.wav  festive call before the record list
  assets/sounds/valdor1..9.ogg      background music, each exactly as long
                                    as the main screen lets it play

The music is encoded with oggenc (Debian package vorbis-tools) or sox; the
synthesis itself needs the Python standard library only.

Usage: scripts/make_sounds.py [output-folder]
"""

import array
import math
import operator
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave

SR = 22050
TABLE = 2048

# ---------------------------------------------------------------- voices

_cache = {}


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def cycle(harmonics):
    """One period of a wave made of (harmonic, amplitude) pairs."""
    t = [0.0] * TABLE
    for h, a in harmonics:
        for k in range(TABLE):
            t[k] += a * math.sin(2 * math.pi * h * k / TABLE)
    peak = max(abs(v) for v in t)
    return [v / peak for v in t]


TABLES = {
    # recorder: nearly a sine, a breath of odd harmonics
    "flute": cycle([(1, 1.0), (2, 0.08), (3, 0.12), (5, 0.03)]),
    # natural trumpet / shawm: bright, falling harmonics
    "brass": cycle([(h, 1.0 / h ** 0.9) for h in range(1, 12)]),
    # fiddle: saw-like with a softened top
    "fiddle": cycle([(h, (1.0 / h) * (0.9 ** h)) for h in range(1, 12)]),
    # positive organ: a few stops
    "organ": cycle([(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.25), (6, 0.1), (8, 0.08)]),
}


def envelope(n, attack, release, decay_to=1.0):
    """Linear attack, optional slow decay over the body, linear release."""
    a = max(1, int(attack * SR))
    r = max(1, int(release * SR))
    env = array.array("d", bytes(8 * n))
    for k in range(n):
        if k < a:
            g = k / a
        else:
            g = 1.0 - (1.0 - decay_to) * (k - a) / max(1, n - a)
        if k > n - r:
            g *= (n - k) / r
        env[k] = g
    return env


def wavetable(name, midi, dur, attack=0.04, release=0.08, vibrato=0.0, decay_to=0.85):
    key = (name, midi, round(dur, 4), attack, release, vibrato, decay_to)
    if key in _cache:
        return _cache[key]
    tab = TABLES[name]
    n = int(dur * SR)
    inc = hz(midi) * TABLE / SR
    env = envelope(n, attack, release, decay_to)
    out = array.array("d", bytes(8 * n))
    phase = 0.0
    onset = int(0.15 * SR)  # vibrato sets in after the note has spoken
    for k in range(n):
        step = inc
        if vibrato and k > onset:
            step = inc * (1.0 + vibrato * math.sin(2 * math.pi * 5.2 * k / SR))
        phase += step
        if phase >= TABLE:
            phase -= TABLE
        out[k] = tab[int(phase)] * env[k]
    _cache[key] = out
    return out


def pluck(midi, dur, bright=0.6):
    """Karplus-Strong string, rings a little past its written length."""
    key = ("pluck", midi, round(dur, 4), bright)
    if key in _cache:
        return _cache[key]
    f = hz(midi)
    n = int((dur + 0.35) * SR)
    p = max(2, int(round(SR / f - 0.5)))
    rng = random.Random(midi * 7919)
    buf = [rng.uniform(-1, 1) for _ in range(p)]
    mean = sum(buf) / p  # no offset: it would never decay out of the string
    buf = [v - mean for v in buf]
    # soften the excitation: darker strings sound more like gut than steel
    for _ in range(int((1 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(p)]
    loss = 0.4985 if f < 300 else 0.4975
    out = array.array("d", bytes(8 * n))
    i = 0
    for k in range(n):
        v = buf[i]
        j = i + 1 if i + 1 < p else 0
        buf[i] = (v + buf[j]) * loss
        out[k] = v
        i = j
    r = int(0.12 * SR)
    for k in range(n - r, n):
        out[k] *= (n - k) / r
    _cache[key] = out
    return out


def noise_hit(kind, seed=1):
    key = ("drum", kind, seed)
    if key in _cache:
        return _cache[key]
    rng = random.Random(seed)
    if kind == "tabor":  # low frame drum: thump plus skin noise
        n = int(0.35 * SR)
        out = array.array("d", bytes(8 * n))
        ph = 0.0
        for k in range(n):
            t = k / SR
            ph += 2 * math.pi * (95 - 40 * min(1, t * 8)) / SR
            out[k] = (math.sin(ph) * 0.9 + rng.uniform(-1, 1) * 0.25 * math.exp(-t * 40)) * math.exp(-t * 11)
    elif kind == "tamb":  # tambourine: bright rattling noise
        n = int(0.22 * SR)
        out = array.array("d", bytes(8 * n))
        last = 0.0
        for k in range(n):
            t = k / SR
            x = rng.uniform(-1, 1)
            hp = x - last  # crude high-pass for jingle brightness
            last = x
            out[k] = hp * 0.5 * math.exp(-t * 18) * (1 + 0.5 * math.sin(2 * math.pi * 28 * t))
    elif kind.startswith("timp"):  # kettle drum tuned to a midi note
        midi = int(kind[4:])
        n = int(1.4 * SR)
        out = array.array("d", bytes(8 * n))
        f = hz(midi)
        for k in range(n):
            t = k / SR
            body = math.sin(2 * math.pi * f * t) + 0.35 * math.sin(2 * math.pi * f * 1.5 * t)
            out[k] = (body * math.exp(-t * 3.2) + rng.uniform(-1, 1) * 0.4 * math.exp(-t * 45)) * 0.8
    elif kind == "cymbal":
        n = int(1.6 * SR)
        out = array.array("d", bytes(8 * n))
        last = 0.0
        for k in range(n):
            t = k / SR
            x = rng.uniform(-1, 1)
            out[k] = (x - last) * 0.35 * math.exp(-t * 2.8)
            last = x
    else:
        raise ValueError(kind)
    _cache[key] = out
    return out


def voice(name, midi, dur):
    if name == "lute":
        return pluck(midi, dur)
    if name == "harp":
        return pluck(midi, dur, bright=0.9)
    if name == "flute":
        return wavetable("flute", midi, dur, attack=0.05, release=0.07, vibrato=0.006)
    if name == "brass":
        return wavetable("brass", midi, dur, attack=0.025, release=0.06, decay_to=0.7)
    if name == "fiddle":
        return wavetable("fiddle", midi, dur, attack=0.07, release=0.1, vibrato=0.008, decay_to=0.95)
    if name == "organ":
        return wavetable("organ", midi, dur, attack=0.12, release=0.25, decay_to=1.0)
    if name == "drone":
        return wavetable("fiddle", midi, dur, attack=0.4, release=0.5, decay_to=1.0)
    raise ValueError(name)


# ---------------------------------------------------------------- mixing

class Mix:
    def __init__(self, seconds):
        self.buf = array.array("d", bytes(8 * (int(seconds * SR) + 1)))

    def add(self, samples, at, gain=1.0):
        start = int(at * SR)
        if start >= len(self.buf):
            return
        end = min(len(self.buf), start + len(samples))
        part = samples[: end - start]
        if gain != 1.0:
            part = array.array("d", (v * gain for v in part))
        self.buf[start:end] = array.array("d", map(operator.add, self.buf[start:end], part))


def room(buf, taps=((0.031, 0.22), (0.047, 0.16), (0.071, 0.11))):
    """A few feedback echoes: the hall the players sit in."""
    out = array.array("d", buf)
    for delay, g in taps:
        d = int(delay * SR)
        for k in range(d, len(out)):
            out[k] += g * out[k - d]
    return out


def to_pcm(buf, peak=0.85, fade_in=0.0, fade_out=0.0):
    top = max(max(buf), -min(buf)) or 1.0
    s = peak / top
    n = len(buf)
    fi, fo = int(fade_in * SR), int(fade_out * SR)
    pcm = array.array("h", bytes(2 * n))
    for k in range(n):
        g = s
        if k < fi:
            g *= k / fi
        if fo and k > n - fo:
            g *= (n - k) / fo
        pcm[k] = int(max(-1.0, min(1.0, buf[k] * g)) * 32767)
    return pcm


def write_wav(path, pcm):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


# ---------------------------------------------------------------- harmony

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
}


class Key:
    def __init__(self, tonic, mode):
        self.tonic, self.mode = tonic, mode
        self.steps = MODES[mode]

    def note(self, degree, chord=None):
        """Scale degree (0 = tonic, may be negative or above 6) to midi."""
        octave, idx = divmod(degree, 7)
        m = self.tonic + 12 * octave + self.steps[idx]
        # the leading tone of a minor key is raised under the dominant chord
        if chord == 4 and idx == 6 and self.mode in ("minor", "dorian"):
            m += 1
        return m

    def chord(self, root):
        return [self.note(root + i, root) for i in (0, 2, 4)]


# rhythms per bar, in beats
RHYTHMS = {
    4: [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 1, 1], [2, 1, 1], [0.5, 0.5, 1, 0.5, 0.5, 1],
        [1, 1, 2], [1.5, 0.5, 2]],
    3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [0.5, 0.5, 1, 1]],
}


def compose(key, chords, beats, rng, low, high, cadence=True, start=None):
    """A melody over one phrase: chord tones on the beats, steps between."""
    notes = []  # (beat offset, length in beats, midi)
    pos = 0.0
    deg = start if start is not None else chords[0] + 7
    for bar, root in enumerate(chords):
        last = bar == len(chords) - 1
        if last:
            # close on the tonic (or on the fifth as a question)
            target = 7 if cadence else 4 + 7
            best = min((target + 7 * o for o in (-1, 0, 1)), key=lambda d: abs(d - deg))
            if key.note(best) < low:
                best += 7
            if key.note(best) > high:
                best -= 7
            if beats == 4:
                notes.append((pos, 1, key.note(deg, root)))
                notes.append((pos + 1, 3, key.note(best, root)))
            else:
                notes.append((pos, 3, key.note(best, root)))
            deg = best
            pos += beats
            continue
        rhythm = rng.choice(RHYTHMS[beats])
        t = 0.0
        for i, length in enumerate(rhythm):
            if i == 0 or t == int(t) and rng.random() < 0.5:
                # on a beat: the nearest chord tone
                tones = [root + c + 7 * o for c in (0, 2, 4) for o in (-1, 0, 1, 2)]
                deg = min(tones, key=lambda d: (abs(d - deg) + rng.random() * 1.5))
            else:
                move = rng.choice([-1, -1, 1, 1, -2, 2, 0])
                deg += move
            while key.note(deg) < low:
                deg += 2
            while key.note(deg) > high:
                deg -= 2
            notes.append((pos + t, length, key.note(deg, root)))
            t += length
        pos += beats
    return notes


# ---------------------------------------------------------------- tracks

class Style:
    def __init__(self, **kw):
        self.__dict__.update(kw)


def accompany(mix, key, chords, beats, beat_s, at, style, rng):
    for bar, root in enumerate(chords):
        t0 = at + bar * beats * beat_s
        triad = key.chord(root - 7)  # accompaniment an octave below the tune
        bass = key.note(root - 14, root)
        if style.acc == "arp":
            pattern = [0, 1, 2, 1, 0, 2, 1, 2][: beats * 2]
            for i, idx in enumerate(pattern):
                mix.add(voice("lute", triad[idx], beat_s * 0.5), t0 + i * beat_s * 0.5, 0.32)
        elif style.acc == "strum":
            for b in range(0, beats, 2 if beats == 4 else 3):
                for i, m in enumerate(triad):
                    mix.add(voice("lute", m, beat_s * 1.8), t0 + b * beat_s + i * 0.018, 0.3)
        elif style.acc == "waltz":
            mix.add(voice("lute", bass + 12, beat_s), t0, 0.4)
            for b in (1, 2):
                for i, m in enumerate(triad):
                    mix.add(voice("harp", m, beat_s * 0.9), t0 + b * beat_s + i * 0.012, 0.22)
        elif style.acc == "organ":
            for m in triad:
                mix.add(voice("organ", m, beats * beat_s), t0, 0.16)
        if style.bass:
            mix.add(voice("lute", bass, beat_s * 2), t0, 0.45)
            if beats == 4 and style.bass == 2:
                mix.add(voice("lute", bass + 7 if bass + 7 < 55 else bass - 5, beat_s * 2), t0 + 2 * beat_s, 0.35)
        for b, kind, g in style.drums:
            if b < beats:
                name = kind
                if kind == "timp":
                    name = "timp%d" % (key.note(root - 14, root) if root in (0, 4) else key.note(-14))
                mix.add(noise_hit(name, seed=bar * 31 + int(b * 8)), t0 + b * beat_s, g)


def render_phrase(key, chords, beats, beat_s, style, seed, with_tune=True, cadence=True):
    rng = random.Random(seed)
    length = len(chords) * beats * beat_s
    mix = Mix(length + 2.0)  # the tail rings into the next phrase
    if style.drone:
        for m in (key.note(-14), key.note(-10)):
            mix.add(voice("drone", m, length), 0, 0.13)
    accompany(mix, key, chords, beats, beat_s, 0, style, rng)
    if with_tune:
        tune = compose(key, chords, beats, rng, style.low, style.high, cadence)
        for pos, dur, m in tune:
            mix.add(voice(style.lead, m, dur * beat_s * 0.96), pos * beat_s, style.lead_gain)
    return mix.buf, length


TRACKS = [
    # n, seconds, tonic, mode, beats, bpm, phrases, style
    (1, 55, 62, "major", 4, 104, {"A": [0, 3, 4, 0], "B": [3, 0, 4, 4], "C": [5, 3, 4, 0]},
     Style(acc="strum", bass=2, drone=False, lead="brass", lead_gain=0.42, low=62, high=81,
           drums=[(0, "timp", 0.6), (2, "tabor", 0.5), (3, "tabor", 0.35)])),
    (2, 143, 57, "minor", 4, 76, {"A": [0, 6, 5, 4], "B": [2, 6, 0, 4], "C": [3, 0, 4, 0]},
     Style(acc="arp", bass=1, drone=False, lead="flute", lead_gain=0.36, low=64, high=84,
           drums=[])),
    (3, 145, 55, "major", 3, 132, {"A": [0, 4, 0, 4, 0, 3, 4, 0], "B": [3, 0, 4, 0, 5, 1, 4, 0]},
     Style(acc="waltz", bass=0, drone=False, lead="flute", lead_gain=0.38, low=62, high=83,
           drums=[(0, "tabor", 0.45), (2, "tamb", 0.25)])),
    (4, 209, 62, "dorian", 4, 66, {"A": [0, 0, 6, 0], "B": [3, 0, 6, 4], "C": [2, 3, 6, 0]},
     Style(acc="arp", bass=0, drone=True, lead="fiddle", lead_gain=0.3, low=62, high=81,
           drums=[])),
    (5, 139, 53, "major", 4, 120, {"A": [0, 4, 0, 4], "B": [3, 0, 1, 4], "C": [5, 3, 4, 0]},
     Style(acc="strum", bass=2, drone=False, lead="flute", lead_gain=0.36, low=65, high=84,
           drums=[(0, "tabor", 0.5), (1, "tamb", 0.22), (2, "tabor", 0.35), (3, "tamb", 0.22)])),
    (6, 111, 64, "minor", 4, 72, {"A": [0, 3, 6, 2], "B": [5, 3, 4, 4], "C": [0, 3, 4, 0]},
     Style(acc="organ", bass=1, drone=False, lead="lute", lead_gain=0.5, low=64, high=83,
           drums=[])),
    (7, 120, 62, "mixolydian", 3, 112, {"A": [0, 0, 6, 0, 0, 6, 4, 0], "B": [3, 3, 0, 0, 6, 6, 0, 0]},
     Style(acc="waltz", bass=0, drone=True, lead="fiddle", lead_gain=0.32, low=62, high=81,
           drums=[(0, "tabor", 0.5), (1, "tamb", 0.18)])),
    (8, 138, 60, "major", 4, 92, {"A": [0, 3, 4, 0], "B": [5, 1, 4, 0], "C": [3, 4, 5, 4]},
     Style(acc="organ", bass=2, drone=False, lead="brass", lead_gain=0.36, low=60, high=79,
           drums=[(0, "timp", 0.55), (2, "timp", 0.35)])),
    (9, 109, 55, "minor", 3, 84, {"A": [0, 3, 4, 0, 5, 3, 4, 4], "B": [2, 6, 2, 4, 0, 3, 4, 0]},
     Style(acc="waltz", bass=0, drone=False, lead="flute", lead_gain=0.3, low=62, high=82,
           drums=[])),
]

FORM = ["A0", "A1", "B0", "A2", "C0", "C1", "B1", "A3"]


def make_track(n, seconds, tonic, mode, beats, bpm, phrases, style):
    key = Key(tonic, mode)
    bars_per_phrase = len(next(iter(phrases.values())))
    ending = 4.0  # the last chord rings out
    beat_s = 60.0 / bpm
    phrase_s = bars_per_phrase * beats * beat_s
    count = max(2, round((seconds - ending) / phrase_s))
    beat_s *= (seconds - ending) / (count * phrase_s)  # stretch the tempo to fit exactly
    phrase_s = bars_per_phrase * beats * beat_s

    mix = Mix(seconds + 3)
    rendered = {}
    names = [f for f in FORM if f[0] in phrases]
    for i in range(count):
        name = names[i % len(names)]
        if i == 0:
            name = "I"  # first phrase: accompaniment alone, then the tune
        if name not in rendered:
            chords = phrases[name[0] if name != "I" else "A"]
            variant = int(name[1]) if len(name) > 1 else 0
            rendered[name] = render_phrase(key, chords, beats, beat_s, style,
                                           seed=n * 100 + ord(name[0]) * 7 + variant,
                                           with_tune=name != "I", cadence=variant % 2 == 1 or name[0] != "A")
        buf, _ = rendered[name]
        mix.add(buf, i * phrase_s)
    # final chord
    end = count * phrase_s
    for m in key.chord(-7) + [key.note(0), key.note(-14)]:
        mix.add(voice("lute", m, ending - 0.4), end + 0.02 * (m % 5), 0.35)
    if style.lead in ("brass", "fiddle", "flute"):
        mix.add(voice(style.lead, key.note(7) if key.note(7) <= style.high else key.note(0), ending - 0.6),
                end, style.lead_gain)
    buf = room(mix.buf[: int(seconds * SR)])
    return to_pcm(buf, peak=0.8, fade_in=0.05, fade_out=1.5)


# ---------------------------------------------------------------- effects

def fanfare(events, seconds, tail=True):
    """events: (time, voice, midi, duration, gain)."""
    mix = Mix(seconds)
    for t, v, m, d, g in events:
        if v in ("tabor", "tamb", "cymbal") or v.startswith("timp"):
            mix.add(noise_hit(v if not v.startswith("timp") else "timp%d" % m, seed=int(t * 100)), t, g)
        else:
            mix.add(voice(v, m, d), t, g)
    return mix.buf


def roll(start, end, midi, gain):
    ev, t, k = [], start, 0
    while t < end:
        ev.append((t, "timp", midi, 0, gain * (0.5 + 0.5 * (t - start) / (end - start))))
        t += 0.07
        k += 1
    return ev


def splash():
    # D major: "ta-ta-taa" twice, then up to the chord over a drum roll
    D, Fs, A, d = 62, 66, 69, 74
    b = 0.18
    ev = []
    for start in (0.0, 1.0):
        ev += [(start, "brass", A, b * 0.9, 0.5), (start + b, "brass", A, b * 0.9, 0.5),
               (start + 2 * b, "brass", d if start else Fs, 0.55, 0.55)]
        ev += [(start, "timp", 50, 0, 0.6)]
    ev += roll(1.9, 2.6, 50, 0.5)
    ev += [(2.6, "brass", D, 2.0, 0.35), (2.6, "brass", Fs, 2.0, 0.35), (2.6, "brass", A, 2.0, 0.4),
           (2.6, "brass", d, 2.0, 0.45), (2.6, "timp", 50, 0, 0.9), (2.6, "cymbal", 0, 0, 0.5)]
    ev += [(2.6 + i * 0.03, "lute", m, 2.0, 0.35) for i, m in enumerate((50, 57, 62, 66))]
    return to_pcm(room(fanfare(ev, 5.0)), fade_out=0.6)


def promotion():
    # C major rising call in thirds, answered by the full chord: a title won
    ev = []
    line = [(0.0, 67, 64, 0.2), (0.22, 67, 64, 0.2), (0.44, 72, 67, 0.4), (0.9, 74, 71, 0.2),
            (1.12, 76, 72, 0.2), (1.34, 79, 76, 0.6), (2.0, 76, 72, 0.2), (2.22, 79, 76, 0.2)]
    for t, hi, lo, d in line:
        ev += [(t, "brass", hi, d * 0.95, 0.45), (t, "brass", lo, d * 0.95, 0.35)]
    ev += [(0.0, "timp", 48, 0, 0.6), (0.44, "timp", 43, 0, 0.5), (1.34, "timp", 48, 0, 0.6)]
    ev += roll(1.9, 2.45, 43, 0.5)
    for m, g in ((60, 0.3), (64, 0.3), (67, 0.35), (72, 0.4), (79, 0.25)):
        ev.append((2.45, "brass", m, 2.6, g))
    ev += [(2.45, "timp", 48, 0, 0.9), (2.45, "cymbal", 0, 0, 0.55)]
    ev += [(2.45 + i * 0.025, "harp", m, 2.5, 0.3) for i, m in enumerate((48, 55, 60, 64, 67, 72))]
    return to_pcm(room(fanfare(ev, 6.0)), fade_out=0.8)


def record_loop():
    # two bars of a lute dance in G that loop without a seam: the tails that
    # ring past the end are folded back onto the start
    key = Key(55, "major")
    style = Style(acc="waltz", bass=0, drone=False, lead="flute", lead_gain=0.35, low=67, high=83,
                  drums=[(0, "tabor", 0.4), (2, "tamb", 0.2)])
    beat_s = 60.0 / 144
    buf, length = render_phrase(key, [0, 4, 0, 3, 0, 4, 4, 0], 3, beat_s, style, seed=777, cadence=True)
    n = int(length * SR)
    loop = array.array("d", buf[:n])
    for k in range(n, len(buf)):
        loop[k - n] += buf[k]
    return to_pcm(loop, peak=0.7)


def record_call():
    # the herald's call before the list of the best: drums, trumpets, chord
    ev = roll(0.0, 1.2, 45, 0.55)
    seq = [(1.2, 69, 0.15), (1.37, 69, 0.15), (1.54, 69, 0.15), (1.71, 74, 0.5), (2.3, 69, 0.3),
           (2.65, 74, 0.3), (3.0, 78, 0.3), (3.35, 81, 0.9)]
    for t, m, d in seq:
        ev += [(t, "brass", m, d, 0.45), (t, "brass", m - 12, d, 0.25)]
    ev += [(1.71, "timp", 50, 0, 0.7), (3.35, "timp", 50, 0, 0.8), (3.35, "cymbal", 0, 0, 0.5)]
    for m in (62, 66, 69, 74):
        ev.append((4.3, "brass", m, 2.6, 0.32))
    ev += [(4.3, "timp", 45, 0, 0.6), (4.3 + 0.4, "timp", 50, 0, 0.9)]
    ev += [(4.3 + i * 0.03, "lute", m, 2.6, 0.3) for i, m in enumerate((50, 57, 62, 66, 69))]
    return to_pcm(room(fanfare(ev, 7.5)), fade_out=0.8)


# ---------------------------------------------------------------- main

def encode_ogg(wav, ogg):
    if shutil.which("oggenc"):
        subprocess.run(["oggenc", "-Q", "-q", "-1", "-o", ogg, wav], check=True)
    elif shutil.which("sox"):
        subprocess.run(["sox", wav, "-C", "-1", ogg], check=True)
    else:
        sys.exit("neither oggenc (vorbis-tools) nor sox is installed: cannot encode the music")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(out, exist_ok=True)
    only = set(sys.argv[2:])  # optional: names to make, for quick listening

    effects = {"valdor2": splash, "valdor2a": promotion, "valdor2b": record_loop,
               "valdor_rekorde": record_call}
    for name, make in effects.items():
        if only and name not in only:
            continue
        write_wav(os.path.join(out, name + ".wav"), make())
        print(name + ".wav")

    with tempfile.TemporaryDirectory() as tmp:
        for t in TRACKS:
            name = "valdor%d" % t[0]
            if only and name not in only:
                continue
            _cache.clear()
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, make_track(*t))
            encode_ogg(wav, os.path.join(out, name + ".ogg"))
            print(name + ".ogg", t[1], "s")


if __name__ == "__main__":
    main()
