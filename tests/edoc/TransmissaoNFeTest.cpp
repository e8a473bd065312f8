/*
 * Drives the transmission screens against a test database and a fake document manager, then checks
 * the stored rows, the requests the manager received and the coloured log lines. The fixture
 * rebuilds company 3 before each test and points its parameters at the fake's port. A test inserts
 * documents on a load list, scripts the manager's outcomes by access key, and clicks buttons while
 * the centre is open. Outcomes and expected dialogs have to be registered before the click that
 * uses them. A new fake per test keeps request counts from leaking between tests, though a loop
 * inside one test still shares it.
 */
#include "edoc/U_eDoc.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDoc_Etapas.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "Centro.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

// The same group, tax id, user and password appear in the rows SetUp inserts for company 3. Change
// both together, or the application and the fake manager will disagree about who is calling.
const FakeDocumentManager::Credentials kManagerEnvio{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"envio"_s, u"s3gr3d0"_s};
constexpr int kRomaneio = 700;

// The access key of document number n: model 55, series 1, emission digit tp.
QString chave(int n, QChar tp = u'1')
{
    // The numeric code inside the key is 10000000 + n, so document 1 carries 10000001. The key
    // depends on n and tp alone, which lets a test recompute it at will to script an outcome or
    // find a request.
    return test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, tp.digitValue(), 10000000 + n);
}

// A default-constructed Outcome stands for an authorisation. Tests that need more copy it and set
// a field, such as xml or delayMs.
FakeDocumentManager::Outcome autorizada()
{
    return {};
}

// One line of the progress log with the colour it is shown in, since the colour is part of what
// the tests check.
struct Linha {
    QString texto;
    QColor cor;
};

// Company 3 (SP) sends NF-e through a fake manager. Its documents are ids
// 7000 + number, each on a load list of its own choosing. The carrier-rule
// check and the rebuild routines record their calls in korva.teste_chamada.
class TransmissaoNFeTest : public test::DbTest {
protected:
    // The replaced routines write to korva.teste_chamada instead of doing their work. gerar_nfe
    // also stores the current korva.replicacao setting, read with the missing-ok flag so that an
    // unset value gives null rather than an error, and it raises an exception when the origin is
    // 'X'.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // IF NOT EXISTS and OR REPLACE let this run again on a database that already holds the
        // objects. The functions run with their caller's rights, so the caller needs the table
        // grants, and the serial column needs USAGE on its sequence or the inserts fail.
        ownerExec(uR"sql(
CREATE TABLE IF NOT EXISTS korva.teste_chamada (ordem serial, rotina text, id numeric, valor text);
GRANT SELECT, INSERT, DELETE ON korva.teste_chamada TO PUBLIC;
GRANT USAGE ON SEQUENCE korva.teste_chamada_ordem_seq TO PUBLIC;
CREATE OR REPLACE FUNCTION korva_nfe.pkg_nota_fiscal__validaregratransportadora(p_id_nota numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO korva.teste_chamada (rotina, id) VALUES ('valida', p_id_nota);
$$;
CREATE OR REPLACE FUNCTION korva_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota numeric, p_origem varchar,
                                                                p_regerar numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO korva.teste_chamada (rotina, id, valor)
  VALUES ('gerar_nfe', p_sequencial_nota, current_setting('korva.replicacao', true));
  IF p_origem = 'X' THEN
    RAISE EXCEPTION 'falha ao gerar';
  END IF;
END $$;
CREATE OR REPLACE FUNCTION korva_nfe.pkg_item_nota__gerar_item_nfe(p_item numeric, p_origem varchar, p_regerar numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO korva.teste_chamada (rotina, id) VALUES ('gerar_item_nfe', p_item);
$$;
)sql"_s);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        // The manager has to be started before the parameters row is written, because that row
        // stores the port it listens on.
        m_manager = std::make_unique<FakeDocumentManager>(kManagerEnvio);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"DELETE FROM korva.teste_chamada"_s);
        // Item rows are matched by note id, which nfe() puts at 7000 + n; the other tables are
        // cleared by company. The deletes go from the items up to the company, dependents first.
        exec(u"DELETE FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida >= 7000"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf) "
             "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP', 35)"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador, edoc_motivos_contingencia) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', "
             "'envio', 's3gr3d0', '|', 'Falha na SEFAZ')"_s.arg(m_manager->port()));
        // The false argument keeps the setting for the whole session instead of the current
        // transaction, so later statements of the test still see 10:00 on 17/12/2026 as the server
        // date.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }

    void TearDown() override
    {
        // The clock function may hold a reference to a local variable of the test body, which is
        // already gone when TearDown runs, so it is replaced before anything else is torn down.
        RelogioLocal::Define({});
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // NF-e number n of the load list in the state, with emission digit tp.
    double nfe(int n, int romaneio = kRomaneio, const QString& situacao = u"D"_s, QChar tp = u'1')
    {
        // One id serves as document id, note sequence and outgoing note sequence, so document 51
        // is 7051 in all three places and the helpers can look it up from n.
        const int id = 7000 + n;
        // An emission digit of 4 gives form 4 and any other digit form 1, so key and form agree on
        // insertion. The creation time is 08:00:00 plus n seconds, which makes creation order
        // follow the number. mid(35, 8) cuts the numeric code out of the 44-digit key: for
        // document 2 that is 10000002.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, senha_chave_acesso, origem, sequencial_nota, data_criacao, "
             "data_emissao) VALUES (%1, 3, '%2', %3, 'S', %4, '1', '%5', '%6', 'A', %1, "
             "TIMESTAMP '2026-12-17 08:00:00' + interval '%4 second', TIMESTAMP '2026-12-17 08:00:00')"_s
                 .arg(id)
                 .arg(situacao)
                 .arg(tp == u'4' ? 4 : 1)
                 .arg(n)
                 .arg(chave(n, tp), chave(n, tp).mid(35, 8)));
        // The load list number is kept on the outgoing note, not on the NF-e row, so this second
        // insert is what puts the document on a list.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida, serie, data_saida, valor_total) VALUES (%1, %1, 3, %2, %3, '1', "
             "TIMESTAMP '2026-12-17 08:00:00', 100)"_s.arg(id)
                 .arg(romaneio)
                 .arg(n));
        return id;
    }

    QString situacao(int n) { return scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(7000 + n)); }
    QString coluna(int n, const QString& c)
    {
        // The text c goes into the SELECT unquoted, so a caller can pass an expression such as
        // to_char(...) or substr(...) as well as a plain column name.
        return scalar(u"SELECT %1 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %2"_s.arg(c).arg(7000 + n));
    }
    int chamadas(const QString& rotina, int n)
    {
        return scalar(u"SELECT count(*) FROM korva.teste_chamada WHERE rotina = '%1' AND id = %2"_s.arg(rotina).arg(7000 + n))
            .toInt();
    }
    // The documents' states and forms, to show that a refusal changed nothing.
    QString retrato()
    {
        // The fixed order makes two snapshots comparable as text, and concat treats null as empty.
        // Document 41 in state P with form 1 and no sender reads as 7041P1.
        return scalar(u"SELECT string_agg(concat(id_nota_fiscal, situacao, forma_emissao, usuario_transmissao), ',' "
                      "ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
    }
    int caminhos(const QString& caminho) const { return int(m_manager->requestsTo(caminho).size()); }

    // The centre on the load list; passos runs while it is shown.
    void abre(int romaneio, const std::function<void(TF_eDoc&)>& passos)
    {
        test::abreCentroNoRomaneio(*m_dialogos, romaneio, passos);
    }

    // A line is reported with the colour of its first fragment, so a colour change further along
    // would not show. An empty line counts as black.
    static QList<Linha> log(const TF_eDoc& centro)
    {
        QList<Linha> r;
        const QTextDocument& d = *centro.RichProgresso->document();
        // An empty line has no fragment: asking its end iterator for one
        // walks the document without end.
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            const QTextBlock::iterator i = b.begin();
            r.append({b.text(), !i.atEnd() && i.fragment().isValid() ? i.fragment().charFormat().foreground().color()
                                                                     : QColor(Qt::black)});
        }
        return r;
    }
    // The whole line has to match, and the first match wins. When the text is missing the result
    // is an invalid QColor, which equals none of the expected colours, so an absent line fails the
    // check too.
    static QColor cor(const QList<Linha>& linhas, const QString& texto)
    {
        for (const Linha& l : linhas)
            if (l.texto == texto)
                return l.cor;
        return {};
    }
    // Text and colour must hold on the same line: the right message in the wrong colour is not a
    // match.
    static bool contem(const QList<Linha>& linhas, const QString& parte, const QColor& c)
    {
        for (const Linha& l : linhas)
            if (l.texto.contains(parte) && l.cor == c)
                return true;
        return false;
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

// One lot receives an authorisation, a schema rejection and a duplicity, and each document has to
// end in its own state. The whole round runs once per delimiter, which is changed in the company's
// parameters and in the fake together.
TEST_F(TransmissaoNFeTest, ALotOfThreeTakesEachDocumentsOutcomeWhateverTheDelimiter)
{
    for (const QString& delimitador : {u"|"_s, u"~"_s}) {
        SCOPED_TRACE(delimitador.toStdString());
        // The second round uses documents 11 to 13 on load list 710, so the rows and keys left by
        // the first round (1 to 3 on list 700) stay out of its lot.
        const int base = delimitador == u"|"_s ? 0 : 10;
        const int romaneio = kRomaneio + base;
        exec(u"UPDATE korva_nfe.parametros SET edoc_delimitador = '%1' WHERE codigo_empresa = 3"_s.arg(delimitador));
        m_manager->setDelimiter(delimitador);
        for (int n = 1; n <= 3; ++n)
            nfe(base + n, romaneio);
        const QString xml = FakeDocumentManager::procXml(chave(base + 1));
        auto a = autorizada();
        a.xml = xml;
        m_manager->scriptOutcome(chave(base + 1), a);
        m_manager->scriptOutcome(chave(base + 2), FakeDocumentManager::Outcome::rejeitada(u"225"_s, u"Rejeição: Falha no Schema XML"_s));
        m_manager->scriptOutcome(chave(base + 3), FakeDocumentManager::Outcome::rejeitada(u"539"_s, u"Rejeição: Duplicidade de NF-e"_s));
        // The manager lives through both rounds, so lots and discards are compared with the counts
        // taken just before the send.
        const int lotesAntes = int(m_manager->lots().size());
        const int descartesAntes = caminhos(u"nfe/descarta"_s);

        QList<Linha> linhas;
        abre(romaneio, [&](TF_eDoc& centro) {
            centro.btnEnvia->click();
            linhas = log(centro);
            EXPECT_TRUE(centro.btnEnvia->isEnabled());
        });

        const QList<FakeDocumentManager::Lot> lotes = m_manager->lots();
        ASSERT_EQ(lotes.size(), lotesAntes + 1);
        const FakeDocumentManager::Lot& lote = lotes.last();
        EXPECT_FALSE(lote.number.isEmpty());
        EXPECT_TRUE(lote.tx2);
        EXPECT_FALSE(lote.ignoreMode);
        ASSERT_EQ(lote.documents.size(), 3);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(lote.documents[n - 1].key, chave(base + n));

        EXPECT_EQ(situacao(base + 1), u"A"_s);
        // The outcome sets nothing but the XML, so the protocol and the authorisation time checked
        // here are the values the fake supplies itself.
        EXPECT_EQ(coluna(base + 1, u"protocolo"_s), u"135260000000001"_s);
        EXPECT_EQ(coluna(base + 1, u"to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"_s), u"17/12/2026 10:05:00"_s);
        EXPECT_EQ(coluna(base + 1, u"arquivo_nfe"_s), xml);
        EXPECT_EQ(coluna(base + 1, u"usuario_transmissao"_s), test::testUser().toUpper());

        // A plain rejection puts the document back in typing, D, with form 1, and removes it from
        // the manager. It accounts for the single discard counted further down.
        EXPECT_EQ(situacao(base + 2), u"D"_s);
        EXPECT_EQ(coluna(base + 2, u"forma_emissao"_s), u"1"_s);
        EXPECT_FALSE(m_manager->knows(chave(base + 2)));

        // Duplicity is still processing: validated again, never discarded.
        EXPECT_EQ(situacao(base + 3), u"P"_s);
        EXPECT_EQ(chamadas(u"valida"_s, base + 3), 2);
        EXPECT_EQ(chamadas(u"valida"_s, base + 1), 1);
        EXPECT_TRUE(m_manager->knows(chave(base + 3)));
        EXPECT_EQ(caminhos(u"nfe/descarta"_s), descartesAntes + 1);

        const QString n1 = QString::number(base + 1), n2 = QString::number(base + 2), n3 = QString::number(base + 3);
        // Progress is black, an authorisation dark green and a refusal red. A refusal line also
        // carries the code, followed by two spaces before the reason.
        EXPECT_EQ(cor(linhas, u"NFe "_s + n1 + u" adicionado ao lote."_s), QColor(Qt::black));
        EXPECT_EQ(cor(linhas, u"NFe: "_s + n1 + u" : Autorizado o uso da NF-e"_s), QColor(Qt::darkGreen));
        EXPECT_EQ(cor(linhas, u"NFe: "_s + n2 + u" : Código 225  Rejeição: Falha no Schema XML"_s), QColor(Qt::red));
        EXPECT_EQ(cor(linhas, u"NFe: "_s + n3 + u" : Código 539  Rejeição: Duplicidade de NF-e"_s), QColor(Qt::red));
        EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
    }
}

// Each case starts in state P with emission form 4 and differs in what the manager knows and
// answers. Checked are the final state and form, the exact sequence of manager requests and the
// log line. Errors fall in two groups: those that keep form 4 for a later attempt, and those that
// discard the document and return it to form 1.
TEST_F(TransmissaoNFeTest, ResolveBringsEachDocumentToWhatTheManagerSays)
{
    struct Caso {
        const char* nome;
        int n;
        // When false, the stored key is set to null before the resolve. The document then returns
        // to typing without a single manager request.
        bool comChave;
        std::function<void(FakeDocumentManager&, const QString& chave)> manager;
        QString situacao;
        QString forma;     // after the resolve
        bool descartada;
        QStringList chamadas; // manager paths, in order
        QString mensagem;     // in the log
        QString ausente = {}; // nowhere in the log
    };
    // Makes the document known to the manager before the resolve. A case that skips this, such as
    // number 33, gets the not-found error from the resolve call.
    const auto guardada = [](FakeDocumentManager& m, const QString& k, const QString& situacao, const QString& motivo) {
        m.storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, situacao}, {u"cstat"_s, u"539"_s}, {u"motivo"_s, motivo},
                            {u"numero"_s, u"1"_s}});
    };
    const auto excecao = [](const QString& nome, const QString& mensagem) {
        FakeDocumentManager::Outcome o;
        o.exception = nome;
        o.message = mensagem;
        return o;
    };
    // The first consultation finds no authorisation, the resolve asks for one, the second
    // consultation reads the result and the last request fetches the XML to store.
    const QStringList consultaResolveConsulta{u"nfe/consulta"_s, u"nfe/resolve"_s, u"nfe/consulta"_s, u"nfe/xml"_s};
    const QList<Caso> casos = {
        {"authorised after the resolve", 31, true,
         [&](FakeDocumentManager& m, const QString& k) {
             guardada(m, k, u"Rejeitada"_s, u"Rejeição: Duplicidade de NF-e"_s);
             m.scriptOutcome(k, autorizada());
         },
         u"A"_s, u"4"_s, false, consultaResolveConsulta, u"Autorizado o uso da NF-e"_s},
        {"no key", 32, false, nullptr, u"D"_s, u"4"_s, false, {}, u"NFe Resolvida!!"_s},
        {"unknown to the manager", 33, true, nullptr, u"D"_s, u"4"_s, false, {u"nfe/consulta"_s, u"nfe/resolve"_s},
         u"EspdManNFeHandleNotFoundException NFe não encontrada no Manager"_s},
        {"expired certificate", 34, true,
         [&](FakeDocumentManager& m, const QString& k) {
             guardada(m, k, u"Registrada"_s, u"Lote recebido"_s);
             // The exception name is the same as in the next case; the message text is the
             // difference. An expired certificate leaves form 4 and sends no discard, while the
             // internal error leads to a discard and form 1.
             m.scriptOutcome(k, excecao(u"EspdManNFeException"_s, u"Certificado vencido em 01/12/2026"_s));
         },
         u"D"_s, u"4"_s, false, {u"nfe/consulta"_s, u"nfe/resolve"_s},
         u"EspdManNFeException Certificado vencido em 01/12/2026"_s},
        {"other refusal", 35, true,
         [&](FakeDocumentManager& m, const QString& k) {
             guardada(m, k, u"Registrada"_s, u"Lote recebido"_s);
             m.scriptOutcome(k, excecao(u"EspdManNFeException"_s, u"Erro interno do emissor"_s));
         },
         u"D"_s, u"1"_s, true, {u"nfe/consulta"_s, u"nfe/resolve"_s, u"nfe/descarta"_s},
         u"EspdManNFeException Erro interno do emissor"_s},
        // The discard failing too still brings the document back to Normal
        // and typing; the resolve's own error is the one logged.
        {"other refusal, the discard failing", 36, true,
         [&](FakeDocumentManager& m, const QString& k) {
             guardada(m, k, u"Registrada"_s, u"Lote recebido"_s);
             m.scriptOutcome(k, excecao(u"EspdManNFeException"_s, u"Erro interno do emissor"_s));
             m.scriptDiscardFailure(k, u"EspdManNFeException"_s, u"Documento em uso pelo emissor"_s);
         },
         u"D"_s, u"1"_s, true, {u"nfe/consulta"_s, u"nfe/resolve"_s, u"nfe/descarta"_s},
         u"EspdManNFeException Erro interno do emissor"_s, u"Documento em uso pelo emissor"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case has its own load list, 7331 for document 31, so the centre does not show the
        // documents of earlier cases.
        const int romaneio = 7300 + c.n;
        nfe(c.n, romaneio, u"P"_s);
        // The form is changed after the insert so that the key keeps emission digit 1. It then
        // still equals chave(c.n), the key under which the case registers its document and
        // outcomes.
        exec(u"UPDATE korva_nfe.nota_fiscal SET forma_emissao = 4 WHERE id_nota_fiscal = %1"_s.arg(7000 + c.n));
        if (!c.comChave)
            exec(u"UPDATE korva_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = %1"_s.arg(7000 + c.n));
        if (c.manager)
            c.manager(*m_manager, chave(c.n));
        QList<Linha> linhas;
        int antes = 0;
        abre(romaneio, [&](TF_eDoc& centro) {
            // Opening the centre already sends requests to the manager, so the mark is taken once
            // it is shown; what follows belongs to the resolve alone.
            antes = int(m_manager->managerRequests().size());
            centro.btnResolve->click();
            linhas = log(centro);
        });
        QStringList feitas;
        const auto pedidos = m_manager->managerRequests();
        for (int i = antes; i < pedidos.size(); ++i)
            feitas.append(pedidos[i].path);
        EXPECT_EQ(feitas, c.chamadas);
        EXPECT_EQ(situacao(c.n), c.situacao);
        EXPECT_EQ(coluna(c.n, u"forma_emissao"_s), c.forma);
        EXPECT_EQ(feitas.contains(u"nfe/descarta"_s), c.descartada);
        // Green is expected for an authorisation, red for a refused document that has a key, and
        // black for the one without a key, which counts as resolved and not as an error.
        EXPECT_TRUE(contem(linhas, c.mensagem, c.situacao == u"A"_s ? QColor(Qt::darkGreen)
                                               : c.comChave           ? QColor(Qt::red)
                                                                      : QColor(Qt::black)))
            << c.mensagem.toStdString();
        if (!c.ausente.isEmpty()) {
            for (const Linha& l : linhas)
                EXPECT_FALSE(l.texto.contains(c.ausente)) << l.texto.toStdString();
        }
        if (c.comChave && c.situacao == u"D"_s && c.forma == u"1"_s) {
            EXPECT_EQ(coluna(c.n, u"substr(chave_acesso, 35, 1)"_s), u"1"_s);
        }
    }
}

// The resolve has to be turned down by the screen itself: one warning, no request and no changed
// row.
TEST_F(TransmissaoNFeTest, ResolveIsRefusedOutsideNormalMode)
{
    nfe(41, kRomaneio, u"P"_s);
    const QString antes = retrato();
    abre(kRomaneio, [&](TF_eDoc& centro) {
        centro.comboModo->setCurrentIndex(1);
        // Counted after the mode change, so a request caused by switching modes is not blamed on
        // the click.
        const int pedidos = m_manager->requestCount();
        m_dialogos->expectMessage(u"Atenção! Somente é possível utilizar o Resolve no modo Normal!"_s, ui::Ok,
                                  ui::MsgType::Warning);
        centro.btnResolve->click();
        EXPECT_EQ(m_manager->requestCount(), pedidos);
    });
    EXPECT_EQ(retrato(), antes);
}

// An acknowledgement of the EPEC event is not yet an authorisation of the NF-e. The document is
// therefore discarded and sent again by itself, this time with the mode ignored.
TEST_F(TransmissaoNFeTest, AnEPECAcknowledgementIsDiscardedAndSentAloneOnce)
{
    nfe(51, kRomaneio, u"D"_s, u'4');
    FakeDocumentManager::Outcome recebida;
    recebida.situacao = u"Recebida"_s;
    recebida.cstat = u"124"_s;
    recebida.motivo = u"EPEC recebido pelo Sistema de Registro de Eventos"_s;
    m_manager->scriptOutcome(chave(51, u'4'), recebida);
    // The second acknowledgement answers the resend. It shows that the resend is not repeated:
    // there are two lots and one discard, and the document stays in P.
    m_manager->scriptOutcome(chave(51, u'4'), recebida);
    abre(kRomaneio, [&](TF_eDoc& centro) { centro.btnEnvia->click(); });
    const auto lotes = m_manager->lots();
    ASSERT_EQ(lotes.size(), 2);
    EXPECT_FALSE(lotes[0].ignoreMode);
    EXPECT_TRUE(lotes[1].ignoreMode);
    ASSERT_EQ(lotes[1].documents.size(), 1);
    EXPECT_EQ(lotes[1].documents[0].key, chave(51, u'4'));
    EXPECT_TRUE(lotes[1].unread.isEmpty()) << lotes[1].unread.join(u"; "_s).toStdString();
    EXPECT_EQ(caminhos(u"nfe/descarta"_s), 1);
    EXPECT_EQ(situacao(51), u"P"_s);
}

// The alert strip is refreshed by a timer that reads the local clock. The test moves that clock by
// hand and calls verifica() itself, so no real time has to pass.
TEST_F(TransmissaoNFeTest, TheEPECStripCountsWaitingDocumentsOnTheClock)
{
    exec(u"UPDATE korva_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 3"_s);
    QDateTime agora(QDate(2026, 12, 17), QTime(10, 0));
    // The lambda captures agora by reference, so assigning a new time to the variable moves the
    // clock the application sees.
    RelogioLocal::Define([&] { return agora; });
    nfe(61);
    abre(kRomaneio, [&](TF_eDoc& centro) {
        EXPECT_TRUE(centro.pnlAlerta->isHidden());
        EXPECT_TRUE(centro.TimerStandBy->isActive());
        EXPECT_EQ(centro.TimerStandBy->interval(), 5 * 60000);
        // These three are on load list 7900, not the one shown, and still have to be counted.
        // Document 61, in typing with form 1, is not, which gives 3 and not 4.
        for (int n = 62; n <= 64; ++n)
            nfe(n, 7900, u"P"_s, u'4');
        // The interval is 5 minutes. At 4 min 59 s nothing may show; one second later the check is
        // due and the strip appears.
        agora = agora.addSecs(4 * 60 + 59);
        centro.TimerStandBy->verifica();
        EXPECT_TRUE(centro.pnlAlerta->isHidden());
        agora = agora.addSecs(1);
        centro.TimerStandBy->verifica();
        EXPECT_FALSE(centro.pnlAlerta->isHidden());
        EXPECT_EQ(centro.lblTextoDocumentosPendentes->text(), u"Documentos em Contingência não Autorizados: 3 (Transmitir)"_s);

        // Outside Normal mode the strip keeps what it shows.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal BETWEEN 7062 AND 7064"_s);
        centro.comboModo->setCurrentIndex(2);
        agora = agora.addSecs(5 * 60);
        centro.TimerStandBy->verifica();
        EXPECT_FALSE(centro.pnlAlerta->isHidden());
        m_dialogos->expectMessage(
            u"A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"_s, ui::Ok,
            ui::MsgType::Warning);
        centro.btnContingencia->click();
        // Back in Normal mode, the next due check counts zero waiting documents and hides the
        // strip.
        centro.comboModo->setCurrentIndex(0);
        agora = agora.addSecs(5 * 60);
        centro.TimerStandBy->verifica();
        EXPECT_TRUE(centro.pnlAlerta->isHidden());
    });
}

// With the EPEC control on and no interval configured there is nothing to time, so a warning is
// shown and the timer has to be inactive when the centre appears.
TEST_F(TransmissaoNFeTest, AnEPECControlWithoutIntervalWarnsAndStopsTheClock)
{
    exec(u"UPDATE korva_nfe.parametros SET ativa_controle_epec = 1 WHERE codigo_empresa = 3"_s);
    nfe(65);
    TF_eDoc centro;
    InsereClausulaIn(14, kRomaneio);
    // Dialogs are expected in the order they appear, first the warning and then the centre itself,
    // which is why the timer is inspected inside the modal step.
    m_dialogos->expectMessage(u"Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. "
                              "Por favor Verique!"_s,
                              ui::Ok, ui::MsgType::Warning);
    m_dialogos->expectModal([&](QWidget*) {
        EXPECT_FALSE(centro.TimerStandBy->isActive());
        return 0;
    });
    centro.gerenciarRomaneio();
    m_dialogos->verify();
}

// Three contingency documents wait, and the manager already holds them as authorised. With the
// middle one unticked, just 71 and 73 may be rebuilt, consulted and authorised. The steps share
// one open screen, so their order matters: each check builds on the ticks and states left by the
// one before.
TEST_F(TransmissaoNFeTest, TheEPECScreenResolvesOnlyTheTickedDocuments)
{
    for (int n = 71; n <= 73; ++n) {
        nfe(n, 7900, u"P"_s, u'4');
        // One item per document, so the number of item rebuilds counted later equals the number of
        // documents rebuilt.
        exec(u"INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida) "
             "VALUES (%1, %2)"_s.arg(170000 + n).arg(7000 + n));
        m_manager->storeDocument(chave(n, u'4'), {{u"chave"_s, chave(n, u'4')}, {u"situacao"_s, u"Autorizada"_s},
                                                  {u"cstat"_s, u"100"_s}, {u"motivo"_s, u"Autorizado o uso da NF-e"_s},
                                                  {u"numero"_s, QString::number(n)}, {u"nprotenvio"_s, u"1352"_s},
                                                  {u"dtautorizacao"_s, u"17/12/2026 11:00:00"_s}});
    }
    nfe(74);
    abre(kRomaneio, [&](TF_eDoc& centro) {
        m_dialogos->expectModal([&](QWidget* w) {
            auto& tela = *qobject_cast<TF_eDocContingenciaEPEC*>(w);
            db::Query& q = *tela.Q_Nota;
            // Reads the ticks by row index instead of stepping through the query, and returns them
            // as a list in display order.
            const auto marcas = [&] {
                QList<int> r;
                for (int i = 0; i < q.recordCount(); ++i)
                    r.append(q.fieldByName(u"SEL"_s).valueAt(i).toInt());
                return r;
            };
            EXPECT_EQ(q.recordCount(), 3);
            EXPECT_EQ(marcas(), (QList<int>{1, 1, 1}));
            EXPECT_EQ(tela.lblTransmQTD->text(), u"0 / 3"_s);
            EXPECT_EQ(tela.lblErrosQTD->text(), u"3"_s);
            EXPECT_EQ(tela.lblAutorizadosQTD->text(), u"0"_s);
            // first() and next() stop on the second row, document 72. Unticking it gives 1, 0, 1;
            // the first inversion turns that into 0, 1, 0 and the second restores it.
            q.first();
            q.next();
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(0);
            q.post();
            tela.b_InverterSelecao->click();
            EXPECT_EQ(marcas(), (QList<int>{0, 1, 0}));
            tela.b_InverterSelecao->click();

            const int antes = int(m_manager->managerRequests().size());
            tela.b_Resolver->click();
            EXPECT_EQ(chamadas(u"gerar_nfe"_s, 71), 1);
            EXPECT_EQ(chamadas(u"gerar_nfe"_s, 72), 0);
            EXPECT_EQ(chamadas(u"gerar_nfe"_s, 73), 1);
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.teste_chamada WHERE rotina = 'gerar_item_nfe'"_s), u"2"_s);
            // DISTINCT folds the recorded settings into one value, so a result of 1 means both
            // rebuilds ran with replication mode on. The next check shows it was switched off
            // again afterwards.
            EXPECT_EQ(scalar(u"SELECT string_agg(DISTINCT valor, ',') FROM korva.teste_chamada WHERE rotina = 'gerar_nfe'"_s),
                      u"1"_s);
            EXPECT_EQ(scalar(u"SELECT current_setting('korva.replicacao', true)"_s), u"0"_s);
            QStringList consultadas;
            const auto pedidos = m_manager->managerRequests();
            for (int i = antes; i < pedidos.size(); ++i)
                if (pedidos[i].path == u"nfe/consulta"_s)
                    consultadas.append(pedidos[i].query.value(u"filtro"_s));
            // The filter carries the access key with emission digit 4. Comparing the whole list
            // also fixes the order and shows that 72 was not consulted.
            EXPECT_EQ(consultadas, (QStringList{u"chave="_s + chave(71, u'4'), u"chave="_s + chave(73, u'4')}));
            EXPECT_EQ(situacao(71), u"A"_s);
            EXPECT_EQ(situacao(72), u"P"_s);
            EXPECT_EQ(situacao(73), u"A"_s);
            EXPECT_LE(tela.lblTransmQTD->text().section(u" / "_s, 0, 0).toInt(), 3);
            EXPECT_TRUE(tela.RichProgresso->toPlainText().contains(u"NFe: 71 : Autorizado o uso da NF-e"_s));
            EXPECT_TRUE(tela.RichProgresso->toPlainText().endsWith(u"Processo Concluído"_s));
            // The counters show the outcome at once, and the ticks stay.
            EXPECT_EQ(tela.lblAutorizadosQTD->text(), u"2"_s);
            // The error counter includes whatever is not authorised: it starts at 3 and drops to
            // 1, the unticked document 72.
            EXPECT_EQ(tela.lblErrosQTD->text(), u"1"_s);
            EXPECT_EQ(marcas(), (QList<int>{1, 0, 1}));

            // The authorised ones stay listed and are counted.
            tela.b_localiza->click();
            EXPECT_EQ(q.recordCount(), 3);
            EXPECT_EQ(tela.lblAutorizadosQTD->text(), u"2"_s);
            EXPECT_EQ(tela.lblErrosQTD->text(), u"1"_s);

            // "&Transmitir" rebuilds nothing.
            exec(u"DELETE FROM korva.teste_chamada"_s);
            tela.B_Grava->click();
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.teste_chamada WHERE rotina = 'gerar_nfe'"_s), u"0"_s);
            return 0;
        });
        // This test does not switch the EPEC control on, so the strip is shown by hand before its
        // button is clicked.
        centro.pnlAlerta->setVisible(true);
        centro.btnContingencia->click();
    });
}

// Origin 'X' makes the recording routine raise an exception in the middle of a rebuild. The
// setting lives in the session, so if it stayed at 1 it would affect later work on the same
// connection; an open transaction would linger in the same way.
TEST_F(TransmissaoNFeTest, AFailedRebuildLeavesReplicationModeOff)
{
    nfe(81, 7900, u"P"_s, u'4');
    exec(u"UPDATE korva_nfe.nota_fiscal SET origem = 'X' WHERE id_nota_fiscal = 7081"_s);
    EXPECT_THROW(TF_eDocContingenciaEPEC::regerarNFe(7081), std::exception);
    EXPECT_EQ(scalar(u"SELECT current_setting('korva.replicacao', true)"_s), u"0"_s);
    EXPECT_FALSE(session().inTransaction());
}

// Each case prepares documents and perhaps the screen, then clicks send. The refusal shows as a
// warning box or as a red log line, and in neither form may it alter a document or post a lot.
TEST_F(TransmissaoNFeTest, RefusedSendsChangeNothingAndPostNothing)
{
    struct Caso {
        const char* nome;
        int romaneio;
        std::function<void()> dados;
        std::function<void(TF_eDoc&)> tela;
        QString aviso;  // a warning box; empty: a red log line
        QString log;
    };
    const QList<Caso> casos = {
        {"51 documents", 7101,
         [&] {
             // Numbers 100 to 150 make 51 documents, one more than the limit of 50.
             for (int n = 100; n < 151; ++n)
                 nfe(n, 7101);
         },
         nullptr, u"Atenção! Envio não permitido, selecione no máximo 50 NFe´s"_s, {}},
        {"one authorised", 7102,
         [&] {
             nfe(201, 7102);
             nfe(202, 7102, u"A"_s);
         },
         [](TF_eDoc& c) {
             // Ticks each row by hand, so the authorised document 202 is part of the selection and
             // the send has something to refuse.
             db::Query& q = *c.Q_Romaneio;
             for (q.first(); !q.eof(); q.next()) {
                 q.edit();
                 q.fieldByName(u"SEL"_s).setAsInteger(1);
                 q.post();
             }
         },
         u"Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
         "Processamento."_s,
         {}},
        {"SVC-AN without a reason", 7103, [&] { nfe(203, 7103); },
         [](TF_eDoc& c) {
             // The mode is chosen by position, so its text is checked first. A failed ASSERT
             // leaves just this lambda; the case then goes on in the mode already set.
             ASSERT_EQ(c.comboModo->itemText(2), u"SVC-AN"_s);
             c.comboModo->setCurrentIndex(2);
         },
         u"Atenção! Informe o motivo da Contingência para prosseguir! "_s, {}},
        {"automatic numbering", 7104,
         [&] {
             nfe(204, 7104);
             m_manager->setAutomaticNumbering(u"1"_s);
         },
         nullptr, {},
         u"Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
         "ManagerEdoc."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.dados();
        // Taken after dados, because the case's own inserts would otherwise look like a change
        // made by the send.
        const QString antes = retrato();
        abre(c.romaneio, [&](TF_eDoc& centro) {
            if (c.tela)
                c.tela(centro);
            if (!c.aviso.isEmpty())
                m_dialogos->expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            centro.btnEnvia->click();
            m_dialogos->verify();
            if (!c.log.isEmpty()) {
                // The log breaks the message into separate lines at each \r, so the search uses
                // the part before the first one.
                EXPECT_TRUE(contem(log(centro), c.log.section(u'\r', 0, 0), Qt::red));
            }
        });
        EXPECT_EQ(retrato(), antes);
        EXPECT_EQ(caminhos(u"nfe/envia"_s), 0);
        // The manager is shared by the cases, so automatic numbering is turned off again for
        // whichever case comes next.
        m_manager->setAutomaticNumbering(u"0"_s);
    }
}

// Document 301 in typing would suit a send and 302 in processing a resolve, so neither button is
// refused for want of a document.
TEST_F(TransmissaoNFeTest, WithTheManagerDownAtOpeningNeitherEnviaNorResolveRuns)
{
    nfe(301);
    nfe(302, kRomaneio, u"P"_s);
    const QString antes = retrato();
    // The certificate's expiry answers; the probe that follows finds no manager.
    m_manager->script(u"nfe/modo"_s, {200, "17/12/2027 10:00:00", 0});
    FakeDocumentManager::Reply caiu;
    caiu.closeConnection = true;
    m_manager->script(u"nfe/modo"_s, caiu);
    abre(kRomaneio, [&](TF_eDoc& centro) {
        EXPECT_TRUE(centro.FSemControle);
        m_dialogos->expectMessage(
            u"Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."_s, ui::Ok,
            ui::MsgType::Warning);
        centro.btnEnvia->click();
        m_dialogos->expectMessage(u"Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnResolve->click();
    });
    EXPECT_EQ(retrato(), antes);
}

// The lot must be built from the rows as they are when it claims them, not from what the screen
// loaded earlier. Document 402 drops out, and the other two go on to be authorised.
TEST_F(TransmissaoNFeTest, ADocumentAnotherUserTookMeanwhileIsLeftOutOfTheLot)
{
    for (int n = 401; n <= 403; ++n)
        nfe(n);
    // The other user's send takes 402 between this send's checks and its lot.
    test::ConnPtr outra = database().connect();
    m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
        // This request falls between the checks and the lot. If it arrives more than once, the
        // condition on state D turns the later updates into no-ops.
        if (r.path == u"nfe/modo"_s && r.query.contains(u"getconfig"_s))
            test::runAsData(outra.get(), u"UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = "
                                         "'OUTRO' WHERE id_nota_fiscal = 7402 AND situacao = 'D'"_s);
    });
    QList<Linha> linhas;
    abre(kRomaneio, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        linhas = log(centro);
    });
    // The callback refers to the local connection, and the manager outlives this function, so it
    // is removed before the connection goes away.
    m_manager->setOnRequest({});
    const auto lotes = m_manager->lots();
    ASSERT_EQ(lotes.size(), 1);
    QStringList chaves;
    for (const auto& d : lotes[0].documents)
        chaves.append(d.key);
    EXPECT_EQ(chaves, (QStringList{chave(401), chave(403)}));
    EXPECT_EQ(coluna(402, u"usuario_transmissao"_s), u"OUTRO"_s);
    EXPECT_EQ(situacao(402), u"P"_s);
    // Zero validations show that 402 was left out before the carrier check, so the other user's
    // document was not touched at all.
    EXPECT_EQ(chamadas(u"valida"_s, 402), 0);
    EXPECT_TRUE(contem(linhas, u"NFe 402: Atenção! Somente é permitido enviar NFe em Digitação!"_s, Qt::red));
    EXPECT_EQ(situacao(401), u"A"_s);
    EXPECT_EQ(situacao(403), u"A"_s);
}

// The client gives up after 1500 ms while the scripted answers take 4000 ms, so the send ends
// without knowing the outcome. Both documents stay in P, and the resolve then brings them to
// authorised.
TEST_F(TransmissaoNFeTest, ATimeOutOfTheLotConsultationLeavesProcessingForResolve)
{
    test::ConfiguracaoTeste config("[edoc]\ntempo_limite_ms=1500\n");
    ASSERT_TRUE(config.valida());
    for (int n = 501; n <= 502; ++n) {
        nfe(n);
        auto a = autorizada();
        a.delayMs = 4000;
        m_manager->scriptOutcome(chave(n), a);
    }
    QList<Linha> linhas;
    abre(kRomaneio, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        // Checked between the two clicks, since the resolve changes these states. The last log
        // line is red because the send ended in an error.
        EXPECT_EQ(situacao(501), u"P"_s);
        EXPECT_EQ(situacao(502), u"P"_s);
        EXPECT_EQ(log(centro).last().cor, QColor(Qt::red));
        centro.btnResolve->click();
        linhas = log(centro);
    });
    EXPECT_EQ(situacao(501), u"A"_s);
    EXPECT_EQ(situacao(502), u"A"_s);
    EXPECT_EQ(coluna(502, u"arquivo_nfe"_s), FakeDocumentManager::procXml(chave(502)));
    // A single post in the whole test shows that the resolve fetched the result of the first lot
    // and did not send the documents again.
    EXPECT_EQ(caminhos(u"nfe/envia"_s), 1);
}

} // namespace
} // namespace korva
