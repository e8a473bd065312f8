#pragma once

class QTimer;
class QWidget;

namespace korva {

// What the payables approval screen (outside this module) hands over from
// its current row: the receivable title tied to it and the refresh timer it
// stops while the title is shown.
struct LinhaAprovacaoPagamento {
    QWidget* Tela = nullptr;
    int CodigoEmpresa = 0;
    double SequencialTituloReceber = 0;
    QTimer* Timer = nullptr;
};

// The row's receivable title in the receivable detail screen, read-only.
// The list is released and the timer started again also when a step fails.
void ExibeTituloReceberAprovacao(const LinhaAprovacaoPagamento& Aprovacao);

} // namespace korva
