#pragma once

#include <QColor>

// The colours of the main window and of what is drawn on it.
namespace Couleurs {
inline const QColor GrisClair(192, 192, 192);
inline const QColor GrisRecap(224, 224, 224);
inline const QColor Rouge(255, 0, 0);
inline const QColor RougeFonce(192, 0, 0);
inline const QColor Violet(192, 0, 192);
inline const QColor Bleu(0, 0, 255);
inline const QColor Blanc(255, 255, 255);
inline const QColor GrisFonce(64, 64, 64);
} // namespace Couleurs
