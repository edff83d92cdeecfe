#!/usr/bin/python3
"""Makes the game's sounds: the music loop, the effects and the four spoken cheers.

Usage: make_sounds.py music|effects OUT_DIR [STAMP]
The music is synthesised here sample by sample; effects come from sox, cheers from espeak-ng;
lame encodes everything to mp3. Needs sox, espeak-ng and lame on PATH.
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050


def run(*cmd):
    try:
        subprocess.run(cmd, check=True, capture_output=True)
    except FileNotFoundError:
        sys.exit("make_sounds.py: '%s' is not installed" % cmd[0])
    except subprocess.CalledProcessError as e:
        sys.exit("make_sounds.py: %s failed: %s" % (" ".join(cmd), e.stderr.decode(errors="replace").strip()))


def encode(wav, mp3, kbps=96):
    run("lame", "--quiet", "-b", str(kbps), wav, mp3 + ".tmp")
    os.replace(mp3 + ".tmp", mp3)


# ---- music ------------------------------------------------------------------------------------

BPM = 112
BEAT = 60.0 / BPM
BARS = 16                       # 16 bars of 4 beats at 112 bpm = 34.3 s
CHORDS = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)]   # C, Am, F, G
# melody per bar: (beat, midi note, beats long); four phrases over the chord cycle
PHRASES = [
    [(0, 72, 1), (1, 76, 1), (2, 79, 1.5), (3.5, 76, 0.5)],
    [(0, 76, 1), (1, 72, 1), (2, 69, 2)],
    [(0, 72, 1), (1, 69, 1), (2, 77, 1.5), (3.5, 76, 0.5)],
    [(0, 74, 1), (1, 71, 1), (2, 67, 2)],
    [(0, 79, 0.5), (0.5, 77, 0.5), (1, 76, 1), (2, 72, 2)],
    [(0, 72, 0.5), (0.5, 74, 0.5), (1, 76, 1), (2, 81, 2)],
    [(0, 77, 1), (1, 76, 1), (2, 74, 1), (3, 72, 1)],
    [(0, 71, 1), (1, 74, 1), (2, 79, 2)],
]


def freq(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


def add_note(buf, start, dur, f, amp, attack, release, shape):
    """Mixes one note into the loop buffer; what rings past the end wraps to the start, so
    the loop joins without a seam."""
    n = len(buf)
    total = int((dur + release) * RATE)
    s0 = int(start * RATE)
    w = 2 * math.pi * f / RATE
    att = max(1, int(attack * RATE))
    hold = int(dur * RATE)
    rel = max(1, int(release * RATE))
    for i in range(total):
        if i < att:
            env = i / att
        elif i < hold:
            env = 1.0 if shape != "pluck" else math.exp(-3.0 * (i - att) / RATE)
        else:
            base = 1.0 if shape != "pluck" else math.exp(-3.0 * (hold - att) / RATE)
            env = base * (1 - (i - hold) / rel)
        ph = w * i
        if shape == "pluck":
            v = math.sin(ph) + 0.3 * math.sin(2 * ph) + 0.12 * math.sin(3 * ph)
        elif shape == "bass":
            v = math.sin(ph) + 0.2 * math.sin(2 * ph)
        else:
            v = math.sin(ph) + 0.15 * math.sin(3 * ph)
        buf[(s0 + i) % n] += amp * env * v


def music(out_dir, tmp):
    n = int(BARS * 4 * BEAT * RATE)
    buf = [0.0] * n
    for bar in range(BARS):
        t0 = bar * 4 * BEAT
        chord = CHORDS[bar % 4]
        for m in chord:                                   # soft pad
            add_note(buf, t0, 4 * BEAT, freq(m), 0.06, 0.3, 0.4, "pad")
        for b in range(4):                                # gentle bass on every beat
            add_note(buf, t0 + b * BEAT, BEAT * 0.8, freq(chord[0] - 24 + (7 if b == 2 else 0)), 0.12, 0.01,
                     0.1, "bass")
        for b in (0.5, 1.5, 2.5, 3.5):                    # twinkling off-beat arpeggio
            m = chord[int(b) % 3] + 12
            add_note(buf, t0 + b * BEAT, BEAT * 0.4, freq(m), 0.05, 0.005, 0.2, "pluck")
        for beat, m, length in PHRASES[bar % 8]:          # the tune
            add_note(buf, t0 + beat * BEAT, length * BEAT * 0.9, freq(m), 0.16, 0.01, 0.25, "pluck")
    peak = max(abs(v) for v in buf) or 1.0
    # The tails already wrap round, so the loop is seamless for a gapless player. A short
    # breath at the seam keeps it click-free also for players that keep the mp3's padding
    # (some drop a few milliseconds at the end, hence the longer fade-out).
    fade_in, fade_out = int(0.015 * RATE), int(0.09 * RATE)
    for i in range(fade_in):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    for i in range(fade_out):
        buf[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    wav = os.path.join(tmp, "mainbg.wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        # music sits under the effects and the voices
        w.writeframes(b"".join(struct.pack("<h", int(32767 * 0.5 * v / peak)) for v in buf))
    encode(wav, os.path.join(out_dir, "mainbg.mp3"), 96)
    return ["mainbg.mp3"]


# ---- effects and cheers ----------------------------------------------------------------------

EFFECTS = {
    # a soft wooden tick
    "Button_Click.mp3": ["synth", "0.08", "sine", "1400-700", "synth", "0.08", "sine", "amod", "60",
                         "fade", "q", "0.002", "0.08", "0.07", "vol", "0.8"],
    # a bubbly pop going up
    "tools_picked.mp3": ["synth", "0.18", "sine", "350-1300", "fade", "q", "0.005", "0.18", "0.12",
                         "vol", "0.7"],
    # a two-note bell chime
    "Change_Sound.mp3": None,
    # running water
    "shower.mp3": ["synth", "6", "pinknoise", "synth", "6", "sine", "amod", "9", "70", "highpass", "700",
                   "lowpass", "6500", "fade", "q", "0.3", "6", "0.6", "norm", "-6"],
}
CHEERS = {"cool.mp3": "Cool!", "ohwow.mp3": "Oh, wow!", "pretty.mp3": "Pretty!", "wow.mp3": "Wow!"}


def effects(out_dir, tmp):
    done = []
    for name, args in EFFECTS.items():
        wav = os.path.join(tmp, name + ".wav")
        if name == "Change_Sound.mp3":
            a, b = os.path.join(tmp, "a.wav"), os.path.join(tmp, "b.wav")
            run("sox", "-n", "-r", "44100", "-c", "1", a, "synth", "1.0", "sine", "1318.5", "sine", "2637",
                "remix", "-", "fade", "q", "0.004", "1.0", "0.9", "vol", "0.5")
            run("sox", "-n", "-r", "44100", "-c", "1", b, "synth", "0.9", "sine", "1975.5", "sine", "3951",
                "remix", "-", "fade", "q", "0.004", "0.9", "0.8", "pad", "0.12", "vol", "0.5")
            run("sox", "-m", a, b, wav, "norm", "-2")
        else:
            run("sox", "-n", "-r", "44100", "-c", "1", wav, *args)
        encode(wav, os.path.join(out_dir, name), 96)
        done.append(name)
    for name, text in CHEERS.items():
        raw = os.path.join(tmp, name + ".raw.wav")
        wav = os.path.join(tmp, name + ".wav")
        # a bright, happy voice: a high female voice, lively and a little faster
        run("espeak-ng", "-v", "en-us+f4", "-p", "85", "-s", "150", "-a", "180", "-w", raw, text)
        run("sox", raw, "-r", "44100", wav, "pitch", "200", "norm", "-1", "fade", "q", "0.01", "-0", "0.05")
        encode(wav, os.path.join(out_dir, name), 96)
        done.append(name)
    return done


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in ("music", "effects"):
        sys.exit("usage: make_sounds.py music|effects OUT_DIR [STAMP]")
    out_dir = sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="belvia-sounds-")
    try:
        written = music(out_dir, tmp) if sys.argv[1] == "music" else effects(out_dir, tmp)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if len(sys.argv) == 4:
        with open(sys.argv[3], "w") as f:
            f.write("\n".join(written) + "\n")
    print("%s: %d files" % (sys.argv[1], len(written)))


if __name__ == "__main__":
    main()
