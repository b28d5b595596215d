#pragma once

#include "rules/Emplacements.h"

#include <QString>
#include <optional>

// What the main window's load asks of the program around it: where the
// game's files are, and the game database opened and kept for the run.
class Chargement {
public:
  virtual const Emplacements &Lieux() const = 0;
  // Waits for the game database opened on another core, and keeps its
  // connection; nothing, or the French text of the failure.
  virtual std::optional<QString> OuvrirBase() = 0;

protected:
  ~Chargement() = default;
};
