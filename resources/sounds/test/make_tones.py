#!/usr/bin/env python3
"""Writes the short test tones of this folder (sine waves with a short fade at both ends)."""
import math
import os
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))


def tone(name, hz, seconds, rate, channels):
    frames = round(seconds * rate)
    fade = max(1, rate // 200)  # 5 ms, so the tone starts and ends without a click
    with wave.open(os.path.join(HERE, name), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(rate)
        data = bytearray()
        for i in range(frames):
            level = min(1.0, i / fade, (frames - 1 - i) / fade)
            value = int(0.5 * 32767 * level * math.sin(2 * math.pi * hz * i / rate))
            data += struct.pack("<h", value) * channels
        out.writeframes(bytes(data))


tone("beep_250ms.wav", 880, 0.25, 22050, 1)
tone("tone_1s_stereo.wav", 440, 1.0, 22050, 2)
