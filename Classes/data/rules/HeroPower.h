#pragma once

struct _HeroDtoData;

// A hero's combat power, from its quality, level, skill, stars and talent.
int heroPower(const _HeroDtoData& hero);
