// Bank, current account and collection species of a receivable title.
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <memory>

namespace korva {

using namespace titulo_receber;

namespace {

const QString kContaInvalida = QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!");
const QString kContaOutraEmpresa = QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!");
const QString kNumeroInvalido = QStringLiteral("Número da conta inválido! Verifique!");
const QString kVariasContas = QStringLiteral(
    "Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!");

// The company restriction of the account queries: the account's company is
// the given one or a company the given one is a branch of.
QString restricao(bool ativa, const char* parametro)
{
    // An empty string leaves the caller's SQL as it is. The parameter does not exist then, so
    // callers bind it under the same condition they pass here.
    if (!ativa)
        return {};
    // The text starts with AND and uses the alias C, so it can be appended just to a query that
    // already has a WHERE and names the account table C. One arg call fills both places: "empresa"
    // gives :empresa twice, bound once by name.
    return QStringLiteral(" AND (C.CODIGO_EMPRESA = :%1 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                          " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :%1))")
        .arg(QLatin1String(parametro));
}

} // namespace

// Removes the account's key, number and name together, so that no half of an old account stays
// behind. The bank is left alone. The title has to be in edit mode when this is called.
void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente()
{
    db::Query& t = titulo();
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        t.fieldByName(QString::fromLatin1(c)).clear();
}

// Looks the account up by key and copies its name to the title. Returns false, with the title
// untouched, when there is no such account; the inner joins also drop an account whose agency or
// bank is not found.
bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE)
{
    db::Params p;
    p.add(QStringLiteral("conta")).setAsFloat(SEQUENCIAL_CONTA_CORRENTE);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG #4050*/ C.NOME NOME_CONTA, B.CODIGO_BANCO, B.NOME NOME_BANCO, A.CODIGO_AGENCIA,"
                       "       A.NOME NOME_AGENCIA"
                       "  FROM KORVA_FIN.CONTA_CORRENTE C"
                       "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                       "  JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                       " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :conta"),
        p);
    if (r.rows() == 0)
        return false;
    titulo().fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).setAsString(r.text(0, 0));
    return true;
}

// Searches the accounts of the title's bank by name and returns the chosen row's column, counted
// from 1: 5 gives the "ID", the account key. Callers take a null result as a cancelled search. A
// title without a bank finds nothing, because a comparison with null matches no row.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    TF_PesquisaGlobal& p = pesquisaGlobal();
    db::Query& t = titulo();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT /*PRG #6025*/ C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\","
                                   "       A.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\""
                                   "  FROM KORVA_FIN.CONTA_CORRENTE C"
                                   "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                                   "  JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                                   " WHERE B.CODIGO_BANCO = :banco AND UPPER(C.NOME) LIKE :wordsearch") +
                    restricao(nUtilizaEmpresaLocal == 1, "empresa"));
    p.Query->paramByName(QStringLiteral("banco")).setValue(t.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
    // The same condition as in the restricao call above, because :empresa is part of the SQL just
    // in that case.
    if (nUtilizaEmpresaLocal == 1)
        p.Query->paramByName(QStringLiteral("empresa")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    p.ResultField = colunaRetorno;
    p.WordSearch = true;
    return p.Open();
}

// Remembers the bank before the user edits it. DBEdit27Exit compares against this value to tell a
// real change from merely passing through the field.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Enter(QObject*)
{
    OldCodBanco = titulo().fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat();
}

// Fetches the bank's name on each exit while editing, but replaces the account just when the bank
// really changed and the configuration asks for it. It relies on DBEdit27Enter having stored the
// former bank.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit27Exit(QObject*)
{
    db::Query& t = titulo();
    db::Field& banco = t.fieldByName(QStringLiteral("CODIGO_BANCO"));
    NewCodBanco = banco.asFloat();
    if (!editando() || banco.isNull())
        return;
    t.fieldByName(QStringLiteral("NOME_BANCO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {},
                             banco.value()));
    // Leaving the field with the same bank must not overwrite an account the user chose by hand.
    if (BuscaConfig(QStringLiteral("conta_corrente_titulo_receber")).toDouble() != 1 || NewCodBanco == OldCodBanco)
        return;
    db::Params p;
    p.add(QStringLiteral("banco")).setValue(banco.value());
    if (nUtilizaEmpresaLocal == 1)
        p.add(QStringLiteral("empresa")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA"
                       "  FROM KORVA_FIN.BANCO B JOIN KORVA_FIN.CONTA_CORRENTE C"
                       "    ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"
                       " WHERE B.CODIGO_BANCO = :banco") +
            restricao(nUtilizaEmpresaLocal == 1, "empresa"),
        p);
    // A bank without a linked account, or with one that has no number, leaves the title's present
    // account fields as they are.
    if (r.rows() > 0 && !r.isNull(0, 1)) {
        t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsString(r.text(0, 0));
        t.fieldByName(QStringLiteral("NUMERO_CONTA")).setAsString(r.text(0, 1));
    }
}

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick(QObject*)
{
    DBEdit27->setFocus();
    TF_PesquisaGlobal& p = pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT /*PRG #4050*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KORVA_FIN.BANCO"
                                   " WHERE UPPER(NOME) LIKE :wordsearch"));
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant r = p.Open();
    if (r.isNull())
        return;
    // The fields can be written just in edit mode, and DBEdit27Exit returns at once outside it, so
    // this has to come before both.
    if (!editando())
        titulo().edit();
    titulo().fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(r);
    // Called by hand because the code was set by program; this brings the name and, where
    // configured, the bank's account along with it.
    DBEdit27Exit(DBEdit27);
}

// Marks the number as needing a lookup when the user leaves the field. Moving between titles also
// changes the field's text, and the editing test keeps that from causing a search.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Change()
{
    if (editando())
        PesquisarConta = true;
}

// Expects SQL that selects the account key and name in that order, uses the alias C and ends
// inside a WHERE, since the company restriction is appended. It takes the first row without any
// ordering, so the caller first makes sure that at most one matches. No match clears key and name
// but keeps the typed number.
void TF_Titulo_Receber_Novo_Detalhe::consultaContaLocal(const QString& Sql, const QVariant& Numero)
{
    db::Query& t = titulo();
    db::Params p;
    p.add(QStringLiteral("banco")).setValue(t.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
    p.add(QStringLiteral("numero")).setValue(Numero);
    if (nUtilizaEmpresaLocal == 1)
        p.add(QStringLiteral("empresa")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    const db::Result r = sessao().exec(Sql + restricao(nUtilizaEmpresaLocal == 1, "empresa"), p);
    if (r.rows() > 0) {
        t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsString(r.text(0, 0));
        t.fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).setAsString(r.text(0, 1));
    } else {
        t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).clear();
        t.fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).clear();
    }
}

// Turns a typed account number into key and name. It counts the matches in the title's bank first:
// none clears, one fills, two or more let the user choose.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit17Exit(QObject*)
{
    if (!PesquisarConta)
        return;
    // Dropped before any dialog opens, so that a further exit from the field meanwhile finds
    // nothing to do, unless the number changes again.
    PesquisarConta = false;
    db::Query& t = titulo();
    const QVariant numero = t.fieldByName(QStringLiteral("NUMERO_CONTA")).value();
    // An emptied number means no account, so the key and name of the former one go too and no
    // query is run.
    if (t.fieldByName(QStringLiteral("NUMERO_CONTA")).asString().isEmpty()) {
        t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).clear();
        t.fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).clear();
        return;
    }
    // Shared by the count and the fetch, so that both see the same set of accounts.
    const QString base = QStringLiteral(" FROM KORVA_FIN.CONTA_CORRENTE C"
                                        " JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                                        " WHERE A.CODIGO_BANCO = :banco AND C.NUMERO_CONTA = :numero");
    // A failing lookup only clears the account; under a savepoint, so the
    // save's transaction stays usable.
    try {
        db::Session::defaultSession()->savepointCall([&] {
            db::Params p;
            p.add(QStringLiteral("banco")).setValue(t.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
            p.add(QStringLiteral("numero")).setValue(numero);
            if (nUtilizaEmpresaLocal == 1)
                p.add(QStringLiteral("empresa")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
            const db::Result c = sessao().exec(QStringLiteral("SELECT /*PRG #4050*/ COUNT(1) QTDE") + base +
                                                   restricao(nUtilizaEmpresaLocal == 1, "empresa"),
                                               p);
            // Zero and one both go on to the fetch, which clears or fills accordingly. From 2
            // upwards its first row would be an arbitrary account.
            if (c.text(0, 0).toInt() < 2) {
                consultaContaLocal(QStringLiteral("SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NOME") + base, numero);
                return;
            }
            ui::Dialogs::instance().warning(kVariasContas);
            const QVariant escolha = pesquisaContaCorrente(5);
            // After a cancelled search the ambiguous number must not stay. ValidaContaCorrente
            // clears the fields that depend on the account once the number is null.
            if (escolha.isNull()) {
                t.fieldByName(QStringLiteral("NUMERO_CONTA")).clear();
                t.fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).clear();
            } else {
                t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(escolha);
            }
        });
    } catch (const ui::SilentAbort&) {
        // This handler has to stand before the general one, so that an abort reaches the caller
        // and is not treated as a failed lookup.
        throw;
    } catch (const std::exception&) {
        // Unlike an account that is not found, a failed lookup removes the typed number as well.
        LimpaContaCorrente();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::b_conta_correnteClick(QObject*)
{
    DBEdit17->setFocus();
    const QVariant escolha = pesquisaContaCorrente(5);
    if (escolha.isNull())
        return;
    db::Query& t = titulo();
    if (!editando())
        t.edit();
    // The search returned just the key; number and name are then read by that key, so all three
    // describe the same account even where a number occurs twice.
    t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(escolha);
    t.fieldByName(QStringLiteral("NUMERO_CONTA"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                             QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, escolha));
    t.fieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                             QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, escolha));
    // Comes after the writes, because changing the number can set the flag through DBEdit17Change.
    // The key is already known, and a lookup by number could ask the user to choose again.
    PesquisarConta = false;
}

void TF_Titulo_Receber_Novo_Detalhe::b_Especie_CobrancaClick(QObject*)
{
    DBEdit8->setFocus();
    TF_PesquisaGlobal& p = pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
                                   "  FROM KORVA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :wordsearch"));
    p.ResultField = 1;
    p.WordSearch = true;
    const QVariant r = p.Open();
    if (r.isNull())
        return;
    if (!editando())
        titulo().edit();
    titulo().fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(r.toDouble());
    // Runs the exit logic by hand, since the species was set by program: it brings the
    // description, bank, account and charges into line.
    DBEdit8Exit(DBEdit8);
}

// Derives the description from the species and decides whether the bank is free or dictated by it.
// With the radio group on its first option, a species of type "CO" fixes bank, daily interest and
// fine; any other leaves the bank open and sets both charges to 0.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit8Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = titulo();
    db::Field& especie = t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    t.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .setValue(especie.isNull() ? QVariant(QStringLiteral("< Todos >"))
                                   : BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie.value()));
    if (AdrockDBRadioGroup1->itemIndex() != 0) {
        ativa(DBEdit27, true);
        b_banco->setEnabled(true);
        ativa(DBEdit6, true);
        ativa(DBEdit5, true);
    } else {
        // The values are read below by position, so the order of this column list matters: [0]
        // type, [1] bank, [2] daily interest, [3] fine.
        const std::unique_ptr<db::Params> e = BuscaRegistro(
            QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA"),
            QStringLiteral("ID_ESPECIE_COBRANCA"), {}, especie.value());
        // The account belongs to the former bank, so it goes before the species can bring another
        // one. DBEdit27Exit below may then fill in the account of the new bank.
        LimpaContaCorrente();
        // e is tested first because the lookup may return no record, as it can with an empty
        // species.
        if (!e || (*e)[0].value().toString() != QLatin1String("CO")) {
            ativa(DBEdit27, true);
            b_banco->setEnabled(true);
            mora = 0;
            multa = 0;
            ativa(DBEdit6, true);
            ativa(DBEdit5, true);
        } else {
            t.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsString((*e)[1].value().toString());
            // Exit has to run before Enter. With old bank 10 and species bank 20, Exit sees the
            // change and fetches name and account; Enter then stores 20 as the old bank. In the
            // reverse order both would be 20 and the account would not be fetched.
            DBEdit27Exit(DBEdit27);
            DBEdit27Enter(DBEdit27);
            ativa(DBEdit27, false);
            b_banco->setEnabled(false);
            mora = (*e)[2].value().toString().replace(u',', u'.').toDouble();
            multa = (*e)[3].value().toString().replace(u',', u'.').toDouble();
        }
    }
    PageControl1Change(PageControl1);
}

// Rejects the account and does not return: it ends in ui::Abort. ValidaContaCorrente depends on
// that, as it goes on to read the first result row right after the check for an empty result.
void TF_Titulo_Receber_Novo_Detalhe::recusaConta(const QString& Texto)
{
    db::Query& t = titulo();
    // The number stays in the field, so the flag makes the next exit look it up again.
    PesquisarConta = true;
    ui::Dialogs::instance().error(Texto);
    if (!editando())
        t.edit();
    t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).clear();
    t.fieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).clear();
    // isVisibleTo ignores whether the form itself is on screen but notices a hidden parent in
    // between. Focus is requested just when the field could take it.
    if (DBEdit17->isVisibleTo(this) && DBEdit17->isEnabled())
        DBEdit17->setFocus();
    ui::Abort();
}

// Checks the account against the bank and completes the correspondent data for a title not yet
// settled. It does so just when account or bank differ from the values kept at the end of the
// previous run. A refusal leaves through ui::Abort, so old_banco and old_conta then keep their
// former values.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    db::Query& t = titulo();
    const auto f = [&t](const char* c) -> db::Field& { return t.fieldByName(QString::fromLatin1(c)); };
    new_banco = f("CODIGO_BANCO").asFloat();
    new_conta = f("SEQUENCIAL_CONTA_CORRENTE").asFloat();
    if (f("DATA_BAIXA").isNull()) {
        const bool mudou = old_conta != new_conta || old_banco != new_banco;
        if (!f("NUMERO_CONTA").isNull() && mudou) {
            db::Params p;
            p.add(QStringLiteral("conta")).setValue(f("SEQUENCIAL_CONTA_CORRENTE").value());
            p.add(QStringLiteral("banco")).setValue(f("CODIGO_BANCO").value());
            const db::Result r = sessao().exec(
                QStringLiteral("SELECT /*PRG #4049*/ C.NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, A.CODIGO_BANCO,"
                               "       B.BANCO_CORRESPONDENTE CORRESPONDENTE, C.SEQ_CONTA_CORRESPONDENTE,"
                               "       CC.NUMERO_CONTA NRO_CORRESPONDENTE, AA.CODIGO_BANCO BANCO_CORRESPONDENTE,"
                               "       C.CODIGO_EMPRESA, CC.NOME NOME_CORRESPONDENTE, B.NOME NOME_BANCO"
                               "  FROM KORVA_FIN.CONTA_CORRENTE C"
                               "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                               "  JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                               "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE"
                               "  LEFT JOIN KORVA_FIN.AGENCIA AA ON AA.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                               " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :conta AND A.CODIGO_BANCO = :banco"),
                p);
            // The query filters by key and bank together, so an empty result means either an
            // unknown account or one of another bank.
            if (r.rows() == 0)
                recusaConta(kContaInvalida);
            if (nUtilizaEmpresaLocal == 1 && f("CODIGO_EMPRESA_LOCAL").asFloat() != r.text(0, 8).toDouble())
                recusaConta(kContaOutraEmpresa);
            if (!editando())
                t.edit();
            f("NOME_CONTA_CORRENTE").setAsString(r.text(0, 0));
            const bool correspondente = r.text(0, 4).toDouble() == 1;
            // A null correspondent counts as 0, which the next test reads as none.
            const double seqCorrespondente = r.isNull(0, 5) ? 0 : r.text(0, 5).toDouble();
            if (correspondente && seqCorrespondente != 0) {
                // The title is registered on the correspondent account; the
                // typed account stays as its correspondent data.
                const QString digitado = f("NUMERO_CONTA").asString();
                // The typed key, bank and number are saved before the fields are overwritten.
                // Example: account 10 of bank 5 has correspondent 20 in bank 7. The title ends
                // with account 20 and bank 7, while SEQ_CONTA_CORRESPONDENTE is 10 and
                // BANCO_CORRESPONDENTE is 5.
                const QVariant contaDigitada = f("SEQUENCIAL_CONTA_CORRENTE").value();
                const QVariant bancoDigitado = f("CODIGO_BANCO").value();
                f("SEQUENCIAL_CONTA_CORRENTE").setAsString(r.text(0, 5));
                f("CODIGO_BANCO").setAsString(r.text(0, 7));
                f("NUMERO_CONTA").setAsString(r.text(0, 6));
                f("NOME_CONTA_CORRENTE").setAsString(r.text(0, 9));
                f("NOME_BANCO_CORRESPONDENTE").setAsString(r.text(0, 10));
                f("NOME_CONTA_CORRES").setAsString(r.text(0, 0));
                f("SEQ_CONTA_CORRESPONDENTE").setValue(contaDigitada);
                f("BANCO_CORRESPONDENTE").setValue(bancoDigitado);
                f("NUMERO_CONTA_CORRES").setAsString(digitado);
            } else {
                f("SEQUENCIAL_CONTA_CORRENTE").setAsString(r.text(0, 1));
                f("SEQ_CONTA_CORRESPONDENTE").clear();
                f("BANCO_CORRESPONDENTE").clear();
            }
        } else if (old_conta != new_conta && !f("BANCO_CORRESPONDENTE").isNull()) {
            // Reached just with an empty account number: a changed key with a number present takes
            // the branch above.
            const QVariant ativa = BuscaValor(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"),
                                              QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {},
                                              f("SEQUENCIAL_CONTA_CORRENTE").value());
            if (ativa.toString() == QLatin1String("S")) {
                PesquisarConta = true;
                f("SEQUENCIAL_CONTA_CORRENTE").clear();
                ui::Dialogs::instance().warning(kNumeroInvalido);
                if (DBEdit17->isVisibleTo(this) && DBEdit17->isEnabled())
                    DBEdit17->setFocus();
                ui::Abort();
            }
        }
        // Without a number nothing derived from an account may remain. The null test on each field
        // avoids writing to a title that has nothing to clear.
        if (f("NUMERO_CONTA").isNull())
            for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                                  "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                                  "NUMERO_CONTA_CORRES"})
                if (!f(c).isNull())
                    f(c).clear();
    }
    // Read from the fields again, not from new_banco and new_conta, because a correspondent may
    // have replaced both. In the example above 7 and 20 are kept, so another run without edits
    // sees no change and does not swap a second time.
    old_banco = f("CODIGO_BANCO").asFloat();
    old_conta = f("SEQUENCIAL_CONTA_CORRENTE").asFloat();
}

} // namespace korva
