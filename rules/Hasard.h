#pragma once

#include "rules/CodePartie.h"

// The random-number generator seeded from the clock, giving numbers uniform
// in [0, 1): where a game's code comes from, unless the player gives one.
// The draws themselves take their numbers from the code.
class Hasard {
public:
  virtual ~Hasard() = default;
  virtual void ReamorcerAleatoire() = 0;
  virtual double Aleatoire() = 0;
  // The next number of a draw, from the stream of its game's code and pool.
  // A platform may give others instead, chosen in advance, to draw letters
  // known beforehand.
  virtual double AleatoireTirage(FluxTirage &flux) { return flux.Suivant(); }
};
