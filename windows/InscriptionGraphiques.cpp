// Programs that link the charts' drawing draw with it, without the module.

#include "windows/Graphiques.h"

extern "C" QWidget *vocadix_dessiner_graphique(const Graphiques::Description &description);

namespace {
const bool Inscrit = [] {
  Graphiques::Inscrire(vocadix_dessiner_graphique);
  return true;
}();
} // namespace
