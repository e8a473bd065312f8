#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace korva {

// The print forms' one-click guard: the focused control posts and runs its
// exit handler, a second click while the first still runs ends silently, and
// the flag is cleared when the handler returns or fails.
void CliqueProtegido(QWidget* form, bool& BotaoClicado, const std::function<void(QObject*)>& handler,
                     QObject* Sender);

// Both print forms' creation step: the two tool-bar buttons run the child's
// events through the guard. The events are read at each click, so a derived
// screen may replace them after creation.
void LigaBotoesImpressao(QWidget* form, QAbstractButton* B_Visualiza, QAbstractButton* B_Imprime,
                         bool& BotaoClicado, std::function<void(QObject*)>& EventoVisualizaFilho,
                         std::function<void(QObject*)>& EventoImprimeFilho);

} // namespace korva
