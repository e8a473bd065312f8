// The list's "Importação XML" tab as a user reaches it: the documents
// addressed to company 301, their manifest events over the database's
// routines, the forced download, and the generation up to the mapping screen.
#include "inbound/Recebidos.h"

#include "inbound/manifesto/U_HistoricoManifesto.h"
#include "support/XlsxReader.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFont>

namespace korva::lista_entrada {

// Puts received documents into the tables with recebe, opens the list's tab, marks rows and
// presses its buttons, then checks the tab's log, the event history in the database and the
// windows that opened. ManifestoTest follows the events and the look of the rows, GeracaoXmlTest
// the way from a document's XML to the mapping window. marca toggles, so a test has to know
// whether the row is marked before calling it. Windows are queued before the press that raises
// them, and rows added once the tab is open need a new search.
class ManifestoTest : public RecebidosTest {};

TEST_F(ManifestoTest, FiftyKeysAreSentOnceEachFiftyOneRefusedAndARepeatLogsBothLines)
{
    QStringList chaves;
    for (int n = 1; n <= 51; ++n) {
        const Documento d = nfe(8000 + n);
        chaves << d.chave;
        // 51 documents are one more than a single send takes. The last, chaves[50], is also the
        // cancelled one and is sent on its own at the end.
        recebe(2000 + n, d, "NFE", n == 51 ? "CANCELADA" : "AUTORIZADA");
    }
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        ASSERT_EQ(l.Q_ImportaXML->recordCount(), 51);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_SelecionarTodos));
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_mde));
        // The whole selection is refused, not just the surplus: the log holds this one line and
        // the first key has no event.
        EXPECT_EQ(log(l), QStringList{u"Selecione no mímino 1 chave e no máximo 50 chaves."_s});
        EXPECT_EQ(historico(chaves[0], "1"), 0);

        // Takes the mark off the cancelled document and leaves 50, the highest number allowed.
        marca(l, chaves[50]);
        EXPECT_EQ(marcaDe(l, chaves[50]), u"0"_s);
        // Queues the answer to the manifest window, then presses the button that opens it. The
        // choice at index 1 is stored as event "1". The window lists the marked keys one per line
        // with no line break after the last, or the split would give 51.
        const auto envia = [&](int indice) {
            dialogs.expectModalDriven([&, indice](QWidget* w) {
                auto* d = qobject_cast<TF_Notas_Destinadas_Mde*>(w);
                ASSERT_TRUE(d);
                EXPECT_EQ(d->Memo1->toPlainText().split(u'\n').size(), 50);
                // An NF-e is never disagreed with.
                EXPECT_EQ(d->ComboBox1->count(), 4);
                EXPECT_TRUE(d->ComboBox1->isEnabled());
                EXPECT_EQ(d->edFuso->text(), u"-03:00"_s);
                d->ComboBox1->setCurrentIndex(indice);
                EXPECT_TRUE(test::UiDriver::pressButton(d->SpeedButton2));
            });
            ASSERT_TRUE(test::UiDriver::pressButton(l.b_mde));
        };
        envia(1);
        const QStringList primeiro = log(l);
        EXPECT_EQ(primeiro.first(), u"Conectado no e-Doc (http://edoc.local:8090). CNPJ: 12345678000195"_s);
        // One sending line and one success line for each of the 50 keys, and no repeat reported
        // yet.
        EXPECT_EQ(primeiro.count(u"Operação executada com sucesso!"_s), 50);
        EXPECT_EQ(primeiro.count(u"Enviando MDe a Sefaz..."_s), 50);
        EXPECT_EQ(primeiro.count(u"Essa operação já foi executada!"_s), 0);
        for (int n = 0; n < 50; ++n)
            EXPECT_EQ(historico(chaves[n], "1"), 1);
        EXPECT_EQ(historico(chaves[50], "1"), 0);

        // The same event again: the manager answers both.
        envia(1);
        // The log starts afresh with each run: had the first run's lines been kept, the success
        // count would be 100. A repeated event logs the success line as well as the one saying it
        // was done before.
        EXPECT_EQ(log(l).count(u"Operação executada com sucesso!"_s), 50);
        EXPECT_EQ(log(l).count(u"Essa operação já foi executada!"_s), 50);

        // The cancelled one alone is rejected.
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_DesmarcarTodos));
        // The marks were just removed, so here the same toggle sets one.
        marca(l, chaves[50]);
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* d = qobject_cast<TF_Notas_Destinadas_Mde*>(w);
            ASSERT_TRUE(d);
            // The combo is left as the window opens it, and that choice is stored as event "2".
            EXPECT_TRUE(test::UiDriver::pressButton(d->SpeedButton2));
        });
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_mde));
        EXPECT_EQ(log(l).last(), u"REJEITADA|650|Rejeição: Evento não permitido para documento cancelada"_s);
        // A rejected event still leaves a row in the history, so a row there does not mean that
        // the event was accepted.
        EXPECT_EQ(historico(chaves[50], "2"), 1);
        // The password must not turn up in what the user can read: neither in the log nor, further
        // down, in a message.
        EXPECT_FALSE(l.redtResultado->toPlainText().contains(kSenha));
        l.close();
    });
    dialogs.verify();
    for (const QString& m : dialogs.messages())
        EXPECT_FALSE(m.contains(kSenha));
}

TEST_F(ManifestoTest, ACteSelectionOnlyDisagreesAndAFailingKeyStopsTheLoopKeepingTheEarlierOnes)
{
    const Documento n1 = nfe(8101), c1 = cte(8102), c2 = cte(8103), c3 = cte(8104);
    recebe(2101, n1);
    recebe(2102, c3, "CTE");
    recebe(2103, c2, "CTE");
    recebe(2104, c1, "CTE");
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        marca(l, n1.chave);
        // The kind marked first decides for the selection: with an NF-e marked, the mark of the
        // CT-e is refused and stays 0.
        marca(l, c1.chave);
        EXPECT_EQ(marcaDe(l, n1.chave), u"1"_s);
        EXPECT_EQ(marcaDe(l, c1.chave), u"0"_s);
        EXPECT_EQ(log(l).last(), u"Não é permitido selecionar NF-e e CTe simultaneamente!"_s);
        // Taking the NF-e off frees the selection for the other kind.
        marca(l, n1.chave);
        // The three are marked while their rows still exist. c2's row goes afterwards, so the
        // failure comes in the middle of the sending loop and not at the selection.
        for (const Documento* d : {&c1, &c2, &c3})
            marca(l, d->chave);
        // The consultation removed the second one meanwhile.
        exec(u"DELETE FROM korva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 2103"_s);
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* d = qobject_cast<TF_Notas_Destinadas_Mde*>(w);
            ASSERT_TRUE(d);
            // With CT-e selected the event is already chosen and cannot be changed; what is left
            // to the user is the reason in Memo2.
            EXPECT_EQ(d->ComboBox1->currentText(), u"Desacordo"_s);
            EXPECT_FALSE(d->ComboBox1->isEnabled());
            d->Memo2->setPlainText(u"Serviço não contratado"_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d->SpeedButton2));
        });
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_mde));
        ASSERT_EQ(m_erros.size(), 1);
        EXPECT_TRUE(m_erros.first().contains(c2.chave)) << m_erros.first().toStdString();
        m_erros.clear();
        l.close();
    });
    dialogs.verify();
    // c1 was sent before the failure and keeps its event, with the text of Memo2 as its reason. c2
    // left nothing behind, and the loop did not go on to c3.
    EXPECT_EQ(historico(c1.chave, "X"), 1);
    EXPECT_EQ(scalar(u"SELECT justificativa FROM korva_nfe.historico_manifesto WHERE chave_acesso = '%1'"_s.arg(c1.chave)),
              u"Serviço não contratado"_s);
    EXPECT_EQ(historico(c2.chave, "X"), 0);
    EXPECT_EQ(historico(c3.chave, "X"), 0);
}

TEST_F(ManifestoTest, MissingSettingsAreLoggedInOrderAndNothingIsSent)
{
    const Documento d = nfe(8201);
    recebe(2201, d);
    // Both settings are emptied at once, which shows whether the check goes on after the first
    // gap.
    exec(u"UPDATE korva_nfe.parametros SET xml_host = NULL, xml_senha = NULL WHERE codigo_empresa = 301"_s);
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        marca(l, d.chave);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_mde));
        // The log names both gaps, host first, while the error raised names the host alone, with
        // the company's CNPJ. No window is queued, as the manifest window must not open.
        EXPECT_EQ(log(l), QStringList({u"Atenção! Host não configurado!"_s, u"Atenção! Senha não configurada!"_s}));
        EXPECT_EQ(m_erros, QStringList{u"Atenção! Host não configurado para CNPJ 12345678000195"_s});
        m_erros.clear();
        l.close();
    });
    dialogs.verify();
    // Gives company 301 back the host and password that the test emptied.
    exec(u"UPDATE korva_nfe.parametros SET xml_host = 'EDOC.Local', xml_senha = '%1' WHERE codigo_empresa = 301"_s.arg(
        kSenha));
    EXPECT_EQ(historico(d.chave, "2"), 0);
}

TEST_F(ManifestoTest, RowsTakeTheLegendsColoursAndACancelledOneIsStruckOut)
{
    const Documento pendente = nfe(8301), ciente = nfe(8302), confirmada = nfe(8303), baixada = nfe(8304),
                    cancelada = nfe(8305);
    recebe(2301, pendente, "NFE", "AUTORIZADA", "N");
    recebe(2302, ciente, "NFE", "AUTORIZADA", "N", true, "N", "N", "S");
    // Received just like ciente: the event added below tells the two apart, "2" giving magenta and
    // "1" dark green.
    recebe(2303, confirmada, "NFE", "AUTORIZADA", "N", true, "N", "N", "S");
    // Has event "2" like ciente, but differs from it in two S flags, and blue then wins over
    // magenta.
    recebe(2304, baixada, "NFE", "AUTORIZADA", "S", true, "S", "N", "S");
    recebe(2305, cancelada, "NFE", "CANCELADA");
    evento(2302, ciente.chave, "2");
    evento(2303, confirmada.chave, "1");
    evento(2304, baixada.chave, "2");
    // A CT-e without its total takes its stored XML's; an unreadable XML none.
    const Documento frete = cte(8306), quebrado = cte(8307);
    recebe(2306, frete, "CTE");
    recebe(2307, quebrado, "CTE", "AUTORIZADA", "S", false);
    // Cut off after two opening tags, so it cannot be parsed. The list must still open and show
    // the document.
    guardaXml(quebrado.chave, u"<cteProc><CTe>"_s);
    // With the stored totals emptied, a value in the grid has to come from the XML.
    exec(u"UPDATE korva_fis.mde_consultaretorno SET valor_total = NULL WHERE id_mdeconsultaretorno IN (2306, 2307)"_s);
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        ui::DatasetModel* m = l.grd_ImportacaoXml->datasetModel();
        const struct {
            const Documento* d;
            QColor cor;
            bool riscada;
        } casos[] = {{&pendente, QColor(Qt::red), false},      {&ciente, QColor(Qt::magenta), false},
                     {&confirmada, QColor(Qt::darkGreen), false}, {&baixada, QColor(Qt::blue), false},
                     {&cancelada, QColor(Qt::black), true}};
        for (const auto& c : casos) {
            // One column stands for the whole row. The row is looked up by key, so the check does
            // not depend on how the grid is sorted.
            const QModelIndex i = m->index(linhaDa(l, c.d->chave), 3);
            EXPECT_EQ(m->data(i, Qt::ForegroundRole).value<QColor>(), c.cor) << c.d->chave.toStdString();
            EXPECT_EQ(m->data(i, Qt::FontRole).value<QFont>().strikeOut(), c.riscada);
        }
        // The legend has to use the same red as the pending row it explains.
        EXPECT_EQ(l.lbLegendaPendente->palette().color(QPalette::WindowText), QColor(Qt::red));
        // 160 comes from the XML of frete. The total of quebrado stays null and not 0, which would
        // read as a real amount.
        EXPECT_EQ(l.Q_ImportaXML->fieldByName(u"VALORTOTAL"_s).valueAt(linhaDa(l, frete.chave)).toDouble(), 160);
        EXPECT_TRUE(l.Q_ImportaXML->fieldByName(u"VALORTOTAL"_s).valueAt(linhaDa(l, quebrado.chave)).isNull());

        // "MDe"'s "..." on a row with events: its history, read only.
        const int coluna = m->columnOf(u"MDEDESCRICAO"_s);
        // A row without events has no button, so its cell holds no widget; ciente has one event
        // and gets it.
        EXPECT_EQ(l.grd_ImportacaoXml->indexWidget(m->index(linhaDa(l, pendente.chave), coluna)), nullptr);
        QWidget* celula = l.grd_ImportacaoXml->indexWidget(m->index(linhaDa(l, ciente.chave), coluna));
        // The press further down goes through celula, so a null pointer has to end the step here.
        ASSERT_NE(celula, nullptr);
        dialogs.expectModal([&](QWidget* w) {
            auto* h = qobject_cast<TF_HistoricoManifesto*>(w);
            EXPECT_TRUE(h);
            if (h) {
                // The window is opened for the key of the clicked row, shows its single event and
                // hides the save button.
                EXPECT_EQ(h->chave, ciente.chave);
                EXPECT_EQ(h->Q_Historico->recordCount(), 1);
                EXPECT_FALSE(h->B_Grava->isVisible());
            }
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(celula->findChild<QAbstractButton*>()));

        // The grid to a spreadsheet, its columns as shown.
        const QString arquivo = QDir::tempPath() + u"/recebidos-exportados.xlsx"_s;
        // A file left by an earlier run could otherwise be read in place of the new one.
        QFile::remove(arquivo);
        dialogs.expectSaveFile(arquivo);
        dialogs.expectMessage(u"Exportação do grid concluída."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnExportaExcel));
        const test::XlsxReader x(arquivo);
        QStringList titulos;
        // Reads the titles in A1 to M1, 13 columns. The title is looked for among them and not in
        // a fixed cell.
        for (char c = 'A'; c <= 'M'; ++c)
            titulos << x.cell(QString(QLatin1Char(c)) + u"1"_s).value.toString();
        EXPECT_TRUE(titulos.contains(u"Chave"_s)) << titulos.join(u'|').toStdString();
        // Seven documents and the title row make 8.
        EXPECT_EQ(x.rowCount(), 8);
        l.close();
    });
    dialogs.verify();
}

class GeracaoXmlTest : public RecebidosTest {};

// One selected document per case, one run each: its last log line and
// whether the mapping screen received it.
TEST_F(GeracaoXmlTest, EachRefusalStopsTheKeyAndAPassingOneReachesTheMappingScreen)
{
    // An NF-e passes at 4.00 and is refused at 3.10; a CT-e passes at 4.00 and 3.00 and is refused
    // at 2.00. ultima is compared as the start of the last log line, since the key can follow it.
    // prepara runs after the document is received and before the search, so the list is read with
    // its change in place.
    const struct Caso {
        const char* nome;
        Documento d;
        const char* especie;
        QString ultima; // empty: handed over
        std::function<void(const Documento&)> prepara;
    } casos[] = {
        {"NF-e 4.00", nfe(8401), "NFE", {}, {}},
        {"NF-e 3.10", nfe(8402, u"3.10"_s), "NFE",
         u"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: "_s, {}},
        {"CT-e 4.00", cte(8403), "CTE", {}, {}},
        {"CT-e 3.00", cte(8404, u"3.00"_s), "CTE", {}, {}},
        {"CT-e 2.00", cte(8405, u"2.00"_s), "CTE",
         u"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"_s, {}},
        {"unknown supplier", nfe(8406, u"4.00"_s, u"11444777000161"_s), "NFE",
         u"Fornecedor não cadastrado! Chave de Acesso: "_s, {}},
        {"another recipient", nfe(8407, u"4.00"_s, kCnpjFornecedor, u"11444777000161"_s), "NFE",
         u"CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: "_s, {}},
        {"Desconhecimento", nfe(8408), "NFE", u"Não foi gerado Entrada para a Chave de acesso: "_s,
         [this](const Documento& d) { evento(2408, d.chave, "3"); }},
        {"Desacordo", cte(8409), "CTE", u"Não foi gerado Entrada para a Chave de acesso: "_s,
         [this](const Documento& d) { evento(2409, d.chave, "X"); }},
        {"stored XML gone", nfe(8410), "NFE", u"Erro ao importar XML do CTe: Chave de Acesso: "_s,
         [this](const Documento& d) {
             // The document's own row stays, so it can still be listed and marked; the gap shows
             // when the run needs the XML.
             exec(u"DELETE FROM korva_fis.mde_xmlnfe WHERE chave = '%1'"_s.arg(d.chave));
         }},
    };
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // With both tables empty, selecting all marks this case's document alone, and id 2400
            // can be used again.
            exec(u"DELETE FROM korva_fis.mde_consultaretorno; DELETE FROM korva_fis.mde_xmlnfe;"_s);
            // Filled while the press below runs. A new list for each case makes its size the
            // number of windows this case opened.
            QList<TelaAberta> abertas;
            recebe(2400, c.d, c.especie);
            // Calling an empty std::function throws, and several cases have none.
            if (c.prepara)
                c.prepara(c.d);
            // The tab was opened before this row existed, so the search has to run again before
            // anything is marked.
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
            ASSERT_TRUE(test::UiDriver::pressButton(l.b_SelecionarTodos));
            // Queued for the passing cases alone: a refused document must not reach the window.
            if (c.ultima.isEmpty())
                esperaMapeamento(dialogs, abertas);
            ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
            if (c.ultima.isEmpty()) {
                // ASSERT and not EXPECT, since first() must not be called on an empty list.
                ASSERT_EQ(abertas.size(), 1);
                const TelaAberta& e = abertas.first();
                EXPECT_EQ(e.titulo, u"Importação de XML CTe 3.00 e NFe 4.00"_s);
                EXPECT_EQ(e.documento, QString::number(c.d.numero));
                EXPECT_EQ(e.remetente, u"Pecuária Boa Vista"_s);
                EXPECT_EQ(e.chave, c.d.chave);
                EXPECT_EQ(e.especie, QLatin1String(c.especie));
                EXPECT_EQ(e.empresa, 301);
                EXPECT_EQ(e.cnpjEmitente, kCnpjFornecedor);
                // The state goes with an NF-e only.
                EXPECT_EQ(e.uf, QLatin1String(c.especie) == u"NFE"_s ? u"SP"_s : QString());
            } else {
                EXPECT_TRUE(abertas.isEmpty());
                const QString ultima = log(l).last();
                EXPECT_TRUE(ultima.startsWith(c.ultima)) << ultima.toStdString();
            }
        }
        l.close();
    });
    dialogs.verify();
}

TEST_F(GeracaoXmlTest, ElevenAreRefusedTenPassADuplicateStopsTheRunAndPendingEditsRefuseIt)
{
    QList<Documento> d;
    for (int n = 0; n < 11; ++n) {
        // Eleven documents with ids 2500 to 2510, one over the limit of a run.
        d << nfe(8500 + n);
        recebe(2500 + n, d.last());
    }
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        EXPECT_EQ(log(l).last(), u"Nenhuma nota foi selecionada para gerar a entrada!"_s);
        // The refusal that follows keeps the marks, so the next step starts from eleven.
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_SelecionarTodos));
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        EXPECT_EQ(log(l).last(), u"Não é permitido selecionar mais que 10 notas simultaneamente!"_s);

        // Another screen's pending work is never committed by the run.
        marca(l, d[0].chave);
        // With d[0] unmarked ten are left, so the limit no longer stands in the way and the open
        // transaction is the one reason to refuse.
        db::Session::defaultSession()->startTransaction();
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        EXPECT_EQ(log(l).last(), u"Grave ou cancele as alterações pendentes antes de gerar notas."_s);
        // The run must neither commit nor roll back work that is not its own. The test ends the
        // transaction itself, so that the next run can go through with the same ten marks.
        EXPECT_TRUE(db::Session::defaultSession()->inTransaction());
        db::Session::defaultSession()->rollback();

        QList<TelaAberta> abertas;
        // One window is queued per document, as the run opens one for each of the ten.
        for (int n = 0; n < 10; ++n)
            esperaMapeamento(dialogs, abertas);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        EXPECT_EQ(abertas.size(), 10);

        // A workstation registers the second key meanwhile: the run stops there.
        abertas.clear();
        // Eleven marked and d[10] taken off gives ten again, within the limit.
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_SelecionarTodos));
        marca(l, d[10].chave);
        const int segunda = 2;
        // Rows count from 0. The unmarked d[10] is among the rows before this one, so one marked
        // document is handed over first and this key is the second of the run.
        const QString chave = l.Q_ImportaXML->fieldByName(u"CHAVE"_s).valueAt(segunda).toString();
        // Inserted after the rows were loaded, so the run has to find the duplicate by itself when
        // it comes to this key.
        exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao,"
             " origem, data_entrada, sequencial_categoria, codigo_indice, chave_acesso_nfe) VALUES (7001, 7001, 301, 'A',"
             " 'M', DATE '2026-12-10', 3001, 1, '%1')"_s.arg(chave));
        esperaMapeamento(dialogs, abertas);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        // One document handed over, one stopped as a duplicate, and the other eight marked ones
        // not opened.
        EXPECT_EQ(abertas.size(), 1);
        const QString texto = l.redtResultado->toPlainText();
        EXPECT_TRUE(texto.contains(u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema"_s));
        // The log points to the invoice already there by its number and its date, 2026-12-10 being
        // written as 10/12/2026, and closes with the key that stopped the run.
        EXPECT_TRUE(texto.contains(u"Documento: 7001"_s)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"Data de Entrada: 10/12/2026"_s)) << texto.toStdString();
        EXPECT_TRUE(log(l).last().endsWith(u"Chave de Acesso: "_s + chave)) << texto.toStdString();
        l.close();
    });
    dialogs.verify();
}

// The forced download runs when a selected document has no XML yet: the five
// outcomes, an exported or invalid key not asked for again, a cancelled one
// skipped; the next run generates what arrived.
TEST_F(GeracaoXmlTest, AMissingXmlIsDownloadedWithItsOutcomeAndGeneratedOnTheNextRun)
{
    const Documento invalido = nfe(8601), vazio = nfe(8602), zip = nfe(8603), nenhum = nfe(8604), chega = nfe(8605),
                    exportado = nfe(8606), cancelado = nfe(8607);
    recebe(2601, invalido, "NFE", "AUTORIZADA", "N", false, "N", "S");
    guardaXml(invalido.chave, {}, {});
    evento(2601, invalido.chave, "2");
    // The answer stored with the event is what the log adds after "XML não disponível!", so this
    // text has to come back in the outcome.
    exec(u"UPDATE korva_nfe.historico_manifesto SET webservice_retorno = 'REJEITADA|999|XML corrompido'"
         " WHERE id_historico_manifesto = 2601"_s);
    // Stored with the same empty arguments as invalido, but without its S flag and its event, so
    // this one is asked for.
    recebe(2602, vazio, "NFE", "AUTORIZADA", "N", false, "N");
    guardaXml(vazio.chave, {}, {});
    recebe(2603, zip, "NFE", "AUTORIZADA", "N", false, "N");
    // One empty argument where vazio has two, and another outcome: the document counts as
    // received, but its file could not be exported.
    guardaXml(zip.chave, {});
    // No XML is stored for this one, which leads to "Nenhum documento Encontrado."
    recebe(2604, nenhum, "NFE", "AUTORIZADA", "N", false, "N");
    recebe(2605, chega, "NFE", "AUTORIZADA", "N", true, "N");
    // Exported already (its file only as a zip name): asking again would say otherwise.
    recebe(2606, exportado, "NFE", "AUTORIZADA", "S", false, "S");
    // The same call as for zip, whose outcome is a failed export; here the S flags received with
    // the document lead to success.
    guardaXml(exportado.chave, {});
    evento(2606, exportado.chave, "3");
    recebe(2607, cancelado, "NFE", "CANCELADA", "N");
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaXml(l);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_SelecionarTodos));
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        const QStringList r = log(l);
        // contains on a string list compares whole lines, so the request has to read exactly like
        // this, key included.
        const auto pede = [&](const Documento& d) {
            return r.contains(u"Solicitando XML a Sefaz da chave'"_s + d.chave + u"'. Aguarde..."_s);
        };
        EXPECT_FALSE(pede(invalido));
        EXPECT_TRUE(pede(vazio));
        EXPECT_TRUE(pede(zip));
        EXPECT_TRUE(pede(nenhum));
        EXPECT_FALSE(pede(exportado));
        // Searched in the full text, since the cancelled document must leave no trace in the log,
        // not even as skipped.
        EXPECT_FALSE(l.redtResultado->toPlainText().contains(cancelado.chave));
        // The outcomes run from id 2606 down to 2601: exportado and chega with success, nenhum not
        // found, zip with a failed export, vazio not available, invalido with its stored answer.
        // exportado and invalido get a line although nothing was requested for them.
        const QStringList saidas{
            u"XML exportado com sucesso!"_s,
            u"XML exportado com sucesso!"_s,
            u"Nenhum documento Encontrado."_s,
            u"XML Autorizado o uso da NF-e e importado com falha na exportação do arquivo,aguarde alguns minutos e "
            u"solicite novamente."_s,
            u"XML não disponível ou com mais 6 meses de emissão."_s,
            u"XML não disponível!REJEITADA|999|XML corrompido"_s,
        };
        // Keeps the outcome lines and drops the others, with order and repeats intact, so the
        // comparison checks both.
        QStringList obtidas;
        for (const QString& linha : r)
            if (saidas.contains(linha))
                obtidas << linha;
        EXPECT_EQ(obtidas, saidas) << r.join(u'\n').toStdString();
        EXPECT_TRUE(r.contains(
            u"Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada."_s));
        // invalido still has no XML to generate from, and the log says so in addition to its
        // outcome.
        EXPECT_TRUE(r.contains(u"XML não encontrado! Chave de acesso: "_s + invalido.chave));
        // Joined, the two flags read SS once both are set; a null in either would make the whole
        // result null.
        EXPECT_EQ(scalar(u"SELECT xml_download || xml_exportado FROM korva_fis.mde_consultaretorno"
                         " WHERE id_mdeconsultaretorno = 2605"_s),
                  u"SS"_s);

        // The run searched again: what arrived is generated now.
        ASSERT_EQ(l.Q_ImportaXML->fieldByName(u"XML"_s).valueAt(linhaDa(l, chega.chave)).toString(), u"Sim"_s);
        // One toggle is enough to mark it: the run's new search has dropped the earlier mark.
        marca(l, chega.chave);
        QList<TelaAberta> abertas;
        esperaMapeamento(dialogs, abertas);
        ASSERT_TRUE(test::UiDriver::pressButton(l.b_importa_nota));
        ASSERT_EQ(abertas.size(), 1);
        EXPECT_EQ(abertas.first().chave, chega.chave);
        l.close();
    });
    dialogs.verify();
}

} // namespace korva::lista_entrada
