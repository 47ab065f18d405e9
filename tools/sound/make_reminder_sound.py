#!/usr/bin/env python3
"""Write the reminder sound data/coucou.wav: a short two-tone chime.

Two bell-like notes a major third apart, high then low (G5, then E flat 5),
each a sine with a touch of its octave, a 5 ms rise and an exponential
decay; the second note starts while the first dies away. The whole sound
lasts half a second and ends on silence, so it never clicks.
Format: 22050 Hz, 16-bit, mono PCM. Nothing is random: every run writes the
same bytes.

Usage: make_reminder_sound.py [OUT]   (default: data/coucou.wav)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
DURATION = 0.5          # seconds
PEAK = 0.6              # of full scale, leaving headroom where notes overlap
RISE = 0.005            # seconds
FADE = 0.03             # seconds of fade-out at the very end

# (start in seconds, frequency in Hz, decay time constant in seconds)
NOTES = [
    (0.00, 783.99, 0.10),
    (0.18, 622.25, 0.12),
]
OCTAVE_SHARE = 0.25


def note_sample(t, start, frequency, decay):
    """The note's value at time t (0 before it starts)."""
    age = t - start
    if age < 0:
        return 0.0
    envelope = min(1.0, age / RISE) * math.exp(-age / decay)
    phase = 2 * math.pi * frequency * age
    return envelope * (math.sin(phase) + OCTAVE_SHARE * math.sin(2 * phase))


def samples():
    count = int(RATE * DURATION)
    loudest = 1 + OCTAVE_SHARE
    for i in range(count):
        t = i / RATE
        value = sum(note_sample(t, *note) for note in NOTES) / loudest
        value *= min(1.0, (DURATION - t) / FADE)
        yield round(max(-1.0, min(1.0, value * PEAK)) * 32767)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "coucou.wav")
    frames = b"".join(struct.pack("<h", s) for s in samples())
    with wave.open(out, "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(RATE)
        sound.writeframes(frames)
    print(f"{out}: {len(frames) // 2} samples, {len(frames) // 2 / RATE:.2f} s")


if __name__ == "__main__":
    main()
