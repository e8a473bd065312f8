/*
 * Drives the eDoc centre's CT-e screen as a user would and checks three results together: the
 * coloured log, the requests received by a fake document manager, and the rows left in
 * korva_fis.cte. A test inserts CT-e n under id 9000 + n, scripts the manager's answers and passes
 * abreCTe a lambda that ticks rows and clicks buttons. A send takes a row from D to A, back to D,
 * or to P while the authority has not answered; resolve then settles the rows left in P. Answers
 * must be scripted before the click that uses them, because click() runs its handler before
 * returning.
 */
#include "CTe.h"

#include "edoc/cte/U_eDoc_CTe_Retorno.h"
#include "support/ConfiguracaoTeste.h"

#include <QPushButton>
#include <QScopeGuard>

#include <atomic>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_transmissao {

using test::FakeDocumentManager;

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

// Company 3's CT-e sent and resolved from the CT-e list through the fake
// manager, which checks each CT-e's key as the authority does.
class CTeTransmissaoTest : public test::CTeFixture {
protected:
    // Ticks (or unticks) the CT-e's row as a click on its box does.
    static void marca(db::Query& lista, int n, int valor)
    {
        // The row is found by id, so CT-e 2 is 9002 whatever the order of the list. A failed
        // ASSERT_TRUE leaves just this helper: nothing is edited and the calling test carries on
        // with the row as it was.
        ASSERT_TRUE(lista.locate(u"ID_CTE"_s, double(9000 + n)));
        lista.edit();
        lista.fieldByName(u"SEL"_s).setAsInteger(valor);
        lista.post();
    }
    QString campo(int n, const QString& coluna)
    {
        return scalar(u"SELECT %1 FROM korva_fis.cte WHERE id_cte = %2"_s.arg(coluna).arg(9000 + n));
    }
    // The second argument of current_setting makes an undefined setting read as null instead of
    // raising an error, so the mode can be asked for before anything has set it. The value is that
    // of the session running the query.
    QString replicacao() { return scalar(u"SELECT current_setting('korva.replicacao', true)"_s); }
};

// CT-e 2 fails on a capacity of seven digits, where six are allowed. It must be dropped with a red
// line while the lot still goes with CT-e 1, hence one request, one lot and one document.
TEST_F(CTeTransmissaoTest, SendAuthorisesTheCTeThatPassAndLeavesTheOthersInTyping)
{
    cte(1);
    veiculo(1, 1, u"ABC1D23"_s);
    cte(2);
    veiculo(2, 2, u"REB0A01"_s, u"1234567"_s);
    abreCTe({9001, 9002}, [&](TF_eDoc& centro) {
        ASSERT_TRUE(centro.btnEnvia->isEnabled());
        centro.btnEnvia->click();
        const auto log = logCTe(centro);
        EXPECT_TRUE(temLinha(log, u"ERRO TAG CTe 2.O campo Capacidade (KG) do Veículo REB0A01 ultrapassou 6 caracteres."_s,
                             kVermelho));
        EXPECT_TRUE(temLinha(log, u"CTe 1 adicionado ao lote."_s, Qt::black));
        EXPECT_TRUE(temLinha(log, u"CTe: 1 : Resultado: 100"_s, kVerde));
        for (const test::LinhaLogCTe& l : log)
            EXPECT_FALSE(l.texto.contains(test::kManagerCTe.password)) << l.texto.toStdString();
    });
    const QList<FakeDocumentManager::Lot> lotes = m_manager->lots();
    ASSERT_EQ(lotes.size(), 1);
    const FakeDocumentManager::Lot& lote = lotes.front();
    EXPECT_TRUE(lote.tx2);
    EXPECT_FALSE(lote.number.isEmpty());
    EXPECT_EQ(lote.unread, (QStringList{u"incluirenviCTe"_s, u"versao=3.00"_s, u"salvarenviCTe"_s}));
    ASSERT_EQ(lote.documents.size(), 1);
    EXPECT_EQ(lote.documents.front().key, test::chaveCTe(1));
    // The stored copy is what went out, in the lot's frame.
    const QString tx2 = campo(1, u"arquivo_tx2"_s);
    EXPECT_EQ(tx2.split(u"\r\n"_s), lote.documents.front().lines);
    const QList<FakeDocumentManager::ManagerRequest> envios = m_manager->requestsTo(u"cte/envia"_s);
    ASSERT_EQ(envios.size(), 1);
    // The posted file is the frame, the Formato line and then the stored tx2, joined by CR LF and
    // closed by one more. A change in the order or in the line ends breaks this comparison even if
    // the fake could still read the lot.
    EXPECT_EQ(envios.front().form.value(u"arquivo"_s),
              u"incluirenviCTe\r\nidLote="_s + lote.number + u"\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\n"_s +
                  tx2 + u"\r\n"_s);
    EXPECT_TRUE(tx2.endsWith(u"emaildestinatario="_s));

    EXPECT_EQ(situacaoCTe(1), u"A"_s);
    EXPECT_EQ(campo(1, u"numero_protocolo"_s), u"135260000000001"_s);
    EXPECT_FALSE(campo(1, u"data_autorizacao"_s).isEmpty());
    EXPECT_TRUE(campo(1, u"arquivo_cte"_s).contains(u"<chCTe>"_s + test::chaveCTe(1)));
    EXPECT_EQ(campo(1, u"forma_emissao"_s), u"1"_s);
    EXPECT_EQ(situacaoCTe(2), u"D"_s);
    EXPECT_TRUE(campo(2, u"numero_protocolo"_s).isEmpty());
}

TEST_F(CTeTransmissaoTest, NothingIsPostedWhenNoCTePasses)
{
    cte(1);
    veiculo(1, 1, u"ABC1D23"_s, u"25000"_s, u"XX"_s);
    abreCTe({9001}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"ERRO TAG CTe 1.O campo UF Placa do Veículo ABC1D23 está incorreto."_s,
                             kVermelho));
    });
    EXPECT_TRUE(m_manager->requestsTo(u"cte/envia"_s).isEmpty());
    EXPECT_EQ(situacaoCTe(1), u"D"_s);
}

TEST_F(CTeTransmissaoTest, TheAuthorityRefusesAWrongKeyAndTheCTeReturnsToTyping)
{
    // A check digit the key does not have.
    QString chave = test::chaveCTe(1);
    // Index 43 is the last of the key's 44 digits, the check digit. Adding one modulo 10 gives a
    // different digit whatever it was, 9 becoming 0, so the key is sure to be wrong.
    chave[43] = QChar(u'0' + (chave.at(43).digitValue() + 1) % 10);
    cte(1, {{u"chave_acesso"_s, u"'"_s + chave + u"'"_s}});
    veiculo(1, 1, u"ABC1D23"_s);
    abreCTe({9001}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"CTe: 1 : Resultado: 253"_s, kVermelho));
    });
    EXPECT_EQ(m_manager->requestsTo(u"cte/envia"_s).size(), 1);
    EXPECT_EQ(situacaoCTe(1), u"D"_s);
}

// A CT-e sent in contingency goes with the form in its key's emission digit
// and, in every form, the time and reason it entered contingency.
TEST_F(CTeTransmissaoTest, ContingencyFormsGoInTheKeyAndTheAuthorityTakesThem)
{
    struct Caso {
        int numero;
        int modo; // the centre's mode list
        int forma;
    };
    // The first case sends CT-e 31 with entry 1 of the mode list and expects form 5; 32 goes with
    // entry 2 as form 7 and 33 with entry 3 as form 8. The list index is not the form, so
    // reordering the list breaks these pairs.
    const Caso casos[] = {{31, 1, 5}, {32, 2, 7}, {33, 3, 8}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        cte(c.numero);
        veiculo(c.numero, c.numero, u"ABC1D23"_s);
        abreCTe({double(9000 + c.numero)}, [&](TF_eDoc& centro) {
            centro.comboModo->setCurrentIndex(c.modo);
            centro.cbMotivoContingencia->setCurrentIndex(0);
            centro.btnEnvia->click();
            EXPECT_TRUE(temLinha(logCTe(centro), u"CTe: %1 : Resultado: 100"_s.arg(c.numero), kVerde));
        });
        const QString chave = test::chaveCTe(c.numero, c.forma);
        EXPECT_EQ(situacaoCTe(c.numero), u"A"_s);
        // The row must end with the key built for the new form. The form is one of the digits
        // covered by the check digit, so that digit has to be computed again from the first 43.
        EXPECT_EQ(campo(c.numero, u"chave_acesso"_s), chave);
        EXPECT_EQ(FakeDocumentManager::keyDigit(chave.left(43)), chave.at(43));
        EXPECT_EQ(campo(c.numero, u"forma_emissao"_s), QString::number(c.forma));
        // The manager keeps the lots of the earlier cases, so the last one belongs to this case.
        // value(0) gives an empty document if the lot has none, and the comparisons then fail in
        // the ordinary way.
        const FakeDocumentManager::LotDocument enviado = m_manager->lots().last().documents.value(0);
        EXPECT_EQ(enviado.key, chave);
        EXPECT_EQ(enviado.tpEmis, QString::number(c.forma));
        EXPECT_TRUE(enviado.lines.contains(u"DHCONT_602=2026-12-17T10:00:00"_s)) << enviado.lines.join(u' ').toStdString();
        EXPECT_TRUE(enviado.lines.contains(u"XJUST_603=Falha na SEFAZ"_s));
    }
}

// What the send refuses before anything reaches the manager.
TEST_F(CTeTransmissaoTest, SendRefusals)
{
    // A case expects either a warning box or a red log line and leaves the other empty. antes runs
    // when the list is already loaded and the row ticked, so it can change the database or the
    // contingency fields behind what the list shows.
    struct Caso {
        const char* nome;
        QMap<QString, QString> colunas;
        QString numeracao;
        QString aviso;  // a warning box
        QString linha;  // else a red line of the log
        std::function<void(TF_eDoc&)> antes = {};
    };
    const QString somenteDigitacao =
        u"Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
        "Processamento."_s;
    // In the case reopened after listing, the loaded row still counts as closed while the table
    // says fechado = 0, so only a send that reads the database again can refuse it.
    const QList<Caso> casos = {
        {"autorizado", {{u"situacao"_s, u"'A'"_s}}, u"0"_s,
         u"Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
         "Processamento."_s,
         {}},
        {"em processamento", {{u"situacao"_s, u"'P'"_s}}, u"0"_s,
         u"Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em "
         "Processamento."_s,
         {}},
        {"numeração automática", {}, u"1"_s, {},
         u"Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
         "ManagerEdoc."_s},
        {"reaberto depois de listado", {}, u"0"_s, somenteDigitacao, {},
         [this](TF_eDoc&) { exec(u"UPDATE korva_fis.cte SET fechado = 0"_s); }},
        {"FS-DA sem motivo", {}, u"0"_s, u"Atenção! Informe o motivo da Contingência para prosseguir! "_s, {},
         [](TF_eDoc& centro) {
             centro.comboModo->setCurrentIndex(1);
             centro.cbMotivoContingencia->setCurrentIndex(-1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.cte_veiculo"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        cte(1, c.colunas);
        veiculo(1, 1, u"ABC1D23"_s);
        // Set on each pass because the cases share one manager: otherwise the 1 of the automatic
        // numbering case would refuse the cases after it.
        m_manager->setAutomaticNumbering(c.numeracao);
        abreCTe({9001}, [&](TF_eDoc& centro) {
            // Rows out of typing come unticked: tick the one shown.
            marca(*centro.Q_Cte, 1, 1);
            if (c.antes)
                c.antes(centro);
            // The box is announced before the click, since click() does not return until the
            // handler has ended and the box opens in the meantime.
            if (!c.aviso.isEmpty())
                m_dialogos->expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            centro.btnEnvia->click();
            if (!c.linha.isEmpty()) {
                EXPECT_TRUE(temLinha(logCTe(centro), c.linha.section(u'\r', 0, 0), kVermelho));
            }
        });
        EXPECT_TRUE(m_manager->requestsTo(u"cte/envia"_s).isEmpty());
        // colunas holds SQL literals, so mid(1, 1) turns 'A' with its quotes into A; a case
        // without a status expects the D of a CT-e in typing. A refused send must leave the status
        // the case began with.
        EXPECT_EQ(situacaoCTe(1), c.colunas.value(u"situacao"_s, u"'D'"_s).mid(1, 1));
    }
}

// The resolve of a CT-e left in processing, by what the manager says of it.
TEST_F(CTeTransmissaoTest, ResolveByTheManagersAnswer)
{
    struct Caso {
        const char* nome;
        std::optional<FakeDocumentManager::Outcome> depois; // what the resolve gets
        QByteArray resposta;                                // else the resolve's own answer
        QString situacao;
        bool descarta;
        QString linha;
        QColor cor;
    };
    // With status Registrada and no result code the send ends without an answer from the
    // authority, which is what leaves the CT-e in P for the resolve to work on.
    FakeDocumentManager::Outcome registrada;
    registrada.situacao = u"Registrada"_s;
    registrada.cstat = u""_s;
    registrada.motivo = u""_s;
    FakeDocumentManager::Outcome naoEncontrado;
    naoEncontrado.exception = u"EspdManCTeHandleNotFoundException"_s;
    naoEncontrado.message = u"CTe não encontrado no Manager"_s;
    FakeDocumentManager::Outcome denegada = FakeDocumentManager::Outcome::rejeitada(u"301"_s, u"Uso Denegado"_s);
    denegada.situacao = u"Denegada"_s;
    // Both answers with 108 discard the document and return the CT-e to D, but the one that speaks
    // of a stopped service is logged as the SEFAZ sentence and the other as received. A document
    // unknown to the manager also returns to D, with no discard, and a denied one becomes G.
    const QList<Caso> casos = {
        {"registrada", FakeDocumentManager::Outcome{}, {}, u"A"_s, false, u"CTe: 1 : Resultado: 100"_s, kVerde},
        {"paralisado", std::nullopt, "Erro|EspdManCTeException|108 - Servico Paralisado Momentaneamente", u"D"_s, true,
         u"SEFAZ: Serviço paralizado Momentaneamente"_s, kVermelho},
        {"108 sem paralisação", std::nullopt, "Erro|EspdManCTeException|108 - Lote em processamento", u"D"_s, true,
         u"108 - Lote em processamento"_s, kVermelho},
        {"desconhecido", naoEncontrado, {}, u"D"_s, false, u"EspdManCTeHandleNotFoundException"_s, kVermelho},
        {"denegada", denegada, {}, u"G"_s, false, u"CTe: 1 : Resultado: 301"_s, kVermelho},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.cte_veiculo"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        cte(1);
        veiculo(1, 1, u"ABC1D23"_s);
        // A new manager per case starts with no requests and no scripted answers, so the
        // cte/descarta count further down belongs to this case alone. Its port has to reach
        // company 3's parameters before the centre opens.
        m_manager = std::make_unique<FakeDocumentManager>(test::kManagerCTe);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3"_s.arg(m_manager->port()));
        // Sent and left registered, as a send the authority has not answered.
        m_manager->scriptOutcome(test::chaveCTe(1), registrada);
        // Two outcomes for one key are used in order: the send takes registrada and the resolve
        // takes this one.
        if (c.depois)
            m_manager->scriptOutcome(test::chaveCTe(1), *c.depois);
        if (!c.resposta.isEmpty())
            m_manager->script(u"cte/resolve"_s, {200, c.resposta, 0});
        abreCTe({9001}, [&](TF_eDoc& centro) {
            centro.btnEnvia->click();
            // Without P there is nothing to resolve. ASSERT_EQ returns from the lambda only, so
            // the checks after abreCTe still run and may add failures of their own.
            ASSERT_EQ(situacaoCTe(1), u"P"_s);
            marca(*centro.Q_Cte, 1, 1);
            centro.btnResolve->click();
            EXPECT_TRUE(temLinha(logCTe(centro), c.linha, c.cor));
            for (const test::LinhaLogCTe& l : logCTe(centro))
                EXPECT_FALSE(l.texto.contains(test::kManagerCTe.password)) << l.texto.toStdString();
        });
        for (const QString& m : m_dialogos->messages())
            EXPECT_FALSE(m.contains(test::kManagerCTe.password)) << m.toStdString();
        EXPECT_EQ(situacaoCTe(1), c.situacao);
        EXPECT_EQ(m_manager->requestsTo(u"cte/descarta"_s).size(), c.descarta ? 1 : 0);
        // Replication mode never stays on.
        EXPECT_NE(replicacao(), u"1"_s);
    }
}

TEST_F(CTeTransmissaoTest, ResolveOfAnAuthorisedCTeSettlesItWithoutPosting)
{
    cte(1);
    veiculo(1, 1, u"ABC1D23"_s);
    FakeDocumentManager::Outcome registrada;
    registrada.situacao = u"Registrada"_s;
    registrada.cstat.clear();
    registrada.motivo.clear();
    m_manager->scriptOutcome(test::chaveCTe(1), registrada);
    abreCTe({9001}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        ASSERT_EQ(situacaoCTe(1), u"P"_s);
        // The authority answered meanwhile: the manager has it authorised.
        m_manager->storeDocument(test::chaveCTe(1), {{u"situacao"_s, u"Autorizada"_s},
                                                     {u"cstat"_s, u"100"_s},
                                                     {u"nprotenvio"_s, u"135260000000009"_s},
                                                     {u"dtautorizacao"_s, u"17/12/2026 10:05:00"_s},
                                                     {u"xmlcteautorizado"_s, FakeDocumentManager::procXmlCTe(
                                                                                 test::chaveCTe(1))}});
        marca(*centro.Q_Cte, 1, 1);
        centro.btnResolve->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"CTe Resolvido, faça as correções e transmita novamente"_s, kVerde));
    });
    // A document the manager already holds as authorised is settled from what is stored there,
    // protocol included, so no cte/resolve request may appear.
    EXPECT_TRUE(m_manager->requestsTo(u"cte/resolve"_s).isEmpty());
    EXPECT_EQ(situacaoCTe(1), u"A"_s);
    EXPECT_EQ(campo(1, u"numero_protocolo"_s), u"135260000000009"_s);
}

// The CT-e list: which rows come and ticked, and what a paper bill leaves.
TEST_F(CTeTransmissaoTest, ListTicksAndButtons)
{
    cte(1);
    // Category 2 with species CT makes this a paper bill: it is listed but comes unticked, unlike
    // CT-e 1.
    cte(2, {{u"id_categoria_cte"_s, u"2"_s}, {u"especie"_s, u"'CT'"_s}});
    cte(3, {{u"fechado"_s, u"0"_s}});
    abreCTe({9001, 9002, 9003}, [&](TF_eDoc& centro) {
        db::Query& q = *centro.Q_Cte;
        ASSERT_EQ(q.recordCount(), 2); // the open CT-e 3 is not listed
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(0).toInt(), 1);
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(1).toInt(), 0); // manual
        EXPECT_EQ(centro.lblImpressaoAuxiliar->text(), u"DACTE"_s);
        // A paper bill last in the selection leaves only printing.
        marca(q, 2, 1);
        EXPECT_FALSE(centro.btnEnvia->isEnabled());
        EXPECT_FALSE(centro.btnResolve->isEnabled());
        EXPECT_TRUE(centro.btnImprime->isEnabled());
        marca(q, 2, 0);
        EXPECT_TRUE(centro.btnEnvia->isEnabled());
        marca(q, 1, 0);
        EXPECT_FALSE(centro.btnEnvia->isEnabled());
        EXPECT_FALSE(centro.btnImprime->isEnabled());
        // A CT-e in typing is not printed: the manager is not asked.
        marca(q, 1, 1);
        m_dialogos->expectMessage(u"Os Documentos 1 não serão impressos pois não se encontram Autorizados, "
                                  "Cancelados ou Denegados!"_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnImprime->click();
        EXPECT_TRUE(m_manager->requestsTo(u"cte/imprime"_s).isEmpty());
    });
}

TEST_F(CTeTransmissaoTest, AuthorisedCTeIsMailedToEachAddressOfItsTaker)
{
    cte(1, {{u"situacao"_s, u"'A'"_s}});
    cte(2, {{u"situacao"_s, u"'D'"_s}});
    // Two addresses are of type FA and one of type FI. The FA ones get the mail, in the order
    // inserted, and the FI one must not.
    exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'fiscal@remetente.example'), "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FI', 'financeiro@remetente.example'), "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'frete@remetente.example')"_s);
    abreCTe({9001, 9002}, [&](TF_eDoc& centro) {
        // One in typing among them: nothing goes.
        marca(*centro.Q_Cte, 1, 1);
        m_dialogos->expectMessage(u"Para a(s) cte(s) 2 selecionada(s) não é permitido envio de email! Somente é "
                                  "permitido enviar e-mail de CTes Autorizadas ou Canceladas! "_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnReenviaEmail->click();
        EXPECT_TRUE(m_manager->requestsTo(u"cte/email"_s).isEmpty());
        marca(*centro.Q_Cte, 2, 0);
        ASSERT_TRUE(centro.btnReenviaEmail->isEnabled());
        m_dialogos->expectMessage(u"Deseja reenviar o email da CTe?"_s, ui::Yes);
        centro.btnReenviaEmail->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"! CTe: 1 ! Destinatário :FRIGORIFICO REMETENTE"_s, kVerde));
    });
    const QList<FakeDocumentManager::ManagerRequest> envios = m_manager->requestsTo(u"cte/email"_s);
    ASSERT_EQ(envios.size(), 2);
    const QString assunto = u"Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: 1"_s;
    const QString texto = u"Texto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"_s;
    const QString chave = u"ChaveNota="_s + test::chaveCTe(1);
    EXPECT_EQ(envios.at(0).text.mid(0, 5), (QStringList{u"EmailDestinatario=fiscal@remetente.example"_s, chave,
                                                         assunto, texto, u"AnexaPDF=1"_s}));
    EXPECT_EQ(envios.at(1).text.mid(0, 5), (QStringList{u"EmailDestinatario=frete@remetente.example"_s, chave,
                                                         assunto, texto, u"AnexaPDF=1"_s}));
}

TEST_F(CTeTransmissaoTest, ACTeAnotherUserTookMeanwhileIsLeftOutOfTheLot)
{
    for (int n : {1, 2}) {
        cte(n);
        veiculo(n, n, u"ABC1D23"_s);
    }
    // The other user's send takes CT-e 2 between this send's checks and its lot.
    test::ConnPtr outra = database().connect();
    // The flag keeps the callback quiet until the list has loaded both CT-e in D. It is atomic so
    // that the thread serving the request may read it while the test's thread sets it.
    std::atomic<bool> enviando = false; // the centre reads the configuration on opening too
    // The getconfig request of a send falls after its checks and before its lot, which makes it
    // the moment to act. The update asks for situacao = 'D', so later requests of the same kind
    // change nothing, and it runs on a connection of its own, as another user's would.
    m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
        if (enviando && r.path == u"cte/modo"_s && r.query.contains(u"getconfig"_s))
            test::runAsData(outra.get(), u"UPDATE korva_fis.cte SET situacao = 'P', usuario_transmissao = 'OUTRO' "
                                         "WHERE id_cte = 9002 AND situacao = 'D'"_s);
    });
    abreCTe({9001, 9002}, [&](TF_eDoc& centro) {
        enviando = true;
        centro.btnEnvia->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"CTe 2: Atenção! Somente é permitido enviar CTe fechado e em Digitação!"_s,
                             kVermelho));
    });
    // The callback holds references to outra and enviando, which end with this test while
    // m_manager belongs to the fixture, so it is removed first.
    m_manager->setOnRequest({});
    const auto lotes = m_manager->lots();
    ASSERT_EQ(lotes.size(), 1);
    ASSERT_EQ(lotes.front().documents.size(), 1);
    EXPECT_EQ(lotes.front().documents.front().key, test::chaveCTe(1));
    EXPECT_EQ(situacaoCTe(1), u"A"_s);
    EXPECT_EQ(situacaoCTe(2), u"P"_s);
    EXPECT_EQ(campo(2, u"usuario_transmissao"_s), u"OUTRO"_s);
}

TEST_F(CTeTransmissaoTest, ATimeOutOfTheLotConsultationLeavesProcessingForResolve)
{
    // The centre gives up after 1500 ms and the scripted reply takes 4000 ms, so the lot is posted
    // but its consultation runs out of time.
    test::ConfiguracaoTeste config("[edoc]\ntempo_limite_ms=1500\n");
    ASSERT_TRUE(config.valida());
    cte(1);
    veiculo(1, 1, u"ABC1D23"_s);
    FakeDocumentManager::Outcome lenta;
    lenta.delayMs = 4000;
    m_manager->scriptOutcome(test::chaveCTe(1), lenta);
    abreCTe({9001}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        EXPECT_EQ(situacaoCTe(1), u"P"_s);
        EXPECT_EQ(logCTe(centro).last().cor, kVermelho);
        centro.btnResolve->click();
    });
    EXPECT_EQ(situacaoCTe(1), u"A"_s);
    EXPECT_EQ(campo(1, u"arquivo_cte"_s), FakeDocumentManager::procXmlCTe(test::chaveCTe(1)));
    // A count of one shows that the resolve fetched the result of the lot already posted instead
    // of posting the CT-e again.
    EXPECT_EQ(m_manager->requestsTo(u"cte/envia"_s).size(), 1);
}

// A denied or cancelled outcome is written in replication mode, switched off
// again also when the write fails. A trigger of the test records the mode.
TEST_F(CTeTransmissaoTest, DeniedAndCancelledAreWrittenInReplicationMode)
{
    // The trigger fires just when the status changes to G or C, so the passage to P during the
    // send is not recorded. SECURITY DEFINER lets it write to the test's table with its owner's
    // rights, whoever runs the update. With FALHA in the notes it raises before the insert and
    // puts the mode in the message, the one trace that survives the failed statement.
    ownerExec(uR"sql(
CREATE TABLE IF NOT EXISTS korva.teste_cte_replicacao (situacao text, replicacao text);
CREATE OR REPLACE FUNCTION korva.teste_cte_replicacao() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  IF NEW.observacoes_gerais = 'FALHA' THEN
    RAISE EXCEPTION 'falha do teste, replicacao=%', current_setting('korva.replicacao', true);
  END IF;
  INSERT INTO korva.teste_cte_replicacao VALUES (NEW.situacao, current_setting('korva.replicacao', true));
  RETURN NEW;
END $$;
DELETE FROM korva.teste_cte_replicacao;
CREATE TRIGGER teste_cte_replicacao BEFORE UPDATE ON korva_fis.cte FOR EACH ROW
  WHEN (NEW.situacao IN ('G', 'C') AND OLD.situacao IS DISTINCT FROM NEW.situacao)
  EXECUTE FUNCTION korva.teste_cte_replicacao();
)sql"_s);
    // Runs also when an ASSERT leaves the test early. CREATE TRIGGER has no OR REPLACE here, so a
    // trigger left behind would make the next run fail, and it would act on other tests' updates
    // of korva_fis.cte. The function stays and is replaced on the next run.
    const auto fim = qScopeGuard([] {
        ownerExec(u"DROP TRIGGER teste_cte_replicacao ON korva_fis.cte; DROP TABLE korva.teste_cte_replicacao"_s);
    });
    struct Caso {
        const char* nome;
        QString manager; // the manager's word at the resolve
        bool falha;
        QString situacao;
    };
    const QList<Caso> casos = {
        {"denegada", u"Denegada"_s, false, u"G"_s},
        {"cancelada", u"Cancelada"_s, false, u"C"_s},
        {"denegada que falha", u"Denegada"_s, true, u"P"_s},
        {"cancelada que falha", u"Cancelada"_s, true, u"P"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva.teste_cte_replicacao"_s);
        exec(u"DELETE FROM korva_fis.cte_veiculo"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        cte(1, {{u"observacoes_gerais"_s, c.falha ? u"'FALHA'"_s : u"NULL"_s}});
        veiculo(1, 1, u"ABC1D23"_s);
        FakeDocumentManager::Outcome registrada;
        registrada.situacao = u"Registrada"_s;
        registrada.cstat.clear();
        registrada.motivo.clear();
        FakeDocumentManager::Outcome depois = FakeDocumentManager::Outcome::rejeitada(u"301"_s, u"Uso Denegado"_s);
        depois.situacao = c.manager;
        m_manager = std::make_unique<FakeDocumentManager>(test::kManagerCTe);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3"_s.arg(m_manager->port()));
        m_manager->scriptOutcome(test::chaveCTe(1), registrada);
        m_manager->scriptOutcome(test::chaveCTe(1), depois);
        abreCTe({9001}, [&](TF_eDoc& centro) {
            centro.btnEnvia->click();
            ASSERT_EQ(situacaoCTe(1), u"P"_s);
            marca(*centro.Q_Cte, 1, 1);
            centro.btnResolve->click();
            if (c.falha) {
                EXPECT_TRUE(temLinha(logCTe(centro), u"falha do teste, replicacao=1"_s, kVermelho));
            }
        });
        EXPECT_EQ(situacaoCTe(1), c.situacao);
        // A successful write leaves one row, read as G1 or C1: the status followed by the mode.
        // After a failure the table is empty and string_agg gives null, for which an empty text is
        // expected.
        EXPECT_EQ(scalar(u"SELECT string_agg(situacao || replicacao, ' ') FROM korva.teste_cte_replicacao"_s),
                  c.falha ? QString() : c.situacao + u"1"_s);
        // Here the mode was switched on in each case, so it must read exactly 0 afterwards, failed
        // writes included. A 1 left behind would stay with the session and affect its later
        // writes.
        EXPECT_EQ(replicacao(), u"0"_s);
    }
}

// The manager's cancellation replies and paralysis notices, as read.
TEST(CTeRetornoTest, RepliesAreReadByTheirFields)
{
    // The first two separators end the protocol and the status, which loses its trailing space.
    // The rest belongs to the reason, with any further separator kept, as in Evento registrado|e
    // vinculado.
    const RetornoCancelamentoCTe r =
        LerRetornoCancelamentoCTe(u"135260000000077|135 |Evento registrado|e vinculado"_s, u"|"_s);
    EXPECT_EQ(r.protocolo, u"135260000000077"_s);
    EXPECT_EQ(r.status, u"135"_s);
    EXPECT_EQ(r.motivo, u"Evento registrado|e vinculado"_s);
    const RetornoCancelamentoCTe curto = LerRetornoCancelamentoCTe(u"sem campos"_s, u"|"_s);
    EXPECT_EQ(curto.protocolo, u"sem campos"_s);
    EXPECT_TRUE(curto.status.isEmpty());
    EXPECT_TRUE(curto.motivo.isEmpty());

    const QString xml = u"<procEventoCTe><retEvento/></procEventoCTe>"_s;
    // The CDATA wrapper and the line end after it are removed. A wrapper that is never closed
    // gives an empty text instead of half an XML.
    EXPECT_EQ(XmlCancelamentoCTe(u"<![CDATA["_s + xml + u"]]>\r\n"_s), xml);
    EXPECT_TRUE(XmlCancelamentoCTe(u"<![CDATA[<procEventoCTe>"_s).isEmpty());

    // Both the code and the word are needed, and the word's case does not matter: 108 without
    // paralisado is an ordinary message, and paralisado without a code gives nothing.
    EXPECT_EQ(ServicoParalisadoCTe(u"Erro|108 - Servico Paralisado Momentaneamente"_s),
              u"SEFAZ: Serviço paralizado Momentaneamente"_s);
    EXPECT_EQ(ServicoParalisadoCTe(u"109 - Servico paralisado sem previsao"_s), u"SEFAZ: Serviço paralizado sem Previsão"_s);
    EXPECT_TRUE(ServicoParalisadoCTe(u"108 - Lote em processamento"_s).isEmpty());
    EXPECT_TRUE(ServicoParalisadoCTe(u"Servico paralisado"_s).isEmpty());
}

} // namespace cte_transmissao
} // namespace korva
