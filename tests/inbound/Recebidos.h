/*
 * Builds NF-e and CT-e documents, stores them as consultation rows with or without their XML, and
 * works the list's XML import tab on them. A test makes a Documento, hands it to recebe() and,
 * once the list is open, goes to the tab and ticks rows by access key; the grid's check column,
 * the result log and the manifest history then tell what happened. Rows must be stored before the
 * list runs its query, because the row helpers search what that query holds. The fixture seeds the
 * company's settings once per suite and clears the received documents before each test.
 */
#pragma once

// Received documents of company 301 (CNPJ 12.345.678/0001-95) as the
// database's consultation stores them, on the list opened as the user opens it.
#include "inbound/Lista.h"

#include "db/Session.h"
#include "inbound/manifesto/U_Notas_Destinadas_Mde.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "support/DocumentoFiscalXml.h"
#include "support/ScriptedDialogs.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace korva::lista_entrada {

// Digits alone, as the documents carry it; SetUp stores the same number with its punctuation in
// the company's row.
inline const QString kCnpjEmpresa = QStringLiteral("12345678000195");
inline const QString kSenha = QStringLiteral("Segredo#135");
// Where the unattended Multi CT-e import of CT-e n stops: its save refuses
// the freight row, which the category's CT-e parameters leave unmapped.
inline QString recusaFreteSemMaterial(int n)
{
    return QStringLiteral("Erro ao importar nota %1 -  - Existe campo Para do produto que deve ser informado.").arg(n);
}

// The mapping screen as it opened on a generated document: what it shows
// and the hand-over it holds.
struct TelaAberta {
    QString titulo, documento, remetente;
    QString chave, especie, uf, cnpjEmitente;
    double empresa = 0;
};

// The next modal is the mapping screen; what it showed goes to abertas and
// the user leaves it.
inline void esperaMapeamento(test::ScriptedDialogs& dialogs, QList<TelaAberta>& abertas)
{
    // The handler runs later, when the screen opens, and keeps a reference to abertas: the list
    // must outlive the dialog. A window of another type fails the test and adds nothing, yet is
    // still closed by the same answer.
    dialogs.expectModal([&abertas](QWidget* w) {
        auto* t = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*>(w);
        EXPECT_TRUE(t);
        if (t)
            abertas << TelaAberta{t->windowTitle(), t->L_Documento->text(), t->L_Remetente->text(), t->nChaveAcesso,
                                  t->nEspecie,     t->UfEmpresa,           t->CNPJEmitente,         t->CodigoEmpresa};
        return int(ui::Cancel);
    });
}

// A document as the authority returns it: NF-e or CT-e numbered n.
struct Documento {
    QString chave;
    QByteArray xml;
    int numero = 0;
};

// The key is read after the number, issuer and recipient are set, and from the same object as the
// XML, so that both describe the same document.
inline Documento nfe(int n, const QString& versao = QStringLiteral("4.00"), const QString& emitente = kCnpjFornecedor,
                     const QString& destinatario = kCnpjEmpresa)
{
    test::DocumentoFiscalXml d = test::DocumentoFiscalXml::NFe(versao);
    d.com(u"ide/nNF"_s, QString::number(n)).com(u"emit/CNPJ"_s, emitente).com(u"dest/CNPJ"_s, destinatario);
    return {d.chave(), d.xml(), n};
}

// Has no recipient parameter, unlike nfe(): the CT-e keeps whatever recipient the template gives
// it.
inline Documento cte(int n, const QString& versao = QStringLiteral("4.00"))
{
    test::DocumentoFiscalXml d = test::DocumentoFiscalXml::CTe(versao);
    d.com(u"ide/nCT"_s, QString::number(n)).com(u"emit/CNPJ"_s, kCnpjFornecedor);
    return {d.chave(), d.xml(), n};
}

class RecebidosTest : public ListaTest {
protected:
    static void SetUpTestSuite()
    {
        ListaTest::SetUpTestSuite();
        // The flag is one variable for all fixtures derived from this class. Without the reset,
        // the second suite in a run would take the seed for done.
        s_recebidos = false;
    }

    void SetUp() override
    {
        ListaTest::SetUp();
        if (!s_recebidos) {
            // %1 is the password, the sole argument here; the company's CNPJ is stored with
            // punctuation and the supplier entity's without.
            exec(u"UPDATE korva_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 301;"
                 "UPDATE korva_ven.entidade SET cpf_cnpj = '11222333000181' WHERE id_entidade = 3001;"
                 "UPDATE korva_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 301;"
                 "INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario,"
                 " xml_senha, edoc_delimitador) VALUES (301, 'EDOC.Local', 8090, 'grupo1', 'usuario1', '%1', '|')"_s
                     .arg(kSenha));
            s_recebidos = true;
        }
        // Runs before each test, so rows left by the previous one do not matter. The history and
        // the invoices go by range: an event needs an id of 100 or more, and an invoice a key of
        // 7000 or more, to be cleared.
        exec(u"DELETE FROM korva_fis.mde_consultaretorno; DELETE FROM korva_fis.mde_xmlnfe;"
             "DELETE FROM korva_nfe.historico_manifesto WHERE id_historico_manifesto >= 100;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada >= 7000;"_s);
    }

    // A received row of company 301 issued today, with its stored XML unless
    // guarda is false; xml "S"/"N" is its download flag.
    void recebe(int id, const Documento& d, const char* especie = "NFE", const char* situacao = "AUTORIZADA",
                const char* baixado = "S", bool guarda = true, const char* exportado = "S", const char* invalido = "N",
                const char* ciencia = "N")
    {
        // The id is also the row's number and a tenth of it the total: id 125 gives nnf 125 and
        // 12.5. d.numero is not used, so a test that needs both numbers equal passes the same one
        // twice. The type defaults to NFE even for a document made by cte(). The eight strings go
        // in one arg() call, which fills %2 to %9 in a single pass.
        exec(u"INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe,"
             " tipo_consulta, serie, nnf, cnpj_emitente, valor_total, dhemi, xml_download, xml_exportado,"
             " arquivo_xml_invalido, cienciaoperacao_confirmada) VALUES (%1, 301, '%2', '%3', '%4', '1', %1, '%5',"
             " %1 / 10.0, TIMESTAMP '2026-12-16 08:00:00', '%6', '%7', '%8', '%9')"_s.arg(id)
                 .arg(d.chave, QLatin1String(situacao), QLatin1String(especie), kCnpjFornecedor, QLatin1String(baixado),
                      QLatin1String(exportado), QLatin1String(invalido), QLatin1String(ciencia)));
        if (guarda)
            guardaXml(d.chave, QString::fromUtf8(d.xml));
    }
    void guardaXml(const QString& chave, const QString& xml, const QString& zip = u"doc.zip"_s)
    {
        // Empty text becomes NULL, so a row without a file name or without XML can be stored. The
        // XML stands between $x$ marks because it may hold single quotes, which would end an
        // ordinary literal.
        exec(u"INSERT INTO korva_fis.mde_xmlnfe (chave, arquivo_zip_nome, arquivo_xml) VALUES ('%1', %2, %3)"_s
                 .arg(chave, zip.isEmpty() ? u"NULL"_s : u"'"_s + zip + u"'"_s,
                      xml.isEmpty() ? u"NULL"_s : u"$x$"_s + xml + u"$x$"_s));
    }
    void evento(int id, const QString& chave, const char* evento)
    {
        exec(u"INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento)"
             " VALUES (%1, '%2', '%3')"_s.arg(id).arg(chave, QLatin1String(evento)));
    }

    // The "Importação XML" tab, clicked.
    static void abaXml(TF_Nota_Entrada_Novo& l)
    {
        QTabBar* b = l.pgPrincipal->tabBar();
        test::UiDriver::clickAt(b, b->tabRect(l.pgPrincipal->indexOf(l.tsImportacaoXML)).center());
        // A failing ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_EQ(l.pgPrincipal->currentWidget(), l.tsImportacaoXML);
    }
    // Answers the row of the key in the open query, counted from 0, or -1 after recording a
    // failure; callers must check for -1 before they use it.
    static int linhaDa(TF_Nota_Entrada_Novo& l, const QString& chave)
    {
        db::Query& q = *l.Q_ImportaXML;
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(u"CHAVE"_s).valueAt(i).toString() == chave)
                return i;
        ADD_FAILURE() << "key " << chave.toStdString() << " not listed";
        return -1;
    }
    // The check box of the key's row, ticked or cleared as a user does.
    static void marca(TF_Nota_Entrada_Novo& l, const QString& chave)
    {
        // The query's row number is used as the grid's, which holds as long as the grid shows the
        // rows in the query's order.
        const int i = linhaDa(l, chave);
        if (i < 0)
            return;
        ui::DBGrid* g = l.grd_ImportacaoXml;
        const QModelIndex c = g->model()->index(i, 0);
        // Scrolled first, because the rectangle of a row out of view lies outside the viewport and
        // the click would miss it. The click makes the cell current and Space toggles it, so a
        // second call undoes the first.
        g->scrollTo(c);
        test::UiDriver::clickAt(g->viewport(), g->visualRect(c).center());
        test::UiDriver::press(Qt::Key_Space, g);
    }
    static QString marcaDe(TF_Nota_Entrada_Novo& l, const QString& chave)
    {
        const int i = linhaDa(l, chave);
        return i < 0 ? QString() : l.Q_ImportaXML->fieldByName(u"CHECK"_s).valueAt(i).toString();
    }
    static QStringList log(TF_Nota_Entrada_Novo& l)
    {
        return l.redtResultado->toPlainText().split(u'\n');
    }
    int historico(const QString& chave, const char* evento)
    {
        return scalar(u"SELECT count(*) FROM korva_nfe.historico_manifesto WHERE chave_acesso = '%1' AND evento = '%2'"_s
                          .arg(chave, QLatin1String(evento)))
            .toInt();
    }

    static inline bool s_recebidos = false;
};

} // namespace korva::lista_entrada
