/*
 * Checks the screen that prints inspection certificates and transit guides, from its text helpers
 * up to finished pages. A typical test stores invoices with nota, picks an export name or billing
 * method with configura, opens the screen with abre and prints through imprime or imprimeNota,
 * where type 0 is a guide and type 1 a certificate. Printed jobs gather in sink, and their pages
 * are then read by row and column or compared with a golden file. Dialogs a print should raise are
 * queued before it starts. Settings live in the database and some flags live in the open screen,
 * so the order of configura, abre and imprime matters.
 */
#include "layouts/CertificadoFixture.h"

namespace {

// ---- Observation chunks and line breaks, no database ----

TEST(CertificadoObservacaoTest, ChunksPrintEveryCharacterOfTheFirstThree)
{
    // impressos is how much of the text survives: the smaller of tamanho and three times largura.
    // At width 126 the limit is 378, so a text of 379 loses its last character; at width 86 the
    // limit is 258, so 378 characters print as 86 + 86 + 86 and the other 120 are dropped.
    struct Caso {
        int tamanho;
        int largura;
        int pedacos;
        int impressos;
    } casos[] = {
        {1, 126, 1, 1},     {126, 126, 1, 126}, {127, 126, 2, 127}, {252, 126, 2, 252},
        {253, 126, 3, 253}, {378, 126, 3, 378}, {379, 126, 3, 378}, {1, 86, 1, 1},
        {126, 86, 2, 126},  {127, 86, 2, 127},  {252, 86, 3, 252},  {253, 86, 3, 253},
        {378, 86, 3, 258},  {379, 86, 3, 258},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.tamanho).arg(c.largura).toStdString());
        const QString texto = Marcado(c.tamanho);
        const QStringList pedacos = familia_certificado::PedacosObservacao(texto, c.largura);
        EXPECT_EQ(pedacos.size(), c.pedacos);
        // Joining the pieces must give back the start of the text, which catches a gap or an
        // overlap between two pieces that the count alone would miss.
        EXPECT_EQ(pedacos.join(QString()), texto.left(c.impressos));
    }
    // Three blanks give no piece at all, so a memo of blanks counts as no observation.
    EXPECT_TRUE(familia_certificado::PedacosObservacao(u"   "_s, 126).isEmpty());
    // The trimmed length decides; the chunks come from the text as typed.
    EXPECT_EQ(familia_certificado::PedacosObservacao(u"  x  "_s, 126), QStringList{u"x"_s});
}

// The replacement goes character by character, so CR LF becomes two blanks and the text keeps its
// length. Column positions worked out from the original length therefore still hold.
TEST(CertificadoObservacaoTest, RemoveCharTurnsEachLineBreakIntoOneBlank)
{
    struct Caso {
        QString entrada;
        QString saida;
    } casos[] = {
        {u"CARNE\r\nBOVINA"_s, u"CARNE  BOVINA"_s},
        {u"A\nB\rC"_s, u"A B C"_s},
        {u"SEM QUEBRA"_s, u"SEM QUEBRA"_s},
        {QString(), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(c.entrada), c.saida) << c.entrada.toStdString();
}

class CertificadoTelaTest : public CertificadoTest {};

TEST_F(CertificadoTelaTest, ShowFillsTheCompanyParametersAndTheInspectionNumber)
{
    nota(10, 500, 1);
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& t = abre(10, 500);
    EXPECT_EQ(t.edSerie->text(), u"2"_s);
    EXPECT_EQ(t.edGrau1->text(), u"-18"_s);
    EXPECT_EQ(t.edVias->Value(), 4);
    EXPECT_EQ(t.EdtSif->text(), u"1234"_s);
    EXPECT_FALSE(t.EdtSif->isHidden());
    EXPECT_TRUE(t.Q_Verifica_Imprime_Dados->active());
    // Of the two parameter queries, one stays open once the screen is shown and the other must
    // already be closed again.
    EXPECT_FALSE(t.Q_Parametro_Impressao->active());
    // No document type is chosen at the start (-1), so the user has to pick one before printing;
    // CertificadoRecusaTest presses the button in exactly this state.
    EXPECT_EQ(t.rgTipoDocumento->itemIndex(), -1);

    // NULL in this parameter switches the SIF field off: it is hidden and also left empty, so no
    // number lingers in a field the user can't see. The screen is opened again for the new value
    // to be read.
    exec(u"UPDATE korva_ven.parametros SET informar_numero_sif = NULL"_s);
    abre(10, 500);
    EXPECT_TRUE(tela->EdtSif->isHidden());
    EXPECT_TRUE(tela->EdtSif->text().isEmpty());
}

// The document type's two options stand side by side, one to a column.
class CertificadoTipoDocumentoTest : public CertificadoTest {};

TEST_F(CertificadoTipoDocumentoTest, TheDocumentTypesOptionsStandInTwoColumns)
{
    nota(10, 500, 1);
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& t = abre(10, 500);
    t.show();
    // Qt places widgets lazily. Without this call the buttons might still hold their default
    // rectangles, and the comparisons of positions below would say nothing about the real screen.
    t.layout()->activate();
    const QList<QRadioButton*> opcoes = t.rgTipoDocumento->findChildren<QRadioButton*>();
    ASSERT_EQ(opcoes.size(), 2);
    const struct {
        const char* texto;
        QRadioButton* opcao;
    } casos[] = {{"Guia Trânsito", opcoes[0]}, {"Certificado Sanitário", opcoes[1]}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The captions carry accents and the source literals are UTF-8, so fromLatin1, used
        // elsewhere for plain ASCII names, would garble them here.
        EXPECT_EQ(c.opcao->text(), QString::fromUtf8(c.texto));
        // An equal top edge puts both options on one row; the check after the loop then makes sure
        // that the second starts no further left than where the first ends.
        EXPECT_EQ(c.opcao->geometry().top(), opcoes[0]->geometry().top());
    }
    EXPECT_GE(opcoes[1]->geometry().left(), opcoes[0]->geometry().right());
}

class CertificadoRecusaTest : public CertificadoTest {};

TEST_F(CertificadoRecusaTest, RefusalsBeforeTheJobOpens)
{
    nota(10, 500, 1, 1, 1, 310, "G");
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask"_s);
    abre(10, 500);
    ScriptedDialogs dialogs;
    // The expected message is queued before the press because the dialog comes up while the
    // button's handler is still running; verify afterwards tells whether it really appeared.
    dialogs.expectMessage(u"Informe o tipo de Documento para imprimir!"_s, ui::Ok, ui::MsgType::Information);
    UiDriver::pressButton(tela->B_Imprime);
    dialogs.verify();

    // An invoice not printed yet has no report rows.
    dialogs.expectMessage(kSemProdutos, ui::Ok, ui::MsgType::Error);
    imprime(1); // the message, and the print stops there
    dialogs.verify();
    // The refusal has to come before the job is opened: an open job left behind would be in the
    // way of the next print on this screen.
    EXPECT_FALSE(tela->RDprint1->aberto());
    EXPECT_TRUE(sink.jobs.isEmpty());
}

class CertificadoNomeTest : public CertificadoTest {};

// The name is used twice, once to set up the page and once to find the layout, and the two can
// disagree. A name may get a page of its own and still reach no layout, in which case the page
// settings stay changed, the message appears and no job is left open.
TEST_F(CertificadoNomeTest, NamesThatReachNoLayoutGetTheirPageAndTheMessage)
{
    nota(10, 500, 2);
    // An empty mensagem marks the names that do print. Trailing blanks don't matter but letter
    // case does: "lumovask  " prints, while "LumoVask" gets the same 44 by 142 page and then
    // fails. "KedVulo " prints on the general 44 by 136 guide page, whereas "Kedvulo" gets 48 by
    // 133 and finds no layout.
    struct Caso {
        int tipo;
        const char* coluna;
        QVariant nome;
        int linhas;
        int colunas;
        TTamanhoQteLPP lpp;
        TFonteTamanhoPadrao fonte;
        QString mensagem;
    } casos[] = {
        {1, "imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_kxc_duvo"_s, 44, 136, Seis, S17cpp,
         kFalhaCertificado},
        {1, "imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_zelmur_ruve"_s, 51, 142, Seis, S17cpp,
         kFalhaCertificado},
        {0, "imprime_guia_transito", u"ex_impressao_guia_transito_zelmur_ruve"_s, 51, 136, Seis, S17cpp, kFalhaGuia},
        {0, "imprime_guia_transito", u"ex_ImpressaoGuiaTransitoKedvulo"_s, 48, 133, Seis, S17cpp, kFalhaGuia},
        // The export's own name differs in letter case: every other name.
        {0, "imprime_guia_transito", u"ex_ImpressaoGuiaTransitoKedVulo "_s, 44, 136, Seis, S17cpp, QString()},
        {1, "imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_LumoVask"_s, 44, 142, Seis, S17cpp,
         kFalhaCertificado},
        {1, "imprime_certificado_inspecao", QVariant(), 44, 142, Seis, S17cpp, kFalhaCertificado},
        {1, "imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask  "_s, 44, 142, Seis, S17cpp,
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toString().toStdString());
        // Emptied for each case so that the count at the end of the loop is this case's own: one
        // job when a layout was found, none when the message came up.
        sink.jobs.clear();
        configura(c.coluna, c.nome);
        abre(10, 500);
        ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);
        imprime(c.tipo);
        dialogs.verify();
        EXPECT_EQ(tela->RDprint1->TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(tela->RDprint1->TamanhoQteColunas, c.colunas);
        EXPECT_EQ(tela->RDprint1->TamanhoQteLPP, c.lpp);
        EXPECT_EQ(tela->RDprint1->FonteTamanhoPadrao, c.fonte);
        // Holds for both outcomes: a finished print closes its job, and a failed one never leaves
        // it open.
        EXPECT_FALSE(tela->RDprint1->aberto());
        EXPECT_EQ(sink.jobs.size(), c.mensagem.isEmpty() ? 1 : 0);
    }
}

class CertificadoGeometriaTest : public CertificadoTest {};

// On a freshly opened screen the lumovask certificate prints on 142 columns, as
// CertificadoNomeTest shows. Here a guide has set 136 first and the certificate keeps it, because
// its row of the page table doesn't set every measure. Opening the screen again between the two
// prints would hide this.
TEST_F(CertificadoGeometriaTest, ACertificateAfterAGuideKeepsWhatItsRowLeavesAndThePreviewFollowsTheButton)
{
    nota(10, 500, 2);
    configura("imprime_guia_transito", u"ex_impressao_guia_transito_lumovask"_s);
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask"_s);
    abre(10, 500);
    imprime(0);
    // Through the button's one-click guard, as the user prints.
    tela->rgTipoDocumento->setItemIndex(1);
    tela->B_Imprime->click();
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_EQ(sink.jobs[0].job.pages.first().geometry(), (print::PageGeometry{44, 136, Seis, S17cpp}));
    EXPECT_EQ(sink.jobs[1].job.pages.first().geometry(), (print::PageGeometry{44, 136, Seis, S17cpp}));
    // Both through the spooler, as the form's printer is set.
    EXPECT_TRUE(sink.jobs[0].destination.spooler);
    EXPECT_TRUE(sink.jobs[1].destination.spooler);

    // The preview button previews: nothing reaches the printer.
    ScriptedDialogs dialogs;
    // The preview is a modal window, so the script has to close it; otherwise the press would wait
    // for a user.
    dialogs.expectModal([](QWidget*) { return 1; });
    UiDriver::pressButton(tela->B_Visualiza);
    dialogs.verify();
    // Still the two jobs of the earlier prints: the preview added none.
    EXPECT_EQ(sink.jobs.size(), 2);
    EXPECT_TRUE(tela->RDprint1->OpcoesPreview.Preview);
}

class CertificadoRebuzTest : public CertificadoTest {};

// The guide's name decides which report is read, even though each print here is a certificate.
// Once the rebuz name has been seen, the screen keeps the alternative report until it is opened
// anew, so this test opens it only once.
TEST_F(CertificadoRebuzTest, TheRebuzGuideNameMakesEveryLaterPrintReadTheAlternativeReport)
{
    nota(10, 500, 2);
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask"_s);
    abre(10, 500);
    imprime(1);
    // The two reports are told apart by their fields: DATA_EMISSAO belongs to the usual one and
    // CODIGO_PRODUTO_SIF to the alternative.
    EXPECT_NE(tela->Q_Relatorio->findField(u"DATA_EMISSAO"_s), nullptr);
    EXPECT_EQ(tela->Q_Relatorio->findField(u"CODIGO_PRODUTO_SIF"_s), nullptr);

    // The blanks around the name are deliberate: it must be recognized all the same.
    configura("imprime_guia_transito", u"  ex_impressao_guia_transito_rebuz "_s);
    imprime(1);
    ASSERT_NE(tela->Q_Relatorio->findField(u"CODIGO_PRODUTO_SIF"_s), nullptr);
    // The field joins the product's code and the SIF number: "10-001" is the first product of
    // invoice 10, and "1234" is the company's number.
    EXPECT_EQ(tela->Q_Relatorio->fieldByName(u"CODIGO_PRODUTO_SIF"_s).asString(), u"10-001/1234"_s);
    EXPECT_EQ(tela->Q_Relatorio->findField(u"DATA_EMISSAO"_s), nullptr);

    // Going back to another guide name does not bring the usual report back, which is why
    // CODIGO_PRODUTO_SIF must still be there after the next print.
    configura("imprime_guia_transito", u"ex_impressao_guia_transito_lumovask"_s);
    imprime(1);
    EXPECT_NE(tela->Q_Relatorio->findField(u"CODIGO_PRODUTO_SIF"_s), nullptr);
    EXPECT_EQ(sink.jobs.size(), 3);
}

class CertificadoParteVaziaTest : public CertificadoTest {};

// A part without value (the customer's or the company's state, the street
// number, the SIF) leaves the rest of the joined text: one destination, not
// "DIVERSOS", and a boarding point that names the town.
TEST_F(CertificadoParteVaziaTest, AJoinedTextKeepsItsOtherPartsWhenOneIsEmpty)
{
    // This customer has neither state nor street number, and company 2 below has neither state nor
    // SIF. The columns are left out of the rows, so they take whatever the tables give by default
    // instead of an empty text.
    linha("korva_fin.cliente", {{"codigo_cliente", 312}, {"id_entidade", 10}, {"razao_social", "ACOUGUE SEM UF LTDA"},
                                {"endereco", "RUA SEM NUMERO"}, {"cidade", "LAVRAS"}});
    linha("korva_fis.empresa", {{"codigo_empresa", 2}, {"razao_social", "FRIGORIFICO SEM UF LTDA"}, {"cidade", "BARRETOS"},
                                {"endereco", "ROD. BR 364 KM 10"}});
    linha("korva_ven.parametros", {{"codigo_empresa", 2}});
    nota(10, 500, 2, 1, 1, 312);
    nota(20, 600, 1, 1, 2);
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask"_s);
    struct Caso {
        double chave, numero, empresa;
        const char* guia;
        const char* campo;
        QString esperado;
    };
    // The separator stays when the part after it is missing, hence "LAVRAS - " and "20-001/". The
    // last case needs the rebuz guide name because the usual report has no CODIGO_PRODUTO_SIF.
    const Caso casos[] = {
        {10, 500, 1, "", "DESTINO", u"LAVRAS - "_s},
        {10, 500, 1, "", "ENDERECO_DESTINO", u"RUA SEM NUMERO "_s},
        {20, 600, 2, "", "PONTO_EMBARQUE", u"BARRETOS - "_s},
        {20, 600, 2, "ex_impressao_guia_transito_rebuz", "CODIGO_PRODUTO_SIF", u"20-001/"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // An empty guia is stored as NULL rather than as an empty text, which also clears the name
        // a previous case may have left in the database.
        configura("imprime_guia_transito", *c.guia ? QVariant(QString::fromLatin1(c.guia)) : QVariant());
        abre(c.chave, c.numero, c.empresa);
        imprime(1);
        // Stops the test when the report lacks the field, before fieldByName asks for it by name.
        ASSERT_NE(tela->Q_Relatorio->findField(QString::fromLatin1(c.campo)), nullptr);
        tela->Q_Relatorio->first();
        EXPECT_EQ(tela->Q_Relatorio->fieldByName(QString::fromLatin1(c.campo)).asString(), c.esperado);
    }
}

class CertificadoComestivelTest : public CertificadoTest {};

// Invoice number 500 exists in both companies, with edible products in company 1 and inedible ones
// in company 2. A check that looked at the number alone would mix the two and choose the wrong
// form for one of them.
TEST_F(CertificadoComestivelTest, TheEdibleChecksFollowTheInvoicesCompany)
{
    empresa(2, "FRIGORIFICO SUL LTDA", "LAVRAS", "5678");
    linha("korva_ven.parametros", {{"codigo_empresa", 2}});
    nota(10, 500, 2, 1, 1);
    nota(20, 500, 2, 0, 2);
    // The same number in another company, without a product row.
    nota(30, 600, 1, 1, 1);
    nota(40, 600, 0, 0, 2);
    // Product codes begin with the invoice's key, so '30-%' removes the products of invoice 30 and
    // leaves the other invoices alone. Its items remain, but they no longer lead to a product.
    exec(u"DELETE FROM korva_ven.produto WHERE codigo_produto LIKE '30-%'"_s);
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_kedvulo"_s);
    // A name of the check's rows that reaches no layout.
    configura("imprime_guia_transito", u"ex_impressao_guia_transito_kxc_duvo"_s);

    struct Caso {
        double chave;
        double numero;
        double empresa;
        int comestivel;
        int primeiraLinha;
    } casos[] = {{10, 500, 1, 1, 15}, {20, 500, 2, 0, 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abre(c.chave, c.numero, c.empresa);
        EXPECT_EQ(tela->VerificaProdutoComestivelNaoComestivel(), c.comestivel);
        sink.jobs.clear();
        imprime(1);
        ASSERT_EQ(sink.jobs.size(), 1);
        const auto textos = TextosDaPagina(ultimo());
        // The texts are ordered by row and then column, so the first entry gives the topmost
        // printed row. That is where the items start: row 15 on the edible form and row 12 on the
        // inedible one.
        EXPECT_EQ(textos.begin()->first.first, c.primeiraLinha);
        // The guide row that runs the check keeps its result.
        ScriptedDialogs dialogs;
        dialogs.expectMessage(kFalhaGuia, ui::Ok, ui::MsgType::Error);
        imprime(0);
        // The guide name reaches no layout, so this print ends with the message, yet the check ran
        // before that and its result stays in the screen.
        EXPECT_EQ(tela->layout_comestivel, c.comestivel);
    }

    struct Falha {
        int tipo;
    } falhas[] = {{0}, {1}};
    // Both document types must stop in the same way when the invoice's products are missing.
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.tipo);
        abre(30, 600, 1);
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectMessage(kSemProdutos, ui::Ok, ui::MsgType::Error);
        imprime(f.tipo); // the message, and the print stops there
        dialogs.verify();
        EXPECT_FALSE(tela->RDprint1->aberto());
        EXPECT_TRUE(sink.jobs.isEmpty());
    }
}

class CertificadoDiversosTest : public CertificadoTest {};

// VerificaDiversosEm compares the current row with the first consignee and destination kept in the
// screen. Several customers in one town, or one customer with several towns, still print by name;
// "DIVERSOS" needs both to differ.
TEST_F(CertificadoDiversosTest, SeveralConsigneesNeedBothConsigneeAndDestinationToDiffer)
{
    abre(10, 500);
    // A table in memory with just the two fields the check reads makes it possible to try any mix
    // of rows without storing invoices.
    db::MemTable relatorio;
    relatorio.addFieldDef(u"CONSIGNATARIO"_s, db::DataType::String, 60);
    relatorio.addFieldDef(u"DESTINO"_s, db::DataType::String, 60);
    relatorio.createDataset();
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> linhas;
        bool diversos;
    } casos[] = {
        {"one row", {{"ACOUGUE A", "MIRQUELHO - SP"}}, false},
        {"consignees differ, one destination", {{"ACOUGUE A", "MIRQUELHO - SP"}, {"ACOUGUE B", "MIRQUELHO - SP"}}, false},
        {"destinations differ, one consignee", {{"ACOUGUE A", "MIRQUELHO - SP"}, {"ACOUGUE A", "LAVRAS - MG"}}, false},
        {"both differ", {{"ACOUGUE A", "MIRQUELHO - SP"}, {"ACOUGUE B", "LAVRAS - MG"}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        relatorio.emptyTable();
        for (const auto& [consignatario, destino] : c.linhas) {
            relatorio.append();
            relatorio.fieldByName(u"CONSIGNATARIO"_s).setValue(QString::fromLatin1(consignatario));
            relatorio.fieldByName(u"DESTINO"_s).setValue(QString::fromLatin1(destino));
            relatorio.post();
        }
        // Both flags outlive a check, and the screen is shared by all cases. Without this reset
        // the first case would decide for the others.
        tela->ChecouDiversos = false;
        tela->ImprimeDiversos = false;
        relatorio.first();
        tela->Consignatario_Ini = relatorio.fieldByName(u"CONSIGNATARIO"_s).asString();
        tela->Destino_Ini = relatorio.fieldByName(u"DESTINO"_s).asString();
        // Moves on to the row to be compared. With a single row there is no second one to reach,
        // so nothing differs and the answer stays false.
        relatorio.next();
        tela->VerificaDiversosEm(relatorio);
        EXPECT_EQ(tela->ImprimeDiversos, c.diversos);
        // Set for a negative answer too: it records that the question was settled, not what the
        // answer was.
        EXPECT_TRUE(tela->ChecouDiversos);
        // Decided once: a later row (a later click) changes only the last values.
        relatorio.first();
        tela->VerificaDiversosEm(relatorio);
        EXPECT_EQ(tela->ImprimeDiversos, c.diversos);
        EXPECT_EQ(tela->Consignatario_Fim, QString::fromLatin1(c.linhas.front().first));
    }
}

// ---- The foot blocks ----

class CertificadoBlocosTest : public CertificadoTest {
protected:
    // Every block on a page of its own, after the report of invoice 10.
    QString blocos()
    {
        TF_Rel_Nota_Avulsa_Certificado_Inspecao& t = *tela;
        // The query is closed before its parameter changes and opened again, so the blocks read
        // the rows of invoice 10 and not those of an earlier print.
        t.Q_Relatorio->close();
        t.Q_Relatorio->paramByName(u"NOTA_SAIDA"_s).setAsFloat(10);
        t.Q_Relatorio->open();
        t.Q_Relatorio->last();
        // No item is printed here, so the totals and the first consignee, which the blocks take
        // from the screen, are filled in by hand.
        t.Total_Peso = 1234.5;
        t.Total_Quantidade = 24;
        t.Consignatario_Ini = u"ACOUGUE BOI GORDO LTDA"_s;
        t.RDprint1->TamanhoQteLinhas = 64;
        t.RDprint1->TamanhoQteColunas = 160;
        t.RDprint1->Abrir();
        t.ImprimeTotaisCertificadoSanitario();
        t.RDprint1->Novapagina();
        t.ImprimeTotaisGuiaTransitoCavuro();
        t.RDprint1->Novapagina();
        t.ImprimeTotaisGuiaTransitoCavuroPerumbaleta();
        t.RDprint1->Novapagina();
        t.ImprimeTotaisCertificadoSanitarioVirQuaso();
        t.RDprint1->Novapagina();
        t.ImprimeTotaisGuiaTransitoVirQuaso();
        t.RDprint1->Novapagina();
        t.ImprimeTotaisGuiaTransitoMurtazela();
        // The transcript must be taken before Descartar, which throws the job away without sending
        // it to the printer.
        const QString transcricao = print::Transcript::of(*t.RDprint1->job());
        t.RDprint1->Descartar();
        return transcricao;
    }
};

TEST_F(CertificadoBlocosTest, SixBlocksInBothMethodsAndCompanyDataMode)
{
    // Three different numbers, none of them the company's 1234, so a block that took another
    // client's setting would show in the golden.
    ConfiguracaoTeste ini("[certificados]\nsif_cavuro=1111\nsif_virquaso=2222\nsif_murtazela=3333\n");
    ASSERT_TRUE(ini.valida());
    nota(10, 500, 2);
    abre(10, 500);
    tela->edMeioTransporte->setText(u"CAMINHAO BAU"_s);
    tela->edNumeroLacre->setText(u"L-778"_s);
    tela->edtEstabelecimentoOrigem->setText(QString());
    struct Modo {
        const char* nome;
        const char* calculo;
        int dados;
    } modos[] = {{"O", "METODO_A", 0}, {"M", "METODO_C", 0}, {"dados", "METODO_A", 1}};
    QString todos;
    for (const Modo& m : modos) {
        configura("calculo_faturamento", QString::fromLatin1(m.calculo));
        exec(u"UPDATE korva_ven.parametros SET imprime_dados_certificado = %1"_s.arg(m.dados));
        // Calls the show handler again on the same screen so that the method and mode just stored
        // are read; the transport and seal typed above don't have to be entered again.
        tela->FormShow(tela.get());
        todos += u"== "_s + QString::fromLatin1(m.nome) + u'\n' + blocos();
    }
    expectGoldenIn(goldenDir(u"layouts"_s), u"certificado_blocos.txt"_s, todos.toUtf8());

    // The facts the golden holds, in O mode.
    configura("calculo_faturamento", u"METODO_A"_s);
    exec(u"UPDATE korva_ven.parametros SET imprime_dados_certificado = 0"_s);
    // The loop ended in company-data mode, so the first mode is stored and read again before the
    // single facts are checked.
    tela->FormShow(tela.get());
    tela->RDprint1->Abrir();
    tela->Q_Relatorio->first();
    tela->Total_Peso = 1234.5;
    tela->Total_Quantidade = 24;
    tela->ImprimeTotaisGuiaTransitoCavuroPerumbaleta();
    tela->RDprint1->Novapagina();
    tela->ImprimeTotaisCertificadoSanitarioVirQuaso();
    tela->RDprint1->Novapagina();
    // Set only now, so that the two blocks already printed keep their single consignee and just
    // the third one prints "DIVERSOS".
    tela->ImprimeDiversos = true;
    tela->ImprimeTotaisCertificadoSanitario();
    // A copy, because the job itself is discarded on the next line while the checks below still
    // need its pages.
    print::PrintJob job = *tela->RDprint1->job();
    tela->RDprint1->Descartar();
    // P: weight then quantity at one place, the series at 24,28, midnight.
    const QString transcricaoP = print::Transcript::of(job.pages[0]);
    // Weight and quantity are both printed at row 24, column 92. A look-up by place yields the
    // quantity, which comes second, so the weight has to be searched for in the transcript.
    EXPECT_TRUE(transcricaoP.contains(u"r24 c92 left {comp17} \"      1.234,500\""_s));
    ConfereTextos(TextosDaPagina(job, 1), {{24, 92, u"     24,00"_s}, {24, 28, u"2"_s}, {30, 50, u"00:00:00"_s}});
    // V: no weight nor quantity anywhere.
    for (const auto& [lugar, texto] : TextosDaPagina(job, 2))
        EXPECT_FALSE(texto.contains(u"1.234"_s) || texto.contains(u"24,00"_s)) << lugar.first << "," << lugar.second;
    // C with several consignees: "DIVERSOS" at its own place, no name.
    ConfereTextos(TextosDaPagina(job, 3),
                  {{27, 103, u"DIVERSOS"_s}, {26, 95, QString()}, {29, 96, u"DIVERSOS"_s}, {34, 94, u"11"_s},
                   {34, 106, u"Março"_s}, {34, 135, u"2026"_s}});
}

// 100 + 2 + 98 makes 200 characters with the break counted as two; once the memo holds it as one
// character, 199 remain.
const QString kObservacao200 = QString(100, u'o') + u"\r\n"_s + QString(98, u'p');

class CertificadoLumoVaskTest : public CertificadoLayoutTest {};

TEST_F(CertificadoLumoVaskTest, LumoVaskItemAreaSeparatorObservationAndPageTotals)
{
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask"_s);
    nota(1, 500, 1);
    nota(12, 500, 12);
    nota(13, 500, 13);
    const QString memo130 = Marcado(130);
    const QString asteriscos73 = QString(73, u'*');
    struct Caso {
        double chave;
        QString memo;
        int paginas;
        std::vector<std::tuple<int, int, int, QString>> textos; // page, row, column, text
    } casos[] = {
        {1, {}, 1, {{1, 11, 9, u"CORTE BOVINO 99"_s}, {1, 12, 9, asteriscos73}, {1, 24, 76, u"         10,500"_s},
                    {1, 22, 124, QString()}, {1, 34, 126, u"26"_s}}},
        {12, {}, 1, {{1, 22, 9, u"CORTE BOVINO 99"_s}, {1, 23, 9, QString()}, {1, 24, 76, u"        819,000"_s},
                     {1, 24, 97, u"     78,00"_s}}},
        {13, {}, 2, {{1, 22, 124, u"CONTINUA..."_s}, {1, 24, 76, u"        945,000"_s}, {2, 11, 9, u"CORTE BOVINO 99"_s},
                     {2, 12, 9, asteriscos73}, {2, 24, 76, u"         10,500"_s}, {2, 24, 97, u"      1,00"_s}}},
        // A full page breaks before the observation; no separator on the next.
        {12, memo130, 2, {{1, 22, 124, u"CONTINUA..."_s}, {2, 11, 9, memo130.left(126)}, {2, 12, 9, memo130.mid(126)},
                          {2, 24, 76, u"          0,000"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.chave).arg(c.memo.size()).toStdString());
        const print::PrintJob& job = imprimeNota(c.chave, 1, c.memo);
        EXPECT_EQ(job.pages.size(), c.paginas);
        for (const auto& [pagina, linha, coluna, texto] : c.textos)
            ConfereTextos(TextosDaPagina(job, pagina), {{linha, coluna, texto}});
    }
    golden("certificado_lumovask.txt");
}

class CertificadoRegraCidadeTest : public CertificadoLayoutTest {};

// Only the exact text "MIRQUELHO" in the company's name switches the sender to company 3 and the
// shipper to a name of its own. Another letter case or a leading blank leaves the company's own
// name in both places.
TEST_F(CertificadoRegraCidadeTest, TheTownRuleTakesCompany3OnlyForTheExactName)
{
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_lumovask"_s);
    empresa(3, "LUMO VASK ALIMENTOS S.A.", "OUTRA", "9");
    nota(1, 500, 1);
    struct Caso {
        const char* razao;
        QString remetente;
        QString embarcador;
    } casos[] = {{"MIRQUELHO", u"LUMO VASK ALIMENTOS S.A."_s, u"FRIGORIFICO LUMO VASK LTDA"_s},
                 {"Mirquelho", u"Mirquelho"_s, u"Mirquelho"_s},
                 {" MIRQUELHO", u" MIRQUELHO"_s, u" MIRQUELHO"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.razao);
        exec(u"UPDATE korva_fis.empresa SET razao_social = '%1' WHERE codigo_empresa = 1"_s.arg(QLatin1String(c.razao)));
        const auto textos = TextosDaPagina(imprimeNota(1, 1));
        ConfereTextos(textos, {{26, 86, c.remetente}, {28, 86, c.embarcador}});
    }
}

class CertificadoSorvenPiloTest : public CertificadoLayoutTest {};

// Each page takes nine items, on rows 11 to 19, so twenty items make 9 + 9 + 2. On the last page
// the "*" line is on row 13, the observation ("Obs:" and 199 characters, cut at 126) on rows 14
// and 15, and lines of X fill rows 16 to 22. Without a memo there is neither observation nor X,
// just the "*" line.
TEST_F(CertificadoSorvenPiloTest, SorvenPiloObservationBlockClosesEveryPage)
{
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_sorvenpilo"_s);
    nota(20, 500, 20);
    nota(5, 500, 5);
    const QString estrelas = QString(126, u'*');
    const QString xis = QString(126, u'X');
    // The memo keeps a line break as one character.
    const QString obs = (u"Obs:"_s + QString(kObservacao200).replace(u"\r\n"_s, u"\n"_s)).left(126);
    // For each page: its number, the rows that hold items, and texts expected at column 9.
    struct Caso {
        double chave;
        QString memo;
        int paginas;
        std::vector<std::tuple<int, std::vector<int>, std::vector<std::pair<int, QString>>>> paginasEsperadas;
    } casos[] = {
        {20, kObservacao200, 3,
         {{1, De(11, 19), {{20, estrelas}, {21, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(obs)}}},
          {2, De(11, 19), {{20, estrelas}}},
          {3, De(11, 12), {{13, estrelas}, {16, xis}, {22, xis}}}}},
        {5, u"0123456789"_s, 1, {{1, De(11, 15), {{16, estrelas}, {17, (u"Obs:0123456789"_s).leftJustified(126, u'X')},
                                                    {18, xis}, {22, xis}}}}},
        {5, {}, 1, {{1, De(11, 15), {{16, estrelas}, {17, QString()}}}}},
    };
    // The print button previews too: nothing reaches the printer.
    {
        // The layout switches the preview on by itself, so even the print button opens a modal
        // window, and the script must close it.
        ScriptedDialogs dialogs;
        dialogs.expectModal([](QWidget*) { return 1; });
        abre(5, 500);
        imprime(1);
        dialogs.verify();
        EXPECT_TRUE(tela->RDprint1->OpcoesPreview.Preview);
        EXPECT_TRUE(sink.jobs.isEmpty());
    }
    // The same pages on paper, from the layout itself.
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("paper %1 %2").arg(c.chave).arg(c.memo.size()).toStdString());
        abre(c.chave, 500);
        tela->Memo1->setText(c.memo);
        // These steps do by hand what the print button does before it calls a layout: parameter,
        // open report, open job. Only then can the routine, found by its export name, be called
        // with the screen's pointer.
        tela->Q_Relatorio->paramByName(u"NOTA_SAIDA"_s).setAsFloat(c.chave);
        tela->Q_Relatorio->open();
        tela->RDprint1->Abrir();
        TabelaExportacoes::Procura<RotinaCertificadoInspecao>(u"ex_impressao_certificado_sanitario_sorvenpilo"_s)(
            &F_Rel_Nota_Avulsa_Certificado_Inspecao);
        EXPECT_TRUE(tela->RDprint1->OpcoesPreview.Preview);
        const print::PrintJob job = *tela->RDprint1->job();
        // Sent by hand because the preview sends nothing; the golden below is made from the jobs
        // in sink.
        sink.send(job, {});
        tela->RDprint1->Descartar();
        EXPECT_EQ(int(job.pages.size()), c.paginas);
        for (const auto& [pagina, itens, textos] : c.paginasEsperadas) {
            SCOPED_TRACE(pagina);
            EXPECT_EQ(linhasEm(job, pagina, 110), itens);
            for (const auto& [linha, texto] : textos)
                ConfereTextos(TextosDaPagina(job, pagina), {{linha, 9, texto}});
            // Each page but the last announces the next one, always on row 23, however many rows
            // its items took.
            if (pagina < c.paginas)
                ConfereTextos(TextosDaPagina(job, pagina), {{23, 124, u"CONTINUA..."_s}});
        }
    }
    golden("certificado_sorvenpilo.txt");
}

class CertificadoGuiaLumoVaskTest : public CertificadoLayoutTest {};

// Without a memo a page holds fifteen items, on rows 12 to 26. With one it holds twelve, so that
// every page has room for the block below: thirty items make 12 + 12 + 6. On page 3 the "*" line
// is then on row 18, the observation on rows 19 and 20, and X from row 21 to 26. Products start at
// 99 and go down, the reverse of the certificates.
TEST_F(CertificadoGuiaLumoVaskTest, LumoVaskGuideFifteenLinesInProductOrder)
{
    configura("imprime_guia_transito", u"ex_impressao_guia_transito_lumovask"_s);
    nota(15, 500, 15);
    nota(16, 500, 16);
    nota(30, 500, 30);
    const QString xis = QString(126, u'X');
    struct Caso {
        double chave;
        QString memo;
        std::vector<std::pair<int, std::vector<int>>> itens; // page, item rows
        std::vector<std::tuple<int, int, QString>> textos;  // page, row, text at column 5
    } casos[] = {
        {15, {}, {{1, De(12, 26)}}, {{1, 12, u"CORTE BOVINO 99"_s}, {1, 26, u"CORTE BOVINO 85"_s}}},
        {16, {}, {{1, De(12, 26)}, {2, {12}}}, {{2, 12, u"CORTE BOVINO 84"_s}, {2, 13, QString(126, u'*')}}},
        {30, kObservacao200, {{1, De(12, 23)}, {2, De(12, 23)}, {3, De(12, 17)}},
         {{1, 24, QString(126, u'*')}, {2, 24, QString(126, u'*')}, {3, 18, QString(126, u'*')}, {3, 21, xis},
          {3, 26, xis}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        const print::PrintJob& job = imprimeNota(c.chave, 0, c.memo);
        EXPECT_EQ(job.pages.size(), c.itens.size());
        for (const auto& [pagina, linhas] : c.itens)
            EXPECT_EQ(linhasEm(job, pagina, 115), linhas) << "page " << pagina;
        for (const auto& [pagina, linha, texto] : c.textos)
            ConfereTextos(TextosDaPagina(job, pagina), {{linha, 5, texto}});
        // This guide never prints "CONTINUA...", not even on a page that is followed by another.
        for (int p = 1; p <= int(job.pages.size()); ++p)
            EXPECT_FALSE(print::Transcript::of(job.pages[p - 1]).contains(u"CONTINUA"_s));
        ConfereTextos(TextosDaPagina(job, int(job.pages.size())), {{39, 128, u"2026"_s}, {32, 35, u"S.I.F 1234"_s}});
    }
    // The order lasts for the screen's life and is not wrapped twice.
    imprime(0);
    // The second print on the same screen finds the ordering already in the query. Adding it again
    // would nest it, so it must occur exactly once.
    EXPECT_EQ(tela->Q_Relatorio->sqlText().count(u"ORDER BY PRODUTO"_s), 1);
    golden("guia_lumovask.txt");
}

class CertificadoKedVuloTest : public CertificadoLayoutTest {};

// The edible form has ten item rows, 15 to 24, and the inedible one twelve, 12 to 23. Each is
// tried exactly full and with one item more, which must move a single item to page 2 and put the
// "*" line right below it.
TEST_F(CertificadoKedVuloTest, KedVuloEdibleAndInedibleAtNAndNPlusOne)
{
    ConfiguracaoTeste ini("[certificados]\nsif_kedvulo=4321\n");
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_kedvulo"_s);
    nota(10, 501, 10, 1);
    nota(11, 502, 11, 1);
    nota(12, 503, 12, 0);
    nota(13, 504, 13, 0);
    struct Caso {
        double chave;
        double numero;
        int paginas;
        int primeira;
        int ultimaDaPagina1;
        int colunaPeso;
    } casos[] = {{10, 501, 1, 15, 24, 72}, {11, 502, 2, 15, 24, 72}, {12, 503, 1, 12, 23, 76}, {13, 504, 2, 12, 23, 76}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abre(c.chave, c.numero);
        imprime(1);
        const print::PrintJob& job = ultimo();
        ASSERT_EQ(int(job.pages.size()), c.paginas);
        // The 25 is the first row of the foot block, so a weight printed there isn't taken for an
        // item.
        EXPECT_EQ(linhasEm(job, 1, c.colunaPeso, 25), De(c.primeira, c.ultimaDaPagina1));
        // The foot block starts on row 25 either way.
        ConfereTextos(TextosDaPagina(job, 1), {{25, 22, QString::number(c.numero)},
                                               {c.ultimaDaPagina1, 124, c.paginas > 1 ? u"CONTINUA..."_s : QString()}});
        if (c.paginas > 1) {
            EXPECT_EQ(linhasEm(job, 2, c.colunaPeso, 25), std::vector<int>{c.primeira});
            ConfereTextos(TextosDaPagina(job, 2), {{c.primeira + 1, 4, QString(132, u'*')}, {25, 22, QString::number(c.numero)}});
        }
    }
    golden("certificado_kedvulo.txt");
}

class CertificadoCompactoTest : public CertificadoLayoutTest {};

// Three items are enough to place each layout: first item, "*" line, observation. The billing
// method moves the whole dusmera form, from row 12, column 15 to row 13, column 5. The virquaso
// form has no separate "*" line; it pads the observation itself with "*" to 150 characters and
// goes on filling rows down to 36.
TEST_F(CertificadoCompactoTest, CompactLayoutsOfTheOtherClients)
{
    nota(10, 500, 3);
    struct Caso {
        const char* coluna;
        const char* nome;
        const char* calculo;
        int tipo;
        std::vector<std::tuple<int, int, QString>> textos;
    } casos[] = {
        {"imprime_certificado_inspecao", "ex_impressao_certificado_sanitario_dusmera", "METODO_A", 1,
         {{12, 15, u"CORTE BOVINO 97"_s}, {15, 15, QString(70, u'*')}, {16, 15, u"OBS CURTA"_s}}},
        {"imprime_certificado_inspecao", "ex_impressao_certificado_sanitario_dusmera", "METODO_C", 1,
         {{13, 5, u"CORTE BOVINO 97"_s}, {16, 5, QString(70, u'*')}, {17, 5, u"OBS CURTA"_s}}},
        {"imprime_certificado_inspecao", "ex_impressao_certificado_sanitario_virquaso", "METODO_A", 1,
         {{15, 7, u"CORTE BOVINO 97"_s}, {18, 7, (u"OBS: OBS CURTA"_s).leftJustified(150, u'*')},
          {36, 7, QString(150, u'*')}, {38, 25, u"500"_s}}},
        {"imprime_guia_transito", "ex_ImpressaoGuiaTransitoKedVulo", "METODO_A", 0,
         {{15, 4, u"CORTE BOVINO 97"_s}, {18, 4, (u"OBS: OBS CURTA"_s).leftJustified(133, u'*')}, {26, 19, u"500"_s}}},
        {"imprime_certificado_inspecao", "ex_impressao_certificado_sanitario_lumovasknorte", "METODO_A", 1,
         {{11, 9, u"CORTE BOVINO 97"_s}, {26, 86, u"LERNO DUNVALQUISA DISTRIBUIDORA LTDA"_s}}},
        {"imprime_certificado_inspecao", "ex_impressao_certificado_sanitario_zelmur", "METODO_A", 1,
         {{14, 6, u"CORTE BOVINO 97"_s}, {34, 55, u"BARRETOS,"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.nome), QLatin1String(c.calculo)).toStdString());
        configura(c.coluna, QString::fromLatin1(c.nome));
        // Stored for every case, since METODO_C of the second one would otherwise stay in the
        // database and shift the layouts after it.
        configura("calculo_faturamento", QString::fromLatin1(c.calculo));
        const print::PrintJob& job = imprimeNota(10, c.tipo, u"OBS CURTA"_s);
        for (const auto& [linha, coluna, texto] : c.textos)
            ConfereTextos(TextosDaPagina(job), {{linha, coluna, texto}});
    }
    golden("certificado_compactos.txt");
}

class CertificadoTeboRuviTest : public CertificadoLayoutTest {};

// Ten items fit on a page, on rows 12 to 21, so the eleventh goes to page 2. This narrow form cuts
// the observation at 86 characters: 90 become 86 + 4, on the two rows below the "*" line.
TEST_F(CertificadoTeboRuviTest, TeboRuviTakesItsOwnPageFromTheFirst)
{
    configura("imprime_certificado_inspecao", u"ex_impressao_certificado_sanitario_teboruvi"_s);
    nota(11, 500, 11);
    abre(11, 500);
    tela->Memo1->setText(Marcado(90));
    imprime(1);
    const print::PrintJob& job = ultimo();
    ASSERT_EQ(job.pages.size(), 2);
    // The first page is checked as well as the second because the size has to be set before the
    // job opens; set later, it could only reach the pages that follow.
    EXPECT_EQ(job.pages[0].geometry(), (print::PageGeometry{44, 94, Seis, S10cpp}));
    EXPECT_EQ(job.pages[1].geometry(), (print::PageGeometry{44, 94, Seis, S10cpp}));
    ConfereTextos(TextosDaPagina(job, 1), {{22, 4, u"CONTINUA..."_s}, {30, 24, QString()}, {32, 55, u"4"_s},
                                           {34, 47, u"BARRETOS - SP"_s}, {27, 17, u"TEBO RUVI - SIF 1234"_s}});
    ConfereTextos(TextosDaPagina(job, 2), {{12, 4, u"CORTE BOVINO 99"_s}, {13, 3, QString(90, u'*')},
                                           {14, 4, Marcado(86)}, {15, 4, Marcado(90).mid(86)}});
    golden("certificado_teboruvi.txt");
}

} // namespace
