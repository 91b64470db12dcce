"""Every sound effect, by its file's name (Classes/pub/AudioInfo.h says what each is heard for)."""
from sound.synth import (bell, blast, crackle, cry, cymbal, drum, flute, gong, hall, horn, levelled, metal, mix, mp3,
                         noise, series, shaped, struck, sweep, trimmed, whoosh, wood, zither)

QUIET, NORMAL, LOUD = -26, -20, -16
PENTATONIC = (74, 76, 78, 81, 83, 86, 88, 90, 93, 95, 98)


def chimes(pitches, gap=.06, decay=.25):
    return hall(series([bell(pitch, decay) for pitch in pitches], gap), .3, .25)


def coins(count, frequency=2600):
    return series([metal(frequency * (1 + .13 * (coin * 5 % 4)), .07) for coin in range(count)], .055)


def grain(seconds):
    return mix(crackle(seconds, 70, 1800, 8000), whoosh(seconds, 3500, 1500) * .5, drum(150, .04) * .4)


def thud(frequency=90):
    return mix(drum(frequency, .08), crackle(.2, 9, 400, 2500) * .35)


def slash(frequency, swing=.12):
    return mix(whoosh(swing, 900, 4000), (swing * .7, metal(frequency, .09)))


def bow(frequency):
    return mix(struck(frequency, ((1, 1), (2, .6), (3, .4), (5, .2)), .045), whoosh(.2, 4500, 1500) * .8)


def fire(seconds):
    return mix(whoosh(seconds, 250, 1100) * 1.4, crackle(seconds, 22) * .4)


def falls(start, end, seconds=.4, formants=(750, 1200, 2600)):
    return mix(cry(start, end, seconds, formants), (seconds * .7, thud() * .4))


def thunder():
    return hall(mix(crackle(.12, 30, 1500, 12000), (.03, blast(.4, 5000))), .4)


def fanfare(instrument, tune):
    start, parts = 0, []
    for pitch, seconds in tune:
        parts.append((start, instrument(pitch, seconds)))
        start += seconds
    return mix(*parts)


def interface():
    return {
        "yx94": (QUIET, wood(1150, .022)),
        "yx95": (QUIET, mix(whoosh(.14, 2400, 700) * .5, (.08, wood(620)))),
        "yx11": (NORMAL, series([wood(260, .06), wood(196, .08)], .11)),
        "yx126": (NORMAL, mix(chimes(PENTATONIC[3:9]), series([zither(p) for p in (62, 69, 74, 78)], .06))),
        "yx09": (QUIET, whoosh(.25, 800, 3000)),
        "yx12": (QUIET, series([wood(900), wood(1200)], .07)),
        "yx110": (NORMAL, mix(drum(80), (.12, gong(180, .4)))),
        "yx111": (QUIET, crackle(.3, 40, 2500, 9000)),
        "yx112": (NORMAL, chimes((81, 86))),
        "yx113": (NORMAL, chimes((86, 81, 78))),
        "yx114": (NORMAL, series([zither(p) for p in PENTATONIC[:6]], .045)),
        "yx115": (NORMAL, mix(wood(340, .06), (.1, coins(4)))),
        "yx116": (NORMAL, hall(horn(62, .5))),
        "yx117": (NORMAL, series([drum(95, .1)] * 3, .12)),
        "yx123": (NORMAL, hall(flute(86, .4))),
        "yx124": (NORMAL, gong(220, .35)),
        "yx125": (NORMAL, mix(cymbal(.15), drum(120, .08))),
    }


def town():
    return {
        "yx05": (QUIET, mix(drum(130, .07), (.09, metal(1700) * .6), (.09, cry(170, 210, .14)))),
        "yx06": (NORMAL, coins(7)),
        "yx07": (NORMAL, grain(.45)),
        "yx08": (NORMAL, mix(coins(3, 1900) * .7, chimes((90, 93, 98), .07, .18))),
        "yx10": (QUIET, wood(520, .025)),
        "yx13": (NORMAL, mix(series([wood(1300 + 60 * n, .012) for n in range(7)], .045), (.34, metal(800)))),
        "yx14": (NORMAL, series([metal(700, .04), wood(420, .05)], .1)),
        "yx15": (QUIET, series([wood(440)] * 2, .1)),
        "yx16": (NORMAL, series([mix(wood(f, .04), metal(f * 4, .03) * .4) for f in (430, 470, 430, 520)], .17)),
        "yx17": (NORMAL, hall(mix(fanfare(zither, ((74, .1), (78, .1), (81, .1), (86, .8))), (.3, gong(147, .5) * .6)))),
        "yx18": (NORMAL, mix(whoosh(.35, 600, 6000) * .6, (.1, chimes(PENTATONIC[4:], .035, .15)))),
    }


def battle():
    victory = ((62, .16), (66, .16), (69, .16), (74, .4), (71, .16), (74, .16), (78, .3), (74, 1))
    defeat = ((69, .45), (66, .45), (64, .3), (62, .3), (59, 1.2))
    return {
        "yx86": (QUIET, mix(drum(120, .06), whoosh(.1, 700, 2200) * .6)),
        "yx68": (LOUD, mix(whoosh(.2, 1000, 6000) * .5, (.16, drum(90)), (.16, chimes((86, 93, 98), .03, .4)))),
        "yx69": (LOUD, hall(mix(fanfare(horn, victory), series([drum(75)] * 4, .16) * .5, (1.5, gong()), (1.5, cymbal() * .4)))),
        "yx70": (NORMAL, hall(mix(fanfare(flute, defeat), drum(55, .4) * .5, (1.5, gong(62) * .6)), .35)),
        "yx71": (NORMAL, hall(fanfare(horn, ((50, .3), (57, .9))))),
        "yx72": (QUIET, coins(3, 2900)),
        "yx73": (QUIET, grain(.22)),
        "yx74": (QUIET, mix(wood(240, .04), crackle(.12, 6, 500, 3000) * .6)),
        "yx77": (LOUD, mix(blast(), (.1, crackle(.7, 26, 350, 2800) * .45))),
        "yx75": (NORMAL, mix(wood(700), sweep(220, 660, .14, .08) * .7)),
        "yx76": (NORMAL, mix(metal(950, .03), shaped(noise(.35, 4000, 9000), .02) * .3)),
        "yx78": (QUIET, bow(150)),
        "yx79": (NORMAL, mix(crackle(.2, 60, 1500, 11000), sweep(2400, 160, .22, .1) * .5)),
        "yx80": (NORMAL, blast(.11, 3200)),
        "yx81": (NORMAL, mix(wood(150, .08), drum(70, .1), (.04, whoosh(.4, 300, 900)))),
        "yx82": (NORMAL, mix(blast(.05, 7000), (.05, crackle(.45, 36, 2000, 10000) * .7))),
        "yx83": (QUIET, mix(bow(110), wood(1000, .012) * .7)),
        "yx118": (NORMAL, mix(chimes(PENTATONIC[:8], .11, .5), hall(flute(81, 1)) * .5)),
        "yx119": (NORMAL, hall(mix(whoosh(1.5, 300, 2400), (.3, chimes((93, 88, 95), .25) * .2)))),
        "yx92": (LOUD, hall(mix(gong(110, .7), cry(95, 70, .9, (420, 800, 2100)) * .7, series([drum()] * 3, .15) * .6))),
        "yx127": (LOUD, thunder()),
    }


def soldiers():
    woman = (900, 1500, 3100)
    return {
        "yx87DBgongji": (QUIET, slash(1500)),
        "yx87ZBgongji": (QUIET, slash(2400, .07)),
        "yx87HBQgongji": (NORMAL, mix(slash(760, .16), (.11, thud(75)))),
        "yx87FYgongji": (QUIET, mix(sweep(1500, 700, .2) * .25, (.2, blast(.1)))),
        "yx108": (NORMAL, mix(slash(1050, .18), cry(130, 110, .2) * .5)),
        "yx84": (QUIET, bow(210)),
        "yx121": (NORMAL, mix(thud(58), wood(170, .07))),
        "yx128": (QUIET, fire(.4)),
        "yx129": (NORMAL, mix(fire(.7), cry(75, 55, .6, (350, 700, 1900)) * .5)),
        "yx91WNgongji": (QUIET, chimes((88, 93, 95), .07, .2)),
        "yx88DBsiwang": (QUIET, falls(210, 120)),
        "yx130": (QUIET, falls(290, 170, .32)),
        "yx131": (QUIET, falls(340, 190, .25, (450, 1900, 2700))),
        "yx122": (NORMAL, mix(series([wood(f, .06) for f in (210, 320, 160, 260, 130)], .07), crackle(.5, 20, 400, 3000))),
        "yx88FYsiwang": (QUIET, mix(crackle(.15, 30, 1500, 7000), falls(300, 130, .6))),
        "yx88DSsiwang": (QUIET, falls(170, 95, .5, (520, 900, 2500))),
        "yx132": (QUIET, falls(540, 340, .45, woman)),
        "yx133": (QUIET, hall(mix(cry(140, 80, .6, (450, 800, 2500)), whoosh(.8, 2500, 400) * .5))),
        "yx88HBQsiwang": (NORMAL, mix(falls(140, 80, .5), (.35, metal(520)), (.45, metal(690) * .6))),
        "yx109": (NORMAL, hall(falls(160, 70, .8))),
    }


def buildings():
    """Each building answers a tap in its own voice, and lands with the same voice over a thud."""
    voices = {
        11000: metal(430, .08), 11001: bow(190), 11002: wood(330, .03), 11003: wood(190, .06),
        11004: crackle(.12, 14, 1500, 7000), 11005: mix(sweep(900, 2200, .12) * .3, crackle(.15, 9)), 11006: wood(640),
        11007: bell(81, .12), 11008: whoosh(.16, 500, 1400), 11009: wood(280, .07), 11010: crackle(.1, 25, 2500, 11000),
        11011: series([wood(1200, .012)] * 3, .04), 12000: metal(1900, .05), 12001: coins(2), 12002: grain(.16),
        12003: mix(wood(380), grain(.12)), 12004: series([wood(480), wood(560)], .09), 13000: slash(1300, .06),
        13001: drum(105, .09), 13002: zither(81, .1), 13003: chimes((86, 90), .05, .12), 16000: gong(196, .22)}
    sounds = {}
    for code, voice in voices.items():
        sounds[f"buildclicked{code}"] = (QUIET, mix(voice, wood(900, .012) * .3))
        sounds[f"buildplaced{code}"] = (NORMAL, mix(thud(), (.04, voice * .5)))
    return sounds


def bake(out):
    for name, (level, sound) in (interface() | town() | battle() | soldiers() | buildings()).items():
        out.file(f"{name}.mp3", mp3(trimmed(levelled(sound, level, .12)), 56))
