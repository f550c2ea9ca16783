#!/usr/bin/env python3
"""Writes the built-in pictures, sounds and configuration tables of the game's lookup tables.

Everything here is drawn or synthesised from scratch (flat shapes, sine tones and filtered noise), so the
tables under resources/config/ always name files that exist. Run it from anywhere after changing a table's
entries, a sound slot (ui/sound/SoundSlots.h) or the country list (core/localization); it rewrites:

  resources/config/{achievements,clubLogo,flag,playerItem,shop,staff,rarity,sound,matchCard}Config.json
  resources/{Achievements,Flags,TeamLogos}/*.png, resources/pictures/{...}/*.png (the larger pictures:
  make_game_art.py)
  resources/RarityMaterials/*.json, resources/Materials/Grayscale.json
  resources/sounds/sfx/*.wav, resources/sounds/music/*.wav
  devserver/world/content/quorvela/cdn-test/* (content files of the content-cache tests)

Only the standard library is used.
"""
import json
import math
import os
import random
import re
import struct
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")


# ---------------------------------------------------------------- pictures

def png_bytes(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), 0..255 each."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as out:
        out.write(data)


def save_png(relative, width, height, pixel):
    write(os.path.join(RES, relative), png_bytes(width, height, pixel))
    return relative


def hsv(h, s=0.65, v=0.9, a=255):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return (int(r * 255), int(g * 255), int(b * 255), a)


CLEAR = (0, 0, 0, 0)


def circle(size, color, inner=None, ring=None):
    c = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d > size / 2:
            return CLEAR
        if ring is not None and d < size / 2 - ring:
            return inner or CLEAR
        return color
    return pixel


def diamond(size, color, border=None):
    c = (size - 1) / 2

    def pixel(x, y):
        if border and (x < 2 or y < 2 or x >= size - 2 or y >= size - 2):
            return border
        return color if abs(x - c) + abs(y - c) <= size / 2 - 3 else CLEAR
    return pixel


def flat(color, edge=None):
    def pixel(x, y):
        return color
    return pixel


def boxed(width, height, color, edge):
    def pixel(x, y):
        return edge if x in (0, width - 1) or y in (0, height - 1) else color
    return pixel


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (255,)


def chest(width, height, colour, edge=(60, 40, 20, 255)):
    """A treasure chest: a rounded lid over the body in the rarity's colour, two metal bands and a lock."""
    lid_top, seam, bottom = height * 0.10, height * 0.42, height - 3
    band = (205, 175, 90, 255)
    lock = (235, 195, 70, 255)
    cx = (width - 1) / 2

    def pixel(x, y):
        if x < 2 or x > width - 3 or y < lid_top or y > bottom:
            return CLEAR
        # The lid's top is an arc from side to side.
        if y < seam:
            rise = (seam - lid_top) * math.sqrt(max(0.0, 1 - ((x - cx) / (width / 2 - 2)) ** 2))
            if y < seam - rise:
                return CLEAR
            on_edge = y < seam - rise + 2
        else:
            on_edge = y > bottom - 2
        if on_edge or x < 4 or x > width - 5:
            return edge
        if abs(x - cx) <= width * 0.06 and seam - height * 0.08 <= y <= seam + height * 0.14:
            keyhole = abs(x - cx) <= 1 and seam <= y <= seam + height * 0.08
            return edge if keyhole else lock
        if abs(y - seam) <= 1:
            return edge
        if abs(x - width * 0.25) <= width * 0.04 or abs(x - width * 0.75) <= width * 0.04:
            return band
        return shade(colour, 0.78) if y < seam else colour
    return pixel


RARITY_WORDS = ["Common", "Uncommon", "Rare", "SuperRare", "Epic", "Legendary", "Mythical"]
RARITY_COLOURS = [(143, 128, 115), (64, 178, 0), (158, 89, 20), (181, 178, 204), (252, 201, 79),
                  (191, 38, 43), (145, 38, 143)]

ACHIEVEMENTS = ["PLAY_BALL", "POWERHOUSE", "DEVOTION", "ENTREPRENEUR", "STARTER_PACK", "UP_RISING",
                "WORLD_BEATER", "GRINDER", "SOCIALIZER", "HARD_WORK", "BOOT_CAMP", "EXTRA_HOURS", "YOUTH_BIAS",
                "NEGOTIATOR", "SHEIK", "PREPARATION", "SAFE_SECURE", "CHAMPION", "FAIR_PLAY", "TIKI_TAKA",
                "HATTRICK_HERO", "ZINTAVOLARA", "DOLWEN_TIME", "STONE_COLD", "GIANT_KILLER", "COMEBACK_KID",
                "EASY_PEASY", "KELDAN", "KNOCKOUT_KING", "THE_BIG_EARS", "MVP", "GOLDEN_BOOT", "VARLO", "MORRAT",
                "GOLAZO", "CATENACCIO", "STEAUA", "TREBLE", "DYNASTY", "MAJESTIC", "ALIEN", "WORLD_TOUR_V2",
                "LADDER", "BONE_COLLECTOR"]

STAFF = [("CLUB_PRESIDENT", "club_president", "clubPresidentSmall"),
         ("ROBOT_CONSTRUCTOR", "robot_constructor", "robotConstructorSmall"),
         ("FINANCIAL_DIRECTOR", "financial_director", "financialDirectorSmall"),
         ("ASSISTANT_MANAGER", "assistant_manager", "assistantManagerSmall"),
         ("CRYO_SPECIALIST", "cryo_expert", "cryoSpecialistSmall"),
         ("STADIUM_MANAGER", "stadium_manager", "stadiumManagerSmall"),
         ("DNA_SPECIALIST", "dna_expert", "dnaSpecialistSmall"),
         ("SECRETARY", "secretary", "secretarySmall")]

ITEMS = ["JetPack", "NitroBoots", "HyperHelmet", "TricordGoggles", "XenonShingaurds", "SuperChip",
         "TaserPulseChain", "QuantumBelt", "ClusterMateOutfielder", "ThermalGlovesGoalkeeper", "Unknown"]

SHOP = ["blueBackground", "grayBackground", "orangeBackground", "bundleLockedBackground",
        "bundleReopensBackground", "flatWhiteBackground", "highlightGreen", "stickerBonus", "stickerDiscount",
        "timesValueUnderlay", "offerwallIcon", "videoIcon", "giftIcon", "strikeoutIcon"]
SHOP_COLOURS = {"blueBackground": (40, 110, 220, 255), "grayBackground": (120, 120, 128, 255),
                "orangeBackground": (240, 140, 30, 255), "flatWhiteBackground": (245, 245, 245, 255),
                "highlightGreen": (60, 200, 90, 255)}

FRANCHISES = range(1, 13)


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def country_codes():
    with open(os.path.join(ROOT, "core/localization/LocalizeHelperCountryNames.cpp"), encoding="utf-8") as f:
        return re.findall(r'\{"([a-z]{2})", "', f.read())


MATCH_CARD_COVERS = ["Crosshair", "HellFire", "DefensiveWall", "AntiSerum", "BlitzAttack", "CryoCube",
                     "AchillesHealer", "SafeZone", "Inferno", "MemoryOverride", "GammaTornado", "ForceField",
                     "IonCannon", "IronFist", "QuantumConfuser"]


def card_frame(width, height, colour, border, radius=14):
    """A rounded card: a dark face inside a rim of the rarity's colour."""
    def pixel(x, y):
        dx = max(radius - x, 0, x - (width - 1 - radius))
        dy = max(radius - y, 0, y - (height - 1 - radius))
        d = math.hypot(dx, dy)
        if d > radius:
            return CLEAR
        inside = min(x, y, width - 1 - x, height - 1 - y)
        if inside < border or d > radius - border:
            return colour
        return (28, 32, 44, 255)
    return pixel


def card_cover(size, colour, spokes):
    """A round emblem: a ring in the card's colour with a star of spokes, one look per card type."""
    c = (size - 1) / 2

    def pixel(x, y):
        d = math.hypot(x - c, y - c)
        if d > size / 2:
            return CLEAR
        if d > size / 2 - 6:
            return colour
        if spokes == 0:
            return (70, 70, 76, 255) if d < size / 6 else (40, 40, 46, 255)
        angle = math.atan2(y - c, x - c)
        wave = abs(math.cos(angle * spokes / 2))
        return colour if d < (size / 2 - 10) * (0.35 + 0.65 * wave) else (40, 42, 56, 255)
    return pixel


def match_card_pictures():
    """Frames and top frames per rarity, the fifteen covers and the undiscovered look of match cards."""
    table = {"frameUndiscovered": save_png("pictures/matchcards/frame_undiscovered.png", 132, 180,
                                           card_frame(132, 180, (96, 96, 102, 255), 6))}
    for i, word in enumerate(RARITY_WORDS):
        colour = RARITY_COLOURS[i] + (255,)
        table["frame" + word] = save_png("pictures/matchcards/frame_%s.png" % snake(word), 132, 180,
                                         card_frame(132, 180, colour, 6))
    for i, word in enumerate(RARITY_WORDS):
        colour = RARITY_COLOURS[i] + (255,)
        table["frameTop" + word] = save_png("pictures/matchcards/frame_top_%s.png" % snake(word), 48, 32,
                                            card_frame(48, 32, colour, 3, 8))
    table["coverUndiscovered"] = save_png("pictures/matchcards/cover_undiscovered.png", 96, 96,
                                          card_cover(96, (110, 110, 116, 255), 0))
    for i, word in enumerate(MATCH_CARD_COVERS):
        table["cover" + word] = save_png("pictures/matchcards/cover_%s.png" % snake(word), 96, 96,
                                         card_cover(96, hsv(i / len(MATCH_CARD_COVERS), 0.7, 0.95), 3 + i % 6))
    table["grayscale"] = "Materials/Grayscale"
    return table


def pictures():
    tables = {}

    # Achievements: one icon per type in the folder; the locked icon and frames named by path.
    ach = {"folder": "Achievements", "achievements": []}
    for i, member in enumerate(ACHIEVEMENTS):
        name = member.lower()
        save_png("Achievements/%s.png" % name, 32, 32, circle(32, hsv(i / len(ACHIEVEMENTS)),
                                                               hsv(i / len(ACHIEVEMENTS), 0.3, 1.0), 5))
        ach["achievements"].append({"loadPath": name, "type": member})
    ach["iconLocked"] = save_png("pictures/achievements/icon_locked.png", 32, 32,
                                 circle(32, (90, 90, 96, 255), (50, 50, 56, 255), 4))
    for level in range(4):
        grey = 110 + 40 * level
        ach["frame_%d" % level] = save_png("pictures/achievements/frame_%d.png" % level, 40, 40,
                                           circle(40, (grey, grey, 90 + 30 * level, 255), None, 3 + level))
    for key, colour in [("frameBronze", (176, 112, 60, 255)), ("frameSilver", (192, 192, 200, 255)),
                        ("frameGold", (232, 190, 60, 255))]:
        ach[key] = save_png("pictures/achievements/%s.png" % snake(key), 40, 40, circle(40, colour, None, 4))
    tables["achievementsConfig.json"] = ach

    # Flags: three stripes per country, colours from the code.
    codes = country_codes()
    for code in codes:
        rng = random.Random(code)
        stripes = [hsv(rng.random(), 0.7, 0.95) for _ in range(3)]
        vertical = rng.random() < 0.5
        save_png("Flags/%s.png" % code, 24, 16,
                 (lambda s, v: lambda x, y: s[min(2, (x if v else y) * 3 // (24 if v else 16))])(stripes, vertical))
    tables["flagConfig.json"] = {"folder": "Flags", "flags": codes}

    # Club logos: a diamond per franchise.
    logos = {"folder": "TeamLogos", "clubLogos": []}
    for franchise in FRANCHISES:
        save_png("TeamLogos/logo_%d.png" % franchise, 32, 32,
                 diamond(32, hsv(franchise / 12.0, 0.8, 0.85), None))
        logos["clubLogos"].append({"id": franchise, "loadPath": "logo_%d" % franchise})
    tables["clubLogoConfig.json"] = logos

    # Staff: large portraits in the folder, small ones by path.
    staff = {"folder": "StaffLarge", "staffMembers": []}
    staff["clear"] = save_png("pictures/staff/clear.png", 4, 4, flat(CLEAR))
    for member, name, small in STAFF:
        # The portraits, large and small, are drawn by make_game_art.py.
        staff["staffMembers"].append({"loadPath": name, "type": member})
        staff[small] = "pictures/staff/%s_small.png" % name
    tables["staffConfig.json"] = staff

    # Player items: small and large picture per kind, drawn by make_game_art.py.
    items = {}
    for kind in ITEMS:
        items["sprite" + kind] = "pictures/items/%s.png" % snake(kind)
        items["spriteLarge" + kind] = "pictures/items/%s_large.png" % snake(kind)
    tables["playerItemConfig.json"] = items

    # Shop: flat backgrounds, stickers and icons.
    shop = {}
    for i, key in enumerate(SHOP):
        colour = SHOP_COLOURS.get(key, hsv(i / len(SHOP), 0.6, 0.95))
        if key.endswith("Background") or key.startswith("highlight") or key.startswith("times"):
            shop[key] = save_png("pictures/shop/%s.png" % snake(key), 48, 64, boxed(48, 64, colour, (20, 20, 30, 255)))
        else:
            shop[key] = save_png("pictures/shop/%s.png" % snake(key), 24, 24, circle(24, colour))
    shop["grayscaleMaterial"] = "Materials/Grayscale"
    write(os.path.join(RES, "Materials/Grayscale.json"),
          json.dumps({"shader": "grayscale", "saturation": 0.0}, indent=2) + "\n")
    tables["shopConfig.json"] = shop

    # Rarity: icons, framed icons, chests, DNA marks and the text materials.
    rarity = {}
    for i, word in enumerate(RARITY_WORDS):
        colour = RARITY_COLOURS[i] + (255,)
        rarity["fontMaterial" + word] = "RarityMaterials/" + word
        write(os.path.join(RES, "RarityMaterials/%s.json" % word),
              json.dumps({"font": "Futura SDF", "faceColor": "%02X%02X%02X" % RARITY_COLOURS[i],
                          "outlineColor": "000000", "outlineWidth": 0.2}, indent=2) + "\n")
        rarity["iconFramed" + word] = save_png("pictures/rarity/icon_framed_%s.png" % snake(word), 24, 24,
                                               diamond(24, colour, (240, 240, 240, 255)))
        rarity["iconNotFramed" + word] = save_png("pictures/rarity/icon_%s.png" % snake(word), 24, 24, diamond(24, colour))
        rarity["chest" + word] = save_png("pictures/rarity/chest_%s.png" % snake(word), 80, 64, chest(80, 64, colour))
        key = "indicator_" + word[0].lower() + word[1:]
        rarity[key] = save_png("pictures/rarity/indicator_%s.png" % snake(word), 12, 12, circle(12, colour))
    rarity["chestEmpty"] = save_png("pictures/rarity/chest_empty.png", 80, 64, chest(80, 64, (60, 60, 60, 120)))
    tables["rarityConfig.json"] = rarity

    tables["matchCardConfig.json"] = match_card_pictures()

    # The reputation ranks' pictures (Sprites/Ranks) are drawn by make_game_art.py.
    return tables


# ---------------------------------------------------------------- sounds

RATE = 8000


def save_wav(relative, samples):
    path = os.path.join(RES, "sounds", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 20000)) for s in samples))
    return relative


def envelope(i, n, attack=0.01, release=0.3):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / (release * n)) if release > 0 else 1.0
    return a * r


def tone(seconds, f0, f1=None, shape="sine", release=0.5, vibrato=0.0):
    n = int(seconds * RATE)
    f1 = f0 if f1 is None else f1
    phase, out = 0.0, []
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        f *= 1 + vibrato * math.sin(2 * math.pi * 30 * i / RATE)
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase) if shape == "sine" else (1.0 if math.sin(phase) > 0 else -1.0) * 0.5
        out.append(v * envelope(i, n, release=release))
    return out


def noise(seconds, seed, smooth=0.5, release=0.6, swell=False):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    level, out = 0.0, []
    for i in range(n):
        level = level * smooth + rng.uniform(-1, 1) * (1 - smooth)
        gain = math.sin(math.pi * i / n) if swell else envelope(i, n, release=release)
        out.append(level * 2.5 * gain)
    return out


def notes(seq, each):
    out = []
    for f in seq:
        out += tone(each, f, release=0.4)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) / len(parts) * 1.4 for i in range(n)]


SFX = {
    "click": lambda: tone(0.05, 1400, release=0.8),
    "confirm": lambda: notes([660, 990], 0.07),
    "modal_open": lambda: tone(0.18, 400, 900),
    "swipe": lambda: noise(0.16, 1, 0.3, swell=True),
    "browse": lambda: tone(0.06, 900, 1100),
    "tick": lambda: tone(0.03, 2000, release=0.9),
    "back": lambda: notes([880, 587], 0.07),
    "close": lambda: tone(0.14, 800, 350),
    "appear": lambda: tone(0.15, 500, 1200, release=0.6),
    "saved": lambda: notes([523, 659, 784], 0.07),
    "staff": lambda: notes([440, 554], 0.09),
    "message": lambda: tone(0.12, 1200, 1500),
    "credits": lambda: notes([784, 988, 1175, 1568], 0.05),
    "explosion": lambda: noise(0.45, 2, 0.85),
    "woosh": lambda: noise(0.3, 3, 0.6, swell=True),
    "cheer": lambda: noise(0.6, 4, 0.4, swell=True),
    "intro": lambda: mix(tone(0.7, 262), tone(0.7, 330), tone(0.7, 392)),
    "stamp": lambda: mix(noise(0.12, 5, 0.9), tone(0.12, 90)),
    "reveal": lambda: tone(0.35, 300, 1500, release=0.4),
    "sparkle": lambda: notes([2093, 2637, 3136, 2637], 0.04),
    "whistle": lambda: tone(0.3, 2600, vibrato=0.03, release=0.2),
    "whistle_long": lambda: tone(0.3, 2600, vibrato=0.03, release=0.1) + [0] * 400 + tone(0.5, 2600, vibrato=0.03, release=0.2),
    "hit": lambda: mix(noise(0.1, 6, 0.7), tone(0.1, 120, 60)),
    "zap": lambda: tone(0.3, 1800, 200, shape="square"),
    "freeze": lambda: mix(tone(0.35, 3000, 2500), noise(0.35, 7, 0.1)),
    "buildup": lambda: tone(0.5, 200, 800, release=0.1),
    "scan": lambda: tone(0.4, 700, 700, shape="square", vibrato=0.2),
    "success": lambda: notes([523, 659, 784, 1047], 0.08),
    "fail": lambda: notes([392, 330, 262], 0.1),
}
SFX_ARRAYS = {
    "crowd": lambda k: noise(0.5, 10 + k, 0.5, swell=True),
    "miss": lambda k: mix(noise(0.4, 20 + k, 0.6, swell=True), tone(0.4, 300 - 30 * k, 200)),
    "save": lambda k: mix(noise(0.35, 30 + k, 0.5), tone(0.15, 150 + 20 * k)),
    "boo": lambda k: mix(noise(0.5, 40 + k, 0.85, swell=True), tone(0.5, 110 + 10 * k, 95)),
    "announcer": lambda k: notes([523 + 40 * k, 659 + 40 * k, 523 + 40 * k], 0.1),
    "card": lambda k: noise(0.08, 50 + k, 0.2),
    "pulse": lambda k: tone(0.08, 600 + 150 * k, release=0.7),
}
ARRAY_OF = {"matchNoChanceAtmosphere": "crowd", "matchMissedChance": "miss", "matchSavedChance": "save",
            "matchSavedChance2": "save", "matchBooing": "boo", "matchStadiumAnnouncer": "announcer",
            "squadCardsAreAddedOnBook": "card", "miniGameDribblePulseTabs": "pulse"}
MUSIC = {"generalMusicBackground": ("background", [262, 330, 392, 330]),
         "generalMusicPowerful": ("powerful", [196, 247, 294, 392]),
         "matchBackgroundAtmosphere": ("stadium", None),
         "preMatchMusic": ("prematch", [220, 277, 330, 277])}
GENERAL = {"generalClickOnButtonDown": "click", "generalClickOnButtonConfirm": "confirm",
           "generalModalOpen": "modal_open", "generalSwipe": "swipe", "generalBrowse": "browse",
           "generalTick": "tick", "generalBack": "back", "generalClose": "close",
           "generalConfirmButtonAppears": "appear", "generalChangesMadeSaved": "saved",
           "generalOpenStaffModal": "staff", "generalMessageSent": "message", "generalCreditsGet": "credits",
           "generalExplosion": "explosion", "generalWoosh": "woosh", "generalFilterOpen": "browse",
           "generalTextAppearTick": "tick", "generalCheer": "cheer", "generalMusicIntroLogIn": "intro",
           "matchFullTimeWhistle": "whistle_long", "matchHalfTimeWhistle": "whistle_long"}
RULES = [("whistle", "whistle"), ("explosion", "explosion"), ("stamp", "stamp"), ("cheer", "cheer"),
         ("clapping", "cheer"), ("frozen", "freeze"), ("cryo", "freeze"), ("matchcardeffect", "zap"),
         ("notbetter", "fail"), ("lost", "fail"), ("miss", "fail"), ("removed", "fail"), ("disappear", "fail"),
         ("swipe", "swipe"), ("caroussel", "swipe"), ("slidein", "swipe"), ("moving", "woosh"), ("move", "woosh"),
         ("sparkle", "sparkle"), ("reveal", "reveal"), ("open", "reveal"), ("scanning", "scan"), ("hit", "hit"),
         ("tackled", "hit"), ("smash", "hit"), ("buildup", "buildup"), ("grow", "buildup"), ("countdown", "buildup"),
         ("countingup", "buildup"), ("load", "buildup"), ("sequence", "buildup"), ("appear", "appear"),
         ("spawn", "appear"), ("pop", "appear"), ("flyin", "appear"), ("won", "success"), ("complete", "success"),
         ("success", "success"), ("best", "success"), ("claim", "success"), ("signed", "success"),
         ("bought", "success"), ("hire", "success"), ("increased", "success"), ("better", "success"),
         ("upgrade", "success"), ("build", "success"), ("booster", "zap"), ("penalty", "whistle"),
         ("drawn", "confirm"), ("click", "click"), ("started", "appear"), ("transition", "woosh")]
PITCHED = {"click", "tick", "browse", "hit", "card", "pulse", "miss", "save", "stamp"}


def slots():
    with open(os.path.join(ROOT, "ui/sound/SoundSlots.h"), encoding="utf-8") as f:
        return re.findall(r"X_(SOUND|ARRAY|MUSIC)\((\w+)\)", f.read())


def sounds():
    for name, make in SFX.items():
        save_wav("sfx/%s.wav" % name, make())
    for name, make in SFX_ARRAYS.items():
        for k in range(1, 4):
            save_wav("sfx/%s_%d.wav" % (name, k), make(k))
    for slot, (name, chord) in MUSIC.items():
        if chord is None:
            samples = noise(1.5, 99, 0.6, release=0.05)
        else:
            samples = []
            for f in chord:
                samples += mix(tone(0.375, f, release=0.2), tone(0.375, f * 1.5, release=0.2))
        save_wav("music/%s.wav" % name, samples)

    table = {}
    for kind, slot in slots():
        if kind == "MUSIC":
            table[slot] = {"clip": "music/%s.wav" % MUSIC[slot][0], "volume": 0.6}
        elif kind == "ARRAY":
            base = ARRAY_OF[slot]
            table[slot] = {"clips": ["sfx/%s_%d.wav" % (base, k) for k in range(1, 4)], "volume": 0.8,
                           "usePitchVariation": base in PITCHED}
        else:
            clip = GENERAL.get(slot)
            if clip is None:
                low = slot.lower()
                clip = next((c for word, c in RULES if word in low), "confirm")
            table[slot] = {"clip": "sfx/%s.wav" % clip, "volume": 0.8, "usePitchVariation": clip in PITCHED}
    return {"soundConfig.json": {"slots": table}}


# ---------------------------------------------------------------- content files of the cache tests

def content_files():
    folder = os.path.join(ROOT, "devserver/world/content/quorvela/cdn-test")
    write(os.path.join(folder, "picture.png"), png_bytes(16, 16, circle(16, (40, 160, 220, 255))))
    write(os.path.join(folder, "tiny_8x8.png"), png_bytes(8, 8, flat((255, 0, 0, 255))))
    write(os.path.join(folder, "note.txt"), "Cached text \u00e9\u00e8 \u2713\n")
    write(os.path.join(folder, "not_a_picture.png"), "these bytes are no picture\n")


def main():
    tables = {}
    tables.update(pictures())
    tables.update(sounds())
    for name, table in tables.items():
        write(os.path.join(RES, "config", name), json.dumps(table, indent=2, ensure_ascii=False) + "\n")
    content_files()


if __name__ == "__main__":
    main()
