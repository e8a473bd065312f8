#include "Pedidos.h"

#include "support/UiDriver.h"
#include "ui/DBDateEdit.h"
#include "ui/DBMemo.h"

#include <QTest>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using test::UiDriver;
using namespace Qt::StringLiterals;

namespace {

// The order record as the header screen saves it, opened by "&Altera" on
// the list.
class RegistroPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        static int empresa = 840;
        mundo(empresa++);
    }

    // An open order (typed, not closed) with one item.
    double aberto(const Campos& campos = {})
    {
        const double p = pedido(Campos{{"situacao", "E"}, {"fechado", 0}} + campos);
        item(p);
        return p;
    }

    // "&Altera" on the order; drive works the header and returns its result.
    void altera(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& drive)
    {
        if (!tela)
            abre();
        tela->cbPeriodo->setCurrentIndex(4); // this month
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([drive](QWidget* w) {
            drive(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
    }

    static void digita(QWidget* w, const QString& texto)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        UiDriver::type(texto, w);
    }

    // Read as the owner: the module only writes these rows.
    static QString doDono(const QString& sql)
    {
        test::ConnPtr c = database().connectOwner();
        PGresult* r = PQexec(c.get(), sql.toUtf8().constData());
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                                : QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return v;
    }

    // "&Grava" refused because another user changed the order: the order's
    // own message, the header left open on the edited row (answered).
    static bool gravaRecusado(test::ScriptedDialogs& dialogs, TF_DigitacaoPedidoDetalhe& h)
    {
        dialogs.expectMessage(u"O pedido foi alterado por outro usuário (cancelado, reaberto ou faturado) depois de "
                              "aberto nesta tela. Suas alterações não foram gravadas: saia da tela e abra o pedido "
                              "novamente."_s,
                              ui::Ok, ui::MsgType::Error);
        h.B_Grava->click();
        return h.MainTable->state() == db::DatasetState::Edit && h.isVisible();
    }

    QString coluna(double p, const char* c)
    {
        return scalar(u"SELECT %1 FROM korva_ven.pedido WHERE sequencial_pedido = %2"_s.arg(QLatin1String(c))
                          .arg(QString::number(p, 'f', 0)));
    }
};

// The delivery date of a saved order is kept within the parameters' days
// after its emission: calendar days, or valid due days ("U").
TEST_F(RegistroPedidoTest, TheDeliveryDateLimitOnSaving)
{
    struct Caso {
        const char* caso;
        QVariant dias;
        const char* tipo;
        QDate emissao, entrega;
        const char* recusa; // the message's days part; null: saved
    };
    const QDate qua(2026, 3, 11), sex(2026, 3, 6);
    const Caso casos[] = {
        {"7 calendar days", 7, "C", qua, QDate(2026, 3, 18), nullptr},
        {"8 calendar days", 7, "C", qua, QDate(2026, 3, 19), "7 dias"},
        {"3 valid days from a Friday", 3, "U", sex, QDate(2026, 3, 11), nullptr},
        {"4 valid days from a Friday", 3, "U", sex, QDate(2026, 3, 12), "3 dias úteis"},
        {"no days: the emission itself", QVariant(), "C", qua, qua, nullptr},
        {"no days: the day after", QVariant(), "C", qua, QDate(2026, 3, 12), " dias"},
        {"before the emission", 7, "C", qua, QDate(2026, 3, 10), "7 dias"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"UPDATE korva_ven.parametros SET dias_maximo_entrega = %1, tipo_dias_maximo_entrega = '%2' "
             "WHERE codigo_empresa = %3"_s.arg(c.dias.isNull() ? u"NULL"_s : c.dias.toString(), QLatin1String(c.tipo))
                 .arg(m_empresa));
        const double p = aberto({{"data_emissao", QDateTime(c.emissao, QTime(0, 0))},
                                 {"data_entrega", QDateTime(c.emissao, QTime(0, 0))}});
        // The parameters are read when the list is created.
        tela.reset();
        test::ScriptedDialogs dialogs;
        bool emEdicao = false;
        altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ASSERT_TRUE(h.CheckBox1->isChecked());
            digita(h.dtDataEntrega, c.entrega.toString(u"ddMMyyyy"_s));
            // A refused save stops before the question.
            if (!c.recusa)
                dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
            if (c.recusa)
                dialogs.expectMessage(u"Data de Entrega ultrapassou o limite permitido de "_s + QString::fromUtf8(c.recusa)
                                          + u"! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de "
                                            "Parametro Comercial!"_s,
                                      ui::Ok, ui::MsgType::Error);
            h.B_Grava->click();
            emEdicao = h.MainTable->state() == db::DatasetState::Edit;
        });
        dialogs.verify();
        EXPECT_EQ(emEdicao, c.recusa != nullptr);
        EXPECT_EQ(coluna(p, "to_char(data_entrega, 'YYYY-MM-DD')"),
                  (c.recusa ? c.emissao : c.entrega).toString(Qt::ISODate));
    }
}

// A save over an order another user cancelled meanwhile writes nothing and
// says so; the header stays open on the edited row.
TEST_F(RegistroPedidoTest, SavingOverAnotherUsersChangeIsRefusedAndWritesNothing)
{
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    bool emEdicao = false;
    altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        digita(h.DBMemo5, u"Entregar cedo"_s);
        ownerExec(u"UPDATE korva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = %1"_s
                      .arg(QString::number(p, 'f', 0)));
        emEdicao = gravaRecusado(dialogs, h);
    });
    dialogs.verify();
    EXPECT_TRUE(emEdicao);
    EXPECT_EQ(coluna(p, "situacao"), u"C"_s);
    EXPECT_EQ(coluna(p, "coalesce(observacao_pedido, '-')"), u"-"_s);
    // Untouched, the save writes the header and its observation.
    const double outro = aberto();
    test::ScriptedDialogs de_novo;
    altera(outro, de_novo, [&](TF_DigitacaoPedidoDetalhe& h) {
        digita(h.DBMemo5, u"Entregar cedo"_s);
        de_novo.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
        h.B_Grava->click();
        EXPECT_FALSE(h.isVisible());
    });
    de_novo.verify();
    EXPECT_EQ(coluna(outro, "observacao_pedido"), u"Entregar cedo"_s);
}

// Two workstations on one order: what B saved while A had the header open
// (another payment condition and delivery date) refuses A's save with the
// order's own message, and B's values stay. The load-list builder's moves are
// no conflict: the header never writes the position (PartesPedidoTest).
TEST_F(RegistroPedidoTest, ASaveOverWhatAnotherWorkstationSavedIsRefused)
{
    const double condicao42 = id();
    insereLinha(session(), QStringLiteral("korva_ven.condicao_pagamento"),
                {{"sequencial_condicao_pagamento", condicao42}, {"codigo_condicao_pagamento", condicao42},
                 {"descricao", "42 dias"}});
    test::ConnPtr outra = database().connect2();
    struct Caso {
        const char* caso;
        const char* porB; // %1: the order, %2: the other condition
    } casos[] = {
        {"condition and delivery date",
         "UPDATE korva_ven.pedido SET sequencial_condicao_pagamento = %2, data_entrega = data_entrega + interval '3 days'"
         " WHERE sequencial_pedido = %1"},
        {"the payment condition alone",
         "UPDATE korva_ven.pedido SET sequencial_condicao_pagamento = %2 WHERE sequencial_pedido = %1"},
    };
    const char* const estado =
        "concat(sequencial_condicao_pagamento, ' ', to_char(data_entrega, 'DD/MM/YYYY'), ' ', ordem_carregamento, ' ',"
        " coalesce(observacao_pedido, '-'))";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QDateTime dia(QDate(2026, 3, 11), QTime(0, 0));
        const double p = aberto({{"ordem_carregamento", 1}, {"data_emissao", dia}, {"data_entrega", dia}});
        QString deB;
        test::ScriptedDialogs dialogs;
        bool emEdicao = false;
        altera(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            digita(h.DBMemo5, u"Entregar cedo"_s);
            test::runAsData(outra.get(), QString::fromLatin1(c.porB)
                                             .arg(QString::number(p, 'f', 0), QString::number(condicao42, 'f', 0)));
            deB = coluna(p, estado);
            emEdicao = gravaRecusado(dialogs, h);
        });
        dialogs.verify();
        EXPECT_TRUE(emEdicao);
        EXPECT_EQ(coluna(p, estado), deB);
        EXPECT_TRUE(deB.endsWith(u" -"_s)) << deB.toStdString();
    }
}

// Ticking rows to print is the list's own: saving one order writes that
// order only, never the ticked rows over others' changes.
TEST_F(RegistroPedidoTest, TickedRowsAreNotWrittenWithTheSavedOrder)
{
    const double salvo = aberto({{"pedido_cliente", "A1"}});
    const double marcado = aberto({{"pedido_cliente", "B1"}});
    abre();
    localiza();
    tela->b_SelecionarTodos->click();
    EXPECT_EQ(tela->MainTable.fieldByName(u"SELECIONA"_s).asInteger(), 1);
    ownerExec(u"UPDATE korva_ven.pedido SET pedido_cliente = 'B2' WHERE sequencial_pedido = %1"_s
                  .arg(QString::number(marcado, 'f', 0)));
    test::ScriptedDialogs dialogs;
    altera(salvo, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        digita(h.DBMemo5, u"Retira"_s);
        dialogs.expectMessage(u"Fechar o pedido?"_s, ui::No, ui::MsgType::Confirmation);
        h.B_Grava->click();
    });
    dialogs.verify();
    EXPECT_EQ(coluna(salvo, "observacao_pedido"), u"Retira"_s);
    EXPECT_EQ(coluna(marcado, "pedido_cliente"), u"B2"_s);
    EXPECT_EQ(coluna(salvo, "pedido_cliente"), u"A1"_s);
}

// Deleting an order removes its reserved invoice numbers first; the audit
// text is written once when auditing is on (config 0) and kept otherwise.
TEST_F(RegistroPedidoTest, DeletingRemovesTheReservedNumbersAndTheAuditText)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    insereLinha(session(), u"korva_mat.inutilizacao_nfe"_s,
                {{"id_inutilizacao_nfe", id()}, {"codigo_empresa", m_empresa}, {"sequencial_pedido", p},
                 {"numero_inicial", 501}, {"numero_final", 501}, {"serie", "1"}});
    abre();
    localiza();
    ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
    db::Session& s = session();
    s.startTransaction();
    tela->MainTable.remove();
    tela->MainTable.applyUpdates();
    s.commit();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.inutilizacao_nfe WHERE sequencial_pedido = %1"_s
                         .arg(QString::number(p, 'f', 0))),
              u"0"_s);
    EXPECT_EQ(coluna(p, "1"), QString());

    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM "
              "korva.config_korva); UPDATE korva.config_korva SET ativa_log_auditoria = 0"_s);
    QString log = u"(Alteração): Pedido: 1"_s;
    tela->Registra_Log_Korva(log, u"Alteração"_s, u"TF_DigitacaoPedido"_s);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(scalar(u"SELECT observacao FROM korva.log_korva WHERE form = 'TF_DigitacaoPedido' ORDER BY data DESC "
                     "LIMIT 1"_s),
              u"(Alteração): Pedido: 1"_s);
    ownerExec(u"UPDATE korva.config_korva SET ativa_log_auditoria = 1"_s);
    log = u"texto"_s;
    tela->Registra_Log_Korva(log, u"Alteração"_s, u"TF_DigitacaoPedido"_s);
    EXPECT_EQ(log, u"texto"_s);
}

// A new row of the record: its number from the company's sequence (the
// default one without SQ_PEDIDO), the defaults, the day of a future period,
// the occurrence row that stays when the order is given up, and the alerts
// on the user's older orders.
TEST_F(RegistroPedidoTest, ANewRowsDefaultsNumberOccurrenceAndAlerts)
{
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
              "korva.config_korva); UPDATE korva.config_korva SET controla_numeracao_pedido = 1"_s);
    exec(u"UPDATE korva_ven.parametros SET sq_pedido = NULL, emitir_alerta_pedido_pendente = 1, cancelar_aut_pedidos = "
         "1, dias_cancelamento_pedido = 5, emitir_alert_pedido_dt_futura = 1 WHERE codigo_empresa = %1"_s.arg(m_empresa));
    // The user is the agent of two older orders: one pending, one for later.
    exec(u"UPDATE korva_rh.funcionario SET id_entidade = (SELECT id_entidade FROM korva_fin.representante WHERE "
         "codigo_representante = %1) WHERE username = '%2'"_s.arg(QString::number(agente, 'f', 0), test::testUser().toUpper()));
    pedido({{"situacao", "E"}, {"data_emissao", QDateTime(QDate(2026, 3, 9), QTime(0, 0))}});
    pedido({{"situacao", "A"}, {"data_criacao", QDateTime(QDate(2026, 3, 10), QTime(9, 0))},
            {"data_entrega", QDateTime(QDate(2026, 3, 15), QTime(0, 0))}});
    abre();
    localiza();
    struct Caso {
        const char* caso;
        QDate inicio; // the period's start date edit
        QDate emissao;
    };
    const Caso casos[] = {
        {"today's period", QDate(2026, 3, 11), QDate(2026, 3, 11)},
        {"a future period", QDate(2026, 3, 20), QDate(2026, 3, 20)},
        {"a past period", QDate(2026, 3, 1), QDate(2026, 3, 11)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        tela->Data->setDate(c.inicio);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para "
                              "atualizar as infromações. Não havendo atualizações o pedido será cancelado em 3 dias!"_s,
                              ui::Ok, ui::MsgType::Warning);
        dialogs.expectMessage(u"Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, "
                              "verifique os pedidos para evitar futuros problemas!"_s,
                              ui::Ok, ui::MsgType::Warning);
        db::Query& t = tela->MainTable;
        t.insert();
        dialogs.verify();
        const auto v = [&t](const char* c) { return t.fieldByName(QLatin1String(c)).asString(); };
        const QString numero = scalar(u"SELECT currval('korva_ven.sq_pedido')"_s);
        EXPECT_EQ(v("SEQUENCIAL_PEDIDO"), numero);
        EXPECT_EQ(v("NUMERO_PEDIDO"), numero);
        EXPECT_EQ(t.fieldByName(u"CODIGO_EMPRESA"_s).asFloat(), m_empresa);
        EXPECT_EQ(v("USUARIO_DIGITACAO"), test::testUser().toUpper());
        EXPECT_EQ(v("SITUACAO") + v("MERCADO") + v("TIPO_FRETE") + u'/' + v("SITUACAO_PED"), u"AIC/Incompleto"_s);
        EXPECT_EQ(t.fieldByName(u"FECHADO"_s).asFloat(), 0);
        EXPECT_EQ(t.fieldByName(u"DATA_EMISSAO"_s).asDateTime().date(), c.emissao);
        EXPECT_EQ(t.fieldByName(u"DATA_CHEGADA"_s).asDateTime().date(), QDate(2026, 3, 11));
        EXPECT_EQ(v("DESCRICAO_CARTAO_SITUACAO"), u"Aguardando geração do link."_s);
        t.cancel();
        // Given up: the number is spent, its occurrence row stays.
        EXPECT_EQ(doDono(u"SELECT concat(count(*), '/', min(status_pedido), '/', min(usuario_ult_alt_pedido)) FROM "
                         "korva_ven.ocorrencia_pedido WHERE sequencial_pedido = %1"_s.arg(numero)),
                  u"1/0/"_s + test::testUser().toUpper());
        EXPECT_EQ(coluna(numero.toDouble(), "1"), QString());
    }
    ownerExec(u"UPDATE korva.config_korva SET controla_numeracao_pedido = 0"_s);
}

} // namespace
