#!/usr/bin/env python3
"""Generates the numeric static tables and checks every shipped table.

Run from anywhere (paths are taken from this file's place in the repository):

    python3 tools/tables/generate_tables.py            # regenerate, then check everything
    python3 tools/tables/generate_tables.py --check    # check the JSON on disk, writing nothing
    python3 tools/tables/generate_tables.py --report   # regenerate, check, print the balance

Output is deterministic: the same knobs give byte-identical files.

Generated here (edit the knobs below, not the JSON): PowSample, PowGraphInfo, StageInfo,
StageHuddleInfo, LevelUpInfo_Summon, WeaponInfo, SummonInfo.
Written by hand (edit the JSON; this script reads them): UnitInfo, SkillInfo, BulletInfo,
EffectInfo, RemoteConfig, GachaRateInfo, StageBosses, Locale and versions.json. The stage
curves depend on the hand-written settings (Stat_PerLv_Atk and the others), so re-run this
script after changing RemoteConfig.

The rule emulations below follow the game's arithmetic (single-precision factors cut to four
decimal places, truncating big-integer products) so that what is checked here holds in the game.
"""

import argparse
import csv
import hashlib
import json
import math
import re
import struct
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
STATICS_DIR = REPO / "data" / "text" / "statics"

INT, FLOAT, BOOL, TEXT = "int", "float", "bool", "text"

# Field names and kinds of every record, in declaration order after the index columns.
SCHEMAS = {
    "BulletInfo": ("key", [
        ("AnchorPoint", TEXT), ("DamageMult", FLOAT), ("HitBullet", TEXT), ("HitFx", TEXT),
        ("IsAttatch", BOOL), ("IsCircularKnockBack", BOOL), ("KnockBack", FLOAT),
        ("KnockBackJumpAdd", FLOAT), ("LifeTime", FLOAT), ("LifeTimeDeadBullet", TEXT),
        ("Penetration", BOOL), ("PoolCapacity", INT), ("PoolPath", TEXT), ("Speed", FLOAT),
        ("StartFx", TEXT), ("Stun", FLOAT)]),
    "EffectInfo": ("key", [
        ("AnchorPoint", TEXT), ("IsAttatch", BOOL), ("LifeTime", FLOAT), ("PoolCapacity", INT),
        ("PoolPath", TEXT), ("Speed", FLOAT)]),
    "GachaRateInfo": ("id", [("Rate", INT)]),
    "LevelUpInfo_Summon": ("id", [("RequireCardAmount", INT)]),
    "Locale": ("key", [
        ("en", TEXT), ("zh_simp", TEXT), ("zh_trad", TEXT), ("ja", TEXT), ("ko", TEXT),
        ("de", TEXT), ("fr", TEXT), ("es", TEXT), ("po", TEXT), ("ar", TEXT), ("it", TEXT),
        ("tu", TEXT), ("th", TEXT), ("id_", TEXT)]),
    "PowGraphInfo": ("key", [
        ("Add", INT), ("Sampling_EndLv", INT), ("Sampling_NewTotalLv", INT),
        ("Sampling_StartLv", INT), ("TotalMult", FLOAT)]),
    "PowSample": ("id", [("Value", TEXT)]),
    "RemoteConfig": ("key", [("value", TEXT)]),
    "SkillInfo": ("key", [
        ("Auto_BackShot", BOOL), ("CoolTime", FLOAT), ("IconPath", TEXT),
        ("PreviewRangeLength", FLOAT), ("PreviewRangeWidth", FLOAT), ("PreviewType", TEXT),
        ("SkillIndex", INT)]),
    "StageBosses": ("id", [("UnitId", TEXT)]),
    "StageHuddleInfo": ("id", [("Rewards", TEXT), ("Stage", INT)]),
    "StageInfo": ("id", [
        ("EnemyAtk", TEXT), ("EnemyHp", TEXT), ("Stage", INT), ("TotalDropEXP", TEXT),
        ("TotalDropGold", TEXT)]),
    "SummonInfo": ("key", [
        ("AtkRateAdd_Own", FLOAT), ("DPS", TEXT), ("Name", TEXT), ("Rarity", INT),
        ("SkillId", TEXT), ("UnitId", TEXT)]),
    "UnitInfo": ("key", [
        ("AtkRange", FLOAT), ("AtkSpd", FLOAT), ("BattleRange", FLOAT), ("DeadBone", INT),
        ("DeadGold", INT), ("FacePath", TEXT), ("HpBarSize", INT), ("IsRange", BOOL),
        ("MoveSpeed", FLOAT), ("PoolCapacity", INT), ("PoolPath", TEXT)]),
    "WeaponInfo": ("key", [
        ("AtkRange", FLOAT), ("AtkRateAdd", FLOAT), ("AtkRateAdd_Own", FLOAT),
        ("BA_AnimCount", INT), ("BA_CoolTime", FLOAT), ("BA_Id", TEXT), ("BattleRange", FLOAT),
        ("DPS", TEXT), ("IconPath", TEXT), ("IsDuelWeapon", BOOL), ("IsRange", BOOL),
        ("ModelPath", TEXT), ("Name", TEXT), ("Rarity", INT), ("Sk1_Id", TEXT),
        ("Sk2_Id", TEXT), ("Sk3_Id", TEXT)]),
}

VERSION = 1


def table_path(name, version=VERSION):
    return STATICS_DIR / f"{name}_{version}.json"


def header_row(name):
    index, fields = SCHEMAS[name]
    row = {index: INT if index == "id" else TEXT}
    row.update({field: kind for field, kind in fields})
    return row


def _check_kind(table, field, kind, value):
    ok = {
        INT: isinstance(value, int) and not isinstance(value, bool),
        FLOAT: isinstance(value, (int, float)) and not isinstance(value, bool),
        BOOL: isinstance(value, bool),
        TEXT: isinstance(value, str),
    }[kind]
    if not ok:
        raise ValueError(f"{table}.{field}: {value!r} is not {kind}")


def ordered_row(name, row):
    """The row with its members in declaration order; fails on a missing, extra or mistyped one."""
    index, fields = SCHEMAS[name]
    expected = [index] + [f for f, _ in fields]
    if set(row) != set(expected):
        raise ValueError(f"{name}: row {row.get(index)!r} has members {sorted(row)}, "
                         f"expected {expected}")
    _check_kind(name, index, INT if index == "id" else TEXT, row[index])
    out = {index: row[index]}
    for field, kind in fields:
        value = row[field]
        _check_kind(name, field, kind, value)
        out[field] = float(value) if kind == FLOAT else value
    return out


def table_text(name, rows):
    """The table as shipped: a JSON array, header row first, one row per line."""
    lines = [json.dumps(header_row(name), ensure_ascii=False)]
    lines += [json.dumps(ordered_row(name, r), ensure_ascii=False) for r in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write_table(name, rows):
    table_path(name).write_text(table_text(name, rows), encoding="utf-8")


def read_table(name, version=VERSION):
    """(header, data rows) of a shipped table."""
    data = json.loads(table_path(name, version).read_text(encoding="utf-8"))
    return data[0], data[1:]


def read_versions():
    return json.loads((STATICS_DIR / "versions.json").read_text(encoding="utf-8"))


def by_key(rows):
    return {r["key"]: r for r in rows}


def settings():
    """RemoteConfig as a dict of texts."""
    return {r["key"]: r["value"] for r in read_table("RemoteConfig")[1]}


# --- Big numbers --------------------------------------------------------------------------

LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
DIGIT_UNITS = list(LETTERS) + [a + b for a in LETTERS for b in LETTERS]


def to_big(text):
    """The game's table-number reader: plain integers or a number followed by a letter unit."""
    if text == "":
        return 0
    cut = len(text)
    while cut > 0 and text[cut - 1].isalpha():
        cut -= 1
    if cut == len(text):
        return int(text)
    letters, rest = text[cut:], text[:cut]
    exponent = 3 * (ord(letters[-1]) - 64)
    if len(letters) >= 2:
        exponent += 78 * (ord(letters[-2]) - 64)
    for extra in letters[:-2]:
        exponent += 3 * (ord(extra) - 64)
    if "." in rest:
        whole, frac = rest.split(".")
        exponent -= len(frac)
        rest = whole + frac
    return int(rest + "0" * max(exponent, 0))


def big_text(n, significant=4):
    """Table text for a non-negative integer: exact below 10000, else rounded to `significant`
    digits in the letter notation (12.35A, 1.5C)."""
    if n < 0:
        raise ValueError(n)
    if n < 10000:
        return str(n)
    digits = len(str(n))
    scale = 10 ** (digits - significant)
    head = (n + scale // 2) // scale
    if head == 10 ** significant:
        head //= 10
        digits += 1
    unit = (digits - 1) // 3 - 1
    whole_len = digits - 3 * (unit + 1)
    text = str(head)
    whole, frac = text[:whole_len], text[whole_len:].rstrip("0")
    return whole + ("." + frac if frac else "") + DIGIT_UNITS[unit]


# --- Game arithmetic ----------------------------------------------------------------------

INT32_MAX = 2**31 - 1


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def factor_10k(mult):
    scaled = f32(f32(mult) * 10000.0)
    if math.isnan(scaled):
        return 0
    return max(-2**31, min(INT32_MAX, int(scaled)))


def estimate_multiply(value, mult):
    product = value * factor_10k(mult)
    return product // 10000 if product >= 0 else -((-product) // 10000)


def parse_int_setting(text):
    try:
        return int(text)
    except ValueError:
        return 0


def parse_float_setting(text):
    try:
        return f32(float(text))
    except ValueError:
        return 0.0


class Graph:
    """One growth graph over the shared sample curve, sampled the way the game does it."""

    def __init__(self, row, samples, max_level):
        self.key = row["key"]
        self.add = row["Add"]
        self.start = row["Sampling_StartLv"]
        self.end = row["Sampling_EndLv"]
        self.total = row["Sampling_NewTotalLv"]
        self.mult = row["TotalMult"]
        self.samples = samples
        self.max_level = max_level

    def position(self, level):
        x = f32(f32(float(level - 1)) / f32(float(self.total)))
        x = f32(x * f32(float(self.end - self.start)))
        return f32(x + self.start)

    def value(self, level):
        x = self.position(level)
        i = int(x)
        v = self.samples[i]
        if i != self.max_level:
            v += estimate_multiply(self.samples[i + 1] - v, f32(x - i))
        return estimate_multiply(v + self.add, self.mult)


def kill_target(stage, boss_cycle, kill_cap):
    if boss_cycle != 0 and stage % boss_cycle == 0:
        return 1
    return min(stage * 50 - 48, kill_cap)


STAGE_COLUMNS = ("EnemyHp", "EnemyAtk", "TotalDropGold", "TotalDropEXP")


def enemy_stat_of_stage(anchor_rows, stage, kill_count):
    """(hp, atk, gold per enemy, exp per enemy) of a normal enemy, as the game interpolates it;
    None beyond the last anchor."""
    share = f32(1.0 / kill_count)
    previous = None
    for row in anchor_rows:
        values = [to_big(row[c]) for c in STAGE_COLUMNS]
        if row["Stage"] == stage:
            picked = values
        elif row["Stage"] > stage:
            t = f32(f32(float(stage - previous["Stage"])) / f32(float(row["Stage"] - previous["Stage"])))
            before = [to_big(previous[c]) for c in STAGE_COLUMNS]
            picked = [b + estimate_multiply(a - b, t) for b, a in zip(before, values)]
        else:
            previous = row
            continue
        hp, atk, gold, exp = picked
        gold = estimate_multiply(gold, share) or 1
        exp = estimate_multiply(exp, share) or 1
        return hp, atk, gold, exp
    return None


# --- Tuning knobs -------------------------------------------------------------------------

RARITY_LETTERS = "NSMRLEA"  # E_Rarity Normal .. Ancient, the letter used in card keys
ANCHOR_NAMES = ("NONE", "ROOT", "OVERHEAD", "GUNFIRE", "HIP")

LAST_STAGE = 1500
# Every stage of the opening, then every fifth stage: boss stages (cycle 5) are anchors, so a
# boss meets exactly the numbers of its row.
ANCHOR_STAGES = [1, 2, 3, 4] + list(range(5, LAST_STAGE + 1, 5))
MILESTONES = [10, 20, 30, 50, 75, 100] + list(range(150, LAST_STAGE + 1, 50))

# The shared sample curve: geometric, so a graph's growth per level is fixed by how many
# samples it spans per level.
SAMPLE_FIRST = 100
SAMPLE_GROWTH = 1.25

# Graph -> (value at level 1, growth per level, levels covered). The level price of the in-battle
# panel is the critical-rate graph sampled at the player level, hence its slow growth.
COST_GRAPHS = {
    "PG_UPG_ATK": (50, 1.012, 10000),
    "PG_UPG_ATKSPD": (60, 1.015, 10000),
    "PG_UPG_HP": (40, 1.012, 10000),
    "PG_UPG_CRITRATE": (30, 1.006, 60000),
    "PG_UPG_CRITDMG": (100, 1.014, 10000),
}
# Factor of the price graphs: keeps three digits of each interpolated sample below the gold unit.
COST_MULT = 0.001
# Experience: about this much for the first level, growing per level; covers far more levels
# than a player reaches (the drops alone give 10 to 30 levels per weapon card).
EXP_FIRST_LEVEL = 150
EXP_GROWTH = 1.0016
EXP_LEVELS = 200000

# Gold dropped by a whole stage: GOLD_FIRST * stage * GOLD_GROWTH^(stage - 1).
GOLD_FIRST = 100
GOLD_GROWTH = 1.025
# Experience of a stage buys this many levels for a player on par.
EXP_LEVELS_PER_STAGE = 3
# Average hits of the par player that a normal enemy takes, growing over the game.
HITS_TO_KILL_START, HITS_TO_KILL_END = 3.0, 4.4
# (stage, factor) on the enemies' health for the engaged player's edge over the par player; the
# first stages stay at 1 so that a player who only watches clears them.
ENEMY_HP_EDGE = [(1, 0.5), (4, 0.5), (5, 20.0), (6, 6.0), (50, 6.0), (150, 16.0), (500, 24.0), (LAST_STAGE, 24.0)]
# Enemy hits that the par player's health takes.
ENEMY_HITS_TO_KILL_PLAYER = 150
# Hits per second the battle estimates use for the player's weapons.
PLAYER_HITS_PER_SECOND = 3.0

# The pacing the tables aim at: (stage, game seconds of play on that stage) for the engaged player
# (--spend player), straight lines between the points. The par player below earns the gold and
# experience of that much play at each stage, and the enemies are made to its measure, so a player
# who gets as much from its gold reaches each stage after the summed planned time.
PACE_POINTS = [(1, 30), (4, 30), (5, 200), (6, 60), (100, 330), (500, 800), (1500, 900), (LAST_STAGE, 900)]
# Seconds auto battle takes to clear a normal stage when the player is on par (simulated: 10 to
# 14 s; the kill target caps at 100).
CLEAR_SECONDS = 12.0

# How the par player splits the gold of each stage.
PAR_SHARES = {"Atk": 0.30, "CritDmg": 0.25, "Hp": 0.15, "Level": 0.20, "AtkSpd": 0.05}  # rest: draws
UPGRADE_GRAPHS = {"Atk": "PG_UPG_ATK", "AtkSpd": "PG_UPG_ATKSPD", "Hp": "PG_UPG_HP",
                  "CritRate": "PG_UPG_CRITRATE", "CritDmg": "PG_UPG_CRITDMG"}
# Levels from one picked-up weapon card, by rarity.
PICKUP_LEVELS = [10, 10, 10, 20, 30, 30, 30]

CARD_LEVEL_AMOUNTS = [2, 3, 4, 5, 6, 8, 10, 12, 15, 20]  # levels 1..10, then +8% per level
CARD_LEVEL_ROWS = 50

WEAPON_TYPES = [  # code, name, range, battle range, cool time, anim count, duel, hits/s at 1.0
    ("RV", "Revolver", 7.0, 6.0, 0.4, 2, True, 1.0 / 0.4),
    ("SG", "Shotgun", 5.0, 4.0, 1.0, 1, False, 7 * 0.45 / 1.0),
    ("AR", "Assault Rifle", 8.0, 7.0, 0.28, 1, False, 1.0 / 0.28),
    ("SM", "SMG", 6.0, 5.0, 0.2, 2, True, 1.0 / 0.2),
    ("MG", "Machine Gun", 7.5, 6.5, 0.22, 1, False, 1.0 / 0.22),
    ("RF", "Rifle", 11.0, 9.5, 1.1, 1, False, 2.2 / 1.1),
    ("DB", "Dual Blades", 1.8, 1.2, 0.35, 3, True, 1.1 / 0.35),
]
WEAPON_ADJECTIVES = ["Rusty", "Sturdy", "Runed", "Valiant", "Dragon", "Celestial", "Primordial"]
WEAPON_ATK_RATE = [5, 10, 18, 30, 50, 80, 120]  # percent, by rarity
# Skills by weapon type and rarity tier (one skill for N and S, two for M and R, three above).
WEAPON_SKILLS = {
    "RV": [["SK_RV"], ["SK_RV_1"], ["SK_RV_1", "SK_RV"], ["SK_RV_1", "SK_RV_2"],
           ["SK_RV_1", "SK_RV_2", "SK_RV"], ["SK_RV_1", "SK_RV_2", "SK_RV_3"],
           ["SK_RV_1", "SK_RV_2", "SK_RV_3"]],
    "SG": [["SK_SG"]] * 2 + [["SK_SG", "SK_Incinerate"]] * 2 + [["SK_SG", "SK_Incinerate", "SK_Barrier"]] * 3,
    "AR": [["SK_AR"]] * 2 + [["SK_AR", "SK_SonicWave"]] * 2 + [["SK_AR", "SK_SonicWave", "SK_Barrier"]] * 3,
    "SM": [["SK_SM"]] * 2 + [["SK_SM", "SK_Blizzard"]] * 2 + [["SK_SM", "SK_Blizzard", "SK_Barrier"]] * 3,
    "MG": [["SK_MG"]] * 2 + [["SK_MG", "SK_Incinerate"]] * 2 + [["SK_MG", "SK_Incinerate", "SK_Barrier"]] * 3,
    "RF": [["SK_RF"]] * 2 + [["SK_RF", "SK_SonicWave"]] * 2 + [["SK_RF", "SK_SonicWave", "SK_Blizzard"]] * 3,
    "DB": [["SK_DB_1"], ["SK_DB_1"], ["SK_DB_1", "SK_DB_2"], ["SK_DB_1", "SK_DB_3"],
           ["SK_DB_1", "SK_DB_2", "SK_DB_3"], ["SK_DB_1", "SK_DB_2", "SK_DB_3"],
           ["SK_DB_2", "SK_DB_3", "SK_DB_4"]],
}

SUMMON_KINDS = [  # name in the key, display name, skill, attack factor
    ("IceMage", "Ice Mage", "SK_Blizzard", 1.0),
    ("Nightmare", "Nightmare", "SK_SonicWave", 1.15),
    ("Death", "Death Reaper", "SK_Incinerate", 1.3),
    ("Icicle", "Icicle Spirit", "SK_Blizzard", 0.9),
    ("AngelMage", "Angel Mage", "SK_Barrier", 0.8),
]
SUMMON_ADJECTIVES = ["Novice", "Adept", "Arcane", "Elder", "Legendary", "Astral", "Primal"]
# A summon of each rarity (at card level 1) takes a normal enemy in SUMMON_HITS_AT_PEAK hits at this
# stage; card levels (Card_LevelGrowth a level) carry it further. Kept weaker than the player, so
# that draws help without setting the pace.
SUMMON_PEAK_STAGE = [1, 3, 5, 10, 15, 25, 40]
SUMMON_HITS_AT_PEAK = 8
SUMMON_OWN_RATE = [1, 2, 4, 7, 12, 20, 35]


# --- Named keys ---------------------------------------------------------------------------

UNIT_KEYS = ["Player", "E_Tanker_Boss", "E_Melee_Boss", "E_Ranged_Boss", "E_Tanker_Elite",
             "E_Ranged_Elite", "E_Ranged", "E_Ranged_Tanker", "E_Melee", "E_Tanker", "A_IceMage",
             "A_Nightmare", "A_Death", "A_Icicle", "A_AngelMage"]
SKILL_KEYS = ["SK_RV", "SK_SG", "SK_AR", "SK_SM", "SK_MG", "SK_RF", "SK_DB", "SK_DB_1", "SK_DB_2",
              "SK_DB_3", "SK_DB_4", "SK_SonicWave", "SK_Blizzard", "SK_Barrier", "SK_Incinerate",
              "SK_RV_1", "SK_RV_2", "SK_RV_3"]
BULLET_KEYS = ["B_Pistol", "B_Pistol_Red", "B_ShotGun", "B_Rifle", "B_Pistol_E", "B_MeleeAtk_Blank",
               "B_MeleeAtk_Blank_Push", "B_BigShot_HitBox", "B_Lightning", "B_SonicWave",
               "B_Incinerate", "B_Blade_HitBox", "B_DashSlash_HitBox", "B_SwordWave",
               "B_Whirlwind_HitBox", "B_LevelUp_HitBox", "B_PowerShot", "B_Nuke_Missile",
               "B_Nuke_HitBox", "B_Pistol_Fire", "B_LightningBall", "B_LightningNova"]
EFFECT_KEYS = ["FX_Hit_Pistol", "FX_hit_10", "FX_Hit_PowerShot", "FX_Hit_Pistol_Fire",
               "FX_BigShotCasting", "FX_CoverExplosion", "FX_EnemySummonSpot", "FX_EnemyTeleport",
               "FX_AllySummonSpot", "FX_AllyTeleport", "FX_Bash_L", "FX_Bash_R", "FX_FireShield",
               "FX_DashSlash", "FX_Hit_Slash", "FX_DeadBone", "FX_DeadGold", "FX_DeadBlood",
               "FX_LevelUp", "FX_LevelUp_Small", "FX_PowerShot", "FX_Targetted", "FX_PistolMuzzle",
               "FX_Nuke", "FX_Whirlwind", "DropItem_Weapon", "FX_AcquireWeapon"]
INT_SETTINGS = ["Battle_BossStageCycle", "KillCountHuddlePerStage", "SummonEquipMaxCount",
                "WeaponEquipMaxCount", "Battle_BossFail_DecreaseStage",
                "Stage_BossHPMultiplyThenNormalEnemy", "System_SamplingPowMaxLevel",
                "Stat_PerLv_Atk", "Stat_PerLv_MaxHp", "Stat_PerUpg_Atk", "Stat_PerUpg_MaxHp"]
FLOAT_SETTINGS = ["Battle_BossClearLimitTimeSec", "Stat_PerUpg_AtkSpd", "Stat_PerUpg_CritRate",
                  "Stat_PerUpg_CritDmg", "WeaponSwapCoolTime"] + ["Stat_AtkSpdRate_Max", "Card_LevelGrowth",
                                                                 "Away_RewardShare"]
# The economy's settings: key -> (lowest, highest) the game accepts; outside it the game plays as
# if the setting were not there (no attack-speed cap, no card growth, no reward for time away).
ECONOMY_RANGES = {"Stat_AtkSpdRate_Max": (0.0, 100.0), "Card_LevelGrowth": (1.0, 2.0),
                  "Away_RewardShare": (0.0, 1.0)}
UNREAD_SETTINGS = ["AllyComeBackDistanceToPlayer", "WeaponSkillCount"]
LOCALE_KEYS = ["ALPHABET", "ALPHABET_UPPER", "ETC_STRINGS", "MENU_UPGRADES", "MENU_WEAPONS",
               "MENU_SUMMONS", "MENU_DUNGEONS", "MENU_SHOP", "GET", "CANCEL", "ATTACK", "HP_REGEN",
               "DEFENCE", "CRITICAL", "RATE", "DAMAGE", "SKILL_DAMAGE", "LEVELUP", "ATKSPD_SEC",
               "PERKS", "LEVELUP_AT_ONCE", "EQUIP", "EQUIPPED", "UNEQUIP", "INFORCE", "PASSIVE",
               "NORMAL", "RARITY_NORMAL", "RARITY_SUPERIOR", "RARITY_MAGIC", "RARITY_RARE",
               "RARITY_LEGEND", "RARITY_EPIC", "RARITY_ANCIENT", "NAME", "DESC", "GACHA",
               "NOT_ENOUGH_GOLD", "NOT_ENOUGH_GEM", "UNABLE_SUMMON_LEVELUP", "EQUIP_EFFECT",
               "TOAST_BOSS_FAILED", "TOAST_DEFEAT", "TOAST_ER_LAST_UNEQUIP", "TOAST_ER_COOLTIME",
               "TOAST_ER_NEED2WEAPON", "TOAST_SAVES_FAILING", "TOAST_SAVES_RECOVERED",
               "UPG_TITLE_ATK", "UPG_TITLE_ATKSPD", "UPG_TITLE_MAXHP",
               "UPG_TITLE_CRITRATE", "UPG_TITLE_CRITDMG", "UPG_FX_PREFIX_ATK",
               "UPG_FX_PREFIX_ATKSPD", "UPG_FX_PREFIX_MAXHP", "UPG_FX_PREFIX_CRITRATE",
               "UPG_FX_PREFIX_CRITDMG", "UNABLE_WEAPON_LEVELUP", "HUD_AUTO", "EXP_PERCENT",
               "STAGE_N", "HUD_HP"]
# The shown name of each card kind (the rarity is shown beside it, so names carry no rarity word).
LOCALE_KEYS += ["UNIT_A_" + name for name in
                ["IceMage", "Nightmare", "Death", "Icicle", "AngelMage"]]
LOCALE_KEYS += ["WEAPON_" + code for code in ["RV", "SG", "AR", "SM", "MG", "RF", "DB"]]
TABLES = list(SCHEMAS)


def weapon_key(rarity, code):
    return f"W_{RARITY_LETTERS[rarity]}_{code}"


def summon_key(rarity, name):
    return f"A_{RARITY_LETTERS[rarity]}_{name}"


# --- Curves -------------------------------------------------------------------------------

def build_samples(count):
    return [{"id": i, "Value": big_text(round(SAMPLE_FIRST * SAMPLE_GROWTH ** (i - 1)))}
            for i in range(1, count + 1)]


def span_for(growth, levels):
    """Samples a graph must cover so that each level grows by `growth`."""
    return round(levels * math.log(growth) / math.log(SAMPLE_GROWTH))


def closest_sample(samples, wanted):
    return min(range(1, len(samples)), key=lambda i: abs(math.log(samples[i] / wanted)))


def build_graphs(samples):
    rows = []
    for key, (first, growth, levels) in COST_GRAPHS.items():
        start = closest_sample(samples, first / COST_MULT)
        rows.append({"key": key, "Add": 0, "Sampling_EndLv": start + span_for(growth, levels),
                     "Sampling_NewTotalLv": levels, "Sampling_StartLv": start, "TotalMult": COST_MULT})
    # The experience graph must start at 0 (a new save is level 1 with no experience), so it
    # subtracts its first sample; it starts where samples are big enough for per-level steps to
    # survive the four-decimal cut, with the smallest factor, 0.0001.
    mult = 0.0001
    start = closest_sample(samples, EXP_FIRST_LEVEL / (mult * (EXP_GROWTH - 1)))
    rows.append({"key": "PG_LEVELUP_ACCEXP", "Add": -samples[start],
                 "Sampling_EndLv": start + span_for(EXP_GROWTH, EXP_LEVELS),
                 "Sampling_NewTotalLv": EXP_LEVELS, "Sampling_StartLv": start, "TotalMult": mult})
    return rows


def load_graphs(graph_rows, sample_rows, max_level):
    samples = {r["id"]: to_big(r["Value"]) for r in sample_rows}
    return {r["key"]: Graph(r, samples, max_level) for r in graph_rows}


def build_card_levels():
    amounts = list(CARD_LEVEL_AMOUNTS)
    while len(amounts) < CARD_LEVEL_ROWS:
        amounts.append(round(CARD_LEVEL_AMOUNTS[-1] * 1.08 ** (len(amounts) + 1 - len(CARD_LEVEL_AMOUNTS))))
    return [{"id": i + 1, "RequireCardAmount": a} for i, a in enumerate(amounts)]


def build_milestones():
    return [{"id": i + 1, "Rewards": f"GEM:{stage}", "Stage": stage} for i, stage in enumerate(MILESTONES)]


def build_weapons():
    rows = []
    for rarity in range(7):
        for code, name, rng, battle, cool, anims, duel, hits in WEAPON_TYPES:
            rate = float(WEAPON_ATK_RATE[rarity])
            skills = WEAPON_SKILLS[code][rarity] + ["", "", ""]
            key = weapon_key(rarity, code)
            rows.append({
                "key": key, "AtkRange": rng, "AtkRateAdd": rate, "AtkRateAdd_Own": rate / 5,
                "BA_AnimCount": anims, "BA_CoolTime": cool,
                "BA_Id": "SK_DB" if code == "DB" else "SK_RV", "BattleRange": battle,
                # Paper damage per second at 1000 attack with the equip bonus; not read by the game.
                "DPS": str(int(1000 * hits * (1 + rate / 100))),
                "IconPath": "Textures/WeapIcons/" + key, "IsDuelWeapon": duel,
                "IsRange": code != "DB", "ModelPath": "Prefabs/Weapons/" + key,
                "Name": f"{WEAPON_ADJECTIVES[rarity]} {name}", "Rarity": rarity,
                "Sk1_Id": skills[0], "Sk2_Id": skills[1], "Sk3_Id": skills[2]})
    return rows


def build_summons(enemy_hp_of_stage):
    rows = []
    for rarity in range(7):
        base = enemy_hp_of_stage(SUMMON_PEAK_STAGE[rarity]) / SUMMON_HITS_AT_PEAK
        for name, display, skill, factor in SUMMON_KINDS:
            rows.append({
                "key": summon_key(rarity, name), "AtkRateAdd_Own": float(SUMMON_OWN_RATE[rarity]),
                "DPS": big_text(round(base * factor)), "Name": f"{SUMMON_ADJECTIVES[rarity]} {display}",
                "Rarity": rarity, "SkillId": skill, "UnitId": "A_" + name})
    return rows


# --- The par player -----------------------------------------------------------------------

class ParPlayer:
    """A player who fights every stage once, picks up every weapon card, and spends each stage's
    gold in fixed shares. The stage curves are tuned against this player."""

    def __init__(self, cfg, graphs, pickup_levels):
        self.cfg, self.graphs, self.pickup_levels = cfg, graphs, pickup_levels
        self.exp_graph = graphs["PG_LEVELUP_ACCEXP"]
        self.level, self.exp = 1, 0
        self.upgrades = {c: 1 for c in UPGRADE_GRAPHS}
        self.wallets = {c: 0 for c in PAR_SHARES}
        self.pickup_credit = 0.0
        self.bought_levels = 0

    def acc_exp(self, level):
        return 9999999 if level > self.exp_graph.total else self.exp_graph.value(level)

    def level_by_exp(self):
        level = self.level + 1
        while self.acc_exp(level) < self.exp:
            level += 1
            if level > self.exp_graph.total:
                raise RuntimeError("par player ran past the experience graph")
        return level - 1

    def add_exp(self, amount):
        self.exp += amount
        self.level = self.level_by_exp()

    def level_up(self, amount):
        self.exp = self.acc_exp(self.level + amount + 1)
        self.level += amount

    def pick_up(self, rarity=None):
        if rarity is None:
            self.pickup_credit += self.pickup_levels
            amount = int(self.pickup_credit)
            self.pickup_credit -= amount
        else:
            amount = PICKUP_LEVELS[rarity]
        self.level_up(amount)

    def attack(self):
        c = self.cfg
        return 10 + c["Stat_PerLv_Atk"] * (self.level - 1) + c["Stat_PerUpg_Atk"] * (self.upgrades["Atk"] - 1)

    def max_hp(self):
        c = self.cfg
        return 999 + c["Stat_PerLv_MaxHp"] * (self.level - 1) + c["Stat_PerUpg_MaxHp"] * (self.upgrades["Hp"] - 1)

    def crit_rate(self):
        return f32(self.cfg["Stat_PerUpg_CritRate"] * (self.upgrades["CritRate"] - 1))

    def crit_mult(self):
        return 1.5 + f32(self.cfg["Stat_PerUpg_CritDmg"] * (self.upgrades["CritDmg"] - 1))

    def expected_hit(self):
        """Damage of an average hit, counting the attack-speed bonus as more hits."""
        rate = min(1.0, self.crit_rate())
        speed = min(self.cfg["Stat_AtkSpdRate_Max"], f32(self.cfg["Stat_PerUpg_AtkSpd"] * (self.upgrades["AtkSpd"] - 1)))
        return self.attack() * (1 + rate * (self.crit_mult() - 1)) * (1 + speed)

    def spend(self, gold):
        for cat, share in PAR_SHARES.items():
            self.wallets[cat] += int(gold * share)
        for cat in ("Atk", "CritDmg", "Hp", "AtkSpd"):
            graph = self.graphs[UPGRADE_GRAPHS[cat]]
            while self.wallets[cat] >= graph.value(self.upgrades[cat]):
                self.wallets[cat] -= graph.value(self.upgrades[cat])
                self.upgrades[cat] += 1
        price = self.graphs["PG_UPG_CRITRATE"]
        while self.wallets["Level"] >= price.value(self.upgrades["CritRate"]):
            self.wallets["Level"] -= price.value(self.upgrades["CritRate"])
            self.level_up(1)
            self.upgrades["CritRate"] = self.level
            self.bought_levels += 1


def config_numbers(cfg_text):
    cfg = {k: parse_int_setting(cfg_text[k]) for k in INT_SETTINGS}
    cfg.update({k: parse_float_setting(cfg_text[k]) for k in FLOAT_SETTINGS})
    return cfg


def expected_pickup_levels(rates):
    total = sum(r["Rate"] for r in rates)
    return sum(r["Rate"] * PICKUP_LEVELS[r["id"]] for r in rates) / total


def enemy_hp_edge(stage):
    """The engaged player's edge over the par player (summons, weapon equip effects, card levels,
    skills that hit many enemies), which the enemies' health makes up for: straight lines between
    ENEMY_HP_EDGE points. Calibrated by simulation (docs/tables.md)."""
    for (s0, e0), (s1, e1) in zip(ENEMY_HP_EDGE, ENEMY_HP_EDGE[1:]):
        if s0 <= stage <= s1:
            return e0 + (e1 - e0) * (stage - s0) / max(1, s1 - s0)
    return ENEMY_HP_EDGE[-1][1]


def hits_to_kill(stage):
    return HITS_TO_KILL_START + (HITS_TO_KILL_END - HITS_TO_KILL_START) * stage / LAST_STAGE


def pace_seconds(stage):
    """The game time of play the tables plan for `stage`: straight lines between PACE_POINTS."""
    for (s0, t0), (s1, t1) in zip(PACE_POINTS, PACE_POINTS[1:]):
        if s0 <= stage <= s1:
            return t0 + (t1 - t0) * (stage - s0) / max(1, s1 - s0)
    return PACE_POINTS[-1][1]


def farm_factor(stage):
    """Stages' worth of drops that the planned time at `stage` earns: the player plays the stage (or
    the ones just behind a boss it cannot beat yet) over and over at CLEAR_SECONDS a stage."""
    return max(1.0, pace_seconds(stage) / CLEAR_SECONDS)


def play(cfg, graphs, pickup_levels, drops_of_stage):
    """Runs the par player through every stage; `drops_of_stage(stage, player)` gives the stage's
    (gold, experience), of which the par player earns farm_factor(stage) times as much (it plays
    the planned time there). Returns one record per stage, taken when the stage starts."""
    player = ParPlayer(cfg, graphs, pickup_levels)
    cycle = cfg["Battle_BossStageCycle"]
    records = []
    for stage in range(1, LAST_STAGE + 1):
        boss = cycle != 0 and stage % cycle == 0
        gold, exp = drops_of_stage(stage, player)
        records.append({"stage": stage, "boss": boss, "level": player.level, "attack": player.attack(),
                        "hit": player.expected_hit(), "max_hp": player.max_hp(), "gold": gold, "exp": exp,
                        "upgrades": dict(player.upgrades), "bought": player.bought_levels,
                        "crit_rate": player.crit_rate(), "crit_mult": player.crit_mult()})
        farmed = farm_factor(stage)
        player.add_exp(round(exp * farmed))
        if stage == 1:
            player.pick_up(rarity=4)  # W_L_DB
        elif stage == 2:
            player.pick_up(rarity=3)  # W_R_RV
        else:
            for _ in range(3 if boss else 1):
                player.pick_up()
        player.spend(round(gold * farmed))
    return records


def build_stage_anchors(cfg, graphs, pickup_levels):
    last_exp = [0]

    def planned_drops(stage, player):
        gold = round(GOLD_FIRST * stage * GOLD_GROWTH ** (stage - 1))
        # Averaged over a stretch of levels: single steps carry the graph's rounding.
        span = 20
        per_level = (player.acc_exp(player.level + span) - player.acc_exp(player.level)) / span
        # Over the planned time at the stage (farm_factor clears) the experience buys
        # EXP_LEVELS_PER_STAGE levels.
        last_exp[0] = max(last_exp[0], round(EXP_LEVELS_PER_STAGE * per_level / farm_factor(stage)))
        return gold, last_exp[0]

    records = {r["stage"]: r for r in play(cfg, graphs, pickup_levels, planned_drops)}
    rows = []
    for stage in ANCHOR_STAGES:
        r = records[stage]
        # The first stages hit as softly as they take hits: a player who only watches clears them.
        gentle = min(1.0, enemy_hp_edge(stage))
        rows.append({"id": stage,
                     "EnemyAtk": big_text(max(1, round(r["max_hp"] * gentle) // ENEMY_HITS_TO_KILL_PLAYER)),
                     "EnemyHp": big_text(max(1, round(r["hit"] * hits_to_kill(stage) * enemy_hp_edge(stage)))),
                     "Stage": stage,
                     "TotalDropEXP": big_text(r["exp"]), "TotalDropGold": big_text(r["gold"])})
    return rows


def replay(cfg, graphs, pickup_levels, anchor_rows):
    """The par player against the stage numbers as the game interpolates them."""
    cycle, cap = cfg["Battle_BossStageCycle"], cfg["KillCountHuddlePerStage"]

    def game_drops(stage, player):
        kills = kill_target(stage, cycle, cap)
        _, _, gold, exp = enemy_stat_of_stage(anchor_rows, stage, kills)
        return gold * kills, exp * kills

    records = play(cfg, graphs, pickup_levels, game_drops)
    for r in records:
        kills = kill_target(r["stage"], cycle, cap)
        hp, atk, _, _ = enemy_stat_of_stage(anchor_rows, r["stage"], kills)
        r["enemy_hp"], r["enemy_atk"] = hp, atk
        if r["boss"]:
            hp *= cfg["Stage_BossHPMultiplyThenNormalEnemy"]
            r["boss_hp"] = hp
            r["boss_seconds"] = hp / (r["hit"] * PLAYER_HITS_PER_SECOND)
    return records


# --- Generation ---------------------------------------------------------------------------

def generate(emit=write_table):
    """Builds every generated table and hands each to `emit(name, rows)` (by default: writes it)."""
    cfg = config_numbers(settings())
    samples = build_samples(cfg["System_SamplingPowMaxLevel"])
    emit("PowSample", samples)
    sample_values = [0] + [to_big(r["Value"]) for r in samples]
    graph_rows = build_graphs(sample_values)
    emit("PowGraphInfo", graph_rows)
    graphs = load_graphs(graph_rows, samples, cfg["System_SamplingPowMaxLevel"])
    pickup = expected_pickup_levels(read_table("GachaRateInfo")[1])
    anchors = build_stage_anchors(cfg, graphs, pickup)
    emit("StageInfo", anchors)
    emit("StageHuddleInfo", build_milestones())
    emit("LevelUpInfo_Summon", build_card_levels())
    emit("WeaponInfo", build_weapons())
    hp_of = {r["Stage"]: to_big(r["EnemyHp"]) for r in anchors}
    emit("SummonInfo", build_summons(lambda stage: hp_of[stage]))


# --- Checks -------------------------------------------------------------------------------

class Problems(list):
    def need(self, condition, message):
        if not condition:
            self.append(message)
        return condition


def check_shape(problems, name, header, rows):
    index, fields = SCHEMAS[name]
    problems.need(header == header_row(name), f"{name}: header row is not {header_row(name)}")
    seen = set()
    for row in rows:
        if not problems.need(isinstance(row, dict), f"{name}: a data row is not an object"):
            continue
        try:
            ordered_row(name, row)
        except ValueError as error:
            problems.append(str(error))
            continue
        ident = row[index]
        problems.need(ident not in seen, f"{name}: {index} {ident!r} appears twice")
        seen.add(ident)
        if index == "id":
            # Ids below 1 are not stored by the loader; only the rarity table names one (Normal).
            problems.need(ident >= 1, f"{name}: id {ident} is below 1")
        else:
            problems.need(ident != "", f"{name}: empty key")


def check_keys(problems, name, rows, wanted, exact=True):
    keys = [r["key"] for r in rows]
    missing = [k for k in wanted if k not in keys]
    problems.need(not missing, f"{name}: missing keys {missing}")
    if exact:
        extra = [k for k in keys if k not in wanted]
        problems.need(not extra, f"{name}: keys the game does not name {extra}")


def check_paths(problems, name, rows, folder):
    for r in rows:
        problems.need(r["PoolPath"] == f"Prefabs/{folder}/{r['key']}",
                      f"{name}.{r['key']}: PoolPath {r['PoolPath']!r} is not Prefabs/{folder}/{r['key']}")
        problems.need(r["PoolCapacity"] >= 0, f"{name}.{r['key']}: negative PoolCapacity")


def check_combat(problems, t):
    units, skills = by_key(t["UnitInfo"]), by_key(t["SkillInfo"])
    bullets, effects = by_key(t["BulletInfo"]), by_key(t["EffectInfo"])
    check_keys(problems, "UnitInfo", t["UnitInfo"], UNIT_KEYS)
    check_keys(problems, "SkillInfo", t["SkillInfo"], SKILL_KEYS)
    check_keys(problems, "BulletInfo", t["BulletInfo"], BULLET_KEYS)
    check_keys(problems, "EffectInfo", t["EffectInfo"], EFFECT_KEYS)
    check_paths(problems, "UnitInfo", t["UnitInfo"], "Units")
    check_paths(problems, "BulletInfo", t["BulletInfo"], "Bullets")
    check_paths(problems, "EffectInfo", t["EffectInfo"], "Effects")
    for u in t["UnitInfo"]:
        pooled = u["key"] != "Player"
        problems.need((u["PoolCapacity"] > 0) == pooled,
                      f"UnitInfo.{u['key']}: only the player (placed in the scene) goes without a pool")
        problems.need(u["IsRange"] == (u["BattleRange"] > 2),
                      f"UnitInfo.{u['key']}: IsRange disagrees with BattleRange > 2 (the ally AI's test)")
        if u["key"].startswith("E_"):
            problems.need(u["DeadBone"] > 0 and u["DeadGold"] > 0,
                          f"UnitInfo.{u['key']}: enemies drop bones and gold pieces")
    for s in t["SkillInfo"]:
        problems.need(-1 <= s["SkillIndex"] <= 3, f"SkillInfo.{s['key']}: SkillIndex outside -1..3")
        problems.need(s["CoolTime"] >= 0, f"SkillInfo.{s['key']}: negative CoolTime")
    for b in t["BulletInfo"]:
        problems.need(b["AnchorPoint"] in ANCHOR_NAMES, f"BulletInfo.{b['key']}: bad AnchorPoint")
        problems.need(b["LifeTime"] > 0, f"BulletInfo.{b['key']}: LifeTime must be positive")
        for field in ("HitBullet", "LifeTimeDeadBullet"):
            problems.need(b[field] == "" or b[field] in bullets, f"BulletInfo.{b['key']}.{field}: unknown bullet")
        for field in ("HitFx", "StartFx"):
            problems.need(b[field] == "" or b[field] in effects, f"BulletInfo.{b['key']}.{field}: unknown effect")
    # A bullet that spawns itself, directly or through others, never ends.
    def spawns(key, trail):
        if key in trail:
            return False
        return all(spawns(b, trail | {key}) for b in (bullets[key]["HitBullet"], bullets[key]["LifeTimeDeadBullet"])
                   if b in bullets)
    for key in bullets:
        problems.need(spawns(key, frozenset()), f"BulletInfo.{key}: bullet chain loops")
    for e in t["EffectInfo"]:
        problems.need(e["AnchorPoint"] in ANCHOR_NAMES, f"EffectInfo.{e['key']}: bad AnchorPoint")
        problems.need(e["LifeTime"] > 0, f"EffectInfo.{e['key']}: LifeTime must be positive")
    return units, skills


def check_cards(problems, t, units, skills, cycle):
    weapons, summons = t["WeaponInfo"], t["SummonInfo"]
    check_keys(problems, "WeaponInfo", weapons,
               [weapon_key(r, w[0]) for r in range(7) for w in WEAPON_TYPES])
    check_keys(problems, "SummonInfo", summons,
               [summon_key(r, k[0]) for r in range(7) for k in SUMMON_KINDS])
    for card in weapons + summons:
        problems.need(card["Rarity"] == RARITY_LETTERS.index(card["key"][2]),
                      f"{card['key']}: Rarity disagrees with the key's rarity letter")
    for w in weapons:
        ids = [w["Sk1_Id"], w["Sk2_Id"], w["Sk3_Id"]]
        problems.need(ids[0] != "", f"WeaponInfo.{w['key']}: no first skill")
        problems.need(ids == [i for i in ids if i] + [""] * ids.count(""), f"WeaponInfo.{w['key']}: skill gap")
        for i in ids:
            problems.need(i == "" or (i in skills and skills[i]["SkillIndex"] >= 0),
                          f"WeaponInfo.{w['key']}: skill {i!r} is not an active skill")
        problems.need(w["BA_Id"] in skills, f"WeaponInfo.{w['key']}: BA_Id {w['BA_Id']!r} unknown")
        problems.need(1 <= w["BA_AnimCount"] <= 3 and w["BA_CoolTime"] > 0, f"WeaponInfo.{w['key']}: basic attack")
    for s in summons:
        problems.need(s["UnitId"] in units and s["UnitId"].startswith("A_"),
                      f"SummonInfo.{s['key']}: unit {s['UnitId']!r}")
        problems.need(s["SkillId"] == "" or s["SkillId"] in skills,
                      f"SummonInfo.{s['key']}: skill {s['SkillId']!r}")
        problems.need(to_big(s["DPS"]) > 0, f"SummonInfo.{s['key']}: DPS must be positive")
    for rarity in range(7):
        problems.need(any(w["Rarity"] == rarity for w in weapons), f"WeaponInfo: no card of rarity {rarity}")
        problems.need(any(s["Rarity"] == rarity for s in summons), f"SummonInfo: no card of rarity {rarity}")
    bosses = t["StageBosses"]
    problems.need(len(bosses) >= 3, "StageBosses: fewer than three bosses")
    problems.need([b["id"] for b in bosses] == list(range(1, len(bosses) + 1)), "StageBosses: ids are not 1..n")
    for b in bosses:
        problems.need(b["UnitId"] in units and units[b["UnitId"]]["PoolCapacity"] > 0,
                      f"StageBosses.{b['id']}: unit {b['UnitId']!r} cannot be spawned")
    problems.need(cycle > 0, "Battle_BossStageCycle: boss stages need a positive cycle")
    rates = t["GachaRateInfo"]
    problems.need([r["id"] for r in rates] == list(range(1, 7)), "GachaRateInfo: ids are not the rarities 1..6")
    problems.need(all(a["Rate"] > b["Rate"] > 0 for a, b in zip(rates, rates[1:])),
                  "GachaRateInfo: each rarity must be rarer than the one before")
    problems.need(sum(r["Rate"] for r in rates) == 10000, "GachaRateInfo: rates do not add up to 10000")
    levels = t["LevelUpInfo_Summon"]
    problems.need([r["id"] for r in levels] == list(range(1, len(levels) + 1)), "LevelUpInfo_Summon: ids are not 1..n")
    amounts = [r["RequireCardAmount"] for r in levels]
    problems.need(amounts and amounts[0] >= 1 and all(a < b for a, b in zip(amounts, amounts[1:])),
                  "LevelUpInfo_Summon: amounts must start at 1 or more and grow")


def check_settings(problems, t):
    check_keys(problems, "RemoteConfig", t["RemoteConfig"], INT_SETTINGS + FLOAT_SETTINGS + UNREAD_SETTINGS)
    text = {r["key"]: r["value"] for r in t["RemoteConfig"]}
    for k in INT_SETTINGS:
        problems.need(k in text and re.fullmatch(r"-?\d+", text[k]), f"RemoteConfig.{k}: not an integer")
    for k in FLOAT_SETTINGS:
        problems.need(k in text and re.fullmatch(r"-?\d+(\.\d+)?", text[k]), f"RemoteConfig.{k}: not a number")
    if problems:
        return None
    cfg = config_numbers(text)
    problems.need(cfg["KillCountHuddlePerStage"] >= 1, "KillCountHuddlePerStage must be at least 1")
    problems.need(cfg["WeaponEquipMaxCount"] >= 2, "WeaponEquipMaxCount: the early weapon pickups use slot 1")
    problems.need(cfg["SummonEquipMaxCount"] >= 1, "SummonEquipMaxCount must be at least 1")
    problems.need(cfg["Stage_BossHPMultiplyThenNormalEnemy"] >= 1, "boss multiplier must be at least 1")
    for key, (low, high) in ECONOMY_RANGES.items():
        problems.need(low <= cfg[key] <= high, f"RemoteConfig.{key}: {cfg[key]} is outside {low} to {high}")
    return cfg


def check_curves(problems, t, cfg):
    top = cfg["System_SamplingPowMaxLevel"]
    sample_rows = t["PowSample"]
    problems.need([r["id"] for r in sample_rows] == list(range(1, top + 1)),
                  "PowSample: ids are not 1..System_SamplingPowMaxLevel")
    values = [to_big(r["Value"]) for r in sample_rows]
    problems.need(all(a < b for a, b in zip(values, values[1:])), "PowSample: values must grow")
    graph_rows = by_key(t["PowGraphInfo"])
    check_keys(problems, "PowGraphInfo", t["PowGraphInfo"], list(COST_GRAPHS) + ["PG_LEVELUP_ACCEXP"])
    if problems:
        return None
    graphs = load_graphs(t["PowGraphInfo"], sample_rows, top)
    for key, g in graphs.items():
        ok = problems.need(1 <= g.start < g.end <= top and g.total >= 1,
                           f"PowGraphInfo.{key}: samples outside 1..{top}")
        ok &= problems.need(factor_10k(g.mult) > 0, f"PowGraphInfo.{key}: TotalMult is cut to 0")
        ok &= problems.need(-2**31 <= g.add <= INT32_MAX, f"PowGraphInfo.{key}: Add is not a 32-bit integer")
        if not ok:
            continue
        # Experience must rise every level; a price may repeat while it is below one gold step.
        strict = key == "PG_LEVELUP_ACCEXP"
        last = None
        for level in range(1, g.total + (1 if strict else 2)):
            value = g.value(level)
            if last is not None and (value < last or (strict and value == last)):
                problems.append(f"PowGraphInfo.{key}: level {level} is below level {level - 1}")
                break
            last = value
        problems.need(g.value(g.total) > 1000 * g.value(1), f"PowGraphInfo.{key}: the curve hardly grows")
    if problems:
        return None
    exp = graphs["PG_LEVELUP_ACCEXP"]
    problems.need(exp.value(1) == 0, "PG_LEVELUP_ACCEXP: level 1 must start at 0 experience")
    # Above the graph the game answers 9999999; the last level must lie far beyond it, or the level
    # search of a rich player never ends.
    problems.need(exp.value(exp.total) > 10**12, "PG_LEVELUP_ACCEXP: the last level is too cheap")
    worst = exp.total + 1
    problems.need(cfg["Stat_PerLv_Atk"] * worst <= INT32_MAX and cfg["Stat_PerLv_MaxHp"] * worst <= INT32_MAX,
                  "Stat_PerLv_*: times the top level overflows 32 bits")
    return graphs


def check_stages(problems, t, cfg):
    rows = t["StageInfo"]
    problems.need(all(r["id"] == r["Stage"] for r in rows), "StageInfo: id must equal Stage")
    stages = [r["Stage"] for r in rows]
    problems.need(stages and stages[0] == 1, "StageInfo: the first row must be stage 1")
    problems.need(all(a < b for a, b in zip(stages, stages[1:])), "StageInfo: stages must ascend")
    for column in ("EnemyAtk", "EnemyHp", "TotalDropEXP", "TotalDropGold"):
        values = [to_big(r[column]) for r in rows]
        problems.need(all(v > 0 for v in values), f"StageInfo.{column}: values must be positive")
        problems.need(all(a <= b for a, b in zip(values, values[1:])), f"StageInfo.{column}: values must not fall")
    cycle = cfg["Battle_BossStageCycle"]
    problems.need(all(s in stages for s in range(cycle, stages[-1] + 1, cycle)),
                  "StageInfo: every boss stage should be an anchor")
    milestones = t["StageHuddleInfo"]
    problems.need([r["id"] for r in milestones] == list(range(1, len(milestones) + 1)),
                  "StageHuddleInfo: ids are not 1..n")
    ms = [r["Stage"] for r in milestones]
    problems.need(all(a < b for a, b in zip(ms, ms[1:])), "StageHuddleInfo: stages must ascend")
    problems.need(ms and ms[-1] >= 1000, "StageHuddleInfo: play must reach stage 1000")
    problems.need(ms and ms[-1] <= stages[-1], "StageHuddleInfo: the last milestone lies beyond the stage anchors")


def check_locale(problems, rows):
    check_keys(problems, "Locale", rows, LOCALE_KEYS, exact=False)
    languages = [f for f, _ in SCHEMAS["Locale"][1]]
    for r in rows:
        marks = sorted(re.findall(r"\{\d+\}", r["en"]))
        for lang in languages:
            problems.need(r[lang].strip() != "", f"Locale.{r['key']}.{lang}: empty")
            problems.need(sorted(re.findall(r"\{\d+\}", r[lang])) == marks,
                          f"Locale.{r['key']}.{lang}: placeholders differ from en")
    effects = [r for r in rows if r["key"].startswith("UPG_FX_PREFIX_")]
    problems.need(all("{0}" in r["en"] for r in effects), "Locale: every upgrade effect text carries {0}")


def check_generated(problems):
    """The generated tables on disk must be what the knobs give: a hand edit of one is lost at the
    next run of this script, and a knob changed without a run never reaches the game."""
    def compare(name, rows):
        path = table_path(name)
        on_disk = path.read_text(encoding="utf-8") if path.exists() else None
        problems.need(on_disk == table_text(name, rows),
                      f"{path.name} differs from what the generator writes; run the generator "
                      "(and edit its knobs, not the file)")
    generate(emit=compare)


def check():
    problems = Problems()
    versions = read_versions()
    problems.need(sorted(versions) == sorted(TABLES), f"versions.json must list exactly {sorted(TABLES)}")
    tables = {}
    for name in TABLES:
        version = versions.get(name)
        if not problems.need(isinstance(version, int) and table_path(name, version).exists(),
                             f"{name}: no file for version {version!r}"):
            continue
        header, rows = read_table(name, version)
        check_shape(problems, name, header, rows)
        tables[name] = rows
    if problems:
        return problems
    cfg = check_settings(problems, tables)
    if cfg is None:
        return problems
    units, skills = check_combat(problems, tables)
    check_cards(problems, tables, units, skills, cfg["Battle_BossStageCycle"])
    check_curves(problems, tables, cfg)
    check_stages(problems, tables, cfg)
    check_locale(problems, tables["Locale"])
    if not problems:
        check_generated(problems)
    if not problems:
        check_runs(problems)
    return problems


# --- Pacing model -------------------------------------------------------------------------

# Simulated game time over planned time from stage 6 to the farthest stage the engaged runs of
# docs/pacing-runs reached (measured_calibration; --check holds the two together). The model below
# scales the plan by it.
PACE_CALIBRATION = 0.72
# Share of a boss cycle's play spent on its boss stage (the rest goes to the normal stages before
# it, where the player farms and dies too), measured by the same runs.
BOSS_HOLD_SHARE = 0.85
# The goals the model must meet, in hours of play: stage 100 reached within this range, stage 500
# and the last stage no sooner than these; the longest hold on one stage up to stage 100 and after.
GOAL_STAGE_100_HOURS = (4.0, 10.0)
GOAL_STAGE_500_HOURS = 60.0
GOAL_LAST_STAGE_HOURS = 200.0
GOAL_HOLD_UP_TO_100_HOURS = 0.5
GOAL_HOLD_AFTER_100_HOURS = 3.0


def pacing_model(cycle):
    """Per stage: (stage, game seconds of play planned there, seconds it holds the player). The par
    player earns the planned time's drops at every stage and the enemies are made to its measure; a
    player who gets as much from its gold (the engaged player, by the calibration) spends a cycle's
    planned time on the cycle, BOSS_HOLD_SHARE of it on the boss stage and the rest spread over the
    normal stages before it (a stage cleared at once still takes CLEAR_SECONDS)."""
    planned = {s: max(CLEAR_SECONDS, pace_seconds(s) * PACE_CALIBRATION) for s in range(1, LAST_STAGE + 1)}
    rows = []
    for stage in range(1, LAST_STAGE + 1):
        first = stage - (stage - 1) % cycle if cycle > 0 else stage
        last = min(first + cycle - 1, LAST_STAGE) if cycle > 0 else stage
        cycle_time = sum(planned[s] for s in range(first, last + 1))
        if cycle <= 0 or last % cycle != 0:
            hold = planned[stage]
        elif stage == last:
            hold = max(CLEAR_SECONDS, cycle_time * BOSS_HOLD_SHARE)
        else:
            hold = max(CLEAR_SECONDS, cycle_time * (1.0 - BOSS_HOLD_SHARE) / (last - first))
        rows.append((stage, planned[stage], hold))
    return rows


def pacing_figures(cycle):
    """Hours of play to reach stages 5, 100, 500 and the last; the longest holds up to 100 and after."""
    rows = pacing_model(cycle)
    reached, total = {}, 0.0
    for stage, _, hold in rows:
        reached[stage] = total / 3600
        total += hold
    holds_early = [h for s, _, h in rows if s <= 100]
    holds_late = [h for s, _, h in rows if s > 100]
    return {"boss5": reached[6], "stage100": reached[100], "stage500": reached[500],
            "last": reached[LAST_STAGE], "hold_early": max(holds_early) / 3600, "hold_late": max(holds_late) / 3600}


def check_pacing(problems, cfg):
    f = pacing_figures(cfg["Battle_BossStageCycle"])
    low, high = GOAL_STAGE_100_HOURS
    problems.need(low <= f["stage100"] <= high, f"pacing: stage 100 at {f['stage100']:.1f} h, not {low} to {high} h")
    problems.need(f["stage500"] >= GOAL_STAGE_500_HOURS, f"pacing: stage 500 at {f['stage500']:.1f} h")
    problems.need(f["last"] >= GOAL_LAST_STAGE_HOURS, f"pacing: the last stage at {f['last']:.1f} h")
    problems.need(f["hold_early"] <= GOAL_HOLD_UP_TO_100_HOURS, f"pacing: a stage up to 100 holds {f['hold_early']:.2f} h")
    problems.need(f["hold_late"] <= GOAL_HOLD_AFTER_100_HOURS, f"pacing: a stage after 100 holds {f['hold_late']:.2f} h")


# --- Simulated runs -----------------------------------------------------------------------

# Runs of the game itself (`dunvarra --simulate HOURS --spend POLICY --seed S`) on the shipped
# tables, listed in runs.json with the digest of the tables they played; --check holds them to
# the goals, so a table change that is not played again, or a run that misses a goal, fails.
RUNS_DIR = REPO / "docs" / "pacing-runs"
GOAL_FIRST_BOSS_MINUTES = (3.0, 10.0)
GOAL_GREEDY_STAGE_100_RATIO = (1.0, 3.0)
# The simulated time over the plan may stray this far from PACE_CALIBRATION before --check asks
# for a new calibration.
CALIBRATION_TOLERANCE = 0.15


def play_tables_digest():
    """SHA-256 over every table that changes play (all but the texts) and the version list."""
    digest = hashlib.sha256()
    for name in sorted(set(TABLES) - {"Locale"}):
        digest.update(name.encode() + b"\0" + table_path(name).read_bytes())
    digest.update((STATICS_DIR / "versions.json").read_bytes())
    return digest.hexdigest()


class Run:
    """One simulation's CSV: when each stage was first reached, and how long the run played."""

    def __init__(self, entry):
        self.file, self.spend, self.seed = entry["file"], entry["spend"], entry["seed"]
        self.hours = float(entry["hours"])
        with open(RUNS_DIR / self.file, newline="") as f:
            self.reached = {int(r["stage"]): float(r["seconds"]) for r in csv.DictReader(f)}

    def hours_to(self, stage):
        t = self.reached.get(stage)
        return None if t is None else t / 3600

    def holds(self):
        """(stage, seconds from reaching it to reaching the next); the last stage reached holds
        until the end of the run."""
        stages = sorted(self.reached)
        out = [(a, self.reached[b] - self.reached[a]) for a, b in zip(stages, stages[1:])]
        if stages:
            out.append((stages[-1], self.hours * 3600 - self.reached[stages[-1]]))
        return out

    def longest_hold(self, low, high):
        """(stage, hours) of the longest hold on stages low..high."""
        held = [(s, t / 3600) for s, t in self.holds() if low <= s <= high]
        return max(held, key=lambda h: h[1]) if held else (None, 0.0)


def load_runs():
    listing = RUNS_DIR / "runs.json"
    if not listing.exists():
        return None, []
    data = json.loads(listing.read_text(encoding="utf-8"))
    return data.get("tables"), [Run(e) for e in data.get("runs", [])]


def measured_calibration(runs):
    """Simulated over planned time from stage 6 to the farthest stage each engaged run reached (up
    to the last stage the tables plan), averaged over the runs."""
    ratios = []
    for run in runs:
        if run.spend != "player" or 6 not in run.reached:
            continue
        far = min(max(run.reached), LAST_STAGE)
        planned = sum(pace_seconds(s) for s in range(6, far))
        if far > 6:
            ratios.append((run.reached[far] - run.reached[6]) / planned)
    return sum(ratios) / len(ratios) if ratios else None


def check_player_run(problems, run):
    low, high = GOAL_FIRST_BOSS_MINUTES
    boss = run.hours_to(6)
    problems.need(boss is not None and low <= boss * 60 <= high,
                  f"{run.file}: the first boss beaten at {fmt_hours(boss)}, not {low} to {high} min in")
    low, high = GOAL_STAGE_100_HOURS
    at100 = run.hours_to(100)
    problems.need(at100 is not None and low <= at100 <= high,
                  f"{run.file}: stage 100 {fmt_hours(at100)} in {run.hours:.2f} h played, goal {low} to {high} h")
    stage, hours = run.longest_hold(1, 100)
    problems.need(hours <= GOAL_HOLD_UP_TO_100_HOURS, f"{run.file}: stage {stage} holds {hours:.2f} h")
    stage, hours = run.longest_hold(101, 10**9)
    problems.need(hours <= GOAL_HOLD_AFTER_100_HOURS, f"{run.file}: stage {stage} holds {hours:.2f} h")


def check_greedy_run(problems, run, players):
    player = players.get(run.seed)
    if not problems.need(player is not None and player.hours_to(100) is not None,
                         f"{run.file}: no engaged run of seed {run.seed} that reached stage 100 to compare"):
        return
    low, high = (r * player.hours_to(100) for r in GOAL_GREEDY_STAGE_100_RATIO)
    at100 = run.hours_to(100)
    if at100 is None:
        problems.need(run.hours >= high, f"{run.file}: ended at {run.hours} h, before it could reach "
                      f"stage 100 within three times the engaged player's {player.hours_to(100):.2f} h")
        problems.need(False, f"{run.file}: stage 100 not reached in {run.hours} h")
        return
    problems.need(low <= at100 <= high, f"{run.file}: stage 100 at {at100:.2f} h, not {low:.2f} to {high:.2f} h")


def goal_misses(runs):
    """What the runs miss of the goals, one line each."""
    misses = Problems()
    players = {r.seed: r for r in runs if r.spend == "player"}
    misses.need(len(players) >= 4, "pacing runs: fewer than four engaged seeds")
    for run in runs:
        if run.spend == "player":
            check_player_run(misses, run)
        elif run.spend == "greedy":
            check_greedy_run(misses, run, players)
    return misses


def runs_table(runs):
    """The figures of the runs as the Markdown table docs/tables.md carries."""
    def hold(run, low, high):
        stage, hours = run.longest_hold(low, high)
        return "—" if stage is None else f"{fmt_hours(hours)} (stage {stage})"

    def at_farthest(run):
        with open(RUNS_DIR / run.file, newline="") as f:
            last = list(csv.DictReader(f))[-1]
        return f"{last['level']}, {last['draws']}, {last['deaths']}"

    rows = [("hours played", lambda r: fmt_hours(r.hours)),
            ("first boss beaten (stage 6 reached)", lambda r: fmt_hours(r.hours_to(6)))]
    rows += [(f"stage {s} reached", lambda r, s=s: fmt_hours(r.hours_to(s))) for s in (25, 50, 100, 150)]
    rows += [("longest hold up to stage 100", lambda r: hold(r, 1, 100)),
             ("longest hold after stage 100", lambda r: hold(r, 101, 10**9)),
             ("farthest stage", lambda r: str(max(r.reached))),
             ("level, cards drawn, deaths then", at_farthest)]
    lines = ["| Figure | " + " | ".join(f"{r.spend}, seed {r.seed}" for r in runs) + " |",
             "|---|" + "---:|" * len(runs)]
    lines += [f"| {name} | " + " | ".join(cell(r) for r in runs) + " |" for name, cell in rows]
    return "\n".join(lines) + "\n"


RUNS_TABLE_START, RUNS_TABLE_END = "<!-- pacing runs: generate_tables.py --runs-table -->\n", "<!-- end of the pacing runs -->\n"


def check_runs(problems):
    """The runs must have played the shipped tables, docs/tables.md must show their figures, and
    the model's calibration must be theirs. Their goal misses are warnings (goal_misses)."""
    digest, runs = load_runs()
    if not problems.need(runs, f"{RUNS_DIR.relative_to(REPO)}/runs.json lists no runs"):
        return
    problems.need(digest == play_tables_digest(),
                  f"{RUNS_DIR.relative_to(REPO)}: the runs played other tables; play them again "
                  "(docs/tables.md, \"Pacing\") and record the tables' digest (--runs-digest)")
    doc = (REPO / "docs" / "tables.md").read_text(encoding="utf-8")
    shown = doc.split(RUNS_TABLE_START)[1].split(RUNS_TABLE_END)[0] if RUNS_TABLE_START in doc else None
    problems.need(shown == runs_table(runs), "docs/tables.md: the pacing runs' table is not what the runs "
                  "give; paste the output of --runs-table between its markers")
    measured = measured_calibration(runs)
    problems.need(measured is not None and abs(measured - PACE_CALIBRATION) <= CALIBRATION_TOLERANCE,
                  f"pacing: the runs took {measured} of the planned time, PACE_CALIBRATION says {PACE_CALIBRATION}")


# --- Report -------------------------------------------------------------------------------

REPORT_STAGES = [1, 2, 3, 5, 10, 20, 50, 100, 200, 300, 500, 700, 1000, 1250, 1500]


def fmt_hours(hours):
    if hours is None:
        return "not reached"
    seconds = round(hours * 3600)
    return f"{seconds // 3600}:{seconds % 3600 // 60:02d}:{seconds % 60:02d}"


def report():
    cfg = config_numbers(settings())
    graphs = load_graphs(read_table("PowGraphInfo")[1], read_table("PowSample")[1], cfg["System_SamplingPowMaxLevel"])
    pickup = expected_pickup_levels(read_table("GachaRateInfo")[1])
    records = replay(cfg, graphs, pickup, read_table("StageInfo")[1])
    print(f"par player, {pickup:.2f} levels per picked-up weapon card")
    print(f"{'stage':>5} {'level':>6} {'bought':>6} {'attack':>8} {'hit':>8} {'enemy hp':>8} {'hits':>5} "
          f"{'boss hp':>8} {'boss s':>6} {'enemy atk':>9} {'max hp':>8} {'gold':>8} {'Atk lv':>6} "
          f"{'Atk cost':>8} {'CD lv':>6} {'crit':>5} {'x crit':>6}")
    cycle = cfg["Battle_BossStageCycle"]
    for r in records:
        if r["stage"] not in REPORT_STAGES:
            continue
        cost = graphs["PG_UPG_ATK"].value(r["upgrades"]["Atk"])
        boss_hp = big_text(r["boss_hp"]) if r["boss"] else ""
        boss_seconds = f"{r['boss_seconds']:.1f}" if r["boss"] else ""
        print(f"{r['stage']:>5} {r['level']:>6} {r['bought']:>6} {big_text(r['attack']):>8} "
              f"{big_text(int(r['hit'])):>8} {big_text(r['enemy_hp']):>8} {r['enemy_hp'] / r['hit']:>5.1f} "
              f"{boss_hp:>8} {boss_seconds:>6} "
              f"{big_text(r['enemy_atk']):>9} {big_text(r['max_hp']):>8} {big_text(r['gold']):>8} "
              f"{r['upgrades']['Atk']:>6} {big_text(cost):>8} {r['upgrades']['CritDmg']:>6} "
              f"{min(1.0, r['crit_rate']):>5.2f} {r['crit_mult']:>6.1f}")
    bosses = [r for r in records if r["boss"]]
    slowest = max(bosses, key=lambda r: r["boss_seconds"])
    print(f"boss stages every {cycle}; slowest par boss: stage {slowest['stage']}, "
          f"{slowest['boss_seconds']:.1f} s of {cfg['Battle_BossClearLimitTimeSec']:.0f} s")
    for run in load_runs()[1]:
        hold, held = run.longest_hold(1, 100)
        late, late_held = run.longest_hold(101, 10**9)
        print(f"{run.file}: {run.spend} seed {run.seed}, {run.hours} h played, farthest stage {max(run.reached)}; "
              f"first boss beaten {fmt_hours(run.hours_to(6))}, stage 100 {fmt_hours(run.hours_to(100))}, "
              f"longest hold up to 100 {fmt_hours(held)} (stage {hold}), after {fmt_hours(late_held)} (stage {late})")
    print(f"simulated over planned time, engaged runs: {measured_calibration(load_runs()[1])}")
    f = pacing_figures(cycle)
    print(f"pacing model (calibration {PACE_CALIBRATION}): first boss beaten at {f['boss5'] * 60:.1f} min, "
          f"stage 100 at {f['stage100']:.1f} h, stage 500 at {f['stage500']:.1f} h, stage {LAST_STAGE} at "
          f"{f['last']:.1f} h; longest hold up to 100: {f['hold_early'] * 60:.0f} min, after: "
          f"{f['hold_late'] * 60:.0f} min")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[1])
    parser.add_argument("--check", action="store_true", help="check the tables on disk (generated ones against the knobs), write nothing")
    parser.add_argument("--report", action="store_true", help="also print the par player's balance")
    parser.add_argument("--runs-digest", action="store_true",
                        help="print the digest of the tables that change play (for docs/pacing-runs/runs.json) and stop")
    parser.add_argument("--runs-table", action="store_true", help="print the pacing runs' figures as docs/tables.md shows them and stop")
    args = parser.parse_args()
    if args.runs_digest:
        print(play_tables_digest())
        return 0
    if args.runs_table:
        print(runs_table(load_runs()[1]), end="")
        return 0
    if not args.check:
        generate()
    problems = check()
    for p in problems:
        print("error:", p, file=sys.stderr)
    if problems:
        return 1
    for miss in goal_misses(load_runs()[1]):
        print("pacing goal missed by the runs:", miss, file=sys.stderr)
    model_misses = Problems()
    check_pacing(model_misses, config_numbers(settings()))
    for miss in model_misses:
        print("pacing goal missed by the model:", miss, file=sys.stderr)
    print(f"{len(TABLES)} tables checked")
    if args.report:
        report()
    return 0


if __name__ == "__main__":
    sys.exit(main())
