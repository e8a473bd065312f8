// What the detail lets a user type by the invoice's situation and import: a
// closed invoice is read and offers its reopening, one awaiting analysis is
// locked, an imported one keeps what its XML brought but its IPI.
#include "inbound/Detalhe.h"

#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "db/Query.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace korva::detalhe_entrada {
namespace {

class EstadoDetalheNotaEntradaTest : public DetalheTest {
protected:
    void nota(int n, const char* situacao, int importada)
    {
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, valor_ipi, especie, serie, importada)"
                            " VALUES (%1, %1, 301, '%2', 'M', DATE '2026-12-15', DATE '2026-12-06', 3001, 1, 3001,"
                            " 10, 1, 'NFE', '1', %3)")
                 .arg(n)
                 .arg(QLatin1String(situacao))
                 .arg(importada));
    }

    // Opens invoice n from the list with every situation listed.
    void altera(int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        test::ScriptedDialogs dialogs;
        alteraLocalizada(dialogs, n, drive, [](TF_Nota_Entrada_Novo& l) {
            for (QCheckBox* c : {l.CkbAbertas, l.CkbDivergentes, l.CkbAdvertencia, l.CkbCanceladas, l.CkbDenegadas,
                                 l.ChkAgAnalise, l.ChkAnalisado, l.CkbFechadas})
                if (c->isVisible() && !c->isChecked())
                    test::UiDriver::click(c);
        });
        dialogs.verify();
    }

    static bool digitavel(QLineEdit* e) { return e->isVisible() && e->isEnabled() && !e->isReadOnly(); }
    static bool editavel(QLineEdit* e) { return e->isEnabled() && !e->isReadOnly(); }

    static QLineEdit* edicao(TF_Nota_Entrada_Detalhe_Novo& d, const char* nome)
    {
        auto* e = d.findChild<QLineEdit*>(QLatin1String(nome));
        EXPECT_TRUE(e) << nome;
        return e;
    }
};

TEST_F(EstadoDetalheNotaEntradaTest, TheSituationAndTheImportDecideWhatIsTyped)
{
    struct Caso {
        int nota;
        const char* situacao;
        int importada;
        const char* fecha;   // the close button's caption
        bool cabecalho;      // species, series and the other header edits
        bool grava;          // "&Grava" and the header panel
        bool ipi;            // the IPI edit
        bool xml;            // the access key, property and reception edits
        const char* itens;   // the items' enabled controls: Adiciona, Modifica, Exclui, the Grid
    };
    const Caso casos[] = {
        {7901, "A", 0, "&Fechar Nota", true, true, true, true, "AMEG"},
        {7902, "D", 0, "&Fechar Nota", true, true, true, true, "AMEG"},
        {7903, "V", 0, "&Fechar Nota", true, true, true, true, "AMEG"},
        {7904, "L", 0, "&Fechar Nota", true, true, true, true, "AMEG"},
        {7905, "O", 0, "&Fechar Nota", false, false, false, false, "M"},
        {7906, "F", 0, "&Reabrir Nota", false, true, false, false, "M"},
        {7907, "C", 0, "&Reabrir Nota", false, true, false, false, "M"},
        {7908, "R", 0, "&Reabrir Nota", false, true, false, false, "M"},
        {7911, "A", 1, "&Fechar Nota", true, true, true, false, "MEG"},
        {7912, "D", 1, "&Fechar Nota", true, true, true, false, "MEG"},
        {7915, "O", 1, "&Fechar Nota", false, false, false, false, "M"},
        {7916, "F", 1, "&Reabrir Nota", false, true, false, false, "M"},
    };
    // The access key is typed for an electronic model.
    for (const Caso& c : casos)
        nota(c.nota, c.situacao, c.importada);
    exec(u"UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 55 WHERE sequencial_nota_entrada BETWEEN 7901 AND 7916"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        altera(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.b_conferir_nota->text(), QLatin1String(c.fecha));
            EXPECT_EQ(d.FecharNota1->text(), QString(QLatin1String(c.fecha)).remove(u'&'));
            EXPECT_EQ(d.B_Grava->isEnabled(), c.grava);
            EXPECT_EQ(d.pnTopoEsquerdo->isEnabled(), c.grava);
            for (QLineEdit* e : {static_cast<QLineEdit*>(d.DBEdit2), static_cast<QLineEdit*>(d.DBEdit3),
                                 static_cast<QLineEdit*>(d.DBEdit4), static_cast<QLineEdit*>(d.DBEdtModeloDocumento)})
                EXPECT_EQ(digitavel(e), c.cabecalho) << e->objectName().toStdString();
            EXPECT_EQ(digitavel(d.DBEdit27), c.ipi);
            EXPECT_EQ(digitavel(edicao(d, "DBEdit_ChaveAcessoNFe")), c.xml);
            // The property and reception panels show by party and category.
            for (const char* nome : {"DBEdit32", "DBEdit16"})
                EXPECT_EQ(editavel(edicao(d, nome)), c.xml) << nome;
            // The lower tabs' fields: the commitment with the screen, the
            // energy ones closed by the import (and by the analysis lock).
            EXPECT_EQ(editavel(d.Custo->DBEdit23), c.xml);
            // The transport tab's volumes and cities follow its panel, which
            // the import and the analysis lock close; the header does not.
            for (QLineEdit* e : {static_cast<QLineEdit*>(d.DBEdit12), static_cast<QLineEdit*>(d.DBEdit19)})
                EXPECT_EQ(editavel(e), c.importada == 0 && QLatin1String(c.situacao) != QLatin1String("O"))
                    << e->objectName().toStdString();
            EXPECT_EQ(d.cmbTipoLigacao->isEnabled() && !d.cmbTipoLigacao->effectiveReadOnly(),
                      c.importada == 0 && QLatin1String(c.situacao) != QLatin1String("O"));
            // The party's tax number is typed with the header; the state is
            // the party's, and a stored invoice keeps its category.
            EXPECT_EQ(digitavel(d.DBEdtCNPJPessoa), c.cabecalho);
            EXPECT_FALSE(digitavel(d.DBEdtUF));
            EXPECT_FALSE(digitavel(d.DBEdit28));
            QString itens;
            for (const auto& [letra, w] : std::initializer_list<std::pair<char, QWidget*>>{
                     {'A', d.Itens->b_add_item},
                     {'M', d.Itens->b_modifica_item},
                     {'E', d.Itens->b_exclui_item},
                     {'G', d.Itens->grd_ItensEntrada}})
                if (w->isEnabled())
                    itens += QLatin1Char(letra);
            EXPECT_EQ(itens, QLatin1String(c.itens));
            EXPECT_FALSE(d.b_categoria->isEnabled());
            EXPECT_EQ(d.b_empresa->isEnabled(), c.cabecalho);
            // The close or reopen is offered in every situation but awaiting
            // analysis; the write-off of warnings and the protocol of a closed
            // invoice by theirs.
            const QString situacao = QLatin1String(c.situacao);
            EXPECT_EQ(d.b_conferir_nota->isEnabled(), situacao != u"O"_s);
            EXPECT_EQ(d.b_baixar->isEnabled(), QLatin1String(c.situacao) == QLatin1String("V"));
            EXPECT_EQ(d.btnProtocolo->isEnabled(), QLatin1String(c.situacao) == QLatin1String("F"));
            // An open invoice is sent to analysis, one awaiting it taken back.
            const bool aberta = situacao != u"F"_s && situacao != u"C"_s && situacao != u"R"_s;
            EXPECT_EQ(d.b_EnviarAnalise->isEnabled(), aberta);
        });
    }
}

// The IPI of an imported open invoice is corrected as a user types it.
TEST_F(EstadoDetalheNotaEntradaTest, AnImportedOpenInvoiceTakesItsTypedIpi)
{
    nota(7921, "A", 1);
    altera(7921, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit27, u"2,50"_s);
        EXPECT_DOUBLE_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"VALOR_IPI"_s).asFloat(), 2.5);
        // The key the XML brought is not typed over.
        digita(d.DBEdit_ChaveAcessoNFe, u"1"_s);
        EXPECT_TRUE(d.Lista->Q_Nota_Entrada->fieldByName(u"CHAVE_ACESSO_NFE"_s).isNull());
    });
}

// A new invoice is typed whatever its import flag says: the routine's callers
// on a new row (the category, the new-invoice button) meet it as manual.
TEST_F(EstadoDetalheNotaEntradaTest, ANewInvoiceMarkedImportedIsTreatedAsManual)
{
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        poe(d, "IMPORTADA", 1);
        poe(d, "ID_MODELO_DOCUMENTO_EFD", 55);
        d.ativaDesativaTela(true);
        d.ExibeChaveAcesso();
        EXPECT_TRUE(digitavel(edicao(d, "DBEdit_ChaveAcessoNFe")));
        for (const char* nome : {"DBEdit32", "DBEdit16"})
            EXPECT_TRUE(editavel(edicao(d, nome))) << nome;
        EXPECT_TRUE(digitavel(d.DBEdit28));
        EXPECT_EQ(d.b_conferir_nota->text(), u"&Fechar Nota"_s);
    });
    dialogs.verify();
}

// The model typed on a new invoice: an unknown one is refused and leaves no
// description, leaving a freight document drops its transport fields unless
// the category is a reversal, and the series follows the model's format.
// A freight document's transport fields follow its category: the freight type
// or modality it sets is written and not chosen again; without a category row
// they are typed unless the invoice is closed; another model types them all.
TEST_F(EstadoDetalheNotaEntradaTest, TheTransportFieldsFollowTheFreightDocumentsCategory)
{
    exec(u"INSERT INTO korva_mat.modalidade_transporte (codigo_modalidade_transporte, descricao, utiliza_placa)"
         " VALUES (2, 'Rodoviário', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
         " imprime_nota, ativa, tipo_frete, id_modalidade_transporte) VALUES"
         " (3040, 'CT-e FOB', 0, 0, 1, 'F', NULL), (3041, 'CT-e rodoviário', 0, 0, 1, NULL, 2),"
         " (3042, 'CT-e FOB rodoviário', 0, 0, 1, 'F', 2)"_s);
    struct Caso {
        const char* nome;
        const char* categoria;
        const char* modelo;
        const char* situacao;
        bool frete;      // the freight-type combo typed
        bool modalidade; // the modality edit typed
        const char* tipoFrete;
        const char* codigoModalidade;
    };
    const Caso casos[] = {
        {"NF-e", "3040", "55", "A", true, true, "C", "1"},
        {"CT-e without a category row", "3001", "57", "A", true, true, "C", "1"},
        {"CT-e without a category row, closed", "3001", "57", "F", false, false, "C", "1"},
        {"CT-e OS whose category sets the freight type", "3040", "63", "A", false, false, "F", "1"},
        {"CT-e whose category sets the modality", "3041", "57", "A", true, true, "C", "2"},
        {"CT-e whose category sets both", "3042", "57", "A", true, true, "F", "2"},
        {"CT-e whose category sets both, closed", "3042", "57", "F", false, false, "F", "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            valida(d, 7941);
            digita(d.DBEdit28, QLatin1String(c.categoria));
            // As the category shows it for its freight documents.
            d.PageControl2->setTabVisible(d.PageControl2->indexOf(d.tbsTransporte), true);
            poe(d, "SITUACAO", QLatin1String(c.situacao));
            poe(d, "TIPO_FRETE", u"C"_s);
            poe(d, "CODIGO_MODALIDADE_TRANSPORTE", 1);
            digita(d.DBEdtModeloDocumento, QLatin1String(c.modelo));
            EXPECT_EQ(d.DBLookupComboBox2->isEnabled(), c.frete);
            EXPECT_EQ(d.DBEdit17->isEnabled(), c.modalidade);
            EXPECT_EQ(campo(d, "TIPO_FRETE"), QLatin1String(c.tipoFrete));
            EXPECT_EQ(campo(d, "CODIGO_MODALIDADE_TRANSPORTE"), QLatin1String(c.codigoModalidade));
            d.Lista->Q_Nota_Entrada->cancel();
        });
        dialogs.verify();
    }

    // Opened again with category and model unchanged, the CT-e keeps the
    // freight type its user chose; its company's XML version lists the types.
    exec(u"INSERT INTO korva_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (0, 'Emitente'),"
         " (1, 'Destinatário'), (2, 'Terceiros'), (3, 'Próprio remetente'), (4, 'Próprio destinatário'),"
         " (5, 'Outro'), (9, 'Sem frete') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, valor_total, especie,"
         " serie, id_modelo_documento_efd, tipo_frete, codigo_modalidade_transporte)"
         " VALUES (7942, 7942, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', 3042, 1, 3001, 10, 'CTE', '1',"
         " 57, '2', 1)"_s);
    // Before version 4 the layout knew six freight types; from it on, all.
    for (const auto& [versao, listados] :
         {std::pair{"3.10", "0 - Emitente|1 - Destinatário|2 - Terceiros|3 - Próprio remetente|4 - Próprio "
                            "destinatário|9 - Sem frete"},
          std::pair{"4.00", "0 - Emitente|1 - Destinatário|2 - Terceiros|3 - Próprio remetente|4 - Próprio "
                            "destinatário|5 - Outro|9 - Sem frete"}}) {
        const QString tipos = QString::fromUtf8(listados);
        SCOPED_TRACE(versao);
        exec(QStringLiteral("UPDATE korva_ven.parametros SET versao_xml_nfe = '%1' WHERE codigo_empresa = 301")
                 .arg(QLatin1String(versao)));
        altera(7942, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // A CT-e shows its transport tab by its model alone.
            ASSERT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.tbsTransporte)));
            digita(d.DBEdtModeloDocumento, u"57"_s);
            EXPECT_EQ(campo(d, "TIPO_FRETE"), u"2"_s);
            EXPECT_EQ(campo(d, "CODIGO_MODALIDADE_TRANSPORTE"), u"1"_s);
            ASSERT_TRUE(d.Q_ModalidadeFrete->active());
            QStringList oferecidos;
            for (int i = 0; i < d.DBLookupComboBox2->count(); ++i)
                if (!d.DBLookupComboBox2->itemText(i).isEmpty())
                    oferecidos << d.DBLookupComboBox2->itemText(i);
            EXPECT_EQ(oferecidos.join(u'|'), tipos);
            d.Q_ModalidadeFrete->close();
            d.Lista->Q_Nota_Entrada->cancel();
        });
    }
}

TEST_F(EstadoDetalheNotaEntradaTest, TheModelDecidesTheTransportFieldsAndTheSeries)
{
    exec(u"UPDATE korva_fis.modelo_documento_efd SET formato_serie = '000' WHERE codigo_modelo_documento = 57;"
         u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
         u" imprime_nota, id_modelo_documento_efd, nfe_estorno, ativa) VALUES (3030, 'Estorno de CT-e', 0, 0, 57, 1, 1)"_s);
    struct Caso {
        const char* nome;
        const char* categoria;
        const char* de;
        const char* para;
        bool limpa;      // the freight type and transport modality cleared
        bool transporte; // the transport tab shown
    };
    const Caso casos[] = {
        {"CT-e para NF-e", "3001", "57", "55", true, false},
        {"NF-e para modelo 01", "3001", "55", "1", false, false},
        {"CT-e para CT-e OS", "3001", "57", "63", false, true},
        {"NF-e para CT-e", "3001", "55", "57", false, true},
        {"estorno", "3030", "57", "55", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            valida(d, 7931);
            digita(d.DBEdit28, QLatin1String(c.categoria));
            digita(d.DBEdtModeloDocumento, QLatin1String(c.de));
            poe(d, "TIPO_FRETE", 1);
            poe(d, "CODIGO_MODALIDADE_TRANSPORTE", 1);
            digita(d.DBEdtModeloDocumento, QLatin1String(c.para));
            EXPECT_EQ(campo(d, "ID_MODELO_DOCUMENTO_EFD"), QLatin1String(c.para));
            EXPECT_EQ(campo(d, "TIPO_FRETE").isEmpty(), c.limpa);
            EXPECT_EQ(campo(d, "CODIGO_MODALIDADE_TRANSPORTE").isEmpty(), c.limpa);
            // A freight model shows the transport tab; a reversal category whatever the model.
            EXPECT_EQ(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.tbsTransporte)), c.transporte);
            EXPECT_EQ(d.pnlPageControl2->isHidden(), !c.transporte);
            d.Lista->Q_Nota_Entrada->cancel();
        });
        dialogs.verify();
    }

    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, 7932);
        dialogs.expectMessage(u"Modelo do Documento inválido ou não cadastrado!"_s);
        digita(d.DBEdtModeloDocumento, u"98"_s);
        EXPECT_EQ(campo(d, "DESCRICAO_MODELO_DOCUMENTO"), QString());
        EXPECT_TRUE(d.Lista->Q_Nota_Entrada->fieldByName(u"ID_MODELO_DOCUMENTO_EFD"_s).isNull());

        struct Serie {
            const char* modelo;
            const char* digitada;
            const char* fica;
        };
        for (const Serie& c : {Serie{"57", "1", "001"}, Serie{"57", "12", "012"}, Serie{"1", "1", "1"}}) {
            SCOPED_TRACE(c.digitada);
            digita(d.DBEdtModeloDocumento, QLatin1String(c.modelo));
            digita(d.DBEdit3, QLatin1String(c.digitada));
            EXPECT_EQ(campo(d, "SERIE"), QLatin1String(c.fica));
            EXPECT_EQ(d.DBEdit3->text(), QLatin1String(c.fica));
        }
        // A series that is no number reaches the error and stays as typed.
        digita(d.DBEdtModeloDocumento, u"57"_s);
        digita(d.DBEdit3, u"1A"_s);
        EXPECT_EQ(m_erros.size(), 1);
        m_erros.clear();
        EXPECT_EQ(campo(d, "SERIE"), u"1A"_s);
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

// A utility bill (model 06) shows "Energia" and takes the company's connection
// type and voltage group where none is chosen; another model has neither.
TEST_F(EstadoDetalheNotaEntradaTest, AUtilityBillTakesTheCompanysEnergyDefaults)
{
    exec(u"INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico)"
         u" VALUES (6, '06', 0) ON CONFLICT DO NOTHING;"
         u"INSERT INTO korva_fis.v_tipo_ligacao (codigo, descricao) VALUES ('1', 'Monofásico'), ('3', 'Trifásico');"
         u"INSERT INTO korva_fis.v_grupo_tensao (codigo, descricao) VALUES ('7', 'B1 - Residencial'),"
         u" ('8', 'B2 - Rural');"
         u"INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao)"
         u" VALUES (301, 3, 7) ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_tipo_ligacao = 3,"
         u" codigo_grupo_tensao = 7"_s);
    auto energia = [](TF_Nota_Entrada_Detalhe_Novo& d) {
        return d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.tbsEnergia));
    };
    struct Caso {
        const char* nome;
        const char* ligacao; // chosen before the model, or none
        const char* modelo;
        bool aba;
        const char* ficaLigacao;
        const char* ficaTensao;
        const char* mostra; // the connection type's combo
    };
    const Caso casos[] = {
        {"empty takes both", nullptr, "06", true, "3", "7", "Trifásico"},
        {"a chosen type is kept", "1", "6", true, "1", "7", "Monofásico"},
        {"zero reads as none", "0", "06", true, "3", "7", "Trifásico"},
        {"another model has neither", "1", "55", false, "0", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            valida(d, 7941);
            EXPECT_FALSE(energia(d));
            if (c.ligacao)
                poe(d, "TIPO_LIGACAO", QLatin1String(c.ligacao));
            digita(d.DBEdtModeloDocumento, QLatin1String(c.modelo));
            EXPECT_EQ(energia(d), c.aba);
            EXPECT_EQ(d.pnlPageControl2->isHidden(), !c.aba);
            EXPECT_EQ(campo(d, "TIPO_LIGACAO"), QLatin1String(c.ficaLigacao));
            EXPECT_EQ(campo(d, "GRUPO_TENSAO"), QLatin1String(c.ficaTensao));
            if (c.aba) {
                EXPECT_EQ(d.cmbTipoLigacao->text(), QString::fromUtf8(c.mostra));
                EXPECT_EQ(d.cmbGrupoTensao->text(), u"B1 - Residencial"_s);
            }
            d.Lista->Q_Nota_Entrada->cancel();
        });
        dialogs.verify();
    }

    // Stored with its own choice and shown again: the tab and the choice.
    nota(97442, "A", 0);
    exec(u"UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 6,"
         u" tipo_ligacao = '1', grupo_tensao = '8' WHERE sequencial_nota_entrada = 97442"_s);
    altera(97442, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(energia(d));
        EXPECT_FALSE(d.pnlPageControl2->isHidden());
        EXPECT_EQ(d.cmbTipoLigacao->text(), u"Monofásico"_s);
        EXPECT_EQ(d.cmbGrupoTensao->text(), u"B2 - Rural"_s);
    });
    // A closed one is only consulted: shown, nothing written.
    exec(u"UPDATE korva_mat.nota_entrada SET situacao = 'F', tipo_ligacao = NULL WHERE sequencial_nota_entrada = 97442"_s);
    altera(97442, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(energia(d));
        EXPECT_EQ(campo(d, "TIPO_LIGACAO"), QString());
    });
}

} // namespace
} // namespace korva::detalhe_entrada
