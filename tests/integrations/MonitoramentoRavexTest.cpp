/*
 * Presses the buttons of the trip monitoring form while a fake of the remote service answers, then
 * checks both sides. The form reads a seeded load list, posts trip, deliveries, invoices and lines
 * in that order, and stores each returned id on its own row, which is how a later run knows what
 * is still missing. The tests compare those ids, the calls recorded by the fake, the log table and
 * the lines in RichEdit1. Each test opens the form with abre() after SetUp has rebuilt the data,
 * and a reply scripted with roteiro() serves a single call.
 */
#include "db/Query.h"
#include "db/Session.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "support/FakeRavex.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QColor>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// The API, the vehicle, its owner and the customer type reuse this number as literals in the SQL,
// so changing the constant alone would break the seed.
constexpr int kEmpresaRx = 1580;
// ids() and several queries below spell this number out, so it has to change together with them.
constexpr int kRomaneioRx = 15801;
// Shared by the API row and the fake, which must agree for the login to pass. The expected login
// body repeats it literally.
const QString kSenhaRx = u"senha-ravex-77"_s;

// Judges a line by the colour of its first fragment only. The test of begin against end keeps
// fragment() from being called on a block that has none.
QStringList vermelhasRx(QTextEdit* log)
{
    QStringList r;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty() && b.begin() != b.end() &&
            b.begin().fragment().charFormat().foreground().color() == QColor(Qt::red))
            r << b.text();
    return r;
}

// Leaves out blank lines, so positions counted from the end refer to lines with text.
QStringList linhasRx(QTextEdit* log)
{
    QStringList r;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            r << b.text();
    return r;
}

// Company 1580 monitors its invoiced trips at Ravex (API 1580, its resources
// at the fake). Load list 15801, truck 1580 of owner 1580, has two orders: 158011
// of customer 15801 at its own address (loaded second, so delivered first),
// 158012 of customer 15802 at a delivery place; their NF-e 158011 (one line of
// 12,5 kg) and 158012 (a kilogram line and one of 3 pieces of 5,2 kg), the
// second carried by CT-e 15801. The server's clock is fixed at 30/12/2026 10:00.
class MonitoramentoRavexTest : public test::DbTest {
protected:
    // Deletes before inserting, so rows left by an earlier test do not matter. Deletion goes from
    // the rows that refer to others towards the ones referred to, and insertion goes the opposite
    // way.
    void SetUp() override
    {
        DbTest::SetUp();
        // Started before the API row is written, because that row stores the fake's base address.
        m_fake = std::make_unique<test::FakeRavex>(u"korva.ravex"_s, kSenhaRx);
        m_fake->start();
        // The last argument makes the setting last for the session rather than the transaction.
        // The expected trip dates follow from it: a start at 10:00 on the 30th and an end at 10:00
        // on the 31st.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-30 10:00:00', false)"_s);
        // Emptied completely, because the tests count the log rows without a filter.
        exec(u"DELETE FROM korva_mat.integracao_log"_s);
        // Adds a row only when the table has none; an existing configuration is left as it is.
        ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 0 "
                  "WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)"_s);
        exec(u"DELETE FROM korva_fis.cte_viagem_pedido WHERE id_cte_viagem_pedido = 15801"_s);
        exec(u"DELETE FROM korva_fis.cte_viagem WHERE id_cte_viagem = 15801"_s);
        exec(u"DELETE FROM korva_fis.cte WHERE id_cte = 15801"_s);
        exec(u"DELETE FROM korva_nfe.item_nota_fiscal WHERE id_nota_fiscal IN (158011, 158012)"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1"_s.arg(kRomaneioRx));
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (158011, 158012)"_s);
        exec(u"DELETE FROM korva_ven.pedido WHERE sequencial_romaneio = %1"_s.arg(kRomaneioRx));
        exec(u"DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(kRomaneioRx));
        exec(u"DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 1580"_s);
        exec(u"DELETE FROM korva_mat.integracao_api WHERE id_integracao_api = 1580"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = %1"_s.arg(kEmpresaRx));
        exec(u"DELETE FROM korva_fin.local_entrega WHERE id_local_entrega = 15802"_s);
        exec(u"DELETE FROM korva_fin.cliente WHERE codigo_cliente IN (15801, 15802)"_s);
        exec(u"DELETE FROM korva_fin.tipo_cliente WHERE sequencial_tipo_cliente = 1580"_s);
        exec(u"DELETE FROM korva_ven.produto WHERE sequencial_produto IN (15801, 15802)"_s);
        exec(u"DELETE FROM korva_fro.equipamento WHERE codigo_equipamento = 1580"_s);
        exec(u"DELETE FROM korva_fro.proprietario WHERE codigo_proprietario = 1580"_s);

        // This row and the user link below are not deleted above, so they may already be there
        // from an earlier test; hence the conflict clause.
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (%1, 'RAVEX') "
             "ON CONFLICT DO NOTHING"_s.arg(kEmpresaRx));
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1) "
             "ON CONFLICT DO NOTHING"_s.arg(kEmpresaRx));
        // The trip body must show 44 as unidadeId and 55 as embarcadorId, and the invoice body
        // repeats 55 as remetenteId. Distinct numbers make a swapped column visible.
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, "
             "id_embarcador_ravex) VALUES (%1, 'X', 1580, 44, 55)"_s.arg(kEmpresaRx));
        exec(u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES "
             "(1580, 'Ravex', '%1', 'korva.ravex', '%2')"_s.arg(m_fake->baseUrl(), kSenhaRx));
        // The order matters: ids are given out along this list, so Authenticate becomes 15801, the
        // id by which the check on the logged login finds its row.
        const QList<std::pair<const char*, const char*>> recursos{
            {"Authenticate", test::FakeRavex::kLogin},
            {"localizarViagemFaturadaIdentificador", test::FakeRavex::kLocalizarViagem},
            {"enviarViagemFaturada", test::FakeRavex::kViagem},
            {"localizarEntrega", test::FakeRavex::kLocalizarEntrega},
            {"enviarEntregas", test::FakeRavex::kEntrega},
            {"enviarNotasFiscais", test::FakeRavex::kNota},
            {"enviarItensNotasFiscais", test::FakeRavex::kItem},
            {"cancelarViagemFaturada", test::FakeRavex::kCancelar}};
        // Incremented before use, so the first resource is 15801 and the eighth 15808.
        int id = 15800;
        // The owner's statement: a path's ":name" is no parameter there.
        for (const auto& [nome, caminho] : recursos)
            ownerExec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                      "nome_recurso, stored_procedure, codigo_empresa) VALUES (%1, 1580, '%2', '%3', %4)"_s.arg(++id)
                          .arg(QLatin1String(nome), QLatin1String(caminho))
                          .arg(kEmpresaRx));
        exec(u"INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) "
             "VALUES (1580, 'ATACADO', 31)"_s);
        // 901 and 902 come back as the reference points of the deliveries. The second customer's
        // own city and coordinates differ from those of its delivery place, so the body reveals
        // which of the two was taken.
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, bairro, cidade, uf, "
             "sequencial_tipo_cliente, latitude, longitude, id_integracao_ravex) VALUES "
             "(15801, 'AÇOUGUE UM', 'Centro', 'CAMPO GRANDE', 'MS', 1580, '-20.46', '-54.62', 901), "
             "(15802, 'MERCADO DOIS', 'Jardim', 'DOURADOS', 'MS', 1580, '-22.22', '-54.81', 902)"_s);
        // Only order 158012 points here. Its delivery must therefore carry ITAPORÃ and these
        // coordinates instead of the customer's DOURADOS.
        exec(u"INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, "
             "bairro, cidade, uf, latitude, longitude) VALUES (15802, 15802, 15802, 'Distrito', 'ITAPORÃ', 'MS', "
             "'-22.07', '-54.79')"_s);
        // The trip body carries 66 both as cooperativaId and as transportadoraId.
        exec(u"INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) "
             "VALUES (1580, 'TRANSPORTES UM', '11222333000181', 66)"_s);
        exec(u"INSERT INTO korva_fro.equipamento (codigo_equipamento, placa, tipo_rodado, codigo_proprietario, "
             "id_integracao_ravex) VALUES (1580, 'RVX1E58', '03', 1580, 77)"_s);
        // The second product's 5.2 is the weight of one piece, needed for the line that is sold by
        // unit. The first product's 81 is expected as produtoId.
        exec(u"INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, "
             "id_integracao_ravex) VALUES (15801, 'P1', 'COSTELA', 1, 81), (15802, 'P2', 'LINGUIÇA', 5.2, 82)"_s);
        // km_final is deliberately fractional: the trip body must show it as 12,5 with a comma,
        // whereas weights and amounts there use a point.
        exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, codigo_veiculo, "
             "placa_veiculo, status_monitoramento, km_final) VALUES (%1, %2, '2026-12-30 08:00', 'A', 1580, "
             "'RVX1E58', '0', 12.5)"_s.arg(kRomaneioRx)
                 .arg(kEmpresaRx));
        // Deliveries run against the loading order: 158012 has loading position 1 and is sent with
        // sequence 2. It is also the only order with a delivery place.
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
             "ordem_carregamento, sequencial_local_entrega) VALUES (158011, %1, %2, 15801, 2, NULL), "
             "(158012, %1, %2, 15802, 1, 15802)"_s.arg(kEmpresaRx)
                 .arg(kRomaneioRx));
        // The trip totals are the sums of both rows: gross 13.1 + 45.6 = 58.7, net 12.5 + 40 =
        // 52.5, value 375.5 + 1078 = 1453.5 and volumes 2 + 7 = 9.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero, serie, "
             "valor_total, peso_bruto, peso_liquido, quantidade_volumes) VALUES "
             "(158011, 'A', %1, 801, '1', 375.5, 13.1, 12.5, 2), (158012, 'A', %1, 802, '1', 1078, 45.6, 40, 7)"_s
                 .arg(kEmpresaRx));
        // Ties each order to its invoice. The figures repeat those of the invoices, so both tables
        // have to be changed together.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
             "sequencial_romaneio, situacao, valor_total, peso_bruto, peso_liquido, quantidade_volumes, "
             "id_nota_fiscal) VALUES (158011, %1, 158011, %2, 'I', 375.5, 13.1, 12.5, 2, 158011), "
             "(158012, %1, 158012, %2, 'I', 1078, 45.6, 40, 7, 158012)"_s.arg(kEmpresaRx)
                 .arg(kRomaneioRx));
        // The first invoice has one line and the second has two, which lets the tests tell work
        // done per invoice from work done per line.
        exec(u"INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, "
             "sequencial_produto, codigo_produto, descricao, quantidade, unidade_medida, valor_unitario) VALUES "
             "(1580111, 158011, 1, 15801, 'P1', 'COSTELA', 12.5, 'KG', 30.04), "
             "(1580121, 158012, 1, 15801, 'P1', 'COSTELA', 30, 'KG', 30), "
             "(1580122, 158012, 2, 15802, 'P2', 'LINGUIÇA', 3, 'UN', 26)"_s);
        // The time down to the second must reappear unchanged in the invoice body as
        // 07:15:09.000Z.
        exec(u"INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, data_emissao, "
             "valor_total_carga) VALUES (15801, %1, 9001, 'A', '2026-12-30 07:15:09', 1078)"_s.arg(kEmpresaRx));
        exec(u"INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (15801, 15801)"_s);
        // Links the CT-e to the second order's note only, so the first invoice has to go out
        // without CT-e keys.
        exec(u"INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, "
             "sequencial_nota_saida) VALUES (15801, 15801, 15801, 158012)"_s);
    }

    // The form goes before the fake it talks to. The trigger is dropped here rather than in the
    // test that creates it, because a failed ASSERT there returns early and would leave it
    // refusing updates in later tests.
    void TearDown() override
    {
        m_tela.reset();
        m_fake.reset();
        ownerExec(u"DROP TRIGGER IF EXISTS recusa_limpeza ON korva_nfe.item_nota_fiscal"_s);
        DbTest::TearDown();
    }

    // The company, load list and calling form's name are set before show(), so anything that
    // opening triggers already finds them. The reference is valid until the next abre() or
    // TearDown, both of which replace or destroy the form.
    TF_IntegracaoMonitoramentoViagens& abre()
    {
        m_tela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        m_tela->vCodigoEmpresa = kEmpresaRx;
        m_tela->vSequencialRomaneio = kRomaneioRx;
        m_tela->vForm = u"Faturamento"_s;
        m_tela->show();
        return *m_tela;
    }

    void envia(TF_IntegracaoMonitoramentoViagens& tela) { test::UiDriver::pressButton(tela.btn_Envia); }
    // The answer is scripted before the press because the question appears while the button's
    // handler is still running.
    void cancela(TF_IntegracaoMonitoramentoViagens& tela)
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Atenção! Confirma o cancelamento?!"_s, ui::Yes);
        test::UiDriver::pressButton(tela.btn_Cancela);
        dialogs.verify();
    }

    // The ids the road stores: trip; deliveries; invoices; items.
    QString ids()
    {
        // concat turns a NULL id into an empty string. string_agg alone would skip it, and a
        // missing id could no longer be seen by its position.
        return scalar(u"SELECT concat((SELECT id_viagem_monitoramento FROM korva_ven.romaneio WHERE "
                      "sequencial_romaneio = 15801), '|', (SELECT string_agg(concat(id_entrega_monitoramento), ',' "
                      "ORDER BY sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_romaneio = 15801), '|', "
                      "(SELECT string_agg(concat(id_integracao_monitoramento), ',' ORDER BY id_nota_fiscal) FROM "
                      "korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (158011, 158012)), '|', (SELECT "
                      "string_agg(concat(id_integracao_monitoramento), ',' ORDER BY id_item_nota_fiscal) FROM "
                      "korva_nfe.item_nota_fiscal WHERE id_nota_fiscal IN (158011, 158012)))"_s);
    }
    // Nothing stored: an empty trip, one comma between two deliveries, one between two invoices
    // and two among three lines.
    QString semIds() { return u"|,|,|,,"_s; }

    // Leaves the login out, so the counts cover the trip work only. Without a method it lists
    // requests of all kinds, and with "POST" it drops the look-ups.
    QStringList operacoes(const char* metodo = nullptr)
    {
        QStringList r;
        for (const auto& c : m_fake->chamadas())
            if (c.operacao != u"login"_s && (!metodo || c.metodo == QLatin1String(metodo)))
                r << c.operacao;
        return r;
    }

    // One entry per log row in the order of writing, separated by semicolons so that a split gives
    // the number of rows.
    QString logs()
    {
        return scalar(u"SELECT string_agg(concat(r.nome_recurso, '|', l.identificador, '|', l.chave), ';' "
                      "ORDER BY l.id_integracao_log) FROM korva_mat.integracao_log l "
                      "JOIN korva_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso"_s);
    }

    // Looks for the password and for each token the fake has handed out, both in the log table and
    // on the form.
    void semSegredos()
    {
        QStringList segredos{kSenhaRx};
        segredos << m_fake->tokens();
        for (const QString& s : segredos) {
            SCOPED_TRACE(s.toStdString());
            // Only %1 is replaced by arg(); the percent signs around it remain as LIKE wildcards.
            // concat ignores NULL columns, so one empty column does not hide the others.
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno, "
                             "mensagem_retorno, identificador) LIKE '%%1%'"_s.arg(s)),
                      u"0"_s);
            if (m_tela) {
                EXPECT_FALSE(m_tela->RichEdit1->toPlainText().contains(s));
            }
        }
    }

    // Declared before the form, so that default destruction also removes the form first.
    std::unique_ptr<test::FakeRavex> m_fake;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> m_tela;
};

// Feeds one scripted reply per case through chamaRavex and observes which callbacks run, what it
// returns, and what reaches the form and the log.
TEST_F(MonitoramentoRavexTest, TheCallAcceptsOnlyA200WithSuccessTrueAndTakesItsId)
{
    struct Caso {
        const char* caso;
        int status;
        QByteArray corpo;
        // The JSON key whose value is handed to grava as the id.
        QString chaveId;
        bool aceito;
        // Empty on an accepted case means that grava did run but received no usable id.
        QString id;
        bool falhou; // the failure line (an exception: a reply that is not an object)
    };
    // With the object reply, asking for data accepts the call but gives an empty id, while asking
    // for id finds the nested 5. A body that is not JSON counts as merely not accepted, whereas a
    // JSON array ends in the failure line.
    const Caso casos[] = {
        {"success as text", 200, R"({"success":"true","data":17})", u"data"_s, true, u"17"_s, false},
        {"status 201", 201, R"({"success":true,"data":1})", u"data"_s, false, {}, false},
        {"success false", 200, R"({"success":false,"data":2})", u"data"_s, false, {}, false},
        {"data an object", 200, R"({"success":true,"data":{"id":5}})", u"data"_s, true, {}, false},
        {"the id inside", 200, R"({"success":true,"data":{"id":5}})", u"id"_s, true, u"5"_s, false},
        {"an array", 200, R"([{"success":true,"data":3}])", u"data"_s, false, {}, true},
        {"no JSON", 200, "tudo certo", u"data"_s, false, {}, false},
    };
    auto& tela = abre();
    // The login comes first, so the calls counted later are the trip posts of the cases alone.
    ASSERT_TRUE(tela.Autenticacao(1580, u"Authenticate"_s));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        m_fake->roteiro(u"viagem"_s, c.status, c.corpo);
        tela.RichEdit1->clear();
        TF_IntegracaoMonitoramentoViagens::OperacaoRavex op;
        op.recurso = u"enviarViagemFaturada"_s;
        op.estilo = TF_IntegracaoMonitoramentoViagens::EstiloRavex::Relata;
        op.chaveId = c.chaveId;
        // The dash marks that grava was never called, which an empty string could not, as that is
        // a possible id here.
        QString gravado = u"-"_s;
        op.grava = [&](const QString& id) { gravado = id; };
        op.sucesso = u"aceita"_s;
        op.falha = u"falhou - "_s;
        bool naoAceito = false;
        // Returning true tells the call that the refusal has been dealt with. That is why a
        // refused reply still makes chamaRavex return true below, and only an exception gives
        // false.
        op.naoAceito = [&](const QString&) {
            naoAceito = true;
            return true;
        };
        const int antes = int(m_fake->chamadas(u"viagem"_s).size());
        const bool r = tela.chamaRavex(op, 1580);
        EXPECT_EQ(m_fake->chamadas(u"viagem"_s).size(), antes + 1);
        EXPECT_EQ(gravado, c.aceito ? c.id : u"-"_s);
        EXPECT_EQ(naoAceito, !c.aceito && !c.falhou);
        EXPECT_EQ(r, !c.falhou);
        EXPECT_EQ(vermelhasRx(tela.RichEdit1).size(), c.falhou ? 1 : 0);
        EXPECT_EQ(linhasRx(tela.RichEdit1).contains(u"aceita"_s), c.aceito);
    }
    // Only the accepted calls were logged.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE identificador = 'INCLUSÃO'"_s), u"3"_s);
}

// Runs the same call in two styles against an incomplete set-up: one style throws before sending,
// the other marks the error and sends all the same.
TEST_F(MonitoramentoRavexTest, TheConsolesChecksAbortSendingNothingOrFlagAndStillSend)
{
    auto& tela = abre();
    ASSERT_TRUE(tela.Autenticacao(1580, u"Authenticate"_s));
    // Removed only after the login has succeeded, so it is the check made before each call that
    // trips, not the authentication itself.
    ownerExec(u"UPDATE korva_mat.integracao_api SET senha = NULL WHERE id_integracao_api = 1580"_s);
    const QString semLogin = u"Atenção, recurso login não parametrizado no Console de Integração"_s;
    TF_IntegracaoMonitoramentoViagens::OperacaoRavex op;
    op.recurso = u"enviarViagemFaturada"_s;
    op.estilo = TF_IntegracaoMonitoramentoViagens::EstiloRavex::Aborta;
    // Treats a refused reply as dealt with, so the False expected below stems from the console
    // check and not from what the fake answers.
    op.naoAceito = [](const QString&) { return true; };

    // Abort: 999, the pending identifier, the red line, nothing sent.
    EXPECT_THROW(tela.chamaRavex(op, 1580), ui::SilentAbort);
    EXPECT_EQ(tela.vStatusCode, 999);
    EXPECT_EQ(tela.vIdentificador, u"Autenticação Pendente"_s);
    EXPECT_EQ(vermelhasRx(tela.RichEdit1), QStringList{semLogin});
    EXPECT_TRUE(m_fake->chamadas(u"viagem"_s).isEmpty());

    // Flag: the line, the request still sent, False and vErro.
    tela.RichEdit1->clear();
    // Cleared first so that finding it true afterwards proves that this very call set it.
    tela.vErro = false;
    op.estilo = TF_IntegracaoMonitoramentoViagens::EstiloRavex::Sinaliza;
    EXPECT_FALSE(tela.chamaRavex(op, 1580));
    EXPECT_TRUE(tela.vErro);
    EXPECT_EQ(vermelhasRx(tela.RichEdit1), QStringList{semLogin});
    EXPECT_EQ(m_fake->chamadas(u"viagem"_s).size(), 1);

    // A resource missing under the API, flag style: both lines, the call
    // tried (it has no address, so it fails here), False.
    tela.RichEdit1->clear();
    // This name is not among the resources seeded in SetUp, so the lookup under API 1580 finds no
    // path for it.
    op.recurso = u"enviarVeiculo"_s;
    op.falha = u"Atenção! Falha - "_s;
    EXPECT_FALSE(tela.chamaRavex(op, 1580));
    const QStringList linhas = vermelhasRx(tela.RichEdit1);
    // The password is still missing, so its line comes first, followed by the missing resource and
    // then the failure of the attempted call. The assert protects the three index accesses.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], semLogin);
    EXPECT_EQ(linhas[1], u"Atenção, recurso enviarVeiculo não parametrizado na API 1580, verifique no console de "
                         "Integração."_s);
    EXPECT_TRUE(linhas[2].startsWith(u"Atenção! Falha - "_s));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log"_s), u"1"_s); // the login's
}

// The full successful run: one press must produce the linked records at the service, the ids in
// the database, the exact bodies and the log rows.
TEST_F(MonitoramentoRavexTest, TheLoadListGoesAsATripOfTwoDeliveriesWithTheirInvoicesAndLines)
{
    auto& tela = abre();
    envia(tela);
    EXPECT_TRUE(vermelhasRx(tela.RichEdit1).isEmpty()) << vermelhasRx(tela.RichEdit1).join(u'\n').toStdString();
    EXPECT_TRUE(tela.vViagemFaturada);

    const auto viagens = m_fake->viagens();
    ASSERT_EQ(viagens.size(), 1);
    // The fake keys its trips by the id it returned, so this is the number the load list has to
    // hold.
    const int viagem = viagens.firstKey();
    EXPECT_EQ(viagens.first().identificador, u"15801"_s);
    // The delivery ids on the orders, each invoice under its own order's
    // delivery and each line under its invoice.
    const auto entregas = m_fake->entregas();
    const auto notas = m_fake->notas();
    const auto itens = m_fake->itens();
    ASSERT_EQ(entregas.size(), 2);
    ASSERT_EQ(notas.size(), 2);
    ASSERT_EQ(itens.size(), 3);
    // The ids are read from the database and then looked up in the fake. This catches ids stored
    // on the wrong row: order 158011 must lead to point 901 and 158012 to 902.
    const QString entrega1 = scalar(u"SELECT id_entrega_monitoramento FROM korva_ven.pedido WHERE sequencial_pedido = 158011"_s);
    const QString entrega2 = scalar(u"SELECT id_entrega_monitoramento FROM korva_ven.pedido WHERE sequencial_pedido = 158012"_s);
    EXPECT_EQ(entregas.value(entrega1.toInt()).ponto, u"901"_s);
    EXPECT_EQ(entregas.value(entrega2.toInt()).ponto, u"902"_s);
    const QString nota1 = scalar(u"SELECT id_integracao_monitoramento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 158011"_s);
    const QString nota2 = scalar(u"SELECT id_integracao_monitoramento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 158012"_s);
    EXPECT_EQ(notas.value(nota1.toInt()).entrega, entrega1.toInt());
    EXPECT_EQ(notas.value(nota2.toInt()).entrega, entrega2.toInt());
    // Pairs each line with the invoice it belongs to; the last two share the second invoice, so a
    // line filed under the wrong parent shows up.
    for (const auto& [item, nota] : {std::pair{1580111, nota1}, {1580121, nota2}, {1580122, nota2}}) {
        const QString id = scalar(u"SELECT id_integracao_monitoramento FROM korva_nfe.item_nota_fiscal "
                                  "WHERE id_item_nota_fiscal = %1"_s.arg(item));
        EXPECT_EQ(itens.value(id.toInt()).nota, nota.toInt()) << item;
    }
    EXPECT_EQ(scalar(u"SELECT id_viagem_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 15801"_s),
              QString::number(viagem));

    // The bodies as the service gets them: strings in the regional format,
    // a point where it reads a decimal, constants typed.
    using Json = nlohmann::ordered_json;
    // Parsing and dumping again removes differences in white space, while ordered_json keeps the
    // keys as received. The comparison thus covers key order and also whether a value is a string,
    // number or boolean.
    const Json trip = Json::parse(viagens.first().corpo.toStdString());
    EXPECT_EQ(trip.dump(),
              R"({"identificador":"15801","estimativaInicio":"2026-12-30T10:00:00.000Z",)"
              R"("estimativaFim":"2026-12-31T10:00:00.000Z","temperaturaMinima":"0","temperaturaMaxima":"0",)"
              R"("produto":"","observacoes":"","tipo":"DIS","pesoBrutoTotal":"58.7","pesoLiquidoTotal":"52.5",)"
              R"("valor":"1453.5","numeroOrdemCarregamento":"","kmEstimado":"12,5","quantidadeCaixas":"9",)"
              R"("possuiOrdemEspecial":false,"divisaoEmpresarial":"0","computarIndicador":true,"origemId":"0",)"
              R"("destinoId":"0","tabelaFreteId":"0","motoristaId":"0","embarcadorId":"55","unidadeId":"44",)"
              R"("cooperativaId":"66","transportadoraId":"66","veiculoId":"77","viagemPlanejadaId":"0","projetoId":"0"})");
    // The second delivery carries the city and coordinates of the delivery place, but 902 is still
    // the customer's reference point. Coordinates use a comma here and weights a point.
    EXPECT_EQ(Json::parse(entregas.value(entrega2.toInt()).corpo.toStdString()).dump(),
              R"({"sequencia":"2","quantidadeEstimadaNotasFiscais":"1","latitude":"-22,07","longitude":"-54,79",)"
              R"("dataEstimadaInicioEntrega":null,"dataEstimadaFimEntrega":null,"pesoBruto":"45.6","pesoLiquido":"40",)"
              R"("cubagem":0,"tipoCliente":"ATACADO","cidade":"ITAPORÃ/MS","bairro":"Distrito",)"
              R"("pontoReferenciaId":"902","agendamentoDataHora":null})");
    // This order has no delivery place, so the customer's own city is used.
    EXPECT_EQ(Json::parse(entregas.value(entrega1.toInt()).corpo.toStdString())["cidade"], "CAMPO GRANDE/MS");
    // The invoice without CT-e has none of its three keys.
    const Json semCte = Json::parse(notas.value(nota1.toInt()).corpo.toStdString());
    // The keys must be absent altogether; sending them as null would fail this check.
    EXPECT_FALSE(semCte.contains("numeroCte") || semCte.contains("dataEmissaoCte") || semCte.contains("valorCte"));
    // numeroPedido carries the delivery id given by the service, not the order number, so the
    // expected text is built from the stored value. quantidadeEstimadaItens is 7, the invoice's
    // volumes, although it has two lines.
    EXPECT_EQ(Json::parse(notas.value(nota2.toInt()).corpo.toStdString()).dump(),
              (R"({"sequencia":"1","numero":"802","serie":"1","tipoOperacao":"E","estimativaInicio":null,)"
               R"("estimativaFim":null,"pesoBruto":"45.6","pesoLiquido":"40","cubagem":0,"valor":"1078",)"
               R"("quantidadeCaixas":"7","observacoes":null,"numeroOrdem":null,"ordemEspecial":false,)"
               R"("numeroCte":"9001","dataEmissaoCte":"2026-12-30T07:15:09.000Z","valorCte":"1078",)"
               R"("remetenteId":"55","quantidadeEstimadaItens":"7","gerenteId":0,"supervisorId":0,"vendedorId":0,)"
               R"("numeroPedido":")" + entrega2.toStdString() + R"("})"));
    // The first invoice has a single line, so the loop can match only one. If none matched,
    // parsing the empty body below would throw and fail the test.
    QByteArray linha1;
    for (const auto& i : itens)
        if (i.nota == nota1.toInt())
            linha1 = i.corpo;
    // For a product sold by the kilogram the quantity is the weight itself: 12.5 appears as
    // quantity, gross and net.
    EXPECT_EQ(Json::parse(linha1.toStdString()).dump(),
              R"({"sequencia":"1","referenciaItem":"P1","descricaoItem":"COSTELA","unidade":"KG",)"
              R"("valorUnitario":"30.04","quantidade":"12.5","pesoBruto":"12.5","pesoLiquido":"12.5",)"
              R"("prioridade":"1","validoAte":null,"dataFabricacao":null,"produtoId":"81"})");
    // Three pieces of 5,2 kg weigh 15,6.
    for (const auto& i : itens)
        if (Json::parse(i.corpo.toStdString())["referenciaItem"] == "P2") {
            EXPECT_EQ(Json::parse(i.corpo.toStdString())["pesoBruto"], "15.6");
        }

    // The login is a password grant; its logged request is "{}", its token in no row.
    const auto login = m_fake->chamadas(u"login"_s);
    ASSERT_EQ(login.size(), 1);
    // The body is a form and not JSON, and it is compared byte for byte, so the order of the
    // fields counts too.
    EXPECT_EQ(login[0].corpo, QByteArray("password=senha-ravex-77&username=korva.ravex&grant_type=password"));
    // 15801 is the resource Authenticate, the first id given out in SetUp.
    EXPECT_EQ(scalar(u"SELECT json_envio FROM korva_mat.integracao_log WHERE id_integracao_recurso = 15801"_s), u"{}"_s);
    for (const auto& c : m_fake->chamadas())
        if (c.operacao != u"login"_s) {
            // A single login serves the whole run, so every later request must bear the first and
            // only token.
            EXPECT_EQ(c.autorizacao, u"Bearer "_s + m_fake->tokens().first()) << c.operacao.toStdString();
        }

    // Only accepted calls logged, under their own identifiers and keys.
    EXPECT_EQ(logs().split(u';').size(), 1 + 1 + 2 + 2 + 3);
    // The nine rows just counted are the login, the trip, two deliveries, two invoices and three
    // lines; a row written for a look-up would break that sum. A delivery is logged under its
    // order number.
    EXPECT_TRUE(logs().contains(u"enviarEntregas|Confirmação de Envio de Entrega Concluído INCLUSÃO|158012"_s));
    EXPECT_TRUE(linhasRx(tela.RichEdit1).contains(u"Notas Fiscal Concluída"_s));
    semSegredos();
}

// Walks one load list through four runs on the same form, each starting from the ids that the
// previous ones stored.
TEST_F(MonitoramentoRavexTest, ASecondSendSendsOnlyWhatIsMissing)
{
    auto& tela = abre();
    // The first delivery refused: the second is reported as sent, no invoice goes.
    m_fake->roteiro(u"entrega"_s, 409, R"({"success":false,"message":"Sequência já cadastrada na viagem"})");
    envia(tela);
    // The reply is shown exactly as received, so the expected line is the raw JSON body.
    EXPECT_EQ(vermelhasRx(tela.RichEdit1),
              QStringList{u"{\"success\":false,\"message\":\"Sequência já cadastrada na viagem\"}"_s});
    EXPECT_TRUE(linhasRx(tela.RichEdit1).contains(u"Entrega do pedido: 158012 já está integrado com Ravex"_s));
    EXPECT_FALSE(tela.vViagemFaturada);
    // One trip and one delivery are all that is posted in this run.
    EXPECT_EQ(operacoes("POST"), (QStringList{u"viagem"_s, u"entrega"_s}));
    EXPECT_TRUE(m_fake->notas().isEmpty());

    // The next run resumes: the trip found, the missing delivery and the
    // invoices sent; the service refuses one line, the walk goes on.
    tela.RichEdit1->clear();
    // The scripted refusal meets the first line posted, which is 1580111; the two lines of the
    // other invoice are accepted in the same run.
    m_fake->roteiro(u"item"_s, 409, R"({"success":false,"message":"Item recusado"})");
    envia(tela);
    EXPECT_EQ(vermelhasRx(tela.RichEdit1), QStringList{u"{\"success\":false,\"message\":\"Item recusado\"}"_s});
    EXPECT_TRUE(linhasRx(tela.RichEdit1).contains(u"Viagem já está integrado com Ravex"_s));
    EXPECT_EQ(m_fake->viagens().size(), 1);
    EXPECT_EQ(m_fake->entregas().size(), 2);
    EXPECT_EQ(m_fake->notas().size(), 2);
    EXPECT_EQ(m_fake->itens().size(), 2);
    // The refused line keeps a NULL id, and that is what makes the next run pick it up.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(id_item_nota_fiscal), ',') FROM korva_nfe.item_nota_fiscal "
                     "WHERE id_integracao_monitoramento IS NULL AND id_nota_fiscal IN (158011, 158012)"_s),
              u"1580111"_s);

    // The refused line goes on the next run, under its invoice's own ids;
    // nothing else is posted.
    tela.RichEdit1->clear();
    // Taken before the press, so the later checks measure only what the next runs add.
    const qsizetype postados = operacoes("POST").size();
    envia(tela);
    EXPECT_EQ(operacoes("POST").size(), postados + 1);
    EXPECT_EQ(m_fake->itens().size(), 3);
    const auto ultima = m_fake->chamadas(u"item"_s).last();
    // Only the line is sent now, so its parent ids must come from the database, since no invoice
    // or delivery was posted in this run to supply them.
    EXPECT_EQ(ultima.ids.value(u"id_integracao_monitoramento_nota"_s),
              scalar(u"SELECT id_integracao_monitoramento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 158011"_s));
    EXPECT_EQ(ultima.ids.value(u"id_entrega_monitoramento"_s),
              scalar(u"SELECT id_entrega_monitoramento FROM korva_ven.pedido WHERE sequencial_pedido = 158011"_s));

    // Everything sent: the look-ups still run, nothing is posted.
    tela.RichEdit1->clear();
    envia(tela);
    // The same total as after the previous run: the fourth press posts nothing.
    EXPECT_EQ(operacoes("POST").size(), postados + 1);
    const QStringList linhas = linhasRx(tela.RichEdit1);
    for (const QString& l : {u"Entrega do pedido: 158011 já está integrado com Ravex"_s,
                             u"Entrega do pedido: 158012 já está integrado com Ravex"_s,
                             u"Nota Fiscal Documento: 801 Série: 1 já está integrado com Ravex"_s,
                             u"Nota Fiscal Documento: 802 Série: 1 já está integrado com Ravex"_s,
                             u"Item Nota Fiscal: 1580122 já está integrado com Ravex"_s})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
    // Invoice 802 has two lines, yet its message may appear only once, so it must not be repeated
    // for each line.
    EXPECT_EQ(linhas.count(u"Nota Fiscal Documento: 802 Série: 1 já está integrado com Ravex"_s), 1);
    EXPECT_TRUE(tela.vViagemFaturada);
}

// Covers three outcomes of a cancellation: refused by the service, accepted and cleared, and
// accepted but failing while the ids are being cleared.
TEST_F(MonitoramentoRavexTest, TheCancellationClearsEveryIdOrNone)
{
    auto& tela = abre();
    envia(tela);
    // Kept for two comparisons: unchanged after the refusal, and different after the trip is sent
    // anew.
    const QString enviados = ids();
    ASSERT_FALSE(enviados.contains(u",,"_s));

    // Status 200 with success false: every id kept, the reply in red.
    tela.RichEdit1->clear();
    // The HTTP status is fine and only the success flag says no, so the form has to read the body
    // before it clears anything.
    m_fake->roteiro(u"cancelar"_s, 200, R"({"success":false,"message":"Viagem em rota"})");
    cancela(tela);
    EXPECT_EQ(ids(), enviados);
    EXPECT_EQ(vermelhasRx(tela.RichEdit1), QStringList{u"{\"success\":false,\"message\":\"Viagem em rota\"}"_s});

    // Accepted: every id of the load list cleared, and the next send sends the whole trip again.
    tela.RichEdit1->clear();
    cancela(tela);
    EXPECT_EQ(ids(), semIds());
    EXPECT_TRUE(linhasRx(tela.RichEdit1).contains(u"Viagem Faturada cancelada com sucesso"_s));
    EXPECT_TRUE(logs().contains(u"cancelarViagemFaturada|Cancelamento Viagem Faturada Concluído INCLUSÃO|"_s));
    // The refused attempt was recorded too, so last() picks the accepted one.
    const auto c = m_fake->chamadas(u"cancelar"_s).last();
    EXPECT_EQ(c.metodo, u"PUT"_s);
    EXPECT_EQ(c.corpo, QByteArray(R"({"motivoId":20020})"));
    envia(tela);
    // The fake still lists the cancelled trip, so a complete second send doubles the counts: two
    // trips and twice two invoices.
    EXPECT_EQ(m_fake->viagens().size(), 2);
    EXPECT_EQ(m_fake->notas().size(), 4);
    const QString reenviados = ids();
    EXPECT_FALSE(reenviados.contains(u",,"_s));
    EXPECT_NE(reenviados, enviados);

    // A clearing that fails halfway leaves every id as it was.
    ownerExec(u"CREATE OR REPLACE FUNCTION korva_nfe.recusa_limpeza_teste() RETURNS trigger LANGUAGE plpgsql AS "
              "$$BEGIN IF NEW.id_item_nota_fiscal = 1580122 THEN RAISE EXCEPTION 'linha presa'; END IF; "
              "RETURN NEW; END$$"_s);
    ownerExec(u"CREATE TRIGGER recusa_limpeza BEFORE UPDATE ON korva_nfe.item_nota_fiscal FOR EACH ROW "
              "EXECUTE FUNCTION korva_nfe.recusa_limpeza_teste()"_s);
    tela.RichEdit1->clear();
    cancela(tela);
    EXPECT_EQ(ids(), reenviados);
    // Asserted before first() is used, which requires a list that is not empty.
    ASSERT_EQ(vermelhasRx(tela.RichEdit1).size(), 1);
    EXPECT_TRUE(vermelhasRx(tela.RichEdit1).first().startsWith(u"Atenção! Falha no Cancelamento da Viagem Faturada - "_s));
    semSegredos();
}

TEST_F(MonitoramentoRavexTest, WithoutAuthorisedNFeTheRoadEndsAfterTheDeliveriesAndACancelledLoadListHasNoRows)
{
    // Done before the form opens, so the run never sees an authorised invoice.
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal IN (158011, 158012)"_s);
    auto& tela = abre();
    envia(tela);
    EXPECT_EQ(m_fake->entregas().size(), 2);
    EXPECT_TRUE(m_fake->notas().isEmpty());
    const QStringList linhas = linhasRx(tela.RichEdit1);
    ASSERT_GE(linhas.size(), 2);
    // The opening and closing messages stand next to each other, which shows that no invoice was
    // reported between them.
    EXPECT_EQ(linhas[linhas.size() - 2], u"Enviando Notas Fiscais"_s);
    EXPECT_EQ(linhas.last(), u"Notas Fiscal Concluída"_s);

    exec(u"UPDATE korva_ven.romaneio SET situacao = 'C' WHERE sequencial_romaneio = %1"_s.arg(kRomaneioRx));
    // Reopens the queries on the form already shown, so that they read the changed status. All
    // three must be empty, as the trip, its deliveries and its invoices depend on the same load
    // list.
    tela.openQuerys(u"MonitoramentoRavex"_s);
    EXPECT_EQ(tela.Q_ViagemFaturada->recordCount(), 0);
    EXPECT_EQ(tela.Q_Entregas->recordCount(), 0);
    EXPECT_EQ(tela.Q_NotasFiscais->recordCount(), 0);
}

// An id Ravex gave that cannot be written here: Ravex keeps the trip, the
// line names it, and the next run sends it again.
TEST_F(MonitoramentoRavexTest, AnIdThatCannotBeWrittenIsNamedWithTheIdRavexGave)
{
    auto& tela = abre();
    // The reply counts as accepted, so the form does try to store V-1; the failure arises on the
    // database side after the service has registered the trip.
    m_fake->roteiro(u"viagem"_s, 200, R"({"success":true,"data":"V-1"})");
    envia(tela);
    const QStringList r = vermelhasRx(tela.RichEdit1);
    // Two lines are expected in this order: first the one naming the load list and the id, then
    // the general failure line with the error.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], u"Atenção! O Ravex registrou a viagem faturada do romaneio 15801 com o id V-1, mas o id não foi "
                    "gravado: o próximo envio o enviará de novo."_s);
    EXPECT_TRUE(r[1].startsWith(u"Atenção! Falha no Envio de Viagem Faturada - "_s));
    // No id is left behind at any level, and the walk stops at the trip, so no delivery is sent
    // under an id that was not stored.
    EXPECT_EQ(ids(), semIds());
    EXPECT_TRUE(m_fake->entregas().isEmpty());
}

} // namespace
