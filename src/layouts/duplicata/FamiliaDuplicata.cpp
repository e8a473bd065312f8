#include "layouts/duplicata/FamiliaDuplicata.h"

#include "core/RepasseImpressao.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PrintFormat.h"
#include "print/RawPrintJob.h"

#include <QRegularExpression>

namespace korva::familia_duplicata {

QString Selecao(Chave chave)
{
    return QStringLiteral(" (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = %1)").arg(int(chave));
}

namespace {

QString MaiusculasAscii(QString t)
{
    for (QChar& c : t)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return t;
}

} // namespace

QStringList ExtensoFormulario(TRepasseImpressao& f, double valor)
{
    f.Extenso1.Value = valor;
    f.extenso = (f.Extenso1.Text() + u' ' + ReplicaCaractere(u'*', 135)).trimmed();
    f.texto1 = f.extenso.mid(0, 43);
    f.texto2 = f.extenso.mid(43, 43);
    f.texto3 = f.extenso.mid(86, 43);
    QStringList linhas;
    for (const QString& t : {f.texto1, f.texto2, f.texto3})
        linhas << MaiusculasAscii(RemoveCaracteresEspeciais(t));
    return linhas;
}

QStringList ExtensoBruto(TRepasseImpressao& f, double valor)
{
    f.Extenso1.Value = valor;
    f.extenso = f.Extenso1.Text();
    f.texto1 = f.extenso.mid(0, 90);
    f.texto2 = f.extenso.mid(90, 90);
    f.texto3 = f.extenso.mid(180, 90);
    return {MaiusculasAscii(f.texto1), MaiusculasAscii(f.texto2), MaiusculasAscii(f.texto3)};
}

QString DataExtenso(const QDateTime& data)
{
    PartesDataHora p;
    DecodificaDataHora(p, data);
    return QStringLiteral("%1 DE %2 DE %3")
        .arg(p.Dia, 2, 10, QChar(u'0'))
        .arg(MesExtenso(p.Mes).toUpper())
        .arg(p.Ano, 4, 10, QChar(u'0'));
}

QString Documento(const QString& cgc, const QString& tipoPessoa)
{
    // The masks read the digits as a number; with none there is nothing to punctuate.
    static const QRegularExpression digito(QStringLiteral("[0-9]"));
    if (!cgc.contains(digito))
        return cgc;
    QString numero = cgc;
    return tipoPessoa == QStringLiteral("J") ? FormataCNPJ(numero) : FormataCPF(numero);
}

bool RomaneioMarchant(TRepasseImpressao& f)
{
    db::Query& marchant = *f.Q_VerificaMarchant;
    marchant.close();
    marchant.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsFloat(f.Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
    marchant.open();
    return marchant.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0;
}

QString Vencimento(db::Dataset& q)
{
    const QString vencimento = q.fieldByName(QStringLiteral("data_vencimento")).asString();
    return vencimento != q.fieldByName(QStringLiteral("data_emissao")).asString() ? vencimento
                                                                                 : QStringLiteral("C/Apresen.");
}

void MarcaImpressa(double titulo)
{
    db::Query q;
    q.setSql(QStringLiteral("UPDATE KORVA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'I' "
                            "WHERE SEQUENCIAL_TITULO_RECEBER = :p_sequencial_titulo_receber "
                            "AND SITUACAO_DUPLICATA = 'G'"));
    q.paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(titulo);
    q.execSQL();
}

QString Duplicata::texto(const char* campo) const { return q.fieldByName(QString::fromLatin1(campo)).asString(); }

double Duplicata::valor(const char* campo) const { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

namespace campos {
QString DataEmissao(const Duplicata& d) { return d.texto("data_emissao"); }
QString NotaSaida(const Duplicata& d) { return FormatFloat(QStringLiteral("000000"), d.valor("nota_saida")); }
QString Valor(const Duplicata& d) { return FormatFloat(QStringLiteral("###,###,##0.00"), d.valor("valor")); }
QString NumeroTitulo(const Duplicata& d) { return d.texto("numero_titulo"); }
QString DataVencimento(const Duplicata& d) { return d.texto("data_vencimento"); }
QString RazaoSocial(const Duplicata& d) { return d.texto("razao_social"); }
QString Endereco(const Duplicata& d) { return d.texto("endereco"); }
QString Descricao(const Duplicata& d) { return d.texto("descricao"); }
QString DescricaoAparada(const Duplicata& d) { return TiraEspacos(d.texto("descricao")); }
QString Uf(const Duplicata& d) { return d.texto("uf"); }
QString Cep(const Duplicata& d) { return d.texto("cep"); }
QString Cgc(const Duplicata& d) { return d.texto("cgc"); }
QString InscricaoEstadual(const Duplicata& d) { return d.texto("inscricao_estadual"); }
QString CidadeUf(const Duplicata& d) { return d.texto("descricao") + QStringLiteral(" - ") + d.texto("uf"); }
QString Extenso1(const Duplicata& d) { return d.extenso.value(0); }
QString Extenso2(const Duplicata& d) { return d.extenso.value(1); }
QString Extenso3(const Duplicata& d) { return d.extenso.value(2); }
} // namespace campos

std::vector<Pedaco> Valores(int nota, int valor, int numero, int vencimento)
{
    return {{nota, campos::NotaSaida},
            {valor, campos::Valor},
            {numero, campos::NumeroTitulo},
            {vencimento, campos::DataVencimento}};
}

namespace {

constexpr int kLinhasDuplicata = 36;

void AbreBase(TRepasseImpressao& f)
{
    db::Query& q = *f.Q_Impressao_Duplicata;
    q.close();
    q.setSql(f.sql_impressao_duplicata);
    q.addSql(QStringLiteral("and nf.sequencial_nota_saida in") + Selecao(Chave::NotasFrig) + u' ');
    q.addSql(QStringLiteral("order by nf.nota_saida"));
    q.open();
}

// Without duplicates of titles, a load list of marchant orders prints one per
// installment of each invoice's payment condition.
void AbreComRecurso(TRepasseImpressao& f)
{
    AbreBase(f);
    if (!f.Q_Impressao_Duplicata->isEmpty())
        return;
    if (RomaneioMarchant(f)) {
        f.sql_impressao_duplicata = f.Q_DuplicataSemTitulo->sqlText();
        AbreBase(f);
    }
}

} // namespace

void RotinaBruta(TRepasseImpressao** Form, const LayoutBruto& layout)
{
    TRepasseImpressao& f = **Form;
    db::Session& sessao = f.sessao();
    db::Query& q = *f.Q_Impressao_Duplicata;

    // The printer file is built in memory and handed to the port whole: no
    // file on disk, no command interpreter.
    print::RawPrintJob job(QStringLiteral("PRN"));
    if (layout.consulta) {
        q.close();
        q.clearSql();
        q.setSql(layout.consulta());
        q.open();
    } else {
        AbreComRecurso(f);
    }
    try {
        sessao.startTransaction();
        for (q.first(); !q.eof(); q.next()) {
            const Duplicata d{q, ExtensoBruto(f, q.fieldByName(QStringLiteral("valor")).asFloat())};
            auto linha = layout.linhas.begin();
            for (int n = 1; n <= kLinhasDuplicata; ++n) {
                QString texto;
                if (n == 1)
                    texto = QStringLiteral("\x1B\x0F");
                else if (linha != layout.linhas.end() && linha->numero == n) {
                    for (const Pedaco& p : linha->pedacos)
                        texto += Espacos(p.espacos) + p.texto(d);
                    ++linha;
                }
                job.writeLine(texto);
            }
            // Installments without a title print with nothing to mark.
            if (layout.marcaImpressa) {
                const db::Field& titulo = q.fieldByName(QStringLiteral("sequencial_titulo_receber"));
                if (!titulo.isNull())
                    MarcaImpressa(titulo.asFloat());
            }
        }
        job.writeLine(QStringLiteral("\x1B\x12"));
        job.send();
        sessao.commit();
    } catch (...) {
        if (sessao.inTransaction())
            sessao.rollback();
        throw;
    }
}

} // namespace korva::familia_duplicata
