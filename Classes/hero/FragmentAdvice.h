#pragma once

#include <string>

// How far the player's souls of a hero are from summoning it, or from its next star, as a sentence.
std::string needFragDesc(int heroCode);
