#!/usr/bin/env python3
"""Writes the game's sound clips to resources/Audio/ (16-bit mono WAV, 22,050 Hz).

Everything is synthesised here (noise bursts, envelopes, one-pole filters, simple tunes) from a
fixed seed, so running it again gives the same files. Run: python3 scripts/make_sounds.py
"""
import json
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Audio")


def seconds(s):
    return int(s * RATE)


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(x, cutoff):
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def decay(x, time):
    return [v * math.exp(-i / (time * RATE)) for i, v in enumerate(x)]


def attack(x, time):
    n = max(1, seconds(time))
    return [v * min(1.0, i / n) for i, v in enumerate(x)]


def tone(freq, length, shape="sine", vol=1.0, slide=0.0):
    out, phase = [], 0.0
    for i in range(seconds(length)):
        f = freq * (1.0 + slide * i / max(1, seconds(length)))
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * p - 1.0
        else:  # triangle
            v = 4.0 * abs(p - 0.5) - 1.0
        out.append(v * vol)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def at(x, start, total):
    """`x` placed `start` seconds into `total` seconds of silence."""
    out = [0.0] * seconds(total)
    s = seconds(start)
    for i, v in enumerate(x):
        if s + i < len(out):
            out[s + i] += v
    return out


def scale(x, vol):
    return [v * vol for v in x]


def note(midi, length, shape="triangle", vol=0.3, env=0.25):
    f = 440.0 * 2 ** ((midi - 69) / 12.0)
    return decay(attack(tone(f, length, shape, vol), 0.005), env)


def tune(notes, step, shape="triangle", vol=0.3, env=0.25, tail=0.4):
    total = step * len(notes) + tail
    parts = [at(note(m, step + tail, shape, vol, env), i * step, total) for i, m in enumerate(notes) if m is not None]
    return mix(*parts)


def shot(rng, length, body_cut, crack_cut, body_time, crack_time, thump=0.0):
    n = seconds(length)
    body = decay(lowpass(noise(rng, n), body_cut), body_time)
    crack = decay(highpass(noise(rng, n), crack_cut), crack_time)
    parts = [scale(body, 1.6), scale(crack, 0.6)]
    if thump:
        parts.append(decay(tone(thump, length, "sine", 0.8, slide=-0.6), body_time))
    return mix(*parts)


def clips():
    rng = random.Random(20261231)
    c = {}
    c["Sfx_Fire_Rifle"] = shot(rng, 0.35, 1800, 3000, 0.06, 0.02, thump=110)
    c["Sfx_Fire_Snipe"] = mix(shot(rng, 1.2, 1200, 2500, 0.12, 0.03, thump=70),
                              at(scale(decay(lowpass(noise(rng, seconds(0.9)), 500), 0.3), 0.4), 0.15, 1.2))
    c["Sfx_Fire_Scatter"] = shot(rng, 0.7, 900, 2000, 0.15, 0.05, thump=80)
    c["Sfx_Fire_Rocket"] = mix(decay(tone(90, 0.3, "sine", 0.9, slide=-0.5), 0.1),
                               attack(decay(lowpass(noise(rng, seconds(1.0)), 2500), 0.35), 0.05))
    c["Sfx_Throw"] = scale(decay(attack(highpass(lowpass(noise(rng, seconds(0.35)), 3000), 600), 0.12), 0.08), 0.8)
    c["Sfx_Knife"] = mix(scale(decay(attack(highpass(noise(rng, seconds(0.25)), 2500), 0.08), 0.05), 0.7),
                         decay(tone(2400, 0.25, "sine", 0.2), 0.06))
    c["Sfx_Reload"] = mix(at(decay(highpass(noise(rng, seconds(0.06)), 1500), 0.01), 0.0, 0.6),
                          at(decay(tone(900, 0.08, "square", 0.2), 0.015), 0.05, 0.6),
                          at(decay(highpass(noise(rng, seconds(0.08)), 1000), 0.015), 0.35, 0.6),
                          at(decay(tone(600, 0.1, "square", 0.25), 0.02), 0.38, 0.6))
    c["Sfx_Empty"] = mix(decay(highpass(noise(rng, seconds(0.08)), 3000), 0.008), decay(tone(1500, 0.08, "square", 0.15), 0.01))
    c["Sfx_Explosion"] = mix(scale(decay(lowpass(noise(rng, seconds(2.0)), 600), 0.45), 2.5),
                             decay(tone(55, 1.0, "sine", 0.9, slide=-0.5), 0.3),
                             scale(decay(highpass(noise(rng, seconds(0.3)), 2000), 0.04), 0.5))
    c["Sfx_Hit_Body"] = mix(scale(decay(lowpass(noise(rng, seconds(0.2)), 400), 0.04), 2.0), decay(tone(120, 0.2, "sine", 0.6), 0.05))
    c["Sfx_Hit_Cover"] = mix(scale(decay(highpass(noise(rng, seconds(0.3)), 1500), 0.05), 0.8),
                             decay(tone(1800, 0.3, "sine", 0.25, slide=-0.3), 0.08))
    c["Sfx_HeadShot"] = mix(c["Sfx_Hit_Body"], tune([84, 91], 0.07, "square", 0.15, 0.12))
    c["Sfx_Death"] = mix(decay(tone(220, 0.9, "saw", 0.25, slide=-0.6), 0.35), scale(decay(lowpass(noise(rng, seconds(0.9)), 300), 0.2), 1.2))
    alarm = []
    for _ in range(3):
        alarm += tone(880, 0.25, "square", 0.2) + tone(660, 0.25, "square", 0.2)
    c["Sfx_Alarm"] = alarm
    c["Sfx_Footstep"] = scale(decay(lowpass(noise(rng, seconds(0.15)), 700), 0.025), 1.5)
    c["Ui_Click"] = decay(tone(1200, 0.06, "sine", 0.5), 0.012)
    c["Ui_Open"] = decay(tone(500, 0.18, "sine", 0.4, slide=0.8), 0.08)
    c["Ui_Close"] = decay(tone(900, 0.18, "sine", 0.4, slide=-0.45), 0.08)
    c["Ui_Reward"] = tune([72, 76, 79, 84], 0.09, "triangle", 0.35, 0.2)
    c["Ui_LevelUp"] = tune([67, 72, 76, 79, 84, 88], 0.1, "square", 0.15, 0.25, tail=0.6)
    c["Ui_Coin"] = tune([88, 95], 0.07, "square", 0.15, 0.15)
    c["Ui_Diamond"] = tune([91, 96, 100, 103], 0.05, "sine", 0.35, 0.3)
    c["Jingle_Win"] = tune([72, 72, 76, 79, None, 76, 84], 0.15, "square", 0.15, 0.3, tail=0.8)
    c["Jingle_Fail"] = tune([67, 66, 65, 64], 0.3, "triangle", 0.35, 0.5, tail=0.8)
    # The mercenaries' voices: a short vowel-like buzz at three pitches, filtered.
    for merc, base in (("1001", 110), ("1002", 150), ("1003", 95)):
        v = mix(tone(base, 0.5, "saw", 0.5, slide=0.15), tone(base * 2.01, 0.5, "saw", 0.2, slide=0.15))
        c["Voice_" + merc] = attack(decay(lowpass(v, 1200), 0.2), 0.03)
    c["Music_Menu"] = music(rng, [57, 53, 48, 55], 90, calm=True)
    c["Music_Battle"] = music(rng, [45, 45, 43, 41], 128, calm=False)
    # The machine gun's short, bright shot, on a generator of its own so the clips above keep their samples.
    c["Sfx_Fire_Gatling"] = shot(random.Random(20261232), 0.22, 2200, 3600, 0.04, 0.015, thump=130)
    return c


def music(rng, roots, bpm, calm):
    """Four bars per root: bass, a chord pad and, for battle, a noise hi-hat; loops seamlessly."""
    beat = 60.0 / bpm
    bar = 4 * beat
    total = bar * len(roots) * 2
    n = seconds(total)
    out = [0.0] * n
    melody_steps = [0, 3, 7, 10, 7, 3, 5, 7] if calm else [0, 0, 12, 0, 10, 0, 7, 5]
    for r, root in enumerate(roots * 2):
        start = r * bar
        pad = mix(*(tone(440.0 * 2 ** ((root + 12 + k - 69) / 12.0), bar, "triangle", 0.05) for k in (0, 3, 7)))
        pad = attack(pad, 0.2)
        for i, v in enumerate(pad):
            j = seconds(start) + i
            if j < n:
                out[j] += v * (1.0 - i / len(pad)) ** 0.5
        for b in range(4):
            bass = note(root, beat, "saw" if not calm else "sine", 0.18, beat * 0.6)
            place(out, lowpass(bass, 500), start + b * beat)
            if not calm:
                place(out, scale(decay(highpass(noise(rng, seconds(0.05)), 5000), 0.01), 0.25), start + b * beat + beat / 2)
                if b % 2 == 0:
                    place(out, decay(tone(60, 0.2, "sine", 0.5, slide=-0.5), 0.06), start + b * beat)
        for k in range(8):
            m = root + 24 + melody_steps[(k + r) % 8]
            place(out, note(m, beat / 2 + 0.2, "square" if not calm else "triangle", 0.05 if not calm else 0.08, 0.12), start + k * beat / 2)
    # Fade the loop's seam so the restart does not click.
    edge = seconds(0.01)
    for i in range(edge):
        out[i] *= i / edge
        out[-1 - i] *= i / edge
    return out


def place(out, x, start):
    s = seconds(start)
    for i, v in enumerate(x):
        if s + i < len(out):
            out[s + i] += v


def write(name, samples):
    peak = max(1e-6, max(abs(v) for v in samples))
    gain = min(1.0, 0.9 / peak)
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * gain)) * 32767)) for v in samples)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, samples in clips().items():
        write(name, samples)
    events = {"events": {"Event_%sVoice" % m: "Voice_" + m for m in ("1001", "1002", "1003")}}
    with open(os.path.join(OUT, "events.json"), "w") as f:
        json.dump(events, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
