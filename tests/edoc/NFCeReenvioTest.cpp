/*
 * Drives the send, re-send and resolve of coupons against a fake manager, then compares the
 * coupon's row, the tape and the lots posted. Coupon n lives in row 900 + n and is known to the
 * manager by chaveCupom(n). A test creates the coupon, prepares the manager's record or reply,
 * calls configura() and only then the method under test.
 */
#include "NFCe.h"

#include "db/Query.h"
#include "support/ConfiguracaoTeste.h"

#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

// Adds two helpers to the shared fixture: one stores what the manager already knows of a coupon,
// the other builds the failure a resolve will meet.
class NFCeReenvioTest : public test::NFCeTest {
protected:
    // The manager's record of coupon n.
    void conhecido(int n, const QString& situacao, const QString& motivo, const QString& extra = {})
    {
        const QString k = chaveCupom(n);
        QMap<QString, QString> f{{u"chave"_s, k}, {u"situacao"_s, situacao}, {u"cstat"_s, u"100"_s},
                                 {u"xmotivo"_s, motivo}, {u"nnf"_s, QString::number(n)}, {u"serie"_s, u"1"_s}};
        // Protocol and authorisation date go in only for an authorised record, so the row can get
        // them from nowhere else: the first re-send case reads both back from coupon 971.
        if (situacao == u"Autorizada"_s) {
            f.insert(u"nprotenvio"_s, u"135260000000055"_s);
            f.insert(u"dtautorizacao"_s, u"18/12/2026 08:15:00"_s);
        }
        // extra is the cancellation date. When it is empty the field is left out altogether
        // instead of being stored blank.
        if (!extra.isEmpty())
            f.insert(u"dtcancelamento"_s, extra);
        m_manager->storeDocument(k, f);
    }
    static FakeDocumentManager::Outcome erro(const QString& nome)
    {
        // The exception name is what the failed-resolve cases vary; the message is the same for
        // them, so a different result can come only from the name or from a refused discard.
        FakeDocumentManager::Outcome o;
        o.exception = nome;
        o.message = u"Falha ao resolver"_s;
        return o;
    }
};

// The re-send brings the coupon to its final state by what the manager knows.
TEST_F(NFCeReenvioTest, ReSendByWhatTheManagerKnows)
{
    // situacaoCupom and ignorado describe the row before the call, gerenciador prepares the
    // manager for coupon n, and the rest is expected: the return value, the final state, the lots
    // posted by this case and a text on the tape.
    struct Caso {
        const char* nome;
        QString situacaoCupom, ignorado;
        std::function<void(int)> gerenciador;
        bool retorno;
        QString situacaoFinal;
        int envios;
        QString linha;
    } casos[] = {
        {"authorised there, processing here", u"P"_s, {},
         [&](int n) { conhecido(n, u"Autorizada"_s, u"Autorizado o uso da NF-e"_s); }, true, u"A"_s, 0,
         u"O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."_s},
        {"cancelled there", u"A"_s, {},
         [&](int n) {
             conhecido(n, u"Cancelada"_s, u"Cancelamento homologado"_s, u"18/12/2026 09:00:00"_s);
             // A receipt of code 05 the off-line side already had.
             exec(u"INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz) "
                  "VALUES (5, 'CREDIARIO', '05') ON CONFLICT DO NOTHING"_s);
             pagamento(900 + n, 3, 5, 10);
             // Marks the coupon's receipts as already sent. The check after the loop reads 1,1,0,
             // so the cancellation must have put one of them back to 0.
             exec(u"UPDATE korva_pdv.cupom_recebimento SET recebimento_enviado = 1 WHERE id_cupom = %1"_s.arg(900 + n));
         },
         false,
         u"C"_s, 0, u"O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema."_s},
        {"registered: resolved", u"P"_s, {},
         [&](int n) {
             conhecido(n, u"REGISTRADA"_s, u"Registrada em contingência"_s);
             // An outcome left empty names no exception, so the resolve succeeds and the coupon
             // ends as A.
             m_manager->scriptOutcome(chaveCupom(n), {});
         },
         true, u"A"_s, 0, u"Resolvendo..."_s},
        {"in processing: resolved", u"P"_s, {},
         [&](int n) {
             conhecido(n, u"Recebida"_s, u"Lote em processamento"_s);
             m_manager->scriptOutcome(chaveCupom(n), {});
         },
         true, u"A"_s, 0, u"Resolvendo..."_s},
        {"unknown, ignored", u"I"_s, u"N"_s, [](int) {}, false, u"B"_s, 0,
         u"Documento Não encontrado. Cupom foi ANULADA"_s},
        {"unknown: sent again", u"P"_s, {}, [](int) {}, true, u"A"_s, 1, u"Autorizado o uso da NFCe"_s},
    };
    // n is raised before use, so the six cases take coupons 71 to 76. The checks after the loop
    // count on 971 being the authorised case and 972 the cancelled one; a case inserted before
    // them would shift those ids.
    int n = 70;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        m_fita->clear();
        // The manager is shared by the cases and its lots add up, so the count taken here is
        // subtracted later.
        const int antes = int(m_manager->lots().size());
        const double id = cupomIdentificado(++n);
        // The quotes are built around the letter instead of standing in the statement, because an
        // empty ignorado has to become the SQL word NULL and not the text 'NULL'.
        exec(u"UPDATE korva_pdv.cupom SET situacao = '%1', situacao_cupom_ignorado = %2 WHERE id_cupom = %3"_s
                 .arg(c.situacaoCupom, c.ignorado.isEmpty() ? u"NULL"_s : u"'"_s + c.ignorado + u"'"_s)
                 .arg(id));
        // Runs after the coupon exists, since the cancelled case adds a receipt to that coupon's
        // row.
        c.gerenciador(n);
        configura();
        EXPECT_EQ(m_centro->ReenviarNFCe(id, m_fita.get(), forma(1, u"Normal"_s), u"DEMO"_s, teNFCE, 0), c.retorno);
        EXPECT_EQ(coluna(id, u"situacao"_s), c.situacaoFinal);
        EXPECT_EQ(int(m_manager->lots().size()) - antes, c.envios);
        EXPECT_TRUE(m_fita->toPlainText().contains(c.linha)) << m_fita->toPlainText().toStdString();
    }
    EXPECT_EQ(coluna(971, u"numero_protocolo"_s), u"135260000000055"_s);
    // The manager gives 18/12/2026 08:15:00 with the day first; stored correctly, it reads back as
    // 2026-12-18 08:15:00.
    EXPECT_EQ(coluna(971, u"data_autorizacao"_s), u"2026-12-18 08:15:00"_s);
    EXPECT_EQ(coluna(972, u"cancelamento_data"_s), u"2026-12-18 09:00:00"_s);
    EXPECT_EQ(coluna(972, u"cancelamento_user"_s), u"DEMO"_s);
    // As a cancellation made here: the off-line side takes it again, and the code-05 receipt.
    EXPECT_EQ(coluna(972, u"concat(cancelamento_motivo, '/', situacao_ws_offline)"_s), u"Cancelamento da NFCe/P"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(recebimento_enviado::text, ',' ORDER BY id_cupom_recebimento) "
                     "FROM korva_pdv.cupom_recebimento WHERE id_cupom = 972"_s),
              u"1,1,0"_s);
}

// A failed resolve puts the coupon back to typing; only an error other than
// the stand-by or an unknown document discards it at the manager.
TEST_F(NFCeReenvioTest, AFailedResolveDiscardsOnlyForOtherErrors)
{
    // The last two cases meet the same error and differ in the manager's answer to the discard.
    // When it refuses, the document stays known there, yet the tape still shows the attempt and
    // its failure.
    struct Caso {
        QString erro;
        bool standBy;
        bool descartado;
        bool descarteFalha = false; // the manager refuses the discard
    } casos[] = {
        {u"EspdManNFCeStandByException"_s, true, false},
        {u"EspdManNFCeHandleNotFoundException"_s, false, false},
        {u"EspdManNFCeException"_s, false, true},
        {u"EspdManNFCeException"_s, false, false, true},
    };
    int n = 80;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.erro.toStdString());
        const double id = cupomIdentificado(++n);
        exec(u"UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = %1"_s.arg(id));
        conhecido(n, u"REGISTRADA"_s, u"Registrada"_s);
        m_manager->scriptOutcome(chaveCupom(n), erro(c.erro));
        if (c.descarteFalha)
            m_manager->scriptDiscardFailure(chaveCupom(n), u"EspdManNFCeException"_s, u"Documento em uso"_s);
        configura();
        m_fita->clear();
        // Starts the flag at the opposite of what is expected, so the check proves that the call
        // both sets and clears it.
        m_centro->exceptionStandBy = !c.standBy;
        m_centro->ResolverNFCe(id, chaveCupom(n), m_fita.get(), teNFCE);
        EXPECT_EQ(m_centro->exceptionStandBy, c.standBy);
        EXPECT_EQ(m_manager->knows(chaveCupom(n)), !c.descartado);
        // The coupon returns to D in these four cases, whether the discard was made, refused or
        // not tried.
        EXPECT_EQ(coluna(id, u"situacao"_s), u"D"_s);
        EXPECT_TRUE(m_fita->toPlainText().contains(c.erro));
        // The discard is the point of sale's own, with its tape lines and its failure text.
        EXPECT_EQ(naFita(u"   Descartando NFCe..."_s, Qt::black), c.descartado || c.descarteFalha)
            << m_fita->toPlainText().toStdString();
        EXPECT_EQ(m_fita->toPlainText().contains(u"Problemas ao descartar no Manager e-Doc! "_s), c.descarteFalha);
    }
}

// The resolve answers the manager's reply with its letters as the SAT unit
// writes them.
TEST_F(NFCeReenvioTest, TheResolveAnswersTheReplyWithTheSatsLetters)
{
    const double id = cupomIdentificado(89);
    exec(u"UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = %1"_s.arg(id));
    conhecido(89, u"REGISTRADA"_s, u"Registrada"_s);
    m_manager->scriptOutcome(chaveCupom(89), {});
    // Replaces the reply of the resolve with accented text. In the answer "nº" becomes "n." and
    // the accented letters lose their marks, while "OK" and the bar stay.
    m_manager->script(u"nfce/resolve"_s, {200, u"OK|Lote nº 12 autorização concluída"_s.toUtf8(), 0});
    configura();
    EXPECT_EQ(m_centro->ResolverNFCe(id, chaveCupom(89), m_fita.get(), teNFCE), u"OK|Lote n. 12 autorizacao concluida"_s);
}

// A background sender takes the coupon between the checks and the send: it
// stays the other's, and nothing is posted twice.
TEST_F(NFCeReenvioTest, ACouponTakenByTheOtherConnectionIsNotPostedAgain)
{
    const double id = cupomIdentificado(90);
    test::ConnPtr outra = database().connect();
    // The mode request falls between the first checks and the moment the coupon is taken. The
    // update runs on a second connection outside a transaction, so it is committed at once and the
    // sender can see the P.
    m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
        if (r.path == u"nfce/modo"_s)
            PQclear(PQexec(outra.get(), "UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 990"));
    });
    configura();
    EXPECT_FALSE(m_centro->EnviarNFCe(id, m_fita.get(), forma(1, u"Normal"_s), teNFCE));
    // The hook refers to the local connection, so it is taken off before that connection goes out
    // of scope.
    m_manager->setOnRequest({});
    EXPECT_TRUE(m_manager->lots().isEmpty());
    EXPECT_EQ(coluna(id, u"situacao"_s), u"P"_s);
    EXPECT_TRUE(naFita(u"Somente é permitido enviar NFCe em Digitação"_s, Qt::red));
}

// A consultation past the installation's time-out: the red line, the error
// handed back, the coupon left in processing for the resolve.
TEST_F(NFCeReenvioTest, AConsultationPastItsTimeOutLeavesTheCouponInProcessing)
{
    test::ConfiguracaoTeste config("[edoc]\ntempo_limite_ms=1500\n");
    const double id = cupomIdentificado(91);
    FakeDocumentManager::Reply lenta;
    // The reply waits 4000 ms against a limit of 1500 ms, so the consultation gives up long before
    // an answer comes.
    lenta.delayMs = 4000;
    m_manager->script(u"nfce/consulta"_s, lenta);
    configura();
    const TRetornoManager r = m_centro->enviarNFCeDocumento(m_fita.get(), forma(1, u"Normal"_s), id);
    EXPECT_TRUE(r.descricaoRetorno.contains(u"não responde"_s)) << r.descricaoRetorno.toStdString();
    EXPECT_TRUE(naFita(u"não responde"_s, Qt::red));
    EXPECT_EQ(coluna(id, u"situacao"_s), u"P"_s);
}

// Missing settings are raised by name; the password never leaves its routine
// for a plain user's eyes.
TEST_F(NFCeReenvioTest, MissingSettingsAndThePasswordsPath)
{
    struct Caso {
        const char* coluna;
        QString mensagem;
    } casos[] = {
        {"edoc_host", u"Atenção! Host não configurado!"_s},      {"edoc_porta", u"Atenção! Porta não configurada!"_s},
        {"edoc_grupo", u"Atenção! Grupo não configurado!"_s},    {"edoc_usuario", u"Atenção! Usuario não configurado!"_s},
        {"edoc_senha", u"Atenção! Senha não configurada!"_s},    {"edoc_delimitador", u"Atenção! Delimitador não configurado!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        // A single space must count as not configured, the same as a missing value.
        exec(u"UPDATE korva_pdv.parametros SET %1 = ' '"_s.arg(QLatin1String(c.coluna)));
        try {
            configura();
            // Reached only when configura() raised nothing. It records the failure without leaving
            // the test, so the settings below are still put back.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
        // Restores the six columns together, so the next case lacks its own setting and no other.
        exec(u"UPDATE korva_pdv.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'pdv 3', "
             "edoc_usuario = 'caixa', edoc_senha = 'c@ixa&3=', edoc_delimitador = '|'"_s.arg(m_manager->port()));
    }
    // The session cannot select the password column directly; the same value comes through
    // korva.segredo, called with its name and the number 3.
    EXPECT_THROW(m_sessao.exec(u"SELECT edoc_senha FROM korva_pdv.parametros"_s), std::exception);
    EXPECT_EQ(m_sessao.call(u"korva.segredo"_s, {u"PDV_EDOC_SENHA"_s, 3}).toString(), u"c@ixa&3="_s);
    // A failure that carries the cookie shows it masked.
    m_manager->script(u"nfce/envia"_s, {200, "Erro|EspdManNFCeException|senha c@ixa&3= recusada"});
    const double id = cupomIdentificado(92);
    configura();
    EXPECT_FALSE(m_centro->EnviarNFCe(id, m_fita.get(), forma(1, u"Normal"_s), teNFCE));
    // The scripted error repeats the password, which must appear as *** on the tape. The two
    // checks below look for its first characters, so a partly masked text fails too, both on the
    // tape and in the coupon's stored log.
    EXPECT_TRUE(naFita(u"EspdManNFCeException senha *** recusada"_s, Qt::red)) << m_fita->toPlainText().toStdString();
    EXPECT_FALSE(m_fita->toPlainText().contains(u"c@ixa"_s)) << m_fita->toPlainText().toStdString();
    EXPECT_FALSE(coluna(id, u"log_operacao_venda"_s).contains(u"c@ixa"_s));
}

} // namespace
} // namespace korva
