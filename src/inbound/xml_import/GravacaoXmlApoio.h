#pragma once

// Small helpers of the mapping screen's save: one-shot statements on the
// session database, the item table's order of the save and the texts the
// save compares.
#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace korva::xml_import::gravacao {

inline db::Session& sessao() { return *db::Session::defaultSession(); }

// "Agrupar Qtde*" checked: a text beginning with T, t, Y or y.
inline bool marcado(const db::Field& f)
{
    const QString t = f.asString();
    return !t.isEmpty() && QStringLiteral("TtYy").contains(t.at(0));
}

// The record numbers of the item table in the save's order: own material as
// text, then (agrupar) the unchecked rows before the checked ones.
inline std::vector<int> ordemItens(db::Dataset& t, bool agrupar)
{
    std::vector<int> ordem;
    for (int r = 1; r <= t.recordCount(); ++r)
        ordem.push_back(r);
    db::Field& produto = t.fieldByName(QStringLiteral("ProdutoPara"));
    db::Field* marca = t.findField(QStringLiteral("AgruparMaterial"));
    auto chave = [&](int r) {
        const QString p = t.valueAt(r - 1, produto.index()).toString();
        bool m = false;
        if (agrupar && marca) {
            const QString v = t.valueAt(r - 1, marca->index()).toString();
            m = !v.isEmpty() && QStringLiteral("TtYy").contains(v.at(0));
        }
        return std::make_pair(p, m);
    };
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return chave(a) < chave(b); });
    return ordem;
}

// A number's default decimal text (up to 15 significant digits, comma).
inline QString textoPadrao(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// An amount the screen keeps as text with a decimal point; empty gives 0.
inline double valorTexto(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// A column of the chosen category's row; 0 when null or absent.
inline double campoCategoria(db::Query& q, const char* nome)
{
    if (!q.active() || q.isEmpty())
        return 0;
    const db::Field* f = q.findField(QLatin1String(nome));
    return f && !f->isNull() ? f->asFloat() : 0;
}

} // namespace korva::xml_import::gravacao
