#include "layouts/outbound/FamiliaNotaSaida.h"

#include "billing/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QRegularExpression>

namespace korva::familia_nota_saida {

namespace {
QString ComPrograma(const QString& programa) { return programa.isEmpty() ? QString() : programa + u' '; }
} // namespace

void TravaSequencia(db::Session& sessao, const QString& programa)
{
    sessao.startTransaction();
    sessao.exec(ComPrograma(programa) + QStringLiteral("lock table korva_mat.nota_saida_sequencia in exclusive mode"));
}

double ProximaNota(double empresa, const QString& programa)
{
    db::Query q;
    q.setSql(QStringList{QStringLiteral("Select ") + ComPrograma(programa) +
                             QStringLiteral("Max(sequencia_nota) + 1 proxima_nota "),
                         QStringLiteral("  from korva_mat.nota_saida_sequencia "),
                         QStringLiteral(" where codigo_empresa = :empresa ")});
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.open();
    const db::Field& proxima = q.fieldByName(QStringLiteral("proxima_nota"));
    if (proxima.isNull())
        throw Exception(QStringLiteral("A empresa %1 não tem sequência de notas fiscais "
                                       "(KORVA_MAT.NOTA_SAIDA_SEQUENCIA): cadastre o último número de formulário "
                                       "usado pela empresa antes de imprimir.")
                            .arg(FormatFloat(QStringLiteral("0"), empresa)));
    const double n = proxima.asFloat();
    q.close();
    return n;
}

double PulaSeisZeros(double numero)
{
    const QString texto = FormatFloat(QStringLiteral("0"), numero);
    if (texto.size() > 6 && texto.right(6) == QStringLiteral("000000"))
        return numero + 1;
    return numero;
}

QString NumeroImpresso(double numero)
{
    const QString texto = FormatFloat(QStringLiteral("0"), numero);
    if (texto.size() > 6)
        return texto.right(6);
    return FormatFloat(QStringLiteral("000000"), numero);
}

QString MascaraCNPJ(const QString& t)
{
    return t.mid(0, 2) + u'.' + t.mid(2, 3) + u'.' + t.mid(5, 3) + u'/' + t.mid(8, 4) + u'-' + t.mid(12, 2);
}

QString MascaraCPF(const QString& t)
{
    return t.mid(0, 3) + u'.' + t.mid(3, 3) + u'.' + t.mid(6, 3) + u'-' + t.mid(9, 2);
}

QStringList QuebraTexto(const QString& texto, int largura)
{
    // Words and the runs of blanks and tabs between them; a line breaks only
    // at such a run, which then goes, and keeps every other run as written.
    static const QRegularExpression pedacos(QStringLiteral("[ \t]+|[^ \t]+"));
    QStringList linhas;
    QString linha, separador;
    for (auto it = pedacos.globalMatch(texto); it.hasNext();) {
        const QString p = it.next().captured();
        if (p.front() == u' ' || p.front() == u'\t') {
            separador = p;
            continue;
        }
        if (linha.isEmpty() && linhas.isEmpty())
            linha = separador + p;
        else if (linha.isEmpty())
            linha = p;
        else if (linha.size() + separador.size() + p.size() <= largura)
            linha += separador + p;
        else {
            linhas << linha;
            linha = p;
        }
        separador.clear();
    }
    if (!linha.isEmpty())
        linhas << linha;
    return linhas;
}

void VerificaImpressora(TRDprint& rd)
{
    try {
        rd.VerificaDestino();
    } catch (...) {
        rd.Descartar();
        throw;
    }
}

void ComGuarda(db::Session& sessao, TRDprint& rd, const std::function<void()>& trabalho)
{
    try {
        trabalho();
    } catch (...) {
        if (sessao.inTransaction())
            sessao.rollback();
        rd.Fechar();
        throw;
    }
}

db::Query& NotasSelecionadas(TF_Nota_Faturada& f)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    nota.close();
    nota.setSql(f.sql_impressao);
    nota.addSql(QStringLiteral(
        " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"));
    nota.addSql(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    return nota;
}

} // namespace korva::familia_nota_saida
