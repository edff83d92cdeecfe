"""Particle textures and the five emitter descriptions (XML property lists).

Textures are white so the emitters can tint them; the descriptions use the keys our engine's
particle reader knows (engine/particles/particle_system.h).
"""
import os
import plistlib

from . import palette as P
from .shapes import circle, drop, rgrad, round_star, set_paint, sparkle, star


def glow_star(ctx, s, rounded=False):
    c = s / 2
    circle(ctx, c, c, c)
    set_paint(ctx, rgrad(c, c, c, P.alpha(P.WHITE, 0.45), P.alpha(P.WHITE, 0)))
    ctx.fill()
    if rounded:
        round_star(ctx, c, c, c * 0.8)
    else:
        star(ctx, c, c, c * 0.85, c * 0.38)
    set_paint(ctx, P.WHITE)
    ctx.fill()


def puff(ctx, s):
    c = s / 2
    g = rgrad(c, c, c, P.alpha(P.WHITE, 0.9), P.alpha(P.WHITE, 0))
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.5)
    circle(ctx, c, c, c)
    set_paint(ctx, g)
    ctx.fill()


def water(ctx):
    drop(ctx, 12, 11, 9)
    set_paint(ctx, rgrad(10, 13, 12, P.WHITE, P.rgb("d8f0ff")))
    ctx.fill()


def twinkle(ctx, s):
    c = s / 2
    circle(ctx, c, c, c * 0.45)
    set_paint(ctx, rgrad(c, c, c * 0.45, P.alpha(P.WHITE, 0.9), P.alpha(P.WHITE, 0)))
    ctx.fill()
    sparkle(ctx, c, c, c * 0.95, 0.16)
    set_paint(ctx, P.WHITE)
    ctx.fill()


def colour(prefix, rgba, variance=None):
    keys = {}
    for name, v in zip(("Red", "Green", "Blue", "Alpha"), rgba):
        keys[prefix + name] = float(v)
    if variance:
        for name, v in zip(("Red", "Green", "Blue", "Alpha"), variance):
            keys[prefix + "Variance" + name] = float(v)
    return keys


EMITTERS = {
    # the held shower faces the girl: water leaves the whole spray face, splashes out round the
    # head and runs down
    "shower_particle.plist": dict(
        duration=-1.0, maxParticles=220, emissionRate=320.0, particleLifespan=0.55,
        particleLifespanVariance=0.15, speed=150.0, speedVariance=50.0, angle=270.0, angleVariance=180.0,
        sourcePositionVariancex=30.0, sourcePositionVariancey=26.0, gravityx=0.0, gravityy=-320.0,
        startParticleSize=20.0, startParticleSizeVariance=6.0, finishParticleSize=12.0,
        **colour("startColor", (0.32, 0.68, 1.0, 1.0)), **colour("finishColor", (0.6, 0.85, 1.0, 0.0)),
        rotationStart=0.0, rotationEnd=0.0, blendAdditive=False, textureFileName="Particle_Drop.png"),
    # soft puffs drifting up from the steamer's nozzle
    "steam.plist": dict(
        duration=-1.0, maxParticles=80, emissionRate=45.0, particleLifespan=1.5, particleLifespanVariance=0.4,
        speed=70.0, speedVariance=20.0, angle=90.0, angleVariance=18.0, sourcePositionVariancex=10.0,
        sourcePositionVariancey=4.0, gravityx=0.0, gravityy=25.0, startParticleSize=40.0,
        startParticleSizeVariance=10.0, finishParticleSize=130.0, finishParticleSizeVariance=20.0,
        **colour("startColor", (0.86, 0.93, 1.0, 0.85)), **colour("finishColor", (0.95, 0.97, 1.0, 0.0)),
        rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=90.0, rotationEndVariance=90.0,
        blendAdditive=False, textureFileName="Particle_Puff.png"),
    # the big celebration in the middle of the screen
    "star.plist": dict(
        duration=0.6, maxParticles=180, emissionRate=300.0, particleLifespan=1.6, particleLifespanVariance=0.5,
        speed=330.0, speedVariance=120.0, angle=90.0, angleVariance=180.0, sourcePositionVariancex=20.0,
        sourcePositionVariancey=20.0, gravityx=0.0, gravityy=-220.0, startParticleSize=46.0,
        startParticleSizeVariance=16.0, finishParticleSize=18.0, finishParticleSizeVariance=6.0,
        **colour("startColor", (1.0, 0.85, 0.35, 1.0), (0.0, 0.15, 0.3, 0.0)),
        **colour("finishColor", (1.0, 0.45, 0.75, 0.0), (0.0, 0.2, 0.2, 0.0)),
        rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=180.0,
        blendAdditive=False, textureFileName="Particle_Star.png"),
    # a small burst of many-coloured stars where a step or an item lands
    "color_star_particle.plist": dict(
        duration=0.35, maxParticles=50, emissionRate=150.0, particleLifespan=0.8, particleLifespanVariance=0.2,
        speed=170.0, speedVariance=60.0, angle=90.0, angleVariance=180.0, sourcePositionVariancex=6.0,
        sourcePositionVariancey=6.0, gravityx=0.0, gravityy=-120.0, startParticleSize=28.0,
        startParticleSizeVariance=8.0, finishParticleSize=6.0,
        **colour("startColor", (0.8, 0.6, 0.8, 1.0), (0.2, 0.4, 0.2, 0.0)),
        **colour("finishColor", (1.0, 1.0, 1.0, 0.0)),
        rotationStart=0.0, rotationStartVariance=90.0, rotationEnd=180.0, rotationEndVariance=90.0,
        blendAdditive=False, textureFileName="Particle_Soft_Star.png"),
    # sparkles that follow the powder puff
    "multicolor_shine_star.plist": dict(
        duration=-1.0, maxParticles=50, emissionRate=32.0, particleLifespan=0.8, particleLifespanVariance=0.3,
        speed=30.0, speedVariance=15.0, angle=90.0, angleVariance=180.0, sourcePositionVariancex=30.0,
        sourcePositionVariancey=30.0, gravityx=0.0, gravityy=0.0, startParticleSize=26.0,
        startParticleSizeVariance=10.0, finishParticleSize=4.0,
        **colour("startColor", (0.8, 0.7, 0.9, 1.0), (0.2, 0.3, 0.1, 0.0)),
        **colour("finishColor", (1.0, 1.0, 1.0, 0.0)),
        rotationStart=0.0, rotationStartVariance=45.0, rotationEnd=90.0, rotationEndVariance=45.0,
        blendAdditive=True, textureFileName="Particle_Sparkle.png"),
}


def build(sheet):
    sheet.local("Particle_Star.png", (64, 64), lambda c: glow_star(c, 64))
    sheet.local("Particle_Soft_Star.png", (48, 48), lambda c: glow_star(c, 48, rounded=True))
    sheet.local("Particle_Drop.png", (24, 32), water)
    sheet.local("Particle_Puff.png", (64, 64), lambda c: puff(c, 64))
    sheet.local("Particle_Sparkle.png", (48, 48), lambda c: twinkle(c, 48))
    for name, keys in EMITTERS.items():
        path = os.path.join(sheet.outdir, name)
        with open(path + ".tmp", "wb") as f:
            plistlib.dump(keys, f, sort_keys=True)
        os.replace(path + ".tmp", path)
        sheet.written.append(name)
