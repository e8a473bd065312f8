#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace korva::arquivos_romaneio {

// One box line of a weight file, as read (fields trimmed).
struct LinhaPeso {
    double pedido = 0;
    QString caixa1, caixa2;
    QString produtoTexto; // the product field as typed
    int produto = 0;
    QString pesoTexto;    // the weight field as typed
    double peso = 0;
    double pesoEmbalagem = 0;
    double quantidade = 0;
    QString ano, mes, dia;
    QDateTime producao;

    // The box number: both parts, or one made from product and weight when
    // the line has none ("00000000").
    QString numeroCaixa() const;
    // The lot id of the box.
    QString idLote() const;
};

// Reads one line; on a short line or a field that is no number or date,
// answers nothing and says why in motivo (Portuguese, for the user).
std::optional<LinhaPeso> leLinhaPeso(const QString& linha, QString* motivo);

// The weight file of an order: the order padded to six digits (never cut) + ".EXP".
QString nomeArquivoPeso(double sequencialPedido);

// A number with a decimal comma and points as thousands separators.
std::optional<double> numeroVirgula(const QString& texto);

// One field of a warehouse return layout.
struct CampoLayout {
    QString nome;
    int posicaoInicial = 1; // 1-based
    int tamanho = 0;
};

// One staged line of a warehouse return file. Fields the layout lacks stay
// null, the quantity 1.
struct LinhaArmazem {
    QVariant sequencialPedido; // text
    double pedido = 0;         // the same as a number, for the line check
    QVariant codigoProduto;    // the shortest number text
    double quantidade = 1;
    QVariant peso;
    QVariant codigoBarras, unidade, carga, linhaEntrega;
};

// Cuts a warehouse line by the layout (the first field of each name in
// position order). Numbers use a point. A quantity or weight that is no
// number counts 0; an order or product that is no number answers nothing,
// with the reason in motivo.
std::optional<LinhaArmazem> leLinhaArmazem(const QList<CampoLayout>& layout, const QString& linha, QString* motivo);

} // namespace korva::arquivos_romaneio
