/*
 * Takes outgoing invoices from the selection to numbered, printed and marked pages, and supplies
 * the blocks the layouts print with. AbreNotasSelecionadas opens the run on Q_Imprime_Nota, whose
 * current row is the invoice being printed. A first print locks, re-reads the invoice, prints,
 * writes the number back and commits, in that order; a reprint keeps its number. One frame hands
 * callbacks to ImprimeNotasTrabalho, the other opens and closes a print job for each invoice.
 * Readings kept in f.corrida serve all invoices of one run and are dropped when the next opens.
 */
#include "layouts/outbound/FamiliaNotaSaida.h"

#include "core/Excecao.h"
#include "core/RepasseImpressao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/NotasPorClausula.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace korva::familia_nota_saida {

namespace {
// The added blank keeps the marker apart from the SQL word after it; an empty marker adds nothing,
// not even the blank.
QString ComPrograma(const QString& programa) { return programa.isEmpty() ? QString() : programa + u' '; }
} // namespace

// Opens the transaction with the table lock as its first statement. A second workstation that asks
// for the same lock waits here until this transaction commits or rolls back, so two runs can't
// read the same highest number. Plain reads of the table still pass.
void TravaSequencia(db::Session& sessao, const QString& programa)
{
    sessao.startTransactionWith(
        (ComPrograma(programa) + QStringLiteral("lock table korva_mat.nota_saida_sequencia in exclusive mode")).toUtf8());
}

namespace {
// Builds the exception without throwing it, so that both places that find no sequence raise the
// same message. The mask "0" writes the company without decimals.
Exception SemSequencia(double empresa)
{
    return Exception(QStringLiteral("A empresa %1 não tem sequência de notas fiscais "
                                    "(KORVA_MAT.NOTA_SAIDA_SEQUENCIA): cadastre o último número de formulário "
                                    "usado pela empresa antes de imprimir.")
                         .arg(FormatFloat(QStringLiteral("0"), empresa)));
}
} // namespace

// Answers the highest number of the company plus 1. It takes no lock itself: the answer stays the
// next number only while the caller holds the lock of TravaSequencia.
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
    // Max over no rows still answers one row, with a null in it. A company without a sequence
    // therefore shows as a null field, not as an empty result.
    if (proxima.isNull())
        throw SemSequencia(empresa);
    // Copied before the close because proxima is a reference to a field of the query.
    const double n = proxima.asFloat();
    q.close();
    return n;
}

// Steps over a number whose last six digits are all zero, which NumeroImpresso would print as
// 000000: 1000000 becomes 1000001, while 1000010 stays. The length test leaves numbers of up to
// six digits alone.
double PulaSeisZeros(double numero)
{
    const QString texto = FormatFloat(QStringLiteral("0"), numero);
    if (texto.size() > 6 && texto.right(6) == QStringLiteral("000000"))
        return numero + 1;
    return numero;
}

// Fits the number into six places: 42 prints as 000042 and 1234567 as 234567. The higher digits
// are lost on paper, so the result can't serve as a key.
QString NumeroImpresso(double numero)
{
    const QString texto = FormatFloat(QStringLiteral("0"), numero);
    if (texto.size() > 6)
        return texto.right(6);
    return FormatFloat(QStringLiteral("000000"), numero);
}

// Cuts by position and checks neither length nor digits: ABCDEFGHIJKLMN gives AB.CDE.FGH/IJKL-MN.
// A shorter text leaves the separators standing, and an empty one gives "../-".
QString MascaraCNPJ(const QString& t)
{
    return t.mid(0, 2) + u'.' + t.mid(2, 3) + u'.' + t.mid(5, 3) + u'/' + t.mid(8, 4) + u'-' + t.mid(12, 2);
}

// As MascaraCNPJ, for eleven characters: ABCDEFGHIJK gives ABC.DEF.GHI-JK and an empty text "..-".
QString MascaraCPF(const QString& t)
{
    return t.mid(0, 3) + u'.' + t.mid(3, 3) + u'.' + t.mid(6, 3) + u'-' + t.mid(9, 2);
}

// Wraps at blanks without cutting words, so a word longer than largura stands on a line of its own
// that exceeds it. With width 6, "ab  cd ef" gives "ab  cd" (2 + 2 + 2 fits exactly) and "ef". An
// empty or blank text gives an empty list.
QStringList QuebraTexto(const QString& texto, int largura)
{
    // Words and the runs of blanks and tabs between them; a line breaks only
    // at such a run, which then goes, and keeps every other run as written.
    static const QRegularExpression pedacos(QStringLiteral("[ \t]+|[^ \t]+"));
    QStringList linhas;
    QString linha, separador;
    for (auto it = pedacos.globalMatch(texto); it.hasNext();) {
        const QString p = it.next().captured();
        // A run of blanks is held back until the next word shows whether it stays on the line.
        // Blanks at the very end of the text are therefore dropped.
        if (p.front() == u' ' || p.front() == u'\t') {
            separador = p;
            continue;
        }
        // The first word of the text keeps the blanks before it, so an indented paragraph stays
        // indented; a word that opens a later line loses them.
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

// Discards the job before the exception goes on, because the handler in ComGuarda answers any
// exception with rd.Fechar().
void VerificaImpressora(TRDprint& rd)
{
    try {
        rd.VerificaDestino();
    } catch (...) {
        rd.Descartar();
        throw;
    }
}

// Handles failure alone: trabalho must commit and close the job itself when it succeeds. On an
// exception the rollback comes before the printer is closed, so the numbering and row locks are
// released first, and the exception is then passed on to the caller.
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

QString Texto(db::Dataset& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
double Numero(db::Dataset& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }
bool Nulo(db::Dataset& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).isNull(); }

void FolhaDoRd::Imp(int linha, int coluna, const QString& texto) { m_rd.Imp(linha, coluna, texto); }

void FolhaDoRd::Novapagina() { m_rd.Novapagina(); }

// Goes through the items twice, because the number of remaining pages must be known before the
// first line opens a page. Without linhas each item counts as one line. With 25 lines and 12 a
// page, 25 / 12.0 rounds up to 3 pages; no items give 0.
void ItensComOrcamento(db::Dataset& itens, const paginador::RegraQuebra& r, paginador::EstadoPagina& e,
                       paginador::FolhaQuebra& folha, int linhaInicial, double porPagina,
                       const std::function<int(db::Dataset&)>& linhas, const std::function<void(db::Dataset&)>& linha)
{
    e.LinhasItens = 0;
    if (linhas)
        for (itens.first(); !itens.eof(); itens.next())
            e.LinhasItens += linhas(itens);
    else
        e.LinhasItens = itens.recordCount();
    e.PaginasRestantes = std::ceil(e.LinhasItens / porPagina);
    e.LinhaAtual = linhaInicial;
    for (itens.first(); !itens.eof(); itens.next()) {
        // The opening call comes before the item is counted and the closing call after it is
        // printed, so the page rules see the state before and after each item. An item of several
        // lines still adds 1 to ItensNaPagina.
        paginador::AbreLinhaItens(e, r, folha);
        e.ItensNaPagina += 1;
        linha(itens);
        paginador::FechaPaginaItens(e, r, folha);
    }
}

QString Valor(double valor, const QString& mascara, int largura)
{
    return TRepasseImpressao::RetRec(FormatFloat(mascara, valor), largura);
}

// A code that reads as a number gets the mask; any other, an empty one included, keeps its text.
// Both are then fitted to the width.
QString CodigoProduto(const QString& codigo, const QString& mascara, int largura)
{
    bool ok = false;
    const double n = codigo.trimmed().toDouble(&ok);
    return TRepasseImpressao::RetRec(ok ? FormatFloat(mascara, n) : codigo, largura);
}

// Just the exact text J selects the CNPJ mask; every other type, an empty one too, gets the CPF
// mask.
QString DocumentoCliente(const QString& tipoPessoa, const QString& documento)
{
    return tipoPessoa == QLatin1String("J") ? MascaraCNPJ(documento) : MascaraCPF(documento);
}

// Clears the readings kept from an earlier run, then opens the selection. The keys must already
// stand in KORVA.CLAUSULA_IN under CHAVE 0, and sql_impressao must end inside its WHERE clause,
// since the condition is appended with AND. The run follows the order of NOTA_SAIDA.
void AbreNotasSelecionadas(TRepasseImpressao& f)
{
    f.corrida = {};
    db::Query& nota = *f.Q_Imprime_Nota;
    nota.close();
    nota.setSql(f.sql_impressao);
    nota.addSql(QStringLiteral(
        " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"));
    nota.addSql(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    nota.open();
    nota.first();
}

// Binds the invoice on which the list stands, or 0 when the list is closed or empty. The caller
// has to set the query's text before, as this routine just binds and opens.
void AbreEmpresaDaLista(TRepasseImpressao& f, db::Query& empresa)
{
    db::Query& lista = *f.Q_Nota_Fiscal;
    empresa.paramByName(QStringLiteral("nota_saida"))
        .setAsFloat(lista.active() && !lista.isEmpty() ? Numero(lista, "SEQUENCIAL_NOTA_SAIDA") : 0);
    empresa.open();
}

// Q_Item_Nota borrows the text of Q_Item_Nota_Frig, and the parameter is bound after the text is
// set because it belongs to the new statement.
void AbreItensFrigorifico(TRepasseImpressao& f, double sequencialNota)
{
    db::Query& item = *f.Q_Item_Nota;
    item.close();
    item.clearSql();
    item.setSql(f.Q_Item_Nota_Frig->sqlText());
    item.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota);
    item.open();
}

// Re-reads the invoice under a row lock and compares it with what the run read when it opened. No
// value means unchanged, so the caller may go on; a text means leave it, and holds the number
// found now, or is empty when the row is gone. Test whether there is a value, not whether the text
// is empty. The row lock lasts until the surrounding transaction ends.
std::optional<QString> ImpressaPorOutra(TRepasseImpressao& f, double* proxima, const QString& programa)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    db::Query agora;
    // The company's next number comes in the same statement when asked for
    // (the sequence table is locked already).
    if (proxima)
        agora.setSql(QStringList{QStringLiteral("SELECT ") + ComPrograma(programa) + QStringLiteral("situacao, nota_saida,"),
                                 QStringLiteral("       (SELECT Max(sequencia_nota) + 1 FROM korva_mat.nota_saida_sequencia"),
                                 QStringLiteral("         WHERE codigo_empresa = :empresa) proxima_nota"),
                                 QStringLiteral("  FROM korva_mat.nota_saida"),
                                 QStringLiteral(" WHERE sequencial_nota_saida = :sequencial_nota_saida FOR UPDATE")});
    else
        agora.setSql(QStringList{QStringLiteral("SELECT situacao, nota_saida FROM korva_mat.nota_saida"),
                                 QStringLiteral(" WHERE sequencial_nota_saida = :sequencial_nota_saida FOR UPDATE")});
    agora.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(nota, "SEQUENCIAL_NOTA_SAIDA"));
    if (proxima)
        agora.paramByName(QStringLiteral("empresa")).setAsFloat(Numero(nota, "CODIGO_EMPRESA"));
    agora.open();
    if (agora.isEmpty())
        return QString();
    // Nullness is compared apart from the value, so an invoice without a number and one numbered 0
    // count as different.
    const bool lida = Texto(agora, "situacao") == Texto(nota, "SITUACAO") &&
                      Nulo(agora, "nota_saida") == Nulo(nota, "NOTA_SAIDA") &&
                      Numero(agora, "nota_saida") == Numero(nota, "NOTA_SAIDA");
    if (!lida)
        return Texto(agora, "nota_saida");
    // Tested after the comparison: an invoice that changed meanwhile is reported as such, even if
    // its company has no sequence.
    if (proxima) {
        if (Nulo(agora, "proxima_nota"))
            throw SemSequencia(Numero(nota, "CODIGO_EMPRESA"));
        *proxima = Numero(agora, "proxima_nota");
    }
    return std::nullopt;
}

// Binds the situation and number as the run read them, for the statement to check against the row.
// It is opened rather than executed because it answers a row, whose NUMERADA says whether the
// invoice took the number. The other parameters must be bound before, as ChavesDaNota does.
bool GravaNumeracao(TRepasseImpressao& f, db::Query& atualiza)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    atualiza.paramByName(QStringLiteral("situacao_lida")).setValue(nota.fieldByName(QStringLiteral("SITUACAO")).value());
    atualiza.paramByName(QStringLiteral("nota_lida")).setValue(nota.fieldByName(QStringLiteral("NOTA_SAIDA")).value());
    atualiza.open();
    const bool numerada = atualiza.fieldByName(QStringLiteral("NUMERADA")).asBoolean();
    atualiza.close();
    return numerada;
}

// Shows one dialog for the whole run, in the singular for one number, and none for an empty list.
// It waits for the user, so call it after the transactions have ended.
void AvisaJaImpressas(const QStringList& numeros)
{
    if (numeros.isEmpty())
        return;
    ui::Dialogs::instance().warning(
        (numeros.size() == 1
             ? QStringLiteral("A nota fiscal %1 foi impressa ou alterada em outra estação depois que esta impressão "
                              "a leu; não foi numerada nem impressa de novo.")
             : QStringLiteral("As notas fiscais %1 foram impressas ou alteradas em outra estação depois que esta "
                              "impressão as leu; não foram numeradas nem impressas de novo."))
            .arg(numeros.join(QStringLiteral(", "))));
}

// Q_VerificaMarchant and Q_VerificaDistribuicao must be open already: when neither counts
// anything, the MetodoC text is used, otherwise the Marchant one. ObservacoesDaCorrida makes the
// same choice, and the two tests must stay equal.
void AbreObservacoes(TRepasseImpressao& f, double sequencialNota)
{
    db::Query& obs = *f.Q_Observacao;
    obs.close();
    obs.clearSql();
    if (Numero(*f.Q_VerificaMarchant, "quantidade") <= 0 && Numero(*f.Q_VerificaDistribuicao, "quantidade") <= 0)
        obs.setSql(f.Q_Observacao_MetodoC->sqlText());
    else
        obs.setSql(f.Q_ObservacaoMarchant->sqlText());
    obs.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota);
    obs.open();
}

namespace {
// Opens Q_Parametros once a run. The flag forces a new reading when a run starts with the query
// still open from the last one, and the active test reopens it if something closed it meanwhile.
// The company is asked for once and kept with the run.
db::Query& ParametrosDaCorrida(TRepasseImpressao& f)
{
    db::Query& par = *f.Q_Parametros;
    if (!f.corrida.parametros || !par.active()) {
        if (!f.corrida.empresa)
            f.corrida.empresa = EmpresaAtual().toDouble();
        par.close();
        par.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(*f.corrida.empresa);
        par.open();
        f.corrida.parametros = true;
    }
    return par;
}

using Corrida = TRepasseImpressao::LidoNaCorrida;

// The rows of an invoice from one reading for every invoice of the run
// (Q_Imprime_Nota's), made when the first of them is asked for: sql takes
// the keys as :notas and answers SEQUENCIAL_NOTA_SAIDA with each row, every
// invoice's rows in the order its own reading gives them.
template <class Linha, class Le>
const std::vector<Linha>& DaCorrida(TRepasseImpressao& f, Corrida::PorNota<Linha>& lido, double nota,
                                    const QString& sql, Le le)
{
    // lidas holds the invoices asked for and linhas those that gave rows. An invoice without rows
    // is thus known as read and doesn't cause another statement.
    if (!lido.lidas.count(nota)) {
        lido = {};
        // The invoice asked for goes in first, so it is answered even when Q_Imprime_Nota is
        // closed or doesn't hold it.
        lido.lidas.insert(nota);
        QStringList chaves{QString::number(nota, 'f', 0)};
        db::Query& notas = *f.Q_Imprime_Nota;
        if (notas.active()) {
            const int campo = notas.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).index();
            // Reads the keys by row index instead of next(), so that the invoice being printed
            // remains the current one. The insert also drops repeated keys.
            for (int r = 0; r < notas.recordCount(); ++r) {
                const double chave = notas.valueAt(r, campo).toDouble();
                if (lido.lidas.insert(chave).second)
                    chaves << QString::number(chave, 'f', 0);
            }
        }
        db::Query q;
        q.setSql(sql);
        // The keys travel as one array text such as {101,102,103}. They are written with format
        // 'f' and no decimals because the default format would turn 1234567 into 1.23457e+06.
        q.paramByName(QStringLiteral("notas")).setAsString(u'{' + chaves.join(u',') + u'}');
        q.open();
        for (q.first(); !q.eof(); q.next())
            lido.linhas[Numero(q, "SEQUENCIAL_NOTA_SAIDA")].push_back(le(q));
    }
    // The result is a reference, so the empty answer needs a vector that outlives the call. A
    // reference to kept rows ends with the next reading that replaces them or with the run.
    static const std::vector<Linha> nenhuma;
    const auto achada = lido.linhas.find(nota);
    return achada == lido.linhas.end() ? nenhuma : achada->second;
}

// One invoice's reading (texto takes it as :parametro) made for
// every key of :notas in one statement, each invoice's rows after the one
// before; none when texto takes no such key.
std::optional<QString> ParaCadaNota(const QString& texto, const QString& parametro = QStringLiteral("sequencial_nota_saida"))
{
    // The word boundary leaves longer names alone: :sequencial_nota_saida is replaced,
    // :sequencial_nota_saida_2 is not. Letter case doesn't matter.
    const QRegularExpression kChave(u':' + parametro + QStringLiteral("\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!texto.contains(kChave))
        return std::nullopt;
    QString porNota = texto;
    porNota.replace(kChave, QStringLiteral("K.SEQUENCIAL_NOTA_SAIDA"));
    // The text runs as a subquery for each key, so a condition X = :sequencial_nota_saida becomes
    // X = K.SEQUENCIAL_NOTA_SAIDA. A key whose subquery finds nothing gives no row at all, and
    // DaCorrida answers it with the empty list.
    return QStringLiteral("SELECT K.SEQUENCIAL_NOTA_SAIDA, L.*\n"
                          "  FROM unnest(CAST(:notas AS numeric[])) K(SEQUENCIAL_NOTA_SAIDA)\n"
                          " CROSS JOIN LATERAL (") +
           porNota + QStringLiteral(") L");
}
} // namespace

// True when the parameters say not to print freight and the freight row's type isn't 1. Q_Frete
// stays open on purpose: FreteDaCorrida reads the rate from it after calling this.
bool FreteZerado(TRepasseImpressao& f, double sequencialNota, const QString& tipoFrete)
{
    db::Query& par = ParametrosDaCorrida(f);
    db::Query& frete = *f.Q_Frete;
    frete.close();
    frete.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota);
    frete.paramByName(QStringLiteral("tipo_frete")).setAsString(tipoFrete);
    frete.open();
    return Numero(par, "imprime_frete_nota") == 0 && Numero(frete, "tipo_frete") != 1;
}

// Gives the answer of FreteZerado and the rate without a freight query for each invoice. With
// imprime_frete_nota 0, type "2" gives true, while "1" or an empty type gives false.
FreteNota FreteDaCorrida(TRepasseImpressao& f, double sequencialNota, const QString& tipoFrete)
{
    db::Query& par = ParametrosDaCorrida(f);
    // The type as the freight row answers it: 1 when empty.
    bool numero = true;
    double tipo = tipoFrete.isEmpty() ? 1 : tipoFrete.toDouble(&numero);
    // A type that isn't a number can't be judged here, so the invoice's own freight query decides.
    if (!numero) {
        const bool zerado = FreteZerado(f, sequencialNota, tipoFrete);
        return {zerado, Numero(*f.Q_Frete, "ALIQUOTA_ICMS")};
    }
    const auto& aliquota = DaCorrida(
        f, f.corrida.aliquotasFrete, sequencialNota,
        QStringLiteral("SELECT /*PRG#4492*/ N.SEQUENCIAL_NOTA_SAIDA, N.ALIQUOTA_FRETE ALIQUOTA_ICMS\n"
                       "  FROM KORVA_FIN.CLIENTE CLI, KORVA_MAT.NOTA_SAIDA N\n"
                       " WHERE N.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE\n"
                       "   AND N.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(:notas AS numeric[]))"),
        [](db::Query& q) { return Numero(q, "ALIQUOTA_ICMS"); });
    // No freight row (no customer) reads type and rate 0.
    if (aliquota.empty())
        tipo = 0;
    return {Numero(par, "imprime_frete_nota") == 0 && tipo != 1, aliquota.empty() ? 0 : aliquota.front()};
}

// Gives no value when the chosen text doesn't take the invoice key, and the caller must then read
// the observations another way. An invoice without observations gives an empty list instead. The
// list is a copy and outlasts later readings.
std::optional<std::vector<QString>> ObservacoesDaCorrida(TRepasseImpressao& f, double sequencialNota)
{
    const bool metodoC =
        Numero(*f.Q_VerificaMarchant, "quantidade") <= 0 && Numero(*f.Q_VerificaDistribuicao, "quantidade") <= 0;
    const auto sql = ParaCadaNota((metodoC ? f.Q_Observacao_MetodoC : f.Q_ObservacaoMarchant)->sqlText());
    if (!sql)
        return std::nullopt;
    return DaCorrida(f, f.corrida.observacoes, sequencialNota, *sql,
                     [](db::Query& q) { return Texto(q, "OBSERVACAO"); });
}
// Reads the price table's key once a run. 0 stands for a configuration without a row and is kept
// like any other answer, so it isn't asked for again.
double TabelaPauta(TRepasseImpressao& f, const QString& programa)
{
    if (!f.corrida.tabelaPauta) {
        const auto tabela = ConsultaAberta({QStringLiteral("SELECT ") + programa + QStringLiteral(" C.tabela_pauta  "),
                                      QStringLiteral("  FROM korva.config_korva C")},
                                     nullptr, 0);
        f.corrida.tabelaPauta = tabela->isEmpty() ? 0 : Numero(*tabela, "tabela_pauta");
    }
    return *f.corrida.tabelaPauta;
}

// Prints at most three pieces and drops what is left: at width 60, a text of 130 characters gives
// 60, 60 and 10, and one of 200 loses its last 20. area.linha must be a free row on entry and is
// again the next free row on return.
void ImprimeObservacaoFatias(AreaItens& area, const QString& texto, int largura, int coluna)
{
    const QString linha = UmaLinha(texto);
    for (int k = 0; k < 3; ++k) {
        const QString fatia = linha.mid(k * largura, largura);
        if (fatia.isEmpty())
            continue;
        area.rd.Imp(area.linha, coluna, fatia);
        ++area.linha;
        ++area.contagem;
    }
}

// Breaks the text at carriage returns. Unless avancaUltima asks for it, the last line doesn't
// advance the area, because the item loop steps down before each item: "A\r\nB" from row 30 prints
// on 30 and 31 and leaves the area on 31. A text without a carriage return doesn't move it at all.
void ImprimeLinhasTexto(AreaItens& area, const QString& texto, int coluna, bool avancaUltima)
{
    const QString limpo = RemoveCaracteresEspeciais(texto);
    if (!limpo.contains(u'\r')) {
        area.rd.Imp(area.linha, coluna, limpo);
        return;
    }
    const QStringList pedacos = SubstituiTexto(limpo, QStringLiteral("\n"), QString()).split(u'\r');
    for (qsizetype k = 0; k < pedacos.size(); ++k) {
        area.rd.Imp(area.linha, coluna, pedacos[k]);
        if (k + 1 < pedacos.size() || avancaUltima) {
            ++area.linha;
            ++area.contagem;
        }
    }
}

// Leaves the query open on its first title; whoever calls it reads on from there and closes it.
db::Query& AbreFatura(NotaEmCurso& n)
{
    db::Query& fatura = *n.f.Q_Fatura;
    fatura.close();
    fatura.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    fatura.open();
    fatura.first();
    return fatura;
}

namespace {

// Binds the parameters that both marking statements share. The values read at the start of the run
// are added later by GravaNumeracao, which also opens the statement.
void ChavesDaNota(TRepasseImpressao& f, db::Query& atualiza, double numero)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    atualiza.close();
    atualiza.paramByName(QStringLiteral("nota")).setAsFloat(numero);
    atualiza.paramByName(QStringLiteral("empresa")).setAsFloat(Numero(nota, "CODIGO_EMPRESA"));
    atualiza.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Numero(nota, "SEQUENCIAL_PEDIDO"));
    atualiza.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(nota, "SEQUENCIAL_NOTA_SAIDA"));
}

} // namespace

bool GravaAtualizaNota(TRepasseImpressao& f, double numero)
{
    ChavesDaNota(f, *f.Q_Atualiza_Nota, numero);
    return GravaNumeracao(f, *f.Q_Atualiza_Nota);
}

// Differs from GravaAtualizaNota in its statement, which also takes the series and species of the
// category.
bool GravaAtualizaNotaC(TRepasseImpressao& f, double numero)
{
    db::Query& marca = *f.Q_Atualiza_NotaC;
    ChavesDaNota(f, marca, numero);
    marca.paramByName(QStringLiteral("serie")).setAsString(Texto(*f.Q_Imprime_Nota, "SERIE_CATEGORIA"));
    marca.paramByName(QStringLiteral("especie")).setAsString(Texto(*f.Q_Imprime_Nota, "ESPECIE_CATEGORIA"));
    return GravaNumeracao(f, marca);
}

void ImprimeNotasNumTrabalho(TRepasseImpressao& f, TRDprint& rd, const CorridaNotas& c)
{
    db::Session& sessao = f.sessao();
    db::Query& nota = *f.Q_Imprime_Nota;
    PaginaTrabalho pagina;
    pagina.geometria = false;
    pagina.abreTrabalho = false;
    pagina.abre = [&] { AbreNotasSelecionadas(f); };
    pagina.nota = [&](const std::function<void()>& comeca) -> std::optional<QString> {
        // A reprint prints the number it was marked with, takes no other and
        // writes nothing: a printed invoice's number never changes.
        if (Texto(nota, "SITUACAO") == QLatin1String("I")) {
            // The transaction serves to hold the row lock while the page is printed; it ends in a
            // rollback as there is nothing to keep.
            sessao.startTransaction();
            if (const auto outra = ImpressaPorOutra(f, nullptr)) {
                sessao.rollback();
                return outra;
            }
            comeca();
            c.pagina(Numero(nota, "NOTA_SAIDA"));
            sessao.rollback();
            return std::nullopt;
        }
        // One transaction per invoice, from the numbering lock to the commit
        // after its write-back; an invoice another print numbered meanwhile
        // is left as that print left it, and takes no number.
        if (f.controla_formulario == 0)
            TravaSequencia(sessao);
        else
            sessao.startTransaction();
        double proxima = 0;
        if (const auto outra = ImpressaPorOutra(f, f.controla_formulario == 0 ? &proxima : nullptr)) {
            sessao.rollback();
            return outra;
        }
        if (f.controla_formulario == 0)
            f.numero_nota_inicial = c.pulaSeisZeros ? PulaSeisZeros(proxima) : proxima;
        // Called after the check, so an invoice that is left alone doesn't begin a page.
        comeca();
        c.pagina(f.numero_nota_inicial);

        // Under the row lock taken above nothing else changes it; a false
        // here is a fault, which the guard rolls back. Its commit ends the
        // numbering lock.
        if (!(c.grava ? c.grava : GravaAtualizaNota)(f, f.numero_nota_inicial))
            throw Exception(QStringLiteral("A nota fiscal %1 foi alterada durante a impressão.")
                                .arg(Texto(nota, "NOTA_SAIDA")));
        sessao.commit();
        // Raised after the commit, so an invoice whose write-back fails doesn't use up a form
        // number.
        if (f.controla_formulario > 0)
            f.numero_nota_inicial += 1;
        return std::nullopt;
    };
    ImprimeNotasTrabalho(f, rd, pagina);
}

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// The most products the price block prints for one invoice.
constexpr int kLimitePauta = 12;

// The first price of each of the products (keys as text) in one reading.
std::map<double, double> LePrecos(db::Query& pauta, const QStringList& produtos, double tabela)
{
    std::map<double, double> precos;
    // An empty list is answered without a reading and leaves pauta as it was.
    if (produtos.isEmpty())
        return precos;
    pauta.close();
    pauta.paramByName(QStringLiteral("produtos")).setAsString(produtos.join(u','));
    pauta.paramByName(QStringLiteral("sequencial_tabela_preco")).setAsFloat(tabela);
    pauta.open();
    // emplace keeps what is already there, so when a product comes in several rows the order of
    // the statement decides which price counts.
    for (pauta.first(); !pauta.eof(); pauta.next())
        precos.emplace(Numero(pauta, "SEQUENCIAL_PRODUTO"), Numero(pauta, "PRECO"));
    pauta.close();
    return precos;
}

// PrecosPauta for the run: a product's price is read once, with the products
// of the first invoice that has it.
std::map<double, double> PrecosDaCorrida(TRepasseImpressao& f, db::Query& itens, double tabela)
{
    // Keyed by product alone: the kept prices belong to one price table, so tabela must not change
    // within a run. An entry without a value means the product was looked up and has no price.
    auto& lidos = f.corrida.precosPauta;
    std::vector<double> daNota, novos;
    QStringList faltam;
    for (itens.first(); !itens.eof(); itens.next()) {
        const double produto = Numero(itens, "SEQUENCIAL_PRODUTO");
        daNota.push_back(produto);
        if (!lidos.count(produto) && std::find(novos.begin(), novos.end(), produto) == novos.end()) {
            novos.push_back(produto);
            faltam << QString::number(produto, 'f', 0);
        }
    }
    // The order of these two loops matters. The prices found go in first, and the second loop then
    // adds an empty entry just where none exists; the other way round every new product would be
    // kept as having no price.
    for (const auto& [produto, preco] : LePrecos(*f.Q_VerificaPauta, faltam, tabela))
        lidos.emplace(produto, preco);
    for (double produto : novos)
        lidos.emplace(produto, std::nullopt);
    std::map<double, double> precos;
    // Products without a price are left out, so callers can test with find() alone.
    for (double produto : daNota)
        if (const auto& preco = lidos[produto])
            precos.emplace(produto, *preco);
    return precos;
}

// A one-off query of the layout with the invoice's parameter.
std::unique_ptr<db::Query> Consulta(const QStringList& sql, const char* parametro, double valor)
{
    auto q = std::make_unique<db::Query>();
    q->setSql(sql);
    if (parametro)
        q->paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
    q->open();
    return q;
}

void Cabecalho(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    // Filled by position, so this list must follow the field order of BlocoCabecalho.
    const blocos_nota::BlocoCabecalho b{p.xx,       p.numero, p.natureza, p.fonteNatureza, p.cfop, p.cliente,
                                        p.documento, p.emissao, p.endereco, p.bairro,   p.cep,  p.saida,
                                        p.cidade,    p.fone,   p.uf,       p.inscricao, p.hora};
    blocos_nota::Cabecalho(n.rd, n.nota, b, n.numero);
}

// One cursor runs through both kinds of places: first the columns, with number, date and value on
// three rows, then the listed places with the titles that remain. A place with t.linha 1 and
// primeira 25 prints on row 26. Titles beyond the last place aren't printed.
void Titulos(NotaEmCurso& n, const PaginaFrigorifico& p, int primeira)
{
    db::Query& fatura = AbreFatura(n);
    for (int coluna : p.colunasTitulo) {
        if (fatura.eof())
            break;
        const auto& l = p.linhasTituloColuna;
        n.rd.Imp(l[0], coluna, PreencheEsquerda(Texto(fatura, "numero_titulo"), 20));
        n.rd.Imp(l[1], coluna, PreencheEsquerda(Texto(fatura, "data_vencimento"), 20));
        n.rd.Imp(l[2], coluna, PreencheEsquerda(FormatFloat(kValor, Numero(fatura, "valor")), 20));
        fatura.next();
    }
    for (const PosicaoTitulo& t : p.titulos) {
        if (fatura.eof())
            break;
        const int linha = primeira + t.linha;
        n.rd.Imp(linha, t.numero, Texto(fatura, "numero_titulo"));
        n.rd.Imp(linha, t.vencimento, Texto(fatura, "data_vencimento"));
        n.rd.Imp(linha, t.valor, Valor(Numero(fatura, "valor"), kValor, 10));
        fatura.next();
    }
    fatura.close();
}

void LinhaProduto(NotaEmCurso& n, const PaginaFrigorifico& p, int r, db::Query& item)
{
    blocos_nota::ColunasProduto c;
    c.codigo = p.colCodigo;
    c.descricao = p.colDescricao;
    c.quantidade = p.colQuantidade;
    c.classificacao = p.colClassificacao;
    c.situacao = p.colSituacao;
    c.unidade = p.colUnidade;
    c.peso = p.colPeso;
    c.unitario = p.colUnitario;
    c.total = p.colTotal;
    c.aliquota = p.colAliquota;
    c.larguraCodigo = p.larguraCodigo;
    c.larguraDescricao = p.larguraDescricao;
    c.larguraQuantidade = p.larguraQuantidade;
    c.larguraPeso = p.larguraPeso;
    c.pesoPorUnidadeFaturamento = p.pesoPorUnidadeFaturamento;
    blocos_nota::LinhaProduto(n.rd, r, item, c, n.suframa);
}

// Prints one of three kinds of row: a product, a short text from DESCRICAO, or a body text of
// possibly several lines. Texts are the rows without a product code.
void LinhaItem(NotaEmCurso& n, const PaginaFrigorifico& p, AreaItens& area, db::Query& item)
{
    TRDprint& rd = n.rd;
    const int r = area.linha;
    if (Nulo(item, "CODIGO_PRODUTO")) {
        if (Nulo(item, "OBSERVACAO_CORPO")) {
            const QString descricao = Texto(item, "DESCRICAO");
            if (!(p.omitePonto && descricao == QLatin1String(".")))
                rd.Imp(r, p.colDescricaoTexto ? p.colDescricaoTexto : p.colTexto,
                       descricao.left(p.larguraDescricaoTexto));
            if (Numero(item, "TOTAL_ITEM") > 0)
                rd.Imp(r, p.colTotalTexto, Valor(Numero(item, "TOTAL_ITEM"), kValor, 10));
        } else {
            ImprimeLinhasTexto(area, Texto(item, "OBSERVACAO_CORPO"), p.colTexto, p.avancaUltimaLinhaTexto);
            // Uses area.linha and not r, because the text above may have moved the area down: the
            // discount goes on the row where the text left it.
            if (Numero(item, "DESCONTO_SUFRAMA") != 0)
                rd.Imp(area.linha, p.colTotalTexto, Valor(Numero(item, "DESCONTO_SUFRAMA"), kValor, 10));
        }
        return;
    }
    LinhaProduto(n, p, r, item);
}

// The item area; returns the freight type of the last item line.
QString Itens(NotaEmCurso& n, const PaginaFrigorifico& p, db::Session& sessao)
{
    TRepasseImpressao& f = n.f;
    const double sequencial = Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA");
    db::Query& item = *f.Q_Item_Nota;
    item.close();
    item.clearSql();
    // Q_Item_Nota stays open with these rows after the return; Pauta reads them again for the same
    // invoice.
    item.setSql(f.Q_Item_Nota_Frig->sqlText());
    item.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencial);
    item.open();
    // linhaItens is the row above the first item, since the loop steps down before printing: with
    // 30, the first item stands on 31.
    AreaItens area{n.rd, p.linhaItens, 0};
    for (item.first(); !item.eof(); item.next()) {
        ++area.linha;
        ++area.contagem;
        LinhaItem(n, p, area, item);
    }
    // Moves from the last item's row to the free row below, where the observations expect to
    // start.
    ++area.linha;
    QString tipoFrete;
    // An invoice without items gives an empty freight type.
    if (!item.isEmpty()) {
        item.last();
        tipoFrete = Texto(item, "TIPO_FRETE");
    }

    AbreObservacoes(f, sequencial);
    db::Query& obs = *f.Q_Observacao;
    for (obs.first(); !obs.eof(); obs.next())
        ImprimeObservacaoFatias(area, Texto(obs, "OBSERVACAO"), p.larguraFatia, p.colTexto);

    const double frete = Numero(n.nota, "FRETE");
    if (p.fraseFrete != PaginaFrigorifico::Frase::Nenhuma) {
        // Leaves a blank row before the phrase while there is room: with a limit of 20, after 18
        // counted lines the phrase skips a row, after 19 it follows directly.
        if (area.contagem < p.limiteLinhas - 1)
            ++area.linha;
        // The phrase counts toward the limit when there is freight; printed with a freight of 0,
        // it isn't counted.
        if (frete > 0)
            ++area.contagem;
        if (frete > 0 || p.fraseFrete == PaginaFrigorifico::Frase::Sempre)
            n.rd.Imp(area.linha, p.colTexto,
                     QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                         FormatFloat(QStringLiteral("#,###,##0.00"), frete));
    }

    // Checked once everything in the area is counted, so it refuses the whole invoice and not
    // single lines. A count equal to the limit still passes.
    if (area.contagem > p.limiteLinhas) {
        // Released before the message, so no other workstation waits on it.
        if (sessao.inTransaction())
            sessao.rollback();
        if (p.descartaNoLimite)
            n.rd.Descartar();
        ui::Dialogs::instance().message(QStringLiteral("A nota possui mais itens que o permitido!"), p.caixaLimite,
                                        ui::Ok);
        ui::Abort();
    }
    return tipoFrete;
}

void Totais(NotaEmCurso& n, const PaginaFrigorifico& p, bool freteZerado)
{
    blocos_nota::BlocoTotais b;
    // The second row of totals has its own columns when the page gives them and otherwise repeats
    // those of the first.
    for (int k = 0; k < 5; ++k) {
        b.linha1[k] = {p.linhaTotais, p.colTotais[k]};
        b.linha2[k] = {p.linhaTotais2, (p.colTotais2 ? *p.colTotais2 : p.colTotais)[k]};
    }
    b.substituicao = p.substituicao;
    b.porColuna = p.totaisPorColuna;
    blocos_nota::Totais(n.rd, n.nota, b, freteZerado);
}

void Transporte(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    using C = blocos_nota::BlocoTransporte;
    C b;
    // The order of this list is the order of the fields in the block; a new place must be put in
    // where the block expects it.
    b.campos = {p.transportadora, p.tipoFrete, p.placa, p.cgcTransportadora, p.enderecoTransportadora,
                p.cidadeTransportadora, p.ufTransportadora, p.inscricaoTransportadora, p.volumes, p.especie,
                p.marca, p.pesoBruto, p.pesoLiquido, p.pedido};
    b.fontePlaca = p.fontePlaca;
    b.volumesSeNaoZero = true;
    b.larguraPeso = p.larguraPesoTransporte;
    blocos_nota::Transporte(n.rd, n.nota, b);
}

// The producer statement from the list's current invoice; returns the last
// row it took (0 when not printed).
int Produtor(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    return blocos_nota::Produtor(n.rd, n.f.Q_Nota_Fiscal, p.produtor, p.produtores, p.fatiaProdutor);
}

// Answers the rows it printed.
int LinhasResumo(NotaEmCurso& n, const PaginaFrigorifico& p, const std::vector<Corrida::LinhaResumo>& linhas)
{
    // The heading is left out when there are no rows.
    if (!linhas.empty())
        Imprime(n.rd, p.cabecalhoResumo,
                QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    int linha = p.linhaResumo;
    for (const Corrida::LinhaResumo& r : linhas) {
        const std::array<QString, 5> textos = {
            PreencheEsquerda(r.natureza, 7), Valor(r.base, QStringLiteral("#,###,##0.00"), 12),
            PreencheDireita(r.observacao, p.larguraObsResumo), Valor(r.imposto, QStringLiteral("#,###,##0.00"), 12),
            FormatFloat(QStringLiteral("##0.00"), r.aliquota)};
        for (int k = 0; k < 5; ++k)
            n.rd.Imp(linha, p.colResumo[k], textos[k]);
        ++linha;
    }
    // Counts the rows without the heading, so 0 means that nothing was printed.
    return linha - p.linhaResumo;
}

// Used by both the single and the whole-run reading, which keeps their rows alike. The values are
// given by position.
Corrida::LinhaResumo LeResumo(db::Query& q)
{
    return {Texto(q, "CODIGO_NATUREZA_OPERACAO"), Texto(q, "OBSERVACAO"), Numero(q, "BASE_CALCULO"),
            Numero(q, "IMPOSTO_DEBITADO"), Numero(q, "ALIQUOTA")};
}

int Resumo(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    db::Query& resumo = *n.f.Q_Resumo;
    resumo.close();
    resumo.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    resumo.open();
    std::vector<Corrida::LinhaResumo> linhas;
    for (resumo.first(); !resumo.eof(); resumo.next())
        linhas.push_back(LeResumo(resumo));
    resumo.close();
    return LinhasResumo(n, p, linhas);
}

// Q_Resumo's reading, for every invoice of the run at once.
int ResumoDaCorrida(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    // If the summary's text doesn't take the invoice key it can't be read for all invoices at
    // once, and each invoice is read by itself.
    const auto sql = ParaCadaNota(n.f.Q_Resumo->sqlText());
    if (!sql)
        return Resumo(n, p);
    return LinhasResumo(n, p,
                        DaCorrida(n.f, n.f.corrida.resumos, Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"), *sql, LeResumo));
}
// Lists the products whose price in the table is above the price charged; those without a table
// price are passed over. Needs the item query left open by Itens.
void Pauta(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    const BlocoPauta& b = p.pauta;
    const double precos = TabelaPauta(n.f, p.programa);
    db::Query& item = *n.f.Q_Item_Nota;
    const std::map<double, double> precoPauta = PrecosDaCorrida(n.f, item, precos);
    int linha = b.cabecalho, codigo = b.codigo, preco = b.preco, contados = 0;
    bool titulo = false;
    for (item.first(); !item.eof(); item.next()) {
        const auto achado = precoPauta.find(Numero(item, "SEQUENCIAL_PRODUTO"));
        if (achado == precoPauta.end() || achado->second <= Numero(item, "VALOR_UNITARIO"))
            continue;
        // Just the products that qualify are counted. The row test also ends the block: if retorno
        // is not less than ultima, nothing more is printed after the first column.
        if (++contados > kLimitePauta || linha >= b.ultima)
            continue;
        // The step moves from the heading's row to the first product's row, so linha holds the row
        // last used. With cabecalho 50, ultima 54 and retorno 50, products fill 51 to 54, then the
        // next column gets its own heading on 50 and starts again on 51. The title above is
        // printed once.
        if (linha++ == b.cabecalho) {
            if (!titulo)
                n.rd.Imp(b.cabecalho - 1, b.codigo, QStringLiteral("Pauta Fiscal:"));
            titulo = true;
            n.rd.Imp(b.cabecalho, codigo, QStringLiteral("Produto   Valor Pauta"));
        }
        n.rd.Imp(linha, codigo, TRepasseImpressao::RetRec(Texto(item, "CODIGO_PRODUTO"), 7));
        n.rd.Imp(linha, preco, Valor(achado->second, QStringLiteral("#,###,##0.00"), 12));
        if (linha + 1 > b.ultima) {
            linha = b.retorno;
            codigo += b.passo;
            preco += b.passo;
        }
    }
}

void Ncm(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    if (p.linhaNcm == 0)
        return;
    const auto q = ConsultaClassificacoes(n, p.programa);
    int k = 0;
    // Eight classifications at most, four to a row: the sixth, k = 5, goes on the second row in
    // the second column.
    for (q->first(); !q->eof() && k < 8; q->next(), ++k)
        n.rd.Imp(p.linhaNcm + k / 4, p.colNcm[k % 4],
                 Texto(*q, "Codigo_Classificacao") + u'-' + Texto(*q, "Classificacao_Fiscal"));
}

void Motorista(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    if (p.motorista.linha == 0)
        return;
    // The invoices of a run mostly share their load list: its driver read once.
    const double romaneio = Numero(n.nota, "SEQUENCIAL_ROMANEIO");
    auto lido = n.f.corrida.motoristas.find(romaneio);
    if (lido == n.f.corrida.motoristas.end()) {
        const auto q = Consulta({QStringLiteral(" SELECT ") + p.programa + QStringLiteral(" R.SEQUENCIAL_ROMANEIO, "),
                                 QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA "),
                                 QStringLiteral("   FROM KORVA_VEN.ROMANEIO R, "),
                                 QStringLiteral("        KORVA_RH.FUNCIONARIO F"),
                                 QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
                                 QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ")},
                                "SEQUENCIAL_ROMANEIO", romaneio);
        // A load list without a driver is kept as an entry without a value, so the following
        // invoices don't ask again.
        std::optional<QString> nome;
        if (!q->isEmpty())
            nome = Texto(*q, "NOME_MOTORISTA");
        lido = n.f.corrida.motoristas.emplace(romaneio, nome).first;
    }
    // The width includes the label of 11 characters: a width of 30 leaves 19 for the name.
    if (lido->second)
        Imprime(n.rd, p.motorista, (QStringLiteral("Motorista: ") + *lido->second).left(p.larguraMotorista));
}

// Row 0 switches the whole footer off, and column 0 switches off the date or the number alone. The
// client's width includes the nine characters of its label.
void Rodape(NotaEmCurso& n, const PaginaFrigorifico& p)
{
    db::Query& nota = n.nota;
    const int r = p.linhaRodape;
    if (r == 0)
        return;
    if (p.colRodapeData > 0)
        n.rd.Imp(r, p.colRodapeData, Texto(nota, "DATA_EMISSAO"));
    n.rd.Imp(r, p.colRodapeCliente, (QStringLiteral("Cliente: ") + Texto(nota, "NOME_CLIENTE")).left(p.larguraRodapeCliente));
    n.rd.Imp(r, p.colRodapeValor, QStringLiteral("Valor Total: ") + FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")));
    if (p.colRodapeNumero > 0)
        n.rd.ImpF(r, p.colRodapeNumero, n.numero, {TFonte::expandido});
}

void ImprimeNota(TRepasseImpressao& f, const PaginaFrigorifico& p, db::Session& sessao)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    TRDprint& rd = *f.RDprint;
    const double sequencial = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
    // Comes first because the header already prints the number. For a first print it also opens
    // the transaction that MarcaNota closes at the end.
    const double numero = NumeraNota(f, sessao, p.programaNumero);
    NotaEmCurso n{f, rd, nota, FormatFloat(QStringLiteral("000000"), numero), IsencaoSuframa(nota, ValidadeSuframa::PeloDia)};
    Cabecalho(n, p);

    // Must precede the titles: they are read again from the database in the same transaction and
    // so print with the new number.
    RenumeraTitulos(f, numero);
    if (p.faturaPropria)
        p.faturaPropria(n);
    else
        Titulos(n, p, p.antesDosTitulos ? p.antesDosTitulos(n) : p.linhaTitulos);

    // The items come before the totals because the freight type of the last item decides whether
    // freight is shown there.
    const QString tipoFrete = Itens(n, p, sessao);
    Totais(n, p, FreteZerado(f, sequencial, tipoFrete));
    Transporte(n, p);
    // Answers the last row of the statement, so that the line below can give way: with its place
    // on row 70 and a statement ending on 72, it moves to 73.
    const int produtor = Produtor(n, p);
    if (n.suframa) {
        if (!Nulo(nota, "SUFRAMA") && p.suframaLinha.linha > 0)
            n.rd.Imp(std::max(p.suframaLinha.linha, produtor + 1), p.suframaLinha.coluna,
                     QStringLiteral("CADASTRO SUFRAMA Nº ") + Texto(nota, "SUFRAMA"));
    } else if (!Texto(nota, "UF_CLIENTE").isEmpty()) {
        // Reads Q_Parametros, which FreteZerado opened for the totals above.
        if (p.linhaResumo > 0 && Numero(*f.Q_Parametros, "PERCENTUAL_BASE") == 0)
            Resumo(n, p);
        if (p.pauta.cabecalho > 0)
            Pauta(n, p);
    }
    Ncm(n, p);
    Motorista(n, p);
    Rodape(n, p);
    if (p.depoisDoRodape)
        p.depoisDoRodape(n);

    MarcaNota(f, sessao, numero);
}

} // namespace

void ImprimeNotasFrigorifico(TRepasseImpressao& f, const PaginaFrigorifico& p)
{
    ImprimeCadaNota(f, p.linhas, p.colunas, [&](db::Session& sessao) { ImprimeNota(f, p, sessao); }, p.lpp);
}

// Gives every invoice its own print job, so a refused set-up or an invoice numbered elsewhere
// costs that one alone. imprimeNota gets the session, and must have ended its transaction when it
// returns.
void ImprimeCadaNota(TRepasseImpressao& f, int linhas, int colunas, const std::function<void(db::Session&)>& imprimeNota,
                     TTamanhoQteLPP lpp)
{
    db::Session& sessao = f.sessao();
    TRDprint& rd = *f.RDprint;
    rd.TamanhoQteLinhas = linhas;
    rd.TamanhoQteColunas = colunas;
    rd.TamanhoQteLPP = lpp;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.UsaGerenciadorImpr = true;
    db::Query& nota = *f.Q_Imprime_Nota;
    QStringList jaImpressas;
    ComGuarda(sessao, rd, [&] {
        AbreNotasSelecionadas(f);
        // Each path through the loop has to call nota.next() once; a path without it would meet
        // the same invoice for ever.
        while (!nota.eof()) {
            rd.Abrir();
            // A refused set-up sends nothing: that invoice is neither numbered nor marked.
            if (!rd.Setup()) {
                rd.Descartar();
                nota.next();
                continue;
            }
            // A preview marks nothing (see MarcaNota), so the preview's print button is switched
            // off; otherwise paper could leave with a number that was not recorded.
            rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? Inativo : Ativo;
            VerificaImpressora(rd);
            // Just NotaJaImpressa is handled here and lets the run go on. Any other exception
            // reaches ComGuarda and ends it.
            try {
                imprimeNota(sessao);
            } catch (const NotaJaImpressa& j) {
                // Its page carries a number that is not its own: it goes nowhere.
                if (sessao.inTransaction())
                    sessao.rollback();
                rd.Descartar();
                jaImpressas << j.numero;
                nota.next();
                continue;
            }
            nota.next();
            rd.Fechar();
        }
        nota.close();
    });
    // Shown after the last transaction, so no lock waits for the user to answer.
    AvisaJaImpressas(jaImpressas);
}

// ---- One meatpacking invoice's numbering, and the pieces the frames share ----

namespace {
bool Reimpressao(db::Query& nota) { return Texto(nota, "SITUACAO") == QLatin1String("I"); }
} // namespace

// Answers the number to print. For a first print it returns with the transaction open and the
// invoice row locked, and the caller must end it through MarcaNota or a rollback. NotaJaImpressa
// leaves that rollback to its handler in ImprimeCadaNota.
double NumeraNota(TRepasseImpressao& f, db::Session& sessao, const QString& programa)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    // A reprint prints the number it was marked with and takes no other.
    if (Reimpressao(nota)) {
        if (const auto outra = ImpressaPorOutra(f))
            throw NotaJaImpressa{*outra};
        return Numero(nota, "NOTA_SAIDA");
    }
    const bool numera = f.controla_formulario == 0;
    if (numera)
        TravaSequencia(sessao, programa);
    else
        sessao.startTransaction();
    double proxima = 0;
    if (const auto outra = ImpressaPorOutra(f, numera ? &proxima : nullptr, programa))
        throw NotaJaImpressa{*outra};
    if (numera)
        f.numero_nota_inicial = proxima;
    return f.numero_nota_inicial;
}

// Gives the titles the invoice's number, except on a reprint. It must run inside the transaction
// of NumeraNota, as the rollback after a preview is what takes the change back.
void RenumeraTitulos(TRepasseImpressao& f, double numero)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    if (Reimpressao(nota))
        return;
    db::Query& titulo = *f.Q_Atualiza_Titulo;
    titulo.close();
    titulo.paramByName(QStringLiteral("nota")).setAsFloat(numero);
    titulo.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Numero(nota, "SEQUENCIAL_PEDIDO"));
    titulo.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(nota, "SEQUENCIAL_NOTA_SAIDA"));
    titulo.execSQL();
}

// Ends the transaction of the invoice. A preview or a reprint rolls back and leaves the form
// counter where it was; a first print writes the number, commits and then moves the counter.
void MarcaNota(TRepasseImpressao& f, db::Session& sessao, double numero)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    if (f.RDprint->OpcoesPreview.Preview || Reimpressao(nota)) {
        // Nothing marked: the titles keep their numbers.
        if (sessao.inTransaction())
            sessao.rollback();
        return;
    }
    // The handler of this exception in ImprimeCadaNota rolls back and discards the page, so no
    // paper carries a number that wasn't written.
    if (!GravaAtualizaNotaC(f, numero))
        throw NotaJaImpressa{Texto(nota, "NOTA_SAIDA")};
    sessao.commit();
    if (f.controla_formulario > 0)
        f.numero_nota_inicial += 1;
}

namespace {
// One text for both readings of the classifications. DISTINCT gives a classification shared by
// several items once.
QStringList TextoClassificacoes(const QString& programa)
{
    return {QStringLiteral(" SELECT ") + programa + QStringLiteral(" DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
            QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
            QStringLiteral("   FROM Korva_Fis.Classificacao_Fiscal CF, "),
            QStringLiteral("        KORVA_VEN.PRODUTO P, "),
            QStringLiteral("        KORVA_MAT.ITEM_SAIDA_PRODUTO NS "),
            QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
            QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
            QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "),
            QStringLiteral("  ORDER BY 1, 2 ")};
}
} // namespace

std::unique_ptr<db::Query> ConsultaClassificacoes(NotaEmCurso& n, const QString& programa)
{
    return Consulta(TextoClassificacoes(programa), "SEQ_NOTA", Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
}

const std::vector<std::pair<QString, QString>>& ClassificacoesDaCorrida(NotaEmCurso& n, const QString& programa)
{
    // The optional is taken without a test because the text above contains :SEQ_NOTA. Renaming
    // that parameter there means renaming it here too. The reference returned belongs to the run's
    // kept readings.
    return DaCorrida(n.f, n.f.corrida.classificacoes, Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"),
                     *ParaCadaNota(TextoClassificacoes(programa).join(u'\n'), QStringLiteral("SEQ_NOTA")),
                     [](db::Query& q) {
                         return std::pair{Texto(q, "Codigo_Classificacao"), Texto(q, "Classificacao_Fiscal")};
                     });
}

// True when the client's registration is to be checked, exists and has not expired at the date of
// issue. With a limit of the 10th at 00:00 and an issue on the 10th at 14:00, PeloDia accepts and
// PelaHora refuses.
bool IsencaoSuframa(db::Query& nota, ValidadeSuframa validade)
{
    if (Numero(nota, "VALIDA_SUFRAMA") == 0 || Nulo(nota, "SUFRAMA") || Nulo(nota, "DATA_VALIDADE_SUFRAMA"))
        return false;
    const db::Field& emissao = nota.fieldByName(QStringLiteral("DATA_EMISSAO"));
    const db::Field& limite = nota.fieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
    if (validade == ValidadeSuframa::PelaHora)
        return emissao.asDateTime() <= limite.asDateTime();
    return emissao.asDate() <= limite.asDate();
}

std::unique_ptr<db::Query> ConsultaAberta(const QStringList& sql, const char* parametro, double valor)
{
    return Consulta(sql, parametro, valor);
}
// This and the short functions after it open the internal blocks to layouts that build their page
// in an order of their own. Such a layout has to keep the dependencies seen in ImprimeNota, such
// as having the items open before the price block.
void ImprimeCabecalho(NotaEmCurso& n, const PaginaFrigorifico& p) { Cabecalho(n, p); }
void ImprimeTitulos(NotaEmCurso& n, const PaginaFrigorifico& p, int primeira) { Titulos(n, p, primeira); }
int ImprimeResumo(NotaEmCurso& n, const PaginaFrigorifico& p) { return Resumo(n, p); }
int ImprimeResumoDaCorrida(NotaEmCurso& n, const PaginaFrigorifico& p) { return ResumoDaCorrida(n, p); }
// Reads the prices for one invoice without the run's kept prices. Repeated products are passed on
// as they are, and itens is left at its end.
std::map<double, double> PrecosPauta(db::Query& pauta, db::Query& itens, double tabela)
{
    QStringList produtos;
    for (itens.first(); !itens.eof(); itens.next())
        produtos << QString::number(Numero(itens, "SEQUENCIAL_PRODUTO"), 'f', 0);
    return LePrecos(pauta, produtos, tabela);
}

void ImprimePauta(NotaEmCurso& n, const PaginaFrigorifico& p) { Pauta(n, p); }
void ImprimeMotorista(NotaEmCurso& n, const PaginaFrigorifico& p) { Motorista(n, p); }
void ImprimeRodape(NotaEmCurso& n, const PaginaFrigorifico& p) { Rodape(n, p); }
void ImprimeLinhaProduto(NotaEmCurso& n, const PaginaFrigorifico& p, int r, db::Query& item)
{
    LinhaProduto(n, p, r, item);
}
void ImprimeTotais(NotaEmCurso& n, const PaginaFrigorifico& p, bool freteZerado) { Totais(n, p, freteZerado); }
void ImprimeTransporte(NotaEmCurso& n, const PaginaFrigorifico& p) { Transporte(n, p); }
int ImprimeProdutor(NotaEmCurso& n, const PaginaFrigorifico& p) { return Produtor(n, p); }

} // namespace korva::familia_nota_saida
