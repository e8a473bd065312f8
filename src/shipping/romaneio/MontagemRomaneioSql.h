#pragma once

#include <QString>

namespace korva::montagem_romaneio_sql {

// What tells the two load-list builders' SQL texts apart.
struct Regras {
    QString programa;         // "/*PRG# 0231*/" or "/*PRG# 6544*/"
    bool soFechados;          // FECHADO = 1, states R and E out, FILTRAR_DATA and the typist box
    bool marcadorEntrega;     // the "/*FILTRO_PEDIDOS*/" line for the caller's hand-over
    bool marchantPorEntrega;  // region mode counts marchant orders of the same delivery date too
    bool expedidoPorPedido;   // QDTE_EXPEDIDO per order, not over the whole load list
    bool posicaoSemPosicaoPorUltimo; // orders without a position are sorted last (0 as 9999)
};

extern const Regras kRomaneio;
extern const Regras kRomaneioCarregamento;

inline const QString kFiltroPedidos = QStringLiteral("/*FILTRO_PEDIDOS*/");
inline const QString kFiltroClausulaIn = QStringLiteral(
    " AND EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");

// The available orders of one team (regiao false) or one region, with the
// delivery-date filter when filtroData.
QString pedidos(const Regras& r, bool regiao, bool filtroData);
// The orders of one load list (CODIGO_EMPRESA, ROMANEIO).
QString pedidoRomaneio(const Regras& r);

} // namespace korva::montagem_romaneio_sql
