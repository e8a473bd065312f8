/*
 * Drives the "Documentos" dialog of the CT-e screen against a real database and checks what comes
 * out: printed or previewed pages, rows in the emission log and inbound invoices linked to a
 * letter. The fixture swaps in a fake printer and an exception handler that collects error texts,
 * so a test can read both afterwards. A test inserts its rows, registers the dialogs it expects,
 * and only then clicks, because the expected dialogs are answered while the click is being
 * handled. Page contents are compared by item name and, for some layouts, with a stored page
 * model.
 */
#include "CTe.h"
#include "ModeloPaginas.h"

#include "edoc/U_eDocImpressaoDocumentos.h"
#include "framework/ModeloDocumento.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "ui/Abort.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {
namespace carta_frete {

namespace md = ModeloDocumento;

// The printer: keeps the jobs, or refuses them as a queue that is gone.
class Impressora : public print::ReportPrinter {
public:
    void print(const QList<print::ReportPage>& pages, const QString&, int) override
    {
        // Throws before the job is stored, so after a refusal trabalhos is still empty and a test
        // can tell a refused job from a printed one.
        if (falha)
            throw std::runtime_error("A impressora recusou o trabalho.");
        trabalhos << pages;
    }
    bool falha = false;
    // One entry per print call, each holding that call's pages; size() therefore counts jobs, not
    // pages.
    QList<QList<print::ReportPage>> trabalhos;
};

// CT-e 2345 of series 1 (company 3) on a subcontracted trip, with its
// letter; printed through "Documentos" of the CT-e tab.
class CartaFreteTest : public test::CTeFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first; the deletes after it empty the tables these tests count or
        // depend on, so that a count such as registros() starts from zero.
        CTeFixture::SetUp();
        exec(u"DELETE FROM korva_fis.cte_carta_frete_emissao"_s);
        exec(u"DELETE FROM korva_fis.parametros_usuario_2via"_s);
        exec(u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_carta_frete IS NOT NULL"_s);
        exec(u"DELETE FROM korva.grupo_documento_usuario"_s);
        print::ReportPrinter::setInstance(&m_impressora);
        // Errors raised during a click end up as text in m_erros instead of failing the test by
        // themselves, so a test that cares has to check the list.
        ui::setExceptionHandler([this](std::exception_ptr e) { m_erros << ui::exceptionText(e); });
    }
    void TearDown() override
    {
        // The handler captures this and the printer instance points at a member, so both are
        // unhooked before the fixture object goes away.
        ui::setExceptionHandler({});
        print::ReportPrinter::setInstance(nullptr);
        CTeFixture::TearDown();
    }

    // CT-e n, its trip order (CIOT, values) and letter 500 + n to carrier 3005.
    double comCarta(int n, const QString& situacao, int forma, const QString& ciot)
    {
        // The values are pasted into the SQL as written, which is why situacao brings its own
        // quotes and forma does not.
        const double id = cte(n, {{u"situacao"_s, u"'%1'"_s.arg(situacao)},
                                  {u"forma_emissao"_s, QString::number(forma)}});
        exec(u"INSERT INTO korva_fis.cte_viagem (id_cte_viagem, subcontratacao, subcontratado_id_entidade, "
             "id_emitente, codigo_empresa) VALUES (%1, 1, 3005, 3001, 3)"_s.arg(n));
        // The CT-e id serves as the order's own key as well as its id_cte, while n is the key of
        // the trip. An empty ciot becomes an unquoted NULL, so the "no CIOT" cases store no value
        // rather than an empty string.
        exec(u"INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, registro_ciot, "
             "total_subcontratacao, valor_inss, valor_sistsenat, valor_pedagio, valor_irrf, valor_seguro) VALUES "
             "(%1, %2, %1, %3, 1000, 110, 25, 40, 15, 10)"_s.arg(id).arg(n).arg(
                 ciot.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(ciot)));
        // 500 + n is both the key and the sequencial_carta_frete: CT-e 2345 gets letter 2845, the
        // number the tests later use in their queries.
        exec(u"INSERT INTO korva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, subcontratado_id_entidade, "
             "sequencial_carta_frete, adiantamento) VALUES (%1, %2, 3005, %1, 300)"_s.arg(500 + n).arg(id));
        return id;
    }
    int registros() { return scalar(u"SELECT count(*) FROM korva_fis.cte_carta_frete_emissao"_s).toInt(); }
    // Counts only the inbound invoices tied to a freight letter; others in the table don't matter
    // here.
    int notasEntrada()
    {
        return scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE sequencial_carta_frete IS NOT NULL"_s)
            .toInt();
    }

    // "Documentos" on the ticked CT-e, the letter's box alone ticked, then
    // "Imprime" or "Visualiza"; depois scripts what the letters show.
    void documentos(TF_eDoc& centro, bool imprimir, const std::function<void()>& depois,
                    QCheckBox* TF_eDocImpressaoDocumentos::*caixa = &TF_eDocImpressaoDocumentos::chkCartaFrete)
    {
        // The handler is registered before the click further down that opens the dialog. caixa is
        // a pointer to member because the dialog, and so the check box, doesn't exist yet when the
        // caller chooses it.
        m_dialogos->expectModal([&](QWidget* w) {
            auto* tela = qobject_cast<TF_eDocImpressaoDocumentos*>(w);
            EXPECT_TRUE(tela);
            if (!tela)
                return 0;
            EXPECT_TRUE((tela->*caixa)->isEnabled());
            // Sets all four boxes, not just the wanted one, so whatever the dialog ticked by
            // default can't add another document to the run.
            for (QCheckBox* c : {tela->chkContrato, tela->chkDeclaracao, tela->chkCartaFrete, tela->chkAbastecimento})
                c->setChecked(c == tela->*caixa);
            // Runs just before the button is pressed, so the previews, questions and messages that
            // follow are already expected when they open.
            depois();
            (imprimir ? tela->B_Imprime : tela->B_Visualiza)->click();
            return 0;
        });
        Q_Marca(centro);
        ASSERT_TRUE(centro.btnDocumentos->isVisible());
        ASSERT_TRUE(centro.btnDocumentos->isEnabled());
        centro.btnDocumentos->click();
    }
    // Ticks every row the query holds, so a test chooses its CT-es through the ids it gives to
    // abreCTe. Each row needs its own edit and post for the new SEL value to be kept.
    static void Q_Marca(TF_eDoc& centro)
    {
        db::Query& q = *centro.Q_Cte;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
        }
    }
    // Copies the pages out while the preview window is still open. Any other kind of window leaves
    // paginas empty, which the page count checks of the callers then report.
    void preview(QList<print::ReportPage>& paginas)
    {
        m_dialogos->expectModal([&paginas](QWidget* w) {
            if (auto* p = qobject_cast<TF_Preview*>(w))
                paginas = p->ppViewer1->pages();
            return 0;
        });
    }
    // Answers the reprint question. The handler runs after this method has returned, so sim and
    // rascunho are captured by value, while texto is a reference and must outlive the click. The
    // draft box has to start ticked; it is set to rascunho before the button with the matching
    // caption is pressed.
    void segundaVia(bool sim, bool rascunho, QString& texto)
    {
        m_dialogos->expectModalDriven([=, &texto](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u"Reimpressão de Carta frete"_s);
            for (QLabel* l : w->findChildren<QLabel*>())
                texto += l->text();
            auto* caixa = w->findChild<QCheckBox*>();
            ASSERT_TRUE(caixa);
            EXPECT_EQ(caixa->text(), u"Modo Rascunho."_s);
            EXPECT_TRUE(caixa->isChecked());
            caixa->setChecked(rascunho);
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == (sim ? u"Sim"_s : u"Não"_s))
                    b->click();
        });
    }
    void concluido() { m_dialogos->expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information); }

    Impressora m_impressora;
    QStringList m_erros;
};

// The tests compare the whole returned list, so a field that is missing or appears twice fails as
// surely as one with the wrong text.
QStringList textos(const QList<print::ReportPage>& paginas, const QString& nome)
{
    return test::textosDe(paginas, nome);
}

TEST_F(CartaFreteTest, NewLettersArePrintedOrPreviewedWithOneLogRowAndTheirNotice)
{
    struct Caso {
        const char* nome;
        QString situacao;
        int forma;
        QString ciot;
        bool imprimir;
        bool falha;
        int linhas;
        QString titulo;
        QString aviso;
    };
    const QString semCiot1 =
        u"A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO"_s;
    // The first case has a CIOT, which changes both the title and the notice. The third has
    // situation D but emission form 5 and still prints, whereas the same situation with form 1 is
    // refused in a later test. The last expects no log row, since its job fails.
    const QList<Caso> casos = {
        {"preview with CIOT", u"A"_s, 1, u"123456789012"_s, false, false, 1, u"CONTRATO DE TRANSPORTES"_s,
         u"A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\nREGISTRO NO CIOT: 123456789012"_s},
        {"print without CIOT", u"A"_s, 1, {}, true, false, 1, u"CARTA FRETE"_s, semCiot1},
        {"FS-DA not yet authorised", u"D"_s, 5, {}, true, false, 1, u"CARTA FRETE"_s, semCiot1},
        {"the printer refuses", u"A"_s, 1, {}, true, true, 0, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case creates CT-e 2345 and letter 2845 again, so the previous rows must go first,
        // dependent tables before the ones they refer to.
        exec(u"DELETE FROM korva_fis.cte_carta_frete_emissao"_s);
        exec(u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_carta_frete IS NOT NULL"_s);
        exec(u"DELETE FROM korva_fis.cte_carta_frete"_s);
        exec(u"DELETE FROM korva_fis.cte_viagem_pedido"_s);
        exec(u"DELETE FROM korva_fis.cte_viagem"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        m_impressora.trabalhos.clear();
        m_impressora.falha = c.falha;
        m_erros.clear();
        const double id = comCarta(2345, c.situacao, c.forma, c.ciot);
        QList<print::ReportPage> paginas;
        abreCTe({id}, [&](TF_eDoc& centro) {
            documentos(centro, c.imprimir, [&] {
                if (!c.imprimir)
                    preview(paginas);
                // A refused job must end without the closing message, so it is expected only when
                // the printer works.
                if (!c.falha)
                    concluido();
            });
        });
        EXPECT_EQ(registros(), c.linhas);
        if (c.falha) {
            // After a refusal nothing may be left behind: one error text, no job, no log row and
            // no inbound invoice.
            EXPECT_EQ(m_erros, QStringList{u"A impressora recusou o trabalho."_s});
            EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
            EXPECT_EQ(notasEntrada(), 0);
            continue;
        }
        EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
        if (c.imprimir) {
            ASSERT_EQ(m_impressora.trabalhos.size(), 1);
            // From here on printed and previewed letters go through the same checks, whichever way
            // the pages were obtained.
            paginas = m_impressora.trabalhos.front();
        }
        ASSERT_EQ(paginas.size(), 1);
        if (c.forma == 1)
            test::expectModeloPaginas(c.ciot.isEmpty() ? u"carta_frete_sem_ciot.txt"_s : u"carta_frete_ciot.txt"_s,
                                      paginas);
        EXPECT_EQ(textos(paginas, u"fldNumero1"_s), QStringList{u"0000000012345"_s});
        EXPECT_EQ(textos(paginas, u"lblTitulo3"_s), QStringList{c.titulo});
        // The title fits its box whole (drawn in points, placed in millimetres).
        for (const print::PlacedItem& item : paginas.front().items)
            if (item.name.startsWith(u"lblTitulo"_s)) {
                QFont fonte(item.font.family);
                fonte.setPointSizeF(item.font.pointSize);
                fonte.setBold(item.font.bold);
                QImage pontos(1, 1, QImage::Format_RGB32);
                // 72 dots per inch, given in dots per metre, makes one pixel of the image one
                // point. The measured width is then in points, and 25.4 / 72 turns it into the
                // millimetres of item.rect: 144 points are 50.8 mm.
                pontos.setDotsPerMeterX(qRound(72 / 0.0254));
                pontos.setDotsPerMeterY(qRound(72 / 0.0254));
                const double largura = QFontMetricsF(fonte, &pontos).horizontalAdvance(item.text) * 25.4 / 72;
                EXPECT_LE(largura, item.rect.width()) << item.name.toStdString() << ": " << item.text.toStdString();
            }
        EXPECT_EQ(textos(paginas, u"memoAviso1"_s), QStringList{c.aviso});
        EXPECT_EQ(textos(paginas, u"fldSALDO_RECEBER2"_s).size(), 1);
        EXPECT_TRUE(textos(paginas, u"lblSemValor1"_s).isEmpty());
        EXPECT_EQ(textos(paginas, u"fldSUBCONTRATADO_NOME1"_s), QStringList{u"OUTRA TRANSPORTADORA"_s});
        // What the letter pays: 1000 less INSS, SEST/SENAT, advance, toll, IRRF and insurance.
        EXPECT_EQ(scalar(u"SELECT valor_servico FROM korva_mat.nota_entrada WHERE sequencial_carta_frete = 2845"_s),
                  u"1000.00"_s);
        EXPECT_EQ(notasEntrada(), 1);
    }
}

TEST_F(CartaFreteTest, PrintedLettersFollowTheReprintRule)
{
    struct Caso {
        const char* nome;
        bool segundaVia; // the user has a second-copy row
        // Yes with the box left ticked is a draft, Yes with it cleared a full second copy; only
        // the full copy adds to the log, which starts each case with one row.
        int resposta;    // 0 no question, 1 Yes ticked, 2 Yes cleared, 3 No
        int linhas;
        bool impressa;
        bool semValor;
    };
    const QList<Caso> casos = {
        {"another user", false, 0, 1, true, true},
        {"second copy, draft", true, 1, 1, true, true},
        {"second copy, cleared", true, 2, 2, true, false},
        {"second copy, No", true, 3, 1, false, false},
    };
    // Created once for all cases, so the inbound invoice from the first case is still there in the
    // later ones and the final count shows that no reprint adds another.
    const double id = comCarta(2345, u"A"_s, 1, {});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.cte_carta_frete_emissao"_s);
        exec(u"DELETE FROM korva_fis.parametros_usuario_2via"_s);
        // This row is what makes letter 2845 count as already printed, under a user other than the
        // one running the test.
        exec(u"INSERT INTO korva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete, "
             "usuario, data) VALUES (1, 2845, 'EXPEDICAO', TIMESTAMP '2026-12-16 09:00:00')"_s);
        if (c.segundaVia)
            exec(u"INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES (session_user)"_s);
        m_impressora.trabalhos.clear();
        QString pergunta;
        abreCTe({id}, [&](TF_eDoc& centro) {
            documentos(centro, true, [&] {
                if (c.resposta != 0)
                    segundaVia(c.resposta != 3, c.resposta == 1, pergunta);
                // The closing message is expected in every case, even after No, where nothing is
                // printed.
                concluido();
            });
        });
        EXPECT_EQ(registros(), c.linhas);
        if (c.resposta != 0) {
            EXPECT_TRUE(pergunta.contains(u"Carta Frete  Nº [12345] já impressa."_s)) << pergunta.toStdString();
        }
        ASSERT_EQ(m_impressora.trabalhos.size(), c.impressa ? 1 : 0);
        if (c.impressa) {
            EXPECT_EQ(textos(m_impressora.trabalhos.front(), u"lblSemValor2"_s),
                      c.semValor ? QStringList{u"Sem Valor"_s} : QStringList{});
        }
        // A printed letter keeps the one inbound invoice it got.
        EXPECT_EQ(notasEntrada(), 1);
    }
}

TEST_F(CartaFreteTest, ANormalCTeInTypingIsRefusedAndAnOwnFleetCarrierHasNoLetter)
{
    const double digitado = comCarta(2345, u"D"_s, 1, {});
    abreCTe({digitado}, [&](TF_eDoc& centro) {
        // Doesn't use documentos(), which sets the boxes itself: here the state the dialog opens
        // with is part of the check. The warning is registered inside the handler, before the
        // click that raises it, and no closing message is expected.
        m_dialogos->expectModal([&](QWidget* w) {
            auto* tela = qobject_cast<TF_eDocImpressaoDocumentos*>(w);
            EXPECT_TRUE(tela && tela->chkCartaFrete->isChecked());
            m_dialogos->expectMessage(u"O CT-e 2345 Não esta com situação Autorizada! Por favor Verifique."_s, ui::Ok,
                                      ui::MsgType::Warning);
            tela->B_Imprime->click();
            return 0;
        });
        Q_Marca(centro);
        centro.btnDocumentos->click();
    });
    EXPECT_EQ(registros(), 0);
    EXPECT_TRUE(m_impressora.trabalhos.isEmpty());

    // The company's own carrier (its CNPJ) gets no letter to tick.
    const double proprio = comCarta(2346, u"A"_s, 1, {});
    // Only the letter's carrier changes, to 3001, the issuer of the trip; the trip itself keeps
    // 3005. That alone must disable the box.
    exec(u"UPDATE korva_fis.cte_carta_frete SET subcontratado_id_entidade = 3001 WHERE id_cte = %1"_s.arg(proprio));
    abreCTe({proprio}, [&](TF_eDoc& centro) {
        m_dialogos->expectModal([&](QWidget* w) {
            auto* tela = qobject_cast<TF_eDocImpressaoDocumentos*>(w);
            EXPECT_TRUE(tela && !tela->chkCartaFrete->isEnabled());
            return 0;
        });
        Q_Marca(centro);
        centro.btnDocumentos->click();
    });
    EXPECT_EQ(notasEntrada(), 0);
}

TEST_F(CartaFreteTest, TheFuellingReportListsTheTripsOpenOrders)
{
    const double id = comCarta(2345, u"A"_s, 1, {});
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, cidade, uf) VALUES "
         "(3006, 'POSTO DA ESTRADA', '%1', 'REGISTRO', 'SP')"_s.arg(test::cnpjDe(u"667778880001"_s)));
    exec(u"INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES "
         "(1, %1, 'JOAO MOTORISTA', '52998224725')"_s.arg(id));
    // Two open orders, one cancelled, one already invoiced.
    exec(u"INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem, "
         "fornecedor_id_entidade, placa, completar_tanque, quantidade, combustivel, gerente, data_cancelamento, "
         "sequencial_nota_entrada) VALUES "
         "(1, 2345, 12, 3006, 'QAZ9E91', 0, 150, 'DIESEL S10', 'CARLOS GERENTE', NULL, NULL), "
         "(2, 2345, 11, 3006, 'QAZ9E91', 1, NULL, 'DIESEL S10', 'CARLOS GERENTE', NULL, NULL), "
         "(3, 2345, 13, 3006, 'QAZ9E91', 1, NULL, 'DIESEL S10', 'CARLOS GERENTE', TIMESTAMP '2026-12-16 08:00:00', NULL), "
         "(4, 2345, 14, 3006, 'QAZ9E91', 1, NULL, 'DIESEL S10', 'CARLOS GERENTE', NULL, 77)"_s);
    QList<print::ReportPage> paginas;
    abreCTe({id}, [&](TF_eDoc& centro) {
        documentos(
            centro, false,
            [&] {
                preview(paginas);
                concluido();
            },
            &TF_eDocImpressaoDocumentos::chkAbastecimento);
    });
    ASSERT_EQ(paginas.size(), 1);
    test::expectModeloPaginas(u"abastecimento_viagem.txt"_s, paginas);
    EXPECT_EQ(textos(paginas, u"CODIGO_ORDEM"_s), (QStringList{u"11"_s, u"12"_s}));
    // Order 11 has the fill-up flag and no quantity, so words replace the number; order 12 prints
    // its 150 with two decimals and the unit.
    EXPECT_EQ(textos(paginas, u"QUANTIDADE"_s), (QStringList{u"COMPLETAR O TANQUE"_s, u"150,00 LITROS"_s}));
    EXPECT_EQ(textos(paginas, u"FORNECEDOR_CIDADE"_s), (QStringList{u"REGISTRO - SP"_s, u"REGISTRO - SP"_s}));
    EXPECT_EQ(textos(paginas, u"MOTORISTA_CPF"_s).value(0), u"CPF: 529.982.247-25"_s);
    int divisorias = 0;
    for (const print::PlacedItem& i : paginas.front().items)
        divisorias += i.name == u"linDivisoria"_s;
    EXPECT_EQ(divisorias, 1); // after the first (odd) row only

    // Nothing left to fill up: the warning, and the run goes on.
    exec(u"UPDATE korva_fis.cte_viagem_abastecimento SET usuario_cancelamento = 'FROTA'"_s);
    abreCTe({id}, [&](TF_eDoc& centro) {
        documentos(
            centro, true,
            [&] {
                // Registered ahead of the closing message, since the warning appears first and the
                // run still finishes normally.
                m_dialogos->expectMessage(u"Não foi Encontrado Dados para a Impressão!"_s, ui::Ok,
                                          ui::MsgType::Warning);
                concluido();
            },
            &TF_eDocImpressaoDocumentos::chkAbastecimento);
    });
    EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
}

} // namespace carta_frete
} // namespace korva
